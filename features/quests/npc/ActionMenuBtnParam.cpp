/*
 * Settles the four parameters of a button press, each from the caller or else from the button, and
 * passes them to the press callback.
 */
#include "features/quests/npc/ActionMenuBtnParam.h"

#include <utility>

// The order and the held types (string, int, string, string) are a contract with the handlers,
// which read by index and type. An empty string counts as given; only nullopt falls back to the
// button's own value.
std::vector<std::any> ActionMenuBtnParam::Parameters(std::optional<std::string> customParam1, int customParam2,
                                                     std::optional<std::string> customParam3,
                                                     std::optional<std::string> customParam4) const {
  return {std::any(customParam1.value_or(abilityValue)),
          std::any(customParam2 != kNoSeasonType ? customParam2 : abilitySeasonType),
          std::any(customParam3.value_or(moveAbilityValue)), std::any(customParam4.value_or(abilityString))};
}

void ActionMenuBtnParam::ExcuteClickEvent(std::optional<std::string> customParam1, int customParam2,
                                          std::optional<std::string> customParam3,
                                          std::optional<std::string> customParam4) const {
  // Calling an empty std::function would throw, so a button without a callback ignores the press.
  if (!onClickEvent) return;
  onClickEvent(Parameters(std::move(customParam1), customParam2, std::move(customParam3), std::move(customParam4)));
}
