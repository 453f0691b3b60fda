/*
 * Ties the shared cut-scene check box to the enchant skip in MirelSetting, reading false while the
 * store has no instance.
 */
#include "settings/options/UISkipEnchantCutsceneOption.h"

#include "settings/store/MirelSetting.h"

bool UISkipEnchantCutsceneOption::StoredSkip() const {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsSkipEnchantCutscene();
}

void UISkipEnchantCutsceneOption::StoreSkip(bool value) {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->SetIsSkipEnchantCutscene(value);
}
