#include "net/session/model/KVNFCopyClassInvenItem.h"

#include "net/session/model/KVNFCopyImplement.h"

namespace KVNFCopyClass {

namespace {

constexpr std::int32_t kSelectableItemProperty = 19;

}  // namespace

void InvenItem::CopyEx(const KVNF::InvenItem& src) {
  KVNFCopyImplement::Copy(record(), src);
  for (const KVNF::TextItem& property : record().property()) {
    if (property.id() != kSelectableItemProperty) continue;
    isSelectableItem = true;
    selectableItemGroup = property.string_id();
    selectableItemDropKey = property.lvalue();
    selectableLimitCount = static_cast<std::int32_t>(property.limit_fvalue());
  }
}

void InvenItem::CopyEx(const KVNF::InvenItem& src, std::int32_t index) {
  selectableIndex = index;
  CopyEx(src);
}

std::shared_ptr<const GameItemData> InvenItem::itemData() const { return GameItemData::Find(record().item().key()); }

}  // namespace KVNFCopyClass
