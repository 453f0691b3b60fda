#pragma once

#include <string>

class GameSkillStampControlLevelData;

// The texts and the icon the stamp screens show for a special skill: what
// it does (its description key's text), its value at a level row, and the
// buff icon of that level.
class StampSkillText {
 public:
  static std::string Description(int skillKey);
  // The skill's value text filled with the value, spaces trimmed.
  static std::string Value(int skillKey, float value);
  // The buff icon name of a level row; empty when its buff or act row is missing.
  static std::string BuffIconName(const GameSkillStampControlLevelData* level);
};
