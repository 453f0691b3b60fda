/*
 * Reads design constants by id or key string. The value getters pass through two helpers that fill
 * the shared row and copy one member out before returning; GetById and GetByKeystring build rows
 * that callers may keep.
 */
#include "data/rows/GameSystemValueData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameSystemValueData::Ptr GameSystemValueData::SingleData = std::make_shared<GameSystemValueData>();

namespace {

// Returns the shared row itself, so callers here must copy what they need before another lookup.
GameSystemValueData::Ptr ById(std::int32_t id) {
  return RowLookup::Shared(GameSystemValueData::SingleData,
                           [id](GameSystemValueData::Ptr& row) { return GameDB::Find(id, row); });
}

// Fills the same shared row as ById, selected by key string.
GameSystemValueData::Ptr ByKey(const NullableString& key) {
  return RowLookup::Shared(GameSystemValueData::SingleData,
                           [&key](GameSystemValueData::Ptr& row) { return GameDB::Find(key, row); });
}

}  // namespace

std::int32_t GameSystemValueData::GetValueById(std::int32_t id) {
  const Ptr row = ById(id);
  return row ? row->value : 0;
}

// Reads valueFloat, a separate member from value; neither is converted into the other.
float GameSystemValueData::GetValueFloatById(std::int32_t id) {
  const Ptr row = ById(id);
  return row ? row->valueFloat : 0.0f;
}

// A stored 0 and a missing constant look alike here; GetByKeystring tells them apart.
std::int32_t GameSystemValueData::GetValueByKeystring(const NullableString& keystr) {
  const Ptr row = ByKey(keystr);
  return row ? row->value : 0;
}

float GameSystemValueData::GetValueFloatByKeystring(const NullableString& keystr) {
  const Ptr row = ByKey(keystr);
  return row ? row->valueFloat : 0.0f;
}

NullableString GameSystemValueData::GetValueStringByKeystring(const NullableString& keystr) {
  const Ptr row = ByKey(keystr);
  // The fallback is an empty string, not none, so a none result means the row exists.
  return row ? row->valueString : NullableString("");
}

GameSystemValueData::Ptr GameSystemValueData::GetById(std::int32_t id) {
  return RowLookup::NewRow<GameSystemValueData>([id](Ptr& row) { return GameDB::Find(id, row); });
}

GameSystemValueData::Ptr GameSystemValueData::GetByKeystring(const NullableString& string_key) {
  return RowLookup::NewRow<GameSystemValueData>([&string_key](Ptr& row) { return GameDB::Find(string_key, row); });
}

std::int32_t GameSystemValueData::GetCountByItemKey(std::int32_t item_key) {
  return GameDB::GetCount_ItemKey_GameSystemData(item_key);
}
