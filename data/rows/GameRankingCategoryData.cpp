/*
 * Loads the ranking categories into a sorted cache and answers lookups from it by scanning.
 * ReadAll and GetCache both fill the cache through FillSorted, but only ReadAll builds the tab
 * name keys. The two Find methods never load anything, so one of those two must have run before
 * them.
 */
#include "data/rows/GameRankingCategoryData.h"

#include "data/store/GameDB.h"

RowCache<GameRankingCategoryData> GameRankingCategoryData::CachedData(GameRankingCategoryData::kCacheCapacity);
std::optional<std::vector<NullableString>> GameRankingCategoryData::TabNameKeys;

void GameRankingCategoryData::FillSorted() {
  CachedData.FillSorted([](std::vector<std::shared_ptr<GameRankingCategoryData>>& rows) { GameDB::FindAll(rows); },
                        &GameRankingCategoryData::order);
}

void GameRankingCategoryData::ReadAll() {
  FillSorted();
  // Built by the first preload after start or after a clear-all; a later
  // preload keeps the names it finds.
  if (TabNameKeys) return;
  std::vector<NullableString> names;
  names.reserve(CachedData.Rows().size());
  // Rows are sorted by now, so names[i] belongs to the category at list index i.
  for (const auto& row : CachedData.Rows()) names.push_back(row->categoryNameKey);
  TabNameKeys = std::move(names);
}

const GameRankingCategoryData::ConstList& GameRankingCategoryData::GetCache() {
  // Emptiness is the only sign of a missing load, so a table without rows is queried again at each
  // call.
  if (CachedData.Rows().empty()) FillSorted();
  return CachedData.Rows();
}

void GameRankingCategoryData::Clear() {
  CachedData.Clear();
  TabNameKeys.reset();
}

GameRankingCategoryData::ConstPtr GameRankingCategoryData::Find(std::int32_t key) {
  return CachedData.First([key](const GameRankingCategoryData& r) { return r.key == key; });
}

bool GameRankingCategoryData::FindByRankKeyInfo(std::int32_t rankKey, std::shared_ptr<GameRankKeyInfoData>& result) {
  result.reset();
  const ConstList& rows = CachedData.Rows();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const GameRankingCategoryData& category = *rows[index];
    if (!category.rankKeys) continue;
    const auto& keys = *category.rankKeys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != rankKey) continue;
      // The arrays are parallel; a missing name reads as "" and a missing
      // content type as 0.
      NullableString name("");
      if (category.rankKeyNames && i < category.rankKeyNames->size()) name = (*category.rankKeyNames)[i];
      std::int32_t contentType = 0;
      if (category.rankContentTypes && i < category.rankContentTypes->size()) {
        contentType = (*category.rankContentTypes)[i];
      }
      // For example, rank key 9 at i = 1 of the second category, with one name and content types
      // {4, 6}, gives index 1, name "" and content type 6.
      result = std::make_shared<GameRankKeyInfoData>(static_cast<std::int32_t>(index), category.key, rankKey,
                                                     std::move(name), contentType);
      return true;
    }
  }
  return false;
}
