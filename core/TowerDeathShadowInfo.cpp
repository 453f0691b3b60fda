/*
 * Copies one protobuf death shadow message into the client's own object, with a separate InvenItem
 * for each dropped item.
 */
#include "core/TowerDeathShadowInfo.h"

#include "net/connector/records/shared_content.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

void TowerDeathShadowInfo::SetData(const KVNF::TTower_DeathShadowInfo& src) {
  samsaraidx = src.samsaraidx();
  suid = src.suid();
  cuid = src.cuid();
  floor = src.floor();
  position = DEZExtensions::toVector3(src.has_pos() ? &src.pos() : nullptr);
  // Cleared first, so that filling the same object again replaces the drops instead of adding to
  // them.
  lstDropItems.clear();
  for (const auto& item : src.drop_items()) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item);
    lstDropItems.push_back(std::move(copy));
  }
}
