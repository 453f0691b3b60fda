/*
 * Fetches a season pass quest by its id from GameDB. Find gives the caller a row to keep;
 * Find_Single reuses SingleData, so its result lasts only until the next hit.
 */
#include "data/rows/GameQuestSeasonPassData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameQuestSeasonPassData::Ptr GameQuestSeasonPassData::SingleData = std::make_shared<GameQuestSeasonPassData>();

GameQuestSeasonPassData::Ptr GameQuestSeasonPassData::Find(const NullableString& quest_id) {
  return RowLookup::NewRow<GameQuestSeasonPassData>([&](Ptr& row) { return GameDB::Find(quest_id, row); });
}

GameQuestSeasonPassData::Ptr GameQuestSeasonPassData::Find_Single(const NullableString& quest_id) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(quest_id, row); });
}
