/*
 * Makes option items as they are asked for, hides the template they come from and closes the list
 * on a press outside.
 */
#include "ui/framework/UISortOption.h"

#include "engine/core/SceneObject.h"
#include "util/MirelUtil.h"

void UISortOption::Start() {
  if (UISortOptionItem* t = _sortOptionItemTemplate.Get()) t->sceneObject()->SetActive(false);
}

UISortOptionItem* UISortOption::GetItem(int index) {
  if (index < 0) return nullptr;
  // Fills the gap up to the index: with 2 items, GetItem(4) makes items 2, 3 and 4. If the factory
  // fails midway, those already made stay.
  while (static_cast<int>(_createdItems.size()) <= index) {
    UISortOptionItem* item = _itemFactory ? _itemFactory(transform()) : nullptr;
    if (!item) return nullptr;
    item->sceneObject()->SetActive(true);
    _createdItems.emplace_back(item);
  }
  return _createdItems[static_cast<std::size_t>(index)].Get();
}

void UISortOption::ClearItems() {
  if (UISortOptionItem* t = _sortOptionItemTemplate.Get()) t->sceneObject()->SetActive(false);
  for (auto& ref : _createdItems)
    if (UISortOptionItem* item = ref.Get()) engine::Object::Destroy(item->sceneObject());
  _createdItems.clear();
}

void UISortOption::Update() {
  // Hides the list but keeps its items for the next opening.
  if (MirelUtil::OnClickOutside(sceneObject())) sceneObject()->SetActive(false);
}
