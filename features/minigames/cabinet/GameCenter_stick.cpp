#include "features/minigames/cabinet/GameCenter_stick.h"

void GameCenter_stick::OnPress(engine::Vector2 screenPoint) {
  basePosition = screenPoint;
  Move(engine::Vector2(0.0f, 0.0f));
}

void GameCenter_stick::OnDrag(engine::Vector2 screenPoint) {
  Move(engine::Vector2(screenPoint.x - basePosition.x, screenPoint.y - basePosition.y));
}

void GameCenter_stick::Move(engine::Vector2 offset) {
  if (radius <= 0.0f) return;
  const float length = offset.Magnitude();
  if (length > radius) offset = engine::Vector2(offset.x * radius / length, offset.y * radius / length);
  knobLocalPosition = offset;
  knobValue = engine::Vector2(offset.x / radius, offset.y / radius);
  if (onMoveStick) onMoveStick(knobValue, true);
}

void GameCenter_stick::OnRelease() {
  knobLocalPosition = engine::Vector2(0.0f, 0.0f);
  knobValue = engine::Vector2(0.0f, 0.0f);
  if (onMoveStick) onMoveStick(knobValue, false);
}
