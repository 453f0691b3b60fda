#pragma once

#include <cstdint>

// UI sounds attached to listeners; combine with |.
enum class UISoundType : std::int64_t {
  None = 0,
  ButtonClick = 1,
  ButtonCancel = 2,
  PopupOpen = 4,
  PopupClose = 8,
  ItemSelect = 16,
  ItemEquip = 32,
  SelectTab = 64,
  // The other UI one-shots several screens play: a window opening, an
  // entry chosen, a list unfolding, a refused touch, a small popup
  // closing, the short tap, entering content, a skip or apply, a count
  // stepped up or down, a coin spent, a target focused, a reward shown,
  // a choice wheel turned, a selection cancelled, a match or friend made,
  // a pet's or a skill's level up, an upgrade's success, an entry
  // registered, an auto mode switched, a stamp's level up, step and
  // completion, a top message's sub chime, a quest's completion fanfare.
  // `All` keeps to the seven kinds above.
  WindowOpen = 1 << 7,
  Select = 1 << 8,
  MenuSpread = 1 << 9,
  CantClick = 1 << 10,
  ClosePopup = 1 << 11,
  ButtonTap = 1 << 12,
  Enter = 1 << 13,
  Skip = 1 << 14,
  StepUp = 1 << 15,
  StepDown = 1 << 16,
  Coin = 1 << 17,
  Focus = 1 << 18,
  ItemReward = 1 << 19,
  RotateMenu = 1 << 20,
  SelectCancel = 1 << 21,
  MatchingMade = 1 << 22,
  PetSkillUp = 1 << 23,
  SkillLevelUp = 1 << 24,
  UpgradeSuccess = 1 << 25,
  CollectRegister = 1 << 26,
  AutoToggle = 1 << 27,
  StampLevelUp = 1 << 28,
  StampStep = 1 << 29,
  StampComplete = 1 << 30,
  MessageTopSub = std::int64_t{1} << 31,
  QuestComplete = std::int64_t{1} << 32,
  All = 2147483647,
};

constexpr UISoundType operator|(UISoundType a, UISoundType b) {
  return static_cast<UISoundType>(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b));
}
constexpr bool HasFlag(UISoundType set, UISoundType flag) {
  return (static_cast<std::int64_t>(set) & static_cast<std::int64_t>(flag)) != 0;
}
