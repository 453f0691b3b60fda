/*
 * Joins the shared cache routine to the Jpn query and to a map for Jpn alone.
 */
#include "data/strings/GameStringData_Jpn.h"

#include "data/store/GameDB.h"
#include "data/strings/LanguageTextCache.h"

std::unordered_map<std::int32_t, NullableString> GameStringData_Jpn::CachedData;

NullableString GameStringData_Jpn::Find(std::int32_t key) {
  return LanguageTextCache::Find(CachedData, key, &GameDB::Find_Jpn);
}
