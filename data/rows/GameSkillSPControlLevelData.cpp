/*
 * Finds the buff values of an SP level in GameDB, by skill and level alone or also by buff and
 * column name. Both lookups run through PooledFind, which owns the borrowing and returning of the
 * pool row.
 */
#include "data/rows/GameSkillSPControlLevelData.h"

#include "data/store/GameDB.h"

RowPool<GameSkillSPControlLevelData> GameSkillSPControlLevelData::POOLS;

namespace {

template <typename Query>
GameSkillSPControlLevelData::Ptr PooledFind(Query&& query) {
  GameSkillSPControlLevelData::Ptr row = GameSkillSPControlLevelData::GET();
  // The query works on a copy of the pointer, so even if it resets or replaces it, row can still
  // be released on a miss.
  GameSkillSPControlLevelData::Ptr target = row;
  if (query(target) && target) return target;
  GameSkillSPControlLevelData::RELEASE(std::move(row));
  return nullptr;
}

}  // namespace

GameSkillSPControlLevelData::Ptr GameSkillSPControlLevelData::Find(std::int32_t skillBaseKey,
                                                                  std::int32_t skillLevel) {
  return PooledFind([&](Ptr& row) { return GameDB::Find(skillBaseKey, skillLevel, row); });
}

GameSkillSPControlLevelData::Ptr GameSkillSPControlLevelData::Find(
    std::int32_t skillBaseKey, std::int32_t skillLevel, std::int32_t buffBaseKey01, std::int32_t buffBaseKey02,
    const NullableString& spColumnName01, const NullableString& spColumnName02) {
  return PooledFind([&](Ptr& row) {
    return GameDB::Find(skillBaseKey, skillLevel, buffBaseKey01, buffBaseKey02, spColumnName01, spColumnName02,
                        row);
  });
}
