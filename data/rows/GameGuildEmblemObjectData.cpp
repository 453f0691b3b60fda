/*
 * Reads emblem parts from the store, either all of a type or one by type and key. For the single
 * lookup, KeyText builds a text, MakeHash hashes it and the store is queried by the result, so the
 * spelling of the names below is part of the key and must not change alone.
 */
#include "data/rows/GameGuildEmblemObjectData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"

std::vector<GameGuildEmblemObjectData::Ptr> GameGuildEmblemObjectData::Find(UIGuildEmblemObjectType type) {
  std::vector<Ptr> rows;
  GameDB::FindAll(type, rows);
  return rows;
}

GameGuildEmblemObjectData::Ptr GameGuildEmblemObjectData::Find(UIGuildEmblemObjectType type, std::int32_t key) {
  const std::int32_t hash = MakeHash(type, key);
  return RowLookup::NewRow<GameGuildEmblemObjectData>([hash](Ptr& row) { return GameDB::Find(hash, row); });
}

std::int32_t GameGuildEmblemObjectData::MakeHash(UIGuildEmblemObjectType type, std::int32_t key) {
  return LegacyStringHash::Get(KeyText(type, key));
}

std::string GameGuildEmblemObjectData::KeyText(UIGuildEmblemObjectType type, std::int32_t key) {
  std::string name;
  switch (type) {
    case UIGuildEmblemObjectType::Shape:
      name = "Shape";
      break;
    case UIGuildEmblemObjectType::Pattern:
      name = "Pattern";
      break;
    case UIGuildEmblemObjectType::Symbol:
      name = "Symbol";
      break;
    // A type without a name here uses its number: an unnamed value 9 with key 3 gives "9_3".
    default:
      name = std::to_string(static_cast<std::int32_t>(type));
      break;
  }
  return name + "_" + std::to_string(key);
}
