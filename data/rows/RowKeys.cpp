#include "data/rows/RowKeys.h"

#include <array>

#include "data/store/LegacyStringHash.h"

std::int32_t RowKeys::Hash(std::string_view text) { return LegacyStringHash::Get(text); }

std::string RowKeys::ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string RowKeys::RarityName(std::int32_t rarity) {
  static constexpr std::array<const char*, 6> kNames = {"none", "normal", "magic", "unique", "hero", "legend"};
  if (rarity < 0 || rarity >= static_cast<std::int32_t>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(rarity)];
}
