#pragma once

#include <chrono>
#include <cstdint>

#include "services/PilotStep.h"

// The pilot's "enchant" step, after the equip step: it opens the enchant
// window, attaches the weapon the player wears and enchants it level by
// level until an answer plays on the full-screen result screen (from the
// high level on); it taps through the intro and is done once the result
// is shown, so the capture shows the result screen. Leaving closes the
// screen and the window. Passes by without a worn weapon; gives up when
// nothing comes within thirty seconds of wall-clock time.
class PilotEnchantStep : public PilotStep {
 public:
  PilotEnchantStep();

  Progress Advance() override;
  void Leave() override;

  // The instance id of the weapon the player wears; -1 when none.
  static std::int64_t WornWeapon();

 private:
  Progress Enchant();

  std::int64_t itemId_ = -1;
  bool opened_ = false;
  bool attached_ = false;
  bool tapped_ = false;
  int enchants_ = 0;
  int framesOpen_ = 0;
  std::chrono::steady_clock::time_point deadline_;
};
