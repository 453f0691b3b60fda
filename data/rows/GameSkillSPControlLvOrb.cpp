/*
 * Finds the value entries of an orb skill level in GameDB by key text, either as a new row or
 * through the shared row that later lookups overwrite.
 */
#include "data/rows/GameSkillSPControlLvOrb.h"

#include "data/store/GameDB.h"

SharedRow<GameSkillSPControlLvOrb> GameSkillSPControlLvOrb::SingleData;

GameSkillSPControlLvOrb::Ptr GameSkillSPControlLvOrb::Find(const NullableString& primaryKey) {
  auto row = std::make_shared<GameSkillSPControlLvOrb>();
  return GameDB::Find(primaryKey, row) ? row : nullptr;
}

GameSkillSPControlLvOrb::Ptr GameSkillSPControlLvOrb::Find_Single(const NullableString& primaryKey) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(primaryKey, row); });
}
