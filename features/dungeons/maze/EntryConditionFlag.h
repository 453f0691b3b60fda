#pragma once

#include <optional>
#include <string_view>

namespace Data::InstantMaze::EntryInfo {

// The servant conditions of a maze floor as bits: each bit is named after
// the condition type of the summon-condition rows.
enum class ConditionFlag : int {
  none = 0,
  weapon = 1,
  weapon_diff = 2,
  element = 4,
  element_diff = 8,
  ethnic = 16,
  ethnic_diff = 32,
  smev_high = 64,
  smLv_high = 128,
};

// The bit of a condition type; none for a type that names no bit.
std::optional<ConditionFlag> ParseConditionFlag(std::string_view conditionType);

}  // namespace Data::InstantMaze::EntryInfo
