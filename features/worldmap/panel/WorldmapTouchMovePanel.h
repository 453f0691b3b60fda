#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The small move panel shown at a tapped point of the world map: its move
// button runs the action the map gave with the point.
class WorldmapTouchMovePanel : public engine::Behaviour {
 public:
  static WorldmapTouchMovePanel* Build(engine::SceneObject& object);

  // Keeps the action, moves the panel to the screen point and shows it.
  void Show(const engine::Vector3& targetPos, std::function<void()> callback);
  void Hide();
  bool IsShow() const;
  // The move button's press.
  void OnClickMove();

  engine::Ref<engine::Button> _moveButton;

 private:
  std::function<void()> _EventButtonClick;
};
