/*
 * Turns one level's network unit into a record: the three amount keys fill plain numbers, and
 * other entries are kept as items.
 */
#include "features/tutorials/offline/DataOfflineReward.h"

#include "net/connector/records/shop.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace Data::OfflineReward {

void DataOfflineReward::Set(const KVNF::OfflineRewerdListUnit* unit) {
  if (!unit) return;
  Level = unit->level();
  // Emptied first, so a second Set does not append to the items of the first.
  rewardItems_.clear();
  for (const KVNF::InvenItem& entry : unit->rewards()) {
    const std::int64_t count = entry.item().count();
    // An entry of key 101 with count 2000 sets Gold to 2000; one of key 2001 becomes an item.
    switch (entry.item().key()) {
      case kManaKey:
        Mana = count;
        break;
      case kGoldKey:
        Gold = count;
        break;
      case kExperienceKey:
        Experience = count;
        break;
      default: {
        auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
        copy->CopyBySrc(entry);
        rewardItems_.push_back(std::move(copy));
      }
    }
  }
}

}  // namespace Data::OfflineReward
