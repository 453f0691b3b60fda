/*
 * Reads a skill use state by key from GameDB, into a new row with Find or through the shared
 * SingleData with Find_Single.
 */
#include "data/rows/GameRefSkillUseState.h"

#include "data/store/GameDB.h"

SharedRow<GameRefSkillUseState> GameRefSkillUseState::SingleData;

GameRefSkillUseState::Ptr GameRefSkillUseState::Find(std::int32_t key) {
  auto row = std::make_shared<GameRefSkillUseState>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameRefSkillUseState::Ptr GameRefSkillUseState::Find_Single(std::int32_t key) {
  return SingleData.Lookup([key](Ptr& row) { return GameDB::Find(key, row); });
}
