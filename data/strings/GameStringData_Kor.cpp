/*
 * Finds Kor texts by key hash, reading CachedData first and the Kor table after that.
 */
#include "data/strings/GameStringData_Kor.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::unordered_map<std::int32_t, NullableString> GameStringData_Kor::CachedData;

NullableString GameStringData_Kor::Find(std::int32_t key) {
  return LanguageTextCache::Find(CachedData, key, &GameDB::Find_Kor);
}
