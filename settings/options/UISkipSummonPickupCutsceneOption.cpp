/*
 * Ties the shared cut-scene check box to the summon pick-up skip in MirelSetting, reading false
 * while the store has no instance.
 */
#include "settings/options/UISkipSummonPickupCutsceneOption.h"

#include "settings/store/MirelSetting.h"

bool UISkipSummonPickupCutsceneOption::StoredSkip() const {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsSkipSummonPickupCutscene();
}

void UISkipSummonPickupCutsceneOption::StoreSkip(bool value) {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->SetIsSkipSummonPickupCutscene(value);
}
