#pragma once

#include <functional>
#include <memory>

#include "engine/core/Clock.h"

namespace engine {

// Points in the frame where other engine modules (physics, animators,
// tweens, UI layout, input) run their own per-frame step.
enum class FrameStage {
  EarlyUpdate,     // after posted main-thread work, before the fixed steps
  FixedStep,       // in every fixed step, after FixedUpdate, before FixedStep waits
  PreUpdate,       // after Start, before Update
  PostUpdate,      // after routines resumed, before LateUpdate
  PostLateUpdate,  // after LateUpdate, before end-of-frame waits
};

// The engine's frame loop and application state. One frame (Tick):
//   1. clock sample (Time: delta, time scale, realtime, frame count)
//   2. posted main-thread work (MainThread::RunPending)
//   3. EarlyUpdate hooks
//   4. fixed steps, as many as the accumulated scaled time holds (capped):
//      FixedUpdate, FixedStep hooks, FixedStep waits
//   5. Start for behaviours enabled but not started yet
//   6. PreUpdate hooks
//   7. Update
//   8. routines whose waits are over (NextFrame, Frames, Seconds,
//      RealSeconds, Until, While)
//   9. PostUpdate hooks
//  10. LateUpdate
//  11. PostLateUpdate hooks
//  12. EndOfFrame waits
//  13. deferred destroys and expired timed destroys
//  14. scene load / unload operations requested in earlier frames, then the
//      destroys those asked for
//  15. release of destroyed objects' memory
// docs/ARCHITECTURE.md ("Frame order", "Lifecycle") has the rules for objects
// created, activated or destroyed during another object's call.
class Engine {
 public:
  // Prepares the engine for the app: the clock (null: the real clock), an
  // empty "Untitled" scene, the main thread marked.
  static void Setup(std::shared_ptr<Clock> clock = nullptr);
  // Quit: OnApplicationQuit to every awake behaviour on an active object,
  // then every scene (DontDestroyOnLoad included) is unloaded with the usual
  // OnDisable / OnDestroy calls. Later Ticks do nothing until Setup/Reset.
  static void Shutdown();
  // Clean state for tests: everything is freed WITHOUT lifecycle calls,
  // scene builders, frame hooks, posted work and layer names are forgotten,
  // Time is back to defaults on the given clock (null: a ManualClock at 0).
  // Reset handlers run last.
  static void Reset(std::shared_ptr<Clock> clock = nullptr);

  static void Tick();

  static void SetClock(std::shared_ptr<Clock> clock);

  // Deliver OnApplicationPause / OnApplicationFocus to every awake behaviour
  // on an active object when the value changes. The app loop decides
  // whether to keep ticking while paused.
  static void SetPaused(bool paused);
  static bool IsPaused();
  static void SetFocus(bool focused);
  static bool HasFocus();

  // Asks the app loop to stop (it then calls Shutdown).
  static void RequestQuit();
  static bool IsQuitRequested();
  // True from the start of Shutdown on.
  static bool IsQuitting();

  // A per-frame step for another engine module. Runs in registration order
  // within its stage; a throwing hook is logged. Returns an id for
  // RemoveFrameHook. Hooks are forgotten by Reset.
  static int AddFrameHook(FrameStage stage, std::function<void()> hook);
  static void RemoveFrameHook(int id);
  // Called at the end of every Reset, so that a module can drop its state
  // and register its hooks again. Kept across resets (until removed).
  static int AddResetHandler(std::function<void()> handler);
  static void RemoveResetHandler(int id);

  // With a target frame rate and the real clock: sleeps until the next frame
  // is due. Does nothing otherwise.
  static void SleepUntilNextFrame();
};

}  // namespace engine
