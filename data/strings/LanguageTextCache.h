#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "data/store/NullableString.h"

// The lookups that the six per-language string and scenario classes share.
class LanguageTextCache {
 public:
  using TextQuery = bool (*)(std::int32_t key, NullableString& out);

  // A string row through the language's cache: a cached hash answers without
  // the store; a row found is cached (its text may be none); a miss is not.
  static NullableString Find(std::unordered_map<std::int32_t, NullableString>& cache, std::int32_t key,
                             TextQuery query);

  // A scenario row, without cache: its text, or "" with an error line.
  static std::string FindScenario(std::int32_t key, TextQuery query);
};
