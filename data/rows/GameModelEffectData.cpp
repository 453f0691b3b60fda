/*
 * Finds a model's effects by text key; a caller should use the row before the next lookup reuses
 * it.
 */
#include "data/rows/GameModelEffectData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameModelEffectData::Ptr GameModelEffectData::SingleData = std::make_shared<GameModelEffectData>();

GameModelEffectData::Ptr GameModelEffectData::Find(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(key, row); });
}
