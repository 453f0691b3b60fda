/*
 * Looks up content map rows by key, type, level, value or open name. The single-row lookups differ
 * only in the store query they pass to RowLookup, while the two list lookups let the store append
 * to the caller's list. ReadAllKey is the one method that keeps anything between calls, namely the
 * keys.
 */
#include "data/rows/GameContentsMapData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::optional<std::vector<std::int32_t>> GameContentsMapData::Keys;

void GameContentsMapData::ReadAllKey() {
  List rows;
  GameDB::FindAll(rows);
  // An empty read leaves Keys as it was, so callers can tell "never loaded" (no value) from a
  // loaded list, which holds at least one key.
  if (rows.empty()) return;
  std::vector<std::int32_t> keys(rows.size());
  // A null row is recorded as key 0 instead of being skipped, so position i in Keys stays row i of
  // the store order.
  for (std::size_t i = 0; i < rows.size(); ++i) keys[i] = rows[i] ? rows[i]->key : 0;
  Keys = std::move(keys);
}

GameContentsMapData::Ptr GameContentsMapData::FindContentMapByKey(std::int32_t key) {
  return RowLookup::NewRow<GameContentsMapData>([key](Ptr& row) { return GameDB::Find(key, row); });
}

GameContentsMapData::Ptr GameContentsMapData::FindByContenttype(const NullableString& contentType) {
  // The type alone does not say which level comes back; use FindFirstLevel or FindContentMap when
  // the level matters.
  return RowLookup::NewRow<GameContentsMapData>([&](Ptr& row) { return GameDB::Find(contentType, row); });
}

GameContentsMapData::Ptr GameContentsMapData::FindFirstLevel(const NullableString& contentsType) {
  return RowLookup::NewRow<GameContentsMapData>([&](Ptr& row) { return GameDB::Find_FirstLevel(contentsType, row); });
}

GameContentsMapData::Ptr GameContentsMapData::FindContentMap(const NullableString& contentsType, std::int32_t lv) {
  return RowLookup::NewRow<GameContentsMapData>([&](Ptr& row) { return GameDB::Find(contentsType, lv, row); });
}

GameContentsMapData::Ptr GameContentsMapData::GetPresetByContentsType(std::int32_t lv) {
  return FindContentMap("preset", lv);
}

GameContentsMapData::Ptr GameContentsMapData::FindContentsValue01(const NullableString& contentsType,
                                                                  std::int32_t contentsValue01) {
  return RowLookup::NewRow<GameContentsMapData>(
      [&](Ptr& row) { return GameDB::Find_ContentsValue01(contentsType, contentsValue01, row); });
}

GameContentsMapData::Ptr GameContentsMapData::FindContentOpenName(const NullableString& contentsOpenName) {
  return RowLookup::NewRow<GameContentsMapData>(
      [&](Ptr& row) { return GameDB::Find_OpenName(contentsOpenName, row); });
}

void GameContentsMapData::FindByContentsType(const NullableString& contentType, List& results) {
  // Rows already in the list stay in front of the new ones, so a caller reusing a list must clear
  // it first.
  GameDB::FindAll(contentType, results);
}

void GameContentsMapData::FindContentMapLessEqLv(const NullableString& contentsType, std::int32_t lv, List& results) {
  GameDB::Finds_LessEqLv(contentsType, lv, results);
}
