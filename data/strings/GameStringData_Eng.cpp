/*
 * Looks up Eng texts by key hash, with GameDB::Find_Eng asked just when CachedData has no entry.
 */
#include "data/strings/GameStringData_Eng.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::unordered_map<std::int32_t, NullableString> GameStringData_Eng::CachedData;

NullableString GameStringData_Eng::Find(std::int32_t key) {
  return LanguageTextCache::Find(CachedData, key, &GameDB::Find_Eng);
}
