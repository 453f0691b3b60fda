/*
 * Finds one level of a guild ability and picks one of its five skills. The ability and level are
 * joined and hashed into the single key the store is queried by, so the two-argument Find only
 * builds that hash and passes it on.
 */
#include "data/rows/GameGuildAbilityGroup.h"

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/rows/RowText.h"
#include "data/store/GameDB.h"

std::int32_t GameGuildAbilityGroup::GetCount(std::int32_t key) { return GameDB::GetCount_GameGuildAbilityGroup(key); }

std::int32_t GameGuildAbilityGroup::MakeHashKey(std::int32_t key, std::int32_t groupLv) {
  return RowKeys::Hash(RowText::JoinKey(key, groupLv));
}

GameGuildAbilityGroup::Ptr GameGuildAbilityGroup::Find(std::int32_t indexKey, std::int32_t groupLevel) {
  return Find(MakeHashKey(indexKey, groupLevel));
}

// Expects the finished hash from MakeHashKey; a plain ability key also compiles here but is not
// the key of a row.
GameGuildAbilityGroup::Ptr GameGuildAbilityGroup::Find(std::int32_t uniqueKey) {
  return RowLookup::NewRow<GameGuildAbilityGroup>([uniqueKey](Ptr& row) { return GameDB::Find(uniqueKey, row); });
}

// Each call runs a fresh Find, so a caller that needs several skills of one level does better to
// hold the row.
std::int32_t GameGuildAbilityGroup::GetSkillKey(std::int32_t indexKey, std::int32_t index, std::int32_t groupLevel) {
  const Ptr row = Find(indexKey, groupLevel);
  if (!row) return -1;
  switch (index) {
    case 0:
      return row->stat_01;
    case 1:
      return row->stat_02;
    case 2:
      return row->stat_03;
    case 3:
      return row->stat_04;
    case 4:
      return row->stat_05;
    default:
      return -1;
  }
}
