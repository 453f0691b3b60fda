/*
 * Reads emblem colours from the store, either all of a type or one by type and number. The single
 * lookup borrows its hash from GameGuildEmblemObjectData, so a change to the key text there
 * changes the colour keys as well.
 */
#include "data/rows/GameGuildEmblemColorData.h"

#include "data/rows/GameGuildEmblemObjectData.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::vector<GameGuildEmblemColorData::Ptr> GameGuildEmblemColorData::Find(UIGuildEmblemObjectType type) {
  std::vector<Ptr> rows;
  GameDB::FindAll(static_cast<std::int32_t>(type), rows);
  return rows;
}

GameGuildEmblemColorData::Ptr GameGuildEmblemColorData::Find(UIGuildEmblemObjectType type, std::int32_t key) {
  const std::int32_t hash = MakeHashKey(type, key);
  return RowLookup::NewRow<GameGuildEmblemColorData>([hash](Ptr& row) { return GameDB::Find(hash, row); });
}

std::int32_t GameGuildEmblemColorData::MakeHashKey(UIGuildEmblemObjectType type, std::int32_t key) {
  return GameGuildEmblemObjectData::MakeHash(type, key);
}
