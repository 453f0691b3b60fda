/*
 * Finds the loading screen row for a stage and move type, using one shared row.
 */
#include "data/rows/GameLoadingScreenData.h"

#include <string>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameLoadingScreenData::Ptr GameLoadingScreenData::SingleData = std::make_shared<GameLoadingScreenData>();

GameLoadingScreenData::Ptr GameLoadingScreenData::FindSingle(std::int32_t contentStageKey, std::int32_t moveType) {
  // The store takes the move type as text, so 3 is passed as "3".
  const NullableString moveText(std::to_string(moveType));
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(contentStageKey, moveText, row); });
}
