/*
 * Looks for a new press each frame and invokes the click event when its position lies outside the
 * element's rectangle.
 */
#include "ui/framework/ElementOutsideClick.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Core::UI::View::Element {

bool ElementOutsideClick::PressBegan(engine::Vector2& at) {
  if (engine::Input::GetMouseButtonDown(0)) {
    const engine::Vector3 p = engine::Input::mousePosition();
    at = {p.x, p.y};
    return true;
  }
  // Just the first touch counts, so a second finger put down during a hold is no new press. A
  // mouse press in the same frame takes precedence.
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
    at = engine::Input::GetTouch(0).position;
    return true;
  }
  return false;
}

void ElementOutsideClick::Update() {
  engine::Vector2 press;
  if (!PressBegan(press)) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (rect && !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, press, nullptr)) _onClick.Invoke();
}

}  // namespace Core::UI::View::Element
