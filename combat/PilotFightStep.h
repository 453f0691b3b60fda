#pragma once

#include <cstdint>

#include "services/PilotStep.h"

// The pilot's "fight" step: once in play, targets the nearest monster the
// player may attack, to fight it with the skill HUD's first slot. Gives up
// when none is there within ten seconds, or the player has no skill slot.
class PilotFightStep : public PilotStep {
 public:
  PilotFightStep();

  // Targets the nearest monster to fight with the first skill slot; its
  // id, or -1 when there is none, or no slot to fight with.
  static std::int64_t TargetTheNearestMonster();

  Progress Advance() override;

 private:
  static std::int64_t NearestMonster();

  // Game time at which the player was first seen in play; negative before.
  double inPlaySince_ = -1.0;
};
