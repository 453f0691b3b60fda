#pragma once

#include <string>

#include "data/store/NullableString.h"

// Cut-scene dialogue in the current text language, from the per-language
// scenario tables (keyed by the legacy hash of the dialogue key). No cache
// and no fallback between languages: a key missing from the chosen table
// gives "" and an error line.
class ScenarioStringData {
 public:
  // The members of a combined row (a key and one text per language); the
  // lookup reads none of them.
  NullableString key;
  NullableString kor;
  NullableString eng;
  NullableString jpn;
  NullableString chn;
  NullableString twn;
  NullableString brpt;
  static bool isLoad;

  // ENG, JPN, CHN, TWN and BRPT read their own tables; KOR and every other
  // value (the unset MAX included) the Korean one.
  static std::string Find2(const NullableString& key);
};
