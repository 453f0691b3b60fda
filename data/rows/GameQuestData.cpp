/*
 * Wraps the quest queries of GameDB. Single lookups fill either a new row or the shared
 * SingleData, list lookups collect rows in a new vector, and GET and RELEASE lend and take back
 * pooled rows. A released row will be reset and lent again, so nobody may go on using it.
 */
#include "data/rows/GameQuestData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "engine/core/Log.h"

GuardedRowPool<GameQuestData> GameQuestData::POOLS(GameQuestData::kPoolBlock);
GameQuestData::Ptr GameQuestData::SingleData = std::make_shared<GameQuestData>();

GameQuestData::Ptr GameQuestData::Find(const NullableString& quest_id) {
  return RowLookup::NewRow<GameQuestData>([&](Ptr& row) { return GameDB::Find(quest_id, row); });
}

GameQuestData::Ptr GameQuestData::Find_Single(const NullableString& quest_id) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(quest_id, row); });
}

// To walk a chain, pass the current quest's id and get its follower. Each step reuses the shared
// row, so take what is needed from it before the next.
GameQuestData::Ptr GameQuestData::FindPreQuest_Single(const NullableString& quest_id) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::FindByPreQuestId(quest_id, row); });
}

GameQuestData::Ptr GameQuestData::Find_Single(const NullableString& prequest_id, std::int32_t nextQuest_start) {
  return RowLookup::Shared(SingleData,
                           [&](Ptr& row) { return GameDB::FindByPreNext(prequest_id, nextQuest_start, row); });
}

// Narrows the chain step further, by the on/off value as well as nextQuest_start.
GameQuestData::Ptr GameQuestData::Find_Single(const NullableString& prequest_id, std::int32_t nextQuest_start,
                                              std::int32_t Quest_onoff) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) {
    return GameDB::FindByPreNextOnOff(prequest_id, nextQuest_start, Quest_onoff, row);
  });
}

std::int32_t GameQuestData::GetCount(const NullableString& questId) { return GameDB::GetCount_GameQuestData(questId); }

GameQuestData::List GameQuestData::FindAll() {
  List rows;
  // Room for the whole table up front; the filtered lists below start empty and grow as needed.
  rows.reserve(kAllCapacity);
  GameDB::FindAll(rows);
  return rows;
}

GameQuestData::List GameQuestData::FindAll(const NullableString& quest_tab) {
  List rows;
  GameDB::FindAll(quest_tab, rows);
  return rows;
}

GameQuestData::List GameQuestData::FindAll(const NullableString& quest_tab, std::int32_t subtab) {
  List rows;
  // The store takes the sub-tab before the tab, the reverse of this method's order.
  GameDB::FindAll(subtab, quest_tab, rows);
  return rows;
}

GameQuestData::List GameQuestData::FindAll(const NullableString& quest_tab, std::int32_t subTab,
                                           std::int32_t quest_Tower, std::int32_t Quest_onoff) {
  List rows;
  // The last two numbers change places: tower 5 with on/off 1 is passed on as 1, 5. Both are
  // integers, so the compiler wouldn't catch a mix-up.
  GameDB::FindAll(quest_tab, subTab, Quest_onoff, quest_Tower, rows);
  return rows;
}

GameQuestData::Ptr GameQuestData::GET() {
  Ptr row = POOLS.Take();
  // A list query decodes into the row in place: it starts from the defaults,
  // so a short stored row never shows what the row held at its last use.
  *row = GameQuestData{};
  return row;
}

// Takes the pointer by value, so a caller that moves its own in keeps no access to the row. A copy
// left elsewhere would see the row change at its next use.
void GameQuestData::RELEASE(Ptr data) {
  // A refusal is only logged, and the pool does not take the row.
  if (!POOLS.Give(std::move(data))) {
    engine::Log::Warning("GameQuestData", "RELEASE refused a row that is none or already in the pool");
  }
}
