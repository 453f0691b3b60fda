#pragma once

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"

// The options of the arena's grade pickers: one per rating row of a PvP
// type in row order, option i with the name of its row and the icon of
// grade i + 1.
class PvpGradeOptions {
 public:
  static std::vector<engine::Dropdown::OptionData> Of(const std::string& pvpType);
};
