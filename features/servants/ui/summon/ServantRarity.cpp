#include "features/servants/ui/summon/ServantRarity.h"

#include <array>
#include <utility>

int ServantRarity::Number(std::string_view rarity) {
  static constexpr std::array<std::pair<std::string_view, int>, 7> kNumbers{{
      {"normal", 1}, {"magic", 2}, {"unique", 3}, {"hero", 4}, {"legend", 5}, {"myth", 6}, {"mythic", 6}}};
  for (const auto& [text, number] : kNumbers) {
    if (text == rarity) return number;
  }
  return 0;
}
