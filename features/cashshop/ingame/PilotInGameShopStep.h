#pragma once

#include <cstdint>

#include "services/PilotStep.h"

// The pilot's "ingameshop" step: opens the potion shop of the sample world
// on the contents top bar, buys one unit of its first good with the row's
// buy button and is done a frame after the server's answer counted the
// purchase, its tooltip closed (the step's capture shows the shop); the
// shop closes on the next frame, and the road goes on once the purchase's
// line in the left gain list has ended (within ten seconds of frames).
// When the shop shows no goods, or no answer comes, within six seconds of
// frames the step passes by.
class PilotInGameShopStep : public PilotStep {
 public:
  static constexpr const char* kShop = "shop_potion_01";

  PilotInGameShopStep();

  Progress Advance() override;
  void Leave() override;
  bool HasLeft() override;

 private:
  int framesWaited_ = -1;
  int boughtBefore_ = -1;
  bool sold_ = false;
  int leavingFrames_ = 0;
};
