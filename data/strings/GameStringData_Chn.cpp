/*
 * Chn texts by key hash; its map is separate, so other languages' hits never land here.
 */
#include "data/strings/GameStringData_Chn.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::unordered_map<std::int32_t, NullableString> GameStringData_Chn::CachedData;

NullableString GameStringData_Chn::Find(std::int32_t key) {
  return LanguageTextCache::Find(CachedData, key, &GameDB::Find_Chn);
}
