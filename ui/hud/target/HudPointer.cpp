/*
 * Answers from the current frame's input whether mouse button 0 or touch 0 went down or up, and
 * tests a screen point against a rectangle. It keeps no state between calls, and the mouse is
 * asked first.
 */
#include "ui/hud/target/HudPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

engine::Vector2 MousePoint() {
  const engine::Vector3 p = engine::Input::mousePosition();
  return {p.x, p.y};
}

}  // namespace

bool HudPointer::Pressed(engine::Vector2& point) {
  if (engine::Input::GetMouseButtonDown(0)) {
    point = MousePoint();
    return true;
  }
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
    point = engine::Input::GetTouch(0).position;
    return true;
  }
  // Without a press, `point` keeps the caller's value.
  return false;
}

bool HudPointer::Released(engine::Vector2& point) {
  if (engine::Input::GetMouseButtonUp(0)) {
    point = MousePoint();
    return true;
  }
  if (engine::Input::touchCount() == 0) return false;
  const engine::Touch touch = engine::Input::GetTouch(0);
  // A cancelled touch counts as a release too, so a press that is broken off still ends.
  if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) return false;
  point = touch.position;
  return true;
}

bool HudPointer::Inside(const engine::RectTransform* rect, engine::Vector2 point) {
  return rect && engine::RectTransformUtility::RectangleContainsScreenPoint(rect, point, nullptr);
}
