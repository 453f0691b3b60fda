/*
 * Pairs the Twn table's query with its own map, so equal hashes in other languages cannot collide.
 */
#include "data/strings/GameStringData_Twn.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::unordered_map<std::int32_t, NullableString> GameStringData_Twn::CachedData;

NullableString GameStringData_Twn::Find(std::int32_t key) {
  return LanguageTextCache::Find(CachedData, key, &GameDB::Find_Twn);
}
