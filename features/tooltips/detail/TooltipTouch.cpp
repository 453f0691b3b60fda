/*
 * Reads the primary pointer's release and tests screen points against the rectangles of UI
 * objects. A caller fills a list with FillInsideList and passes it with a point to AllOutside,
 * which asks IsOutside about its objects; the class keeps no state of its own.
 */
#include "features/tooltips/detail/TooltipTouch.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

bool TooltipTouch::ReleasedThisFrame(engine::Vector2& point) {
  if (engine::Input::GetMouseButtonUp(0)) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    point = {mouse.x, mouse.y};
    return true;
  }
  if (engine::Input::touchCount() == 0) return false;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  // A cancelled touch also counts as a release; on false, point keeps the caller's value.
  if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) return false;
  point = touch.position;
  return true;
}

bool TooltipTouch::IsOutside(const engine::SceneObject* object, engine::Vector2 point, bool missing, bool inactive) {
  if (!object) return missing;
  if (!object->activeInHierarchy()) return inactive;
  const engine::RectTransform* rect = engine::RectTransform::Of(object);
  if (!rect) return missing;
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, point, nullptr);
}

bool TooltipTouch::AllOutside(const Objects* list, engine::Vector2 point) {
  if (!list) return true;
  for (const engine::Ref<engine::SceneObject>& object : *list) {
    // One object holding the point settles it, so the rest are not tested.
    if (!IsOutside(object.Get(), point, true, true)) return false;
  }
  return true;
}

void TooltipTouch::FillInsideList(std::shared_ptr<Objects>& list,
                                  std::initializer_list<const engine::Component*> components) {
  // A list that exists is refilled in place, so other holders of the pointer see the new objects.
  if (!list) list = std::make_shared<Objects>();
  list->clear();
  for (const engine::Component* component : components) {
    if (component) list->emplace_back(component->sceneObject());
  }
}
