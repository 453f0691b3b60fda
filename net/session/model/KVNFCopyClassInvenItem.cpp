#include "net/session/model/KVNFCopyClassInvenItem.h"

#include "net/session/model/ItemDataService.h"
#include "net/session/model/KVNFCopyImplement.h"

namespace KVNFCopyClass {

void InvenItem::CopyEx(const KVNF::InvenItem& src) { KVNFCopyImplement::Copy(record(), src); }

std::shared_ptr<const ItemDataRow> InvenItem::itemData() const { return ItemDataService::FindRow(record().item().key()); }

}  // namespace KVNFCopyClass
