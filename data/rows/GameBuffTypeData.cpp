/*
 * Looks up a buff type by name, with a row of its own for each Find and one shared row behind
 * FindSingle.
 */
#include "data/rows/GameBuffTypeData.h"

#include "data/store/GameDB.h"

SharedRow<GameBuffTypeData> GameBuffTypeData::Cached;

GameBuffTypeData::Ptr GameBuffTypeData::Find(const NullableString& TypeName) {
  auto row = std::make_shared<GameBuffTypeData>();
  // The row exists before the store is asked, so a miss discards it.
  return GameDB::Find(TypeName, row) ? row : nullptr;
}

GameBuffTypeData::Ptr GameBuffTypeData::FindSingle(const NullableString& TypeName) {
  return Cached.Lookup([&](Ptr& row) { return GameDB::Find(TypeName, row); });
}
