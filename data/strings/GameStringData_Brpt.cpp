/*
 * Answers Brpt texts by key hash, each kept in this class's own CachedData once found.
 */
#include "data/strings/GameStringData_Brpt.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::unordered_map<std::int32_t, NullableString> GameStringData_Brpt::CachedData;

NullableString GameStringData_Brpt::Find(std::int32_t key) {
  return LanguageTextCache::Find(CachedData, key, &GameDB::Find_Brpt);
}
