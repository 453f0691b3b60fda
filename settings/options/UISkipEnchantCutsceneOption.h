#pragma once

#include "settings/options/UISkipCutsceneOption.h"

// The check box of the enchant window: skips the enchant cut scenes (the
// single enchant's sequence and the full-screen result's intro).
class UISkipEnchantCutsceneOption final : public UISkipCutsceneOption {
 protected:
  bool StoredSkip() const override;
  void StoreSkip(bool value) override;
};
