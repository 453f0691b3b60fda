#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// One slot of the enchant succession: the item with its enchant level, a
// remove button, the tiers it stands for (its own, or for the empty
// target slot the tiers that may receive) and, while empty, its hint.
class UIEnchantSuccessionSlot : public engine::Behaviour {
 public:
  static constexpr int kTierIcons = 3;

  // One tier icon: its object and its number.
  struct TiarIcon {
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::RichTextLabel> number;
  };

  static UIEnchantSuccessionSlot* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::SceneObject> _invenItem;
  engine::Ref<engine::Button> _removeButton;
  std::vector<TiarIcon> _tierIcons;
  engine::Ref<engine::RichTextLabel> _emptyText;

  // The slot of `index` shows `item` (none: empty) and the tiers; the
  // remove button calls `onRemove(index)`.
  void SetData(int index, const KVNFCopyClass::InvenItem* item, const std::vector<int>& tiers,
               std::function<void(int)> onRemove);
  bool HasItem() const { return hasItem_; }
  const KVNFCopyClass::InvenItem& Item() const { return _item; }

 private:
  void InitControl();

  int _slotIndex = 0;
  KVNFCopyClass::InvenItem _item;
  bool hasItem_ = false;
  std::function<void(int)> _onRemove;
  bool isInit_ = false;
};
