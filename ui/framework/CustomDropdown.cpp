/*
 * Lets the base class build the open list, then sets the sorting of its canvas, adding a canvas
 * only if the list has none. A null list is returned unchanged.
 */
#include "ui/framework/CustomDropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

engine::SceneObject* CustomDropdown::CreateDropdownList(engine::Transform*& content) {
  engine::SceneObject* list = engine::Dropdown::CreateDropdownList(content);
  if (!list) return list;
  engine::Canvas* canvas = list->GetComponent<engine::Canvas>();
  if (!canvas) canvas = list->AddComponent<engine::Canvas>();
  if (canvas) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1000);
  }
  return list;
}
