/*
 * Reads tooltip templates into the shared row or a fresh one, and offers their numbered columns as
 * slots.
 */
#include "data/strings/GameStringTooltipData.h"

#include "data/store/GameDB.h"

std::shared_ptr<GameStringTooltipData> GameStringTooltipData::SingleData = std::make_shared<GameStringTooltipData>();

std::shared_ptr<GameStringTooltipData> GameStringTooltipData::Find_Single(const NullableString& key) {
  if (!GameDB::Find(key, SingleData)) return nullptr;
  return SingleData;
}

std::shared_ptr<GameStringTooltipData> GameStringTooltipData::Find(const NullableString& key) {
  // Starts null, so the row is not SingleData and later lookups leave it alone.
  std::shared_ptr<GameStringTooltipData> row;
  if (!GameDB::Find(key, row)) return nullptr;
  return row;
}

// The slot's texts are references into this row, so the row must outlive the slot.
GameStringTooltipData::Slot GameStringTooltipData::GetSlot(int n) const {
  switch (n) {
    case 0: return {icon00, iconColor00, tableKey00, tableValue00, tableType00, textColor00, numKey00};
    case 1: return {icon01, iconColor01, tableKey01, tableValue01, tableType01, textColor01, numKey01};
    case 2: return {icon02, iconColor02, tableKey02, tableValue02, tableType02, textColor02, numKey02};
    case 3: return {icon03, iconColor03, tableKey03, tableValue03, tableType03, textColor03, numKey03};
    // Any n outside 0 to 3 ends here: 7 gives slot 4.
    default: return {icon04, iconColor04, tableKey04, tableValue04, tableType04, textColor04, numKey04};
  }
}
