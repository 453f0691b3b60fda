/*
 * Ties the costume skip checkbox to its stored switch, reading as off without settings and
 * dropping a write when Instance() gives null.
 */
#include "settings/UISkipCostumePickupCutsceneOption.h"

#include "settings/MirelSetting.h"

bool UISkipCostumePickupCutsceneOption::StoredSkip() const {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsSkipCostumePickupCutscene();
}

void UISkipCostumePickupCutsceneOption::StoreSkip(bool value) {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->SetIsSkipCostumePickupCutscene(value);
}
