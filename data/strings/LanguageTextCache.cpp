/*
 * Holds no state itself: the caller supplies both the map and the query.
 */
#include "data/strings/LanguageTextCache.h"

#include "engine/core/Log.h"

NullableString LanguageTextCache::Find(std::unordered_map<std::int32_t, NullableString>& cache, std::int32_t key,
                                       TextQuery query) {
  const auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  NullableString text;
  // A missing row and a row without text both yield none, so the result alone cannot tell them
  // apart.
  if (!query(key, text)) return {};
  cache.emplace(key, text);
  return text;
}

std::string LanguageTextCache::FindScenario(std::int32_t key, TextQuery query) {
  NullableString text;
  if (query(key, text)) return text.str();
  engine::Log::Error("ScenarioStringData", "[KV] Not found senario string data / key : {0}", key);
  return {};
}
