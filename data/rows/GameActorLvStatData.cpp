/*
 * Finds level stats by joining actor key and level into one text key, so actor 12 at level 5 is
 * asked for as "12_5".
 */
#include "data/rows/GameActorLvStatData.h"

#include "data/rows/RowText.h"
#include "data/store/GameDB.h"

bool GameActorLvStatData::Find(std::int32_t key, std::int32_t level, Ptr& row) {
  row = nullptr;
  auto found = std::make_shared<GameActorLvStatData>();
  if (!GameDB::Find(NullableString(MakeKey(key, level)), found) || !found) return false;
  row = std::move(found);
  return true;
}

std::string GameActorLvStatData::MakeKey(std::int32_t key, std::int32_t lv) { return RowText::JoinKey(key, lv); }
