/*
 * Looks up the cure cost by character level. Find gives a row the caller may keep; FindSingle
 * reuses SingleData, so its result holds only until the next hit.
 */
#include "data/rows/GameDeathPenalty.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameDeathPenalty::Ptr GameDeathPenalty::SingleData = std::make_shared<GameDeathPenalty>();

GameDeathPenalty::Ptr GameDeathPenalty::Find(std::int32_t level) {
  return RowLookup::NewRow<GameDeathPenalty>([level](Ptr& row) { return GameDB::Find(level, row); });
}

GameDeathPenalty::Ptr GameDeathPenalty::FindSingle(std::int32_t level) {
  return RowLookup::Shared(SingleData, [level](Ptr& row) { return GameDB::Find(level, row); });
}
