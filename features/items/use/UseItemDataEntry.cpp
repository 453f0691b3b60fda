/*
 * Keeps a slot's remaining cool time as a value plus the clock reading at which it was set, and
 * derives the current figures on reading. The item row and potion type are looked up on demand.
 */
#include "features/items/use/UseItemDataEntry.h"

#include <algorithm>

#include "features/items/model/MirelItemQueryManager.h"
#include "services/ClientCoreFace.h"
#include "services/InvenType.h"

namespace {

float Now() { return ClientCoreFace::Get().RealtimeSinceStartup(); }

constexpr const char* kPotionSort = "potionUse";

}  // namespace

// For example, 10 seconds set at clock 100 read as 7 at clock 103 and as 0 from 110 on.
float UseItemDataEntry::RemainTime() const { return std::max(0.0f, remainTime_ - (Now() - durationSetTime_)); }

void UseItemDataEntry::SetRemainTime(float value) {
  durationSetTime_ = Now();
  remainTime_ = value;
  if (value == data.totalTime) data.isCanShowStartCoolTimeEff = true;
}

UseItemData UseItemDataEntry::View() const {
  UseItemData view = data;
  view.curTime = CurTime();
  return view;
}

std::shared_ptr<KVNFCopyClass::InvenItem> UseItemDataEntry::InvenItem(const MirelItemQueryManager& items) const {
  if (data.id == 0) return nullptr;
  return items.GetItem(Define::Inventory::InvenType::CharInven, data.id);
}

std::shared_ptr<const GameItemData> UseItemDataEntry::ItemData(const MirelItemQueryManager& items) const {
  // The inventory is asked on each call and its row is not cached, so it wins over a kept key row.
  if (const auto item = InvenItem(items)) {
    if (auto row = item->itemData()) return row;
  }
  // A lookup that found nothing leaves the pointer null and is tried again next time.
  if (!itemData_) itemData_ = GameItemData::Find(data.key);
  return itemData_;
}

int UseItemDataEntry::PotionType(const MirelItemQueryManager& items) const {
  if (potionType_ >= 0) return potionType_;
  // Set before the lookup, so a missing row also counts as a final 0.
  potionType_ = 0;
  if (const auto row = ItemData(items); row && row->sort.str() == kPotionSort) {
    if (row->itemtype.str() == "char") potionType_ = 1;
    if (row->itemtype.str() == "summon") potionType_ = 2;
  }
  return potionType_;
}
