#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The text languages. As an argument MAX stands for the current language; as
// the current language it reads the English table.
enum class LanguageType : std::int32_t {
  ENG = 0,
  KOR = 1,
  JPN = 2,
  CHN = 3,
  TWN = 4,
  BRPT = 5,
  MAX = 6,
};

// "KOR" -> KOR, as the client core reads an upper-cased app language key;
// nothing for a name that is not one of the seven.
std::optional<LanguageType> ParseLanguageType(std::string_view name);
