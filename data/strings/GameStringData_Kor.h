#pragma once

#include <cstdint>
#include <unordered_map>

#include "data/store/NullableString.h"
#include "data/tables/GameStringData_KorFields.h"

class GameStringData_Kor : public GameStringData_KorFields {
 public:
  // Every text this language's table has answered, by key hash (an absent
  // text is kept as none). Never cleared: a text is read once per process.
  static std::unordered_map<std::int32_t, NullableString> CachedData;

  // The text of the row whose key is the hash `key`, through the cache;
  // none when the table has no such row (nothing is then cached).
  static NullableString Find(std::int32_t key);
};
