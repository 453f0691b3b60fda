/*
 * Finds a language by comparing the name with a fixed table, exactly and with case: "KOR" gives
 * KOR, while "kor" gives nothing.
 */
#include "data/store/LanguageType.h"

std::optional<LanguageType> ParseLanguageType(std::string_view name) {
  static constexpr std::pair<std::string_view, LanguageType> kNames[] = {
      {"ENG", LanguageType::ENG}, {"KOR", LanguageType::KOR}, {"JPN", LanguageType::JPN},
      {"CHN", LanguageType::CHN}, {"TWN", LanguageType::TWN}, {"BRPT", LanguageType::BRPT},
      {"MAX", LanguageType::MAX},
  };
  for (const auto& [text, value] : kNames) {
    if (text == name) return value;
  }
  return std::nullopt;
}
