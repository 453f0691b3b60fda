/*
 * Finds the press button of one menu ability, answering null as soon as the menu, its entry or the
 * button is missing.
 */
#include "features/quests/PilotNpcMenu.h"

#include "engine/ui/Button.h"
#include "features/quests/npc/UIActionMenuContent.h"
#include "features/quests/npc/UINPCInteractionMenu.h"

engine::Button* PilotNpcMenu::ButtonOf(const std::string& ability) {
  const UINPCInteractionMenu* menu = UINPCInteractionMenu::GetDefault();
  UIActionMenuContent* button = menu ? menu->ButtonOf(ability) : nullptr;
  return button ? button->_buttonMenu.Get() : nullptr;
}
