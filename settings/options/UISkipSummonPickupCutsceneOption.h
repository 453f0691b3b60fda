#pragma once

#include "settings/options/UISkipCutsceneOption.h"

// The check box of the summon reward screen: skips the summon pick-up cut scene.
class UISkipSummonPickupCutsceneOption final : public UISkipCutsceneOption {
 protected:
  bool StoredSkip() const override;
  void StoreSkip(bool value) override;
};
