#include "net/session/model/KVNFCopyClassInvenItem.h"

#include "net/session/model/KVNFCopyImplement.h"

namespace KVNFCopyClass {

void InvenItem::CopyEx(const KVNF::InvenItem& src) { KVNFCopyImplement::Copy(record(), src); }

std::shared_ptr<const GameItemData> InvenItem::itemData() const { return GameItemData::Find(record().item().key()); }

}  // namespace KVNFCopyClass
