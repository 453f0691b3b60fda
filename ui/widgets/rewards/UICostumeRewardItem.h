#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace KVNFCopyClass {
class InvenItem;
}

// A cell of the costume result grid: the frame the recycling list moves,
// with the item icon inside it.
class UICostumeRewardItem : public engine::Component {
 public:
  enum class ItemState { Costume = 0 };

  // Makes the cell's children on `cell` (a frame of the given size) and wires them.
  static UICostumeRewardItem* Build(engine::SceneObject& cell, float width, float height);

  engine::Ref<engine::SceneObject> _invenItem;

  engine::SceneObject* InvenItem() const { return _invenItem.Get(); }
  ItemState State() const { return _curState; }
  // The icon shows a costume as a cleared reward that opens its tooltip.
  void SetItem(const KVNFCopyClass::InvenItem& item, ItemState state, int changedItemKey);

 private:
  ItemState _curState = ItemState::Costume;
};
