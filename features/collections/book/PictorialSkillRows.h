#pragma once

#include <memory>
#include <string>

class GameSkillAEControlData;
class GameSkillData;

// The rows of the book skills: the level rows of a skill ("key_level") and
// the texts and states drawn from them.
class PictorialSkillRows {
 public:
  static constexpr int kPointItemKey = 115;

  static std::shared_ptr<GameSkillAEControlData> Control(int skillKey, int level);
  // The effect value at that level; 0 below level 1 or without its row.
  static float Effect(int skillKey, int level);
  // The skill names an effect format ("null" names none).
  static bool HasEffect(const GameSkillData& skill);
  // The effect text of the skill at that level; empty when the skill names
  // no effect format.
  static std::string EffectText(const GameSkillData& skill, int skillKey, int level);
  // The book level the skill's level (1 below 2) needs; -1 without its row.
  static int RequiredBookLevel(int skillKey, int level);
  // The book level reached (none before the book's level came: 0).
  static int BookLevel();
  // The server marks the skill in the book-skill notice; the player looked
  // at it already.
  static bool IsNoticed(int skillKey);
  static bool IsLookedAt(int skillKey);
};
