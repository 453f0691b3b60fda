#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One button of an NPC's menu, as the menu controller makes it from the
// NPC's action-menu row: the ability (handler name) with its parameters,
// icon, label, content lock and item cost, and what a press does.
struct ActionMenuBtnParam {
  // The season type a caller gives when it gives none.
  static constexpr int kNoSeasonType = -99;

  int key = 0;
  bool isOpenContent = true;
  std::string openingCondition;  // the locked content's opening text
  std::string ability;
  std::string abilityIcon;
  std::string abilityString;  // localised
  std::string abilityValue;
  int abilitySeasonType = 0;
  std::string moveAbilityValue;
  std::string abilityUseType;
  int abilityUseValue01ItemKey = 0;
  int abilityUseValue02Count = 0;
  int uiResourceBarKey = 0;
  // Gets the four parameters: value, season type, move value and label.
  std::function<void(const std::vector<std::any>&)> onClickEvent;

  // The parameters are the caller's where given, else the button's own.
  void ExcuteClickEvent(std::optional<std::string> customParam1 = std::nullopt, int customParam2 = kNoSeasonType,
                        std::optional<std::string> customParam3 = std::nullopt,
                        std::optional<std::string> customParam4 = std::nullopt) const;
  std::vector<std::any> Parameters(std::optional<std::string> customParam1, int customParam2,
                                   std::optional<std::string> customParam3,
                                   std::optional<std::string> customParam4) const;
};
