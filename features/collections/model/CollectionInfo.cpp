/*
 * Answers questions about one collection's places: how many there are, which are registered,
 * whether a search text matches, and whether an owned item or servant fits. Places are counted
 * from 1 in the order of InvenItems, and that number links a place to RegistOrderList and to its
 * slot rule. The static description and the lower-case names are built on first use and then kept,
 * so Key and the places should be filled before they are asked for.
 */
#include "features/collections/model/CollectionInfo.h"

#include <algorithm>
#include <cctype>

#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "features/collections/model/CollectionSlotRule.h"
#include "util/StringHelpers.h"

namespace {

}  // namespace

const CollectionItemInfo& CollectionInfo::ItemInfo() {
  if (!itemInfo_) itemInfo_ = CollectionItemInfo::Of(Key);
  return *itemInfo_;
}

int CollectionInfo::CollectionItemCount() const {
  // Servant places count only when there are no item places: 3 items and 2 servants give 3.
  if (!InvenItems.empty()) return static_cast<int>(InvenItems.size());
  return static_cast<int>(SummonInfos.size());
}

bool CollectionInfo::IsRegistered(std::int32_t order) const {
  return std::find(RegistOrderList.begin(), RegistOrderList.end(), order) != RegistOrderList.end();
}

void CollectionInfo::AddRegistOrder(std::int32_t order) {
  // Keeps each order in the list once, even when the same registration is reported twice.
  if (!IsRegistered(order)) RegistOrderList.push_back(order);
}

bool CollectionInfo::ContainsInItemName(const std::string& text) {
  if (itemNames_.empty()) {
    for (const KVNFCopyClass::InvenItem& item : InvenItems) {
      // A key without a data row adds no name, so that place can never match a search.
      if (const auto row = GameItemData::Find(item.Key())) itemNames_.push_back(StringHelpers::Lower(row->GetItemName()));
    }
    for (const CollectionSummonInfo& summon : SummonInfos) {
      if (const auto row = GameActorData::Find(summon.ActorKey)) itemNames_.push_back(StringHelpers::Lower(row->Name()));
    }
  }
  const std::string wanted = StringHelpers::Lower(text);
  return std::any_of(itemNames_.begin(), itemNames_.end(),
                     [&](const std::string& name) { return name.find(wanted) != std::string::npos; });
}

bool CollectionInfo::CheckContainInvenItem(const KVNFCopyClass::InvenItem& item, bool checkRarity, bool checkElv,
                                           bool checkAttribute) const {
  // One place must pass all the requested tests; a key match in one place and a rarity match in
  // another do not add up.
  return std::any_of(InvenItems.begin(), InvenItems.end(), [&](const KVNFCopyClass::InvenItem& slot) {
    return slot.Key() == item.Key() && (!checkRarity || slot.rarity() == item.rarity()) &&
           (!checkElv || slot.elv() == item.elv()) && (!checkAttribute || slot.attributeText() == item.attributeText());
  });
}

bool CollectionInfo::CompareRegistItem(const KVNFCopyClass::InvenItem& item, bool isCheckEquipped) const {
  if (CollectionSlotRule::IsLocked(item)) return false;
  if (isCheckEquipped && !CollectionSlotRule::PassesEquippedTest(item)) return false;
  for (std::size_t i = 0; i < InvenItems.size(); ++i) {
    // Index 0 is place 1, the numbering that RegistOrderList uses.
    const std::int32_t order = static_cast<std::int32_t>(i) + 1;
    // The same key may fill several places. With place 1 registered, the search goes on to a later
    // place asking for that item.
    if (InvenItems[i].Key() != item.Key() || IsRegistered(order)) continue;
    if (CollectionSlotRule::MeetsSlotRow(Key, order, item)) return true;
  }
  return false;
}

bool CollectionInfo::CompareRegistServant(const ServantsFace::OwnedServant& servant) const {
  return std::any_of(SummonInfos.begin(), SummonInfos.end(),
                     [&](const CollectionSummonInfo& slot) { return slot.CompareRegistServant(servant); });
}

void CollectionInfo::Copy(const CollectionInfo& other) {
  Key = other.Key;
  Sort = other.Sort;
  SortOrder = other.SortOrder;
  Order = other.Order;
  RemainTime = other.RemainTime;
  TimeStamp = other.TimeStamp;
  IsFavorite = other.IsFavorite;
  IsComplete = other.IsComplete;
  itemInfo_ = other.itemInfo_;
  RegistOrderList = other.RegistOrderList;
  // Emptied first because the loop below appends. The source must be another object, or its places
  // would be gone before they are copied.
  InvenItems.clear();
  // The names belong to the old places; the next search rebuilds them from the new ones.
  itemNames_.clear();
  for (const KVNFCopyClass::InvenItem& item : other.InvenItems) {
    InvenItems.emplace_back();
    InvenItems.back().CopyEx(item.record());
  }
  SummonInfos = other.SummonInfos;
}
