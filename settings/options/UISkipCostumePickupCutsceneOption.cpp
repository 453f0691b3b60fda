/*
 * Ties the shared cut-scene check box to the costume pick-up skip in MirelSetting, reading false
 * while the store has no instance.
 */
#include "settings/options/UISkipCostumePickupCutsceneOption.h"

#include "settings/store/MirelSetting.h"

bool UISkipCostumePickupCutsceneOption::StoredSkip() const {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsSkipCostumePickupCutscene();
}

void UISkipCostumePickupCutsceneOption::StoreSkip(bool value) {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->SetIsSkipCostumePickupCutscene(value);
}
