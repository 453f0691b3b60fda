/*
 * Gives the shared scenario lookup the store query that reads this language's table.
 */
#include "data/strings/ScenarioStringData_Twn.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::string ScenarioStringData_Twn::Find(std::int32_t key) {
  return LanguageTextCache::FindScenario(key, &GameDB::Find_Scenario_Twn);
}
