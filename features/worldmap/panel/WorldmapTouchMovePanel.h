#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The small move panel shown at a tapped point of the world map: its move
// button runs the action the map gave with the point and closes it; a
// press anywhere outside closes it without the action (not during a forced
// tutorial).
class WorldmapTouchMovePanel : public UIWindow {
 public:
  static WorldmapTouchMovePanel* Build(engine::SceneObject& object);

  // Keeps the action, moves the panel to the screen point and shows it.
  void Show(const engine::Vector3& targetPos, std::function<void()> callback);
  void Hide();
  bool IsShow() const;
  // The move button's press.
  void OnClickButton();
  // The primary pointer is held down outside the active panel.
  static bool OnClickOutside(engine::SceneObject* panel);

  engine::Ref<engine::Button> _buttonMove;
  engine::Ref<engine::Text> _moveText;
  engine::Ref<engine::Text> _shareText;

 protected:
  void Update() override;

 private:
  std::function<void()> _EventButtonClick;
};
