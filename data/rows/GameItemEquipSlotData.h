#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameItemEquipSlotDataFields.h"

// The equipment slot, socket and quick slot kind of one item type;
// preloaded. The lookups scan the preloaded rows in table order and take the
// first that matches (texts compared exactly).
class GameItemEquipSlotData : public GameItemEquipSlotDataFields {
 public:
  static RowCache<GameItemEquipSlotData> CachedData;

  static void ReadAll();
  // The row of an item type (a none type finds a row whose itemtype is none).
  static std::shared_ptr<const GameItemEquipSlotData> Find(const NullableString& itemType);
  // A row whose sort (or itemtype) is none never matches these two, not even
  // a none argument: an item without a type (or sort) would otherwise be
  // given the slot of whichever slot row also lacks one, and be offered for
  // equipping there.
  static std::shared_ptr<const GameItemEquipSlotData> FindSlotTypeAndSort(std::int32_t slot_type,
                                                                          const NullableString& sort);
  static std::shared_ptr<const GameItemEquipSlotData> FindSlotTypeAndItemType(std::int32_t slot_type,
                                                                              const NullableString& itemType);
};
