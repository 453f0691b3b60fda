#pragma once

#include <vector>

namespace engine {

class Canvas;
class CanvasScaler;
class EventSystem;
class GraphicRaycaster;
class SceneObject;

// The UI's per-frame machinery and registries (engine-internal). On first
// use it registers:
// - a PreUpdate hook: screen-space canvases and their scalers follow the
//   screen, then the current event system delivers pointer and key events;
// - a PostLateUpdate hook: the canvas update (the before-render event,
//   layout rebuilds, graphic rebuilds);
// - a reset handler that forgets the registries and restores the screen.
class UiRuntime {
 public:
  static void EnsureInstalled();

  // Root screen-space canvases and scalers recompute their scale and rect now.
  static void RefreshScreenSpace();

  static void Register(Canvas* canvas);
  static void Unregister(Canvas* canvas);
  static std::vector<Canvas*> Canvases();
  static void Register(CanvasScaler* scaler);
  static void Unregister(CanvasScaler* scaler);
  static void Register(GraphicRaycaster* raycaster);
  static void Unregister(GraphicRaycaster* raycaster);
  static std::vector<GraphicRaycaster*> Raycasters();
  static void Register(EventSystem* system);
  static void Unregister(EventSystem* system);
  // The most recently enabled event system that is still enabled.
  static EventSystem* CurrentEventSystem();
  static void SetCurrentEventSystem(EventSystem* system);

  // Scene load order, then sibling indexes from the root down: objects drawn
  // later (on top) compare greater.
  static std::vector<int> HierarchyPath(const SceneObject& obj);
};

}  // namespace engine
