#pragma once

#include <cstdint>
#include <memory>

#include "services/PilotStep.h"

class PilotWalkStep;

// The pilot's "servant" step: opens the servant management window, and
// once it shows a selected servant captures it as "servant", then its
// rank-up tab as "servant-rankup"; then summons the selected servant from
// the list, which closes the window, walks a few steps once the servant
// stands in the field and captures it beside the player as
// "servant-field" when it has caught up. When the window, its servant or
// the servant in the field does not come within a few seconds of frames
// the step passes by.
class PilotServantStep : public PilotStep {
 public:
  PilotServantStep();
  ~PilotServantStep() override;

  Progress Advance() override;

 private:
  enum class Phase { Open, Shown, RankUp, Summon, InField, Walk, CaughtUp, Closed };
  Progress Wait(const char* what);
  Progress Summon();
  Progress CatchUp();
  // The player's own servant of the summoned actor key in the field; 0
  // while there is none.
  std::int64_t ServantInField() const;

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
  int summoned_ = 0;
  int settled_ = 0;
  std::unique_ptr<PilotWalkStep> walk_;
};
