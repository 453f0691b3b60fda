/*
 * Resolves an orb key to its row in GameDB; use Find for a row to keep and Find_Single for one
 * read at once.
 */
#include "data/rows/GameSkillSPControlOrb.h"

#include "data/store/GameDB.h"

SharedRow<GameSkillSPControlOrb> GameSkillSPControlOrb::SingleData;

GameSkillSPControlOrb::Ptr GameSkillSPControlOrb::Find(const NullableString& primaryKey) {
  auto row = std::make_shared<GameSkillSPControlOrb>();
  return GameDB::Find(primaryKey, row) ? row : nullptr;
}

GameSkillSPControlOrb::Ptr GameSkillSPControlOrb::Find_Single(const NullableString& primaryKey) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(primaryKey, row); });
}
