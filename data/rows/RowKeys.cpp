/*
 * Hashes key texts and converts rarity names to numbers and back. The directions differ at the
 * top: "mythic" reads as 6, but 6 gives an empty name.
 */
#include "data/rows/RowKeys.h"

#include <array>

#include "data/store/LegacyStringHash.h"
#include "util/StringHelpers.h"

namespace {

// Rarity names by rarity number.
constexpr std::array<std::string_view, 7> kRarityNames = {"none", "normal", "magic", "unique",
                                                          "hero", "legend", "mythic"};
// The highest code that has a name of its own in the name direction.
constexpr std::int32_t kLastNamedCode = 5;

}  // namespace

std::int32_t RowKeys::Hash(std::string_view text) { return LegacyStringHash::Get(text); }

std::string RowKeys::RarityName(std::int32_t rarity) {
  if (rarity < 0 || rarity > kLastNamedCode) return {};
  return std::string(kRarityNames[static_cast<std::size_t>(rarity)]);
}

std::int32_t RowKeys::RarityNumberExact(std::string_view rarity) {
  // The search skips "none", which ends in the same 0 as an unknown name.
  for (std::size_t i = 1; i < kRarityNames.size(); ++i) {
    if (rarity == kRarityNames[i]) return static_cast<std::int32_t>(i);
  }
  return 0;
}

std::int32_t RowKeys::RarityNumber(std::string_view rarity) { return RarityNumberExact(StringHelpers::Lower(rarity)); }

// Soul stone numbers are one lower: "magic" is 2 and gives 1, while "normal" and unknown names
// both give 0.
std::int32_t RowKeys::SoulStoneRarityNumber(std::string_view rarity) {
  const std::int32_t number = RarityNumber(rarity);
  return number > 0 ? number - 1 : 0;
}
