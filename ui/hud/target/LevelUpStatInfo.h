#pragma once

#include <string>

// One stat gained at a level-up: its localised name, the new value and the
// gain over the previous level.
struct LevelUpStatInfo {
  std::string _statTitle;
  int _statValue = 0;
  int _increaseValue = 0;
};
