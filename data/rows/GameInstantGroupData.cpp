/*
 * Preloads the entries of the dungeon selection and answers every lookup from that list, without
 * going back to the store. ReadAll has to run before the lookups have anything to scan. The single
 * finds stop at the first match, while the list finds share AppendMatching, which walks all the
 * rows and keeps their cached order.
 */
#include "data/rows/GameInstantGroupData.h"

#include "data/rows/TextMatch.h"
#include "data/store/GameDB.h"

RowCache<GameInstantGroupData> GameInstantGroupData::CachedData(GameInstantGroupData::kCacheCapacity);

namespace {

// Copies the pointer and not the row, so the caller's list refers to the same row objects as the
// cache.
template <class Match>
void AppendMatching(GameInstantGroupData::ConstList& result, Match&& match) {
  for (const auto& row : GameInstantGroupData::CachedData.Rows()) {
    if (match(*row)) result.push_back(row);
  }
}

}  // namespace

void GameInstantGroupData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameInstantGroupData>>& rows) { GameDB::FindAll(rows); });
}

GameInstantGroupData::ConstPtr GameInstantGroupData::FindByIndex(std::int32_t index) {
  return CachedData.First([index](const GameInstantGroupData& r) { return r.Index == index; });
}

// Both fields must match on one row. Where an index occurs in several view lists, FindByIndex
// would give whichever comes first.
GameInstantGroupData::ConstPtr GameInstantGroupData::FindByIndexViewList(std::int32_t index, std::int32_t viewList) {
  return CachedData.First(
      [index, viewList](const GameInstantGroupData& r) { return r.Index == index && r.viewlistGroup == viewList; });
}

GameInstantGroupData::ConstPtr GameInstantGroupData::FindByDungeonID(std::int32_t dungeon_id) {
  return CachedData.First([dungeon_id](const GameInstantGroupData& r) { return r.DungeonID == dungeon_id; });
}

// The group text is compared with the same TextMatch::SameText as in FindAllByGroupType, so the
// two agree on which rows belong to a group.
GameInstantGroupData::ConstPtr GameInstantGroupData::FindByGroupView(const NullableString& group_type,
                                                                    std::int32_t viewListGroup) {
  return CachedData.First([&](const GameInstantGroupData& r) {
    return TextMatch::SameText(r.groupType, group_type) && r.viewlistGroup == viewListGroup;
  });
}

// Passing the same list twice for one index leaves each match in it twice, so start from an empty
// list unless results are meant to add up.
void GameInstantGroupData::FindAllByIndex(std::int32_t index, ConstList& result) {
  AppendMatching(result, [index](const GameInstantGroupData& r) { return r.Index == index; });
}

void GameInstantGroupData::FindAllByGroupType(const NullableString& group_type, ConstList& result) {
  AppendMatching(result, [&](const GameInstantGroupData& r) { return TextMatch::SameText(r.groupType, group_type); });
}

void GameInstantGroupData::FindAllByViewList(std::int32_t viewList, ConstList& result) {
  AppendMatching(result, [viewList](const GameInstantGroupData& r) { return r.viewlistGroup == viewList; });
}
