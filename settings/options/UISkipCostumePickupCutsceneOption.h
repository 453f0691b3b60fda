#pragma once

#include "settings/options/UISkipCutsceneOption.h"

// The check box of the costume reward screen: skips the costume pick-up cut scene.
class UISkipCostumePickupCutsceneOption final : public UISkipCutsceneOption {
 protected:
  bool StoredSkip() const override;
  void StoreSkip(bool value) override;
};
