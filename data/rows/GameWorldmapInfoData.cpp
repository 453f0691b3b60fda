/*
 * Keeps the world map entries in one sorted cache and answers lookups by scanning it. Two further
 * lists, the keys and names of open towers, are derived from the cache on first use and kept until
 * ReadAll or Clear drops them. ReadAll must run before the lookups can find anything.
 */
#include "data/rows/GameWorldmapInfoData.h"

#include "data/rows/TextMatch.h"
#include "data/store/GameDB.h"

RowCache<GameWorldmapInfoData> GameWorldmapInfoData::CachedData;
std::optional<std::vector<std::int32_t>> GameWorldmapInfoData::towerKeys;
std::optional<std::vector<NullableString>> GameWorldmapInfoData::towerNames;

namespace {

// The one test behind both tower lists; changing it for only one of them would break their pairing
// by index.
bool IsOpenTower(const GameWorldmapInfoData& row) { return row.showType == "ttower" && row.isOpen == 1; }

}  // namespace

void GameWorldmapInfoData::ReadAll() {
  CachedData.FillSorted([](std::vector<std::shared_ptr<GameWorldmapInfoData>>& rows) { GameDB::FindAll(rows); },
                        &GameWorldmapInfoData::order);
  // Lists built from earlier rows (or from none, before this preload) would
  // not match the new entries.
  towerKeys.reset();
  towerNames.reset();
}

void GameWorldmapInfoData::Clear() {
  CachedData.Clear();
  towerKeys.reset();
  towerNames.reset();
}

// The returned list is new, but its pointers share the cached rows.
GameWorldmapInfoData::ConstList GameWorldmapInfoData::FindAll(const NullableString& showType) {
  ConstList found;
  for (const auto& row : CachedData.Rows()) {
    if (TextMatch::SameText(row->showType, showType)) found.push_back(row);
  }
  return found;
}

GameWorldmapInfoData::ConstPtr GameWorldmapInfoData::FindByShowType(const NullableString& showType) {
  return CachedData.First([&](const GameWorldmapInfoData& r) { return TextMatch::SameText(r.showType, showType); });
}

GameWorldmapInfoData::ConstPtr GameWorldmapInfoData::FindByIndex(std::int32_t Index) {
  return CachedData.First([Index](const GameWorldmapInfoData& r) { return r.index == Index; });
}

GameWorldmapInfoData::ConstPtr GameWorldmapInfoData::FindByOrder(std::int32_t order) {
  return CachedData.First([order](const GameWorldmapInfoData& r) { return r.order == order; });
}

GameWorldmapInfoData::ConstPtr GameWorldmapInfoData::FindByTTowerName(const NullableString& ttowerName) {
  return CachedData.First([&](const GameWorldmapInfoData& r) { return TextMatch::SameText(r.name, ttowerName); });
}

// A result of 0 can also be the stored value of a matching entry, so it does not prove a miss.
std::int32_t GameWorldmapInfoData::FindTTowerKey(const NullableString& ttowerName) {
  const ConstPtr row = FindByTTowerName(ttowerName);
  return row ? row->showTypeValue01_int : 0;
}

// Does not check showType or isOpen, so closed towers are found too, and an earlier entry of
// another kind with the same value wins.
NullableString GameWorldmapInfoData::GetTowerName(std::int32_t ttowerKey) {
  const ConstPtr row =
      CachedData.First([ttowerKey](const GameWorldmapInfoData& r) { return r.showTypeValue01_int == ttowerKey; });
  return row ? row->name : NullableString();
}

const std::vector<std::int32_t>& GameWorldmapInfoData::GetTowerKeyList() {
  // A built but empty list counts as built: calling this before ReadAll gives an empty list that
  // stays until the next reset. That reset destroys the vector, so the returned reference must not
  // be kept across ReadAll or Clear.
  if (!towerKeys) {
    towerKeys.emplace();
    for (const auto& row : CachedData.Rows()) {
      if (IsOpenTower(*row)) towerKeys->push_back(row->showTypeValue01_int);
    }
  }
  return *towerKeys;
}

const std::vector<NullableString>& GameWorldmapInfoData::GetTowerNameList() {
  if (!towerNames) {
    towerNames.emplace();
    for (const auto& row : CachedData.Rows()) {
      // Entry i here belongs to entry i of the key list as long as both were built from the same
      // rows.
      if (IsOpenTower(*row)) towerNames->push_back(row->name);
    }
  }
  return *towerNames;
}
