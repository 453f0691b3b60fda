/*
 * Preloads the pages of the dungeon selection and answers lookups by scanning them, so ReadAll has
 * to run first. The single finds return the first match, and FindAllByGroupPage collects each page
 * of a group in cached order.
 */
#include "data/rows/GameInstantPageGroupData.h"

#include "data/rows/TextMatch.h"
#include "data/store/GameDB.h"

RowCache<GameInstantPageGroupData> GameInstantPageGroupData::CachedData(GameInstantPageGroupData::kCacheCapacity);

void GameInstantPageGroupData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameInstantPageGroupData>>& rows) { GameDB::FindAll(rows); });
}

GameInstantPageGroupData::ConstPtr GameInstantPageGroupData::FindByGroupType(const NullableString& groupType) {
  return CachedData.First([&](const GameInstantPageGroupData& r) { return TextMatch::SameText(r.groupType, groupType); });
}

GameInstantPageGroupData::ConstPtr GameInstantPageGroupData::FindByDungeonGroup(std::int32_t dungeonGroup) {
  return CachedData.First([dungeonGroup](const GameInstantPageGroupData& r) { return r.dungeonGroup == dungeonGroup; });
}

// The result tells whether a list was given, not whether a page matched: without a match it is
// still true and the list is unchanged.
bool GameInstantPageGroupData::FindAllByGroupPage(std::int32_t groupPage, ConstList* result) {
  if (!result) return false;
  for (const auto& row : CachedData.Rows()) {
    if (row->groupPage == groupPage) result->push_back(row);
  }
  return true;
}
