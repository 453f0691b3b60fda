#include "ui/framework/ElementOutsideClick.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Core::UI::View::Element {

void ElementOutsideClick::Update() {
  engine::Vector2 press;
  if (engine::Input::GetMouseButtonDown(0)) {
    const engine::Vector3 p = engine::Input::mousePosition();
    press = {p.x, p.y};
  } else if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
    press = engine::Input::GetTouch(0).position;
  } else {
    return;
  }
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (rect && !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, press, nullptr)) _onClick.Invoke();
}

}  // namespace Core::UI::View::Element
