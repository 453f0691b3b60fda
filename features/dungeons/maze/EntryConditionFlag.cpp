/*
 * Looks a condition type up in a fixed table by exact, case-sensitive comparison, so "weapon_diff"
 * gives the bit 2 and "Weapon" gives no value. The text "none" is a match whose flag is zero,
 * which callers must tell apart from an empty result.
 */
#include "features/dungeons/maze/EntryConditionFlag.h"

#include <array>
#include <utility>

namespace Data::InstantMaze::EntryInfo {

std::optional<ConditionFlag> ParseConditionFlag(std::string_view conditionType) {
  static constexpr std::array<std::pair<std::string_view, ConditionFlag>, 9> kNames = {{
      {"none", ConditionFlag::none},
      {"weapon", ConditionFlag::weapon},
      {"weapon_diff", ConditionFlag::weapon_diff},
      {"element", ConditionFlag::element},
      {"element_diff", ConditionFlag::element_diff},
      {"ethnic", ConditionFlag::ethnic},
      {"ethnic_diff", ConditionFlag::ethnic_diff},
      {"smev_high", ConditionFlag::smev_high},
      {"smLv_high", ConditionFlag::smLv_high},
  }};
  for (const auto& [name, flag] : kNames) {
    if (name == conditionType) return flag;
  }
  return std::nullopt;
}

}  // namespace Data::InstantMaze::EntryInfo
