#pragma once

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class UIPopupView;

// The main scene's system canvas and the two message-box views on it (the
// centre box and the small left box), built in code with the parts the
// popup templates give them: confirm, cancel and neutral buttons with their
// labels, colour plates, item icons and item counts, the close button, the
// backdrop button and dim image, the title, the type icon, the two message
// texts, the small and the rich input fields, the countdown line, the
// ask-again toggle, the middle cost area, the rank-up strip and the attached
// template's place. Install hands the views to UIPopupManager;
// from then on every message box of the client shows in them.
class SystemPopupViews {
 public:
  static constexpr const char* kSystemCanvasName = "UISystemCanvas";

  // Builds the system canvas under `parent` (at the top level without one)
  // unless the UI manager already knows one, makes it the UI manager's
  // system canvas, builds both views on it and initialises UIPopupManager
  // with them. Once the popup manager has its views, later calls do nothing.
  static void Install(engine::SceneObject* parent);

  // One message-box view with its parts, inactive, under `parent`.
  static UIPopupView* BuildView(const char* name, engine::Transform* parent);
};
