/*
 * Finds the buy button row of a money type in GameDB, either as a new row (Find) or in the shared
 * SingleData (Find_Single).
 */
#include "data/rows/GameUIResourceBar_buyBtn_LinkData.h"

#include <cstdint>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameUIResourceBar_buyBtn_LinkData> GameUIResourceBar_buyBtn_LinkData::SingleData =
    std::make_shared<GameUIResourceBar_buyBtn_LinkData>();

std::shared_ptr<GameUIResourceBar_buyBtn_LinkData> GameUIResourceBar_buyBtn_LinkData::Find(MoneyType type) {
  // The enum's numeric value is the row key, so renumbering MoneyType would change which row is
  // found.
  const auto key = static_cast<std::int32_t>(type);
  return RowLookup::NewRow<GameUIResourceBar_buyBtn_LinkData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameUIResourceBar_buyBtn_LinkData> GameUIResourceBar_buyBtn_LinkData::Find_Single(MoneyType type) {
  const auto key = static_cast<std::int32_t>(type);
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}
