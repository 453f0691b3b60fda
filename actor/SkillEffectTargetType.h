#pragma once

#include <string>

// Where a skill effect is placed.
class SkillEffectTargetType {
 public:
  static constexpr int MYSELF_SOCKET = 0, MYSELF_POSITION = 1, TARGET_SOCKET = 2, TARGET_POSITION = 3,
                       SELECT_POSITION = 4, SELECT_FIRE_POSITION = 5, NONE = 6;

  // The code's name in capitals for 0 to 5; any other value is logged and
  // gives the empty string.
  static std::string GetNameByValue(int value);
};
