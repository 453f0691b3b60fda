#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

// The soul-stone slot: an inventory item icon showing a servant's soul
// stone with the cover of its rarity; a tap shows the item's tooltip.
class UIServantStoneInvenItem : public engine::Behaviour {
 public:
  static UIServantStoneInvenItem* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Image> _cover;

  void SetDataItemServantStone(const KVNFCopyClass::InvenItem* item);
  std::int32_t ItemKey() const { return _itemKey; }

 private:
  std::int32_t _itemKey = 0;
};
