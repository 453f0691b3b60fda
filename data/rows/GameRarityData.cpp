/*
 * Converts rarity names to Opt_slot numbers and back by scanning rows that ReadAll has cached.
 */
#include "data/rows/GameRarityData.h"

#include "data/store/GameDB.h"

RowCache<GameRarityData> GameRarityData::CachedData(6);

void GameRarityData::ReadAll() {
  CachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameRarityData::Clear() { CachedData.Clear(); }

std::int32_t GameRarityData::ToNumber(const NullableString& name) {
  // Rows with a null name are skipped, so a null argument matches no row and yields 0.
  const auto row = CachedData.First([&](const GameRarityData& r) { return !r.name.IsNull() && r.name == name; });
  return row ? row->Opt_slot : 0;
}

NullableString GameRarityData::ToText(std::int32_t number) {
  const auto row = CachedData.First([&](const GameRarityData& r) { return r.Opt_slot == number; });
  return row ? row->name : NullableString("");
}
