#pragma once

#include <string>

// One option of the inventory's sort menu.
struct UISortOptionItemData {
  std::string TitleNameKey;
  bool IsSelected = false;
  bool IsAscending = true;
};
