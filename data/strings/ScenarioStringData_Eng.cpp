/*
 * Joins the English table's store query to the scenario lookup that languages share.
 */
#include "data/strings/ScenarioStringData_Eng.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::string ScenarioStringData_Eng::Find(std::int32_t key) {
  return LanguageTextCache::FindScenario(key, &GameDB::Find_Scenario_Eng);
}
