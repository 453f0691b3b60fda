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
  void CopyEx(const KVNF::InvenItem& src) override;
  bool EqualsEx(const KVNF::InvenItem& src) const override { return GetID() == src.item().id(); }

  // The static row of the item's key; null when the key has none.
  std::shared_ptr<const GameItemData> itemData() const;
};

}  // namespace KVNFCopyClass
