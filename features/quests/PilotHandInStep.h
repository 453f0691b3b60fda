#pragma once

#include <functional>

#include "features/quests/PilotNpcDialog.h"
#include "services/PilotStep.h"

class MirelQuests;

// The pilot's "handin" step: after the fight it sends the player to the
// first NPC with a quest to hand in, reads the quest's complete dialog page
// by page, presses its finish button and waits for the reward panel (the
// step's capture); it then confirms the panel and runs `afterReward` (the
// road closes there the equipment offer the reward brought up). Nobody with
// a quest to hand in within ten seconds: the step passes.
class PilotHandInStep : public PilotStep {
 public:
  explicit PilotHandInStep(std::function<void()> afterReward = {}, MirelQuests* quests = nullptr);
  ~PilotHandInStep() override;

  Progress Advance() override;
  void Leave() override;

 private:
  Progress Talk(MirelQuests& quests);
  Progress WaitForTheReward();

  std::function<void()> afterReward_;
  MirelQuests* quests_;
  PilotNpcDialog talk_;
  bool handedIn_ = false;
  double handedInAt_ = 0.0;
};
