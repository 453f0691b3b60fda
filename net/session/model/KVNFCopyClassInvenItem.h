#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/GameItemData.h"

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of an inventory item, keyed by its 64-bit instance
// id (item.id), as inventories keep them in a MyCopyList.
class InvenItem : public RecordCopy<KVNF::InvenItem>, public IMyCopyListItem<KVNF::InvenItem, std::int64_t> {
 public:
  std::int64_t GetID() const override { return record().item().id(); }
  // The record copied, then the values its property list carries.
  void CopyEx(const KVNF::InvenItem& src) override;
  // The same with the position in a quest's reward list.
  void CopyEx(const KVNF::InvenItem& src, std::int32_t index);
  std::int32_t Key() const { return record().item().key(); }
  bool IsEqualKey(const InvenItem& other) const { return Key() == other.Key(); }
  bool EqualsEx(const KVNF::InvenItem& src) const override { return GetID() == src.item().id(); }

  // The static row of the item's key; null when the key has none.
  std::shared_ptr<const GameItemData> itemData() const;

  // A selectable quest reward (property 19): its group (also the server's
  // reward index), drop key and how many of the group to choose. Kept when
  // a later copy's properties do not set them again.
  bool isSelectableItem = false;
  std::int32_t selectableItemGroup = 0;
  std::int64_t selectableItemDropKey = 0;
  std::int32_t selectableLimitCount = 0;
  std::int32_t selectableIndex = 0;
};

}  // namespace KVNFCopyClass
