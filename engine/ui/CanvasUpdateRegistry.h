#pragma once

namespace engine {

class Graphic;

// The end-of-frame canvas update (the PostLateUpdate hook): the canvases'
// before-render event, then the queued layout rebuilds, then the queued
// graphic rebuilds.
class CanvasUpdateRegistry {
 public:
  static void RegisterGraphicForRebuild(Graphic* graphic);
  static int pendingGraphicCount();
  static bool IsRebuildingGraphics();
  static bool IsRebuildingLayout();
  // Runs the whole update now (nothing when one is already running).
  static void PerformUpdate();
  // Forgets everything queued (Engine::Reset).
  static void Clear();
};

}  // namespace engine
