#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/collections/model/CollectionItemInfo.h"
#include "features/collections/model/CollectionSummonInfo.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

// One collection as a sort list shows it: its places (the item each item
// place asks for, or the servant of each servant place), which places are
// registered, whether it is complete or a favourite, and the time left of a
// limited collection. The sort is the one of the list it was first made in;
// a copy in a favourites list keeps the sort of its source, and its sort
// order, so that a favourites list groups its entries by source sort.
class CollectionInfo {
 public:
  std::int32_t Key = 0;
  std::string Sort;
  std::int32_t SortOrder = 0;
  std::int32_t Order = 0;
  // Place orders already registered, counted from 1.
  std::vector<std::int32_t> RegistOrderList;
  std::vector<KVNFCopyClass::InvenItem> InvenItems;
  std::vector<CollectionSummonInfo> SummonInfos;
  std::int64_t RemainTime = 0;
  // MirelClock::RealtimeSinceStartup when RemainTime came.
  float TimeStamp = 0.0f;
  bool IsFavorite = false;
  bool IsComplete = false;

  // The static description, built on first use and kept.
  const CollectionItemInfo& ItemInfo();
  // The item places' count, or else the servant places'.
  int CollectionItemCount() const;
  bool HasServantSlots() const { return InvenItems.empty() && !SummonInfos.empty(); }
  bool IsRegistered(std::int32_t order) const;
  void AddRegistOrder(std::int32_t order);
  // Whether a place's item or servant name holds the text, in any letter case.
  bool ContainsInItemName(const std::string& text);
  // Some place asks for the item's key and, for each flag set, its rarity,
  // enchant level and attribute.
  bool CheckContainInvenItem(const KVNFCopyClass::InvenItem& item, bool checkRarity, bool checkElv,
                             bool checkAttribute) const;
  // Some free item place takes the owned item (see CollectionSlotRule).
  bool CompareRegistItem(const KVNFCopyClass::InvenItem& item, bool isCheckEquipped) const;
  // Some servant place takes the owned servant, registered or not.
  bool CompareRegistServant(const ServantsFace::OwnedServant& servant) const;
  // An independent copy of another collection, for a favourites list.
  void Copy(const CollectionInfo& other);

 private:
  std::optional<CollectionItemInfo> itemInfo_;
  std::vector<std::string> itemNames_;
};
