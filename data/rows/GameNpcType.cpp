/*
 * Looks up rows by number or by text key, each into a new row, or by number through the shared
 * row.
 */
#include "data/rows/GameNpcType.h"

#include "data/store/GameDB.h"

SharedRow<GameNpcType> GameNpcType::SingleData;

GameNpcType::Ptr GameNpcType::Find(std::int32_t key) {
  auto row = std::make_shared<GameNpcType>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameNpcType::Ptr GameNpcType::Find(const NullableString& stringKey) {
  auto row = std::make_shared<GameNpcType>();
  return GameDB::Find(stringKey, row) ? row : nullptr;
}

GameNpcType::Ptr GameNpcType::FindSingle(std::int32_t key) {
  return SingleData.Lookup([key](Ptr& row) { return GameDB::Find(key, row); });
}

// The list starts empty and stays so when the store adds nothing.
GameNpcType::List GameNpcType::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}
