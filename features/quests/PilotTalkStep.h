#pragma once

#include "features/quests/PilotNpcDialog.h"
#include "services/PilotStep.h"

class MirelQuests;

// The pilot's "talk" step: in the field it sends the player to the first
// NPC with a quest to offer, reads the quest's accept dialog page by page
// and, once the accept button shows (the step's capture), presses it.
// Nobody with a quest to offer within ten seconds: the step passes.
class PilotTalkStep : public PilotStep {
 public:
  explicit PilotTalkStep(MirelQuests* quests = nullptr);
  ~PilotTalkStep() override;

  Progress Advance() override;
  void Leave() override;

 private:
  MirelQuests* quests_;
  PilotNpcDialog talk_;
};
