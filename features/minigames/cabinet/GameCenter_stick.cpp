/*
 * Turns pointer positions into a stick value and hands it to onMoveStick. A press sets the origin,
 * drags are measured from it, and both go through Move, which limits and scales the offset.
 */
#include "features/minigames/cabinet/GameCenter_stick.h"

#include "engine/math/Vector3.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void GameCenter_stick::Start() {
  if (rectBackground) SetBaseWidth(rectBackground->rect().width);
}

void GameCenter_stick::OnPointerDown(engine::PointerEventData& eventData) { OnPress(eventData.position); }
void GameCenter_stick::OnDrag(engine::PointerEventData& eventData) { OnDrag(eventData.position); }
void GameCenter_stick::OnPointerUp(engine::PointerEventData&) { OnRelease(); }

void GameCenter_stick::OnPress(engine::Vector2 screenPoint) {
  basePosition = screenPoint;
  // On a screen canvas its world is the screen in pixels.
  if (rectBackground) rectBackground->SetPosition(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
  Move(engine::Vector2(0.0f, 0.0f));
}

void GameCenter_stick::OnDrag(engine::Vector2 screenPoint) {
  Move(engine::Vector2(screenPoint.x - basePosition.x, screenPoint.y - basePosition.y));
}

void GameCenter_stick::Move(engine::Vector2 offset) {
  // Without a positive radius there is nothing to divide by, so presses and drags move no knob and
  // report nothing.
  if (radius <= 0.0f) return;
  const float length = offset.Magnitude();
  // With radius 50, the offset (90, 120) has length 150 and becomes (30, 40), reported as (0.6,
  // 0.8).
  if (length > radius) offset = engine::Vector2(offset.x * radius / length, offset.y * radius / length);
  knobLocalPosition = offset;
  if (rectKnob) rectKnob->SetAnchoredPosition(offset);
  knobValue = engine::Vector2(offset.x / radius, offset.y / radius);
  if (onMoveStick) onMoveStick(knobValue, true);
}

void GameCenter_stick::OnRelease() {
  // Bypasses Move, so a release is reported even with no radius.
  knobLocalPosition = engine::Vector2(0.0f, 0.0f);
  if (rectKnob) rectKnob->SetAnchoredPosition(knobLocalPosition);
  knobValue = engine::Vector2(0.0f, 0.0f);
  if (onMoveStick) onMoveStick(knobValue, false);
}
