#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// The virtual pad's stick: pressed at a screen point its base moves there;
// dragged, its knob follows the pointer within the base's radius. Each
// press and drag reports the knob's offset over the radius (each component
// -1 to 1), the release reports (0, 0) not pressed.
class GameCenter_stick : public engine::Behaviour {
 public:
  using Func_OnMoveStick = std::function<void(engine::Vector2 stick, bool pressed)>;

  // The base's width in screen pixels; the radius is half of it.
  void SetBaseWidth(float width) { radius = width * 0.5f; }
  void OnPress(engine::Vector2 screenPoint);
  void OnDrag(engine::Vector2 screenPoint);
  void OnRelease();

  Func_OnMoveStick onMoveStick;
  engine::Vector2 basePosition;
  engine::Vector2 knobLocalPosition;
  engine::Vector2 knobValue;
  float radius = 0.0f;

 private:
  void Move(engine::Vector2 offset);
};
