#pragma once

// HUD groups that the play scene switches on and off together (flags; a
// value may combine several).
enum class UIOnOffType : int {
  DPad = 4,
  Quest = 8,
  SystemMenu = 16,
  CharacterInfo = 32,
  ContentsMenu = 64,
  SkillTargetSelect = 128,
  SkillSummonUI = 256,
  SkillCommonUI = 512,
  SKillTalentUI = 1024,
  SkillPotionUI = 2048,
  SkillUI = 3968,  // the five skill flags
  AccrueDamage = 4096,
  ActorTopInfo = 8192,
  All = 2147483647,
};

constexpr UIOnOffType operator|(UIOnOffType a, UIOnOffType b) {
  return static_cast<UIOnOffType>(static_cast<int>(a) | static_cast<int>(b));
}
// Whether any flag of `flags` is set in `type`.
constexpr bool HasAnyFlag(UIOnOffType type, UIOnOffType flags) {
  return (static_cast<int>(type) & static_cast<int>(flags)) != 0;
}
// Whether every flag of `flags` is set in `type`.
constexpr bool HasAllFlags(UIOnOffType type, UIOnOffType flags) {
  return (static_cast<int>(type) & static_cast<int>(flags)) == static_cast<int>(flags);
}
