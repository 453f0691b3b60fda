/*
 * Passes press and release with the button's key to the bound callback.
 */
#include "features/minigames/cabinet/GameCenter_button.h"

void GameCenter_button::OnPress() {
  if (onButtonEvent) onButtonEvent(buttonKeyCode, true);
}

void GameCenter_button::OnRelease() {
  if (onButtonEvent) onButtonEvent(buttonKeyCode, false);
}
