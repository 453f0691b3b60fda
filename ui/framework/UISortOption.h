#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UISortOptionItem.h"

// A drop-down list of sort options, made from its item template on demand;
// a press released outside it closes it.
class UISortOption : public engine::Behaviour {
 public:
  engine::Ref<UISortOptionItem> _sortOptionItemTemplate;
  // Makes an item from the template under the parent (set by the template).
  std::function<UISortOptionItem*(engine::Transform* parent)> _itemFactory;

  // Made (activated, appended) until the index exists; none for a negative one.
  UISortOptionItem* GetItem(int index);
  void ClearItems();
  int ItemCount() const { return static_cast<int>(_createdItems.size()); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { ClearItems(); }

 private:
  std::vector<engine::Ref<UISortOptionItem>> _createdItems;
};
