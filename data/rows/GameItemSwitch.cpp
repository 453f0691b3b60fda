/*
 * Looks up an item switch row by tier, either into a freshly made row or through the one shared
 * row.
 */
#include "data/rows/GameItemSwitch.h"

#include "data/store/GameDB.h"

SharedRow<GameItemSwitch> GameItemSwitch::SingleData;

GameItemSwitch::Ptr GameItemSwitch::Find(std::int32_t tier) {
  auto row = std::make_shared<GameItemSwitch>();
  // The fresh row is given up on a miss, so callers must expect null.
  return GameDB::Find(tier, row) ? row : nullptr;
}

GameItemSwitch::Ptr GameItemSwitch::FindSingle(std::int32_t tier) {
  return SingleData.Lookup([tier](Ptr& row) { return GameDB::Find(tier, row); });
}
