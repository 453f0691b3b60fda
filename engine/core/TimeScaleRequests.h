#pragma once

namespace engine {

// Time-scale requests that stack: each Push sets the engine's time scale
// until its handle is released, the latest live request wins, and when the
// last one goes the scale in force before the first comes back. A request
// released out of order leaves the scale of the later ones in place. So a
// cut scene that slows time and a platform screen that stops it undo each
// other correctly whatever order they end in. Time::SetTimeScale while
// requests are live is overridden by the next change of the stack. Main
// thread only; Engine::Reset forgets every request.
class TimeScaleRequests {
 public:
  // A request id (> 0). The scale is clamped to >= 0 like Time::SetTimeScale.
  static int Push(float scale);
  // Changes a live request; unknown ids do nothing.
  static void Set(int id, float scale);
  // Unknown or released ids do nothing.
  static void Release(int id);
  static bool IsLive(int id);
  static int count();
};

}  // namespace engine
