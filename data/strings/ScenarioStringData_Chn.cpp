/*
 * Hands the key's hash and this table's store query to the shared lookup.
 */
#include "data/strings/ScenarioStringData_Chn.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::string ScenarioStringData_Chn::Find(std::int32_t key) {
  return LanguageTextCache::FindScenario(key, &GameDB::Find_Scenario_Chn);
}
