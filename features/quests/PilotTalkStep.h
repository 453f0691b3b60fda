#pragma once

#include <cstdint>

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
  enum class Phase { LookingForTheNpc, Talking };
  std::int64_t NpcWithAQuest() const;

  MirelQuests* quests_;
  Phase phase_ = Phase::LookingForTheNpc;
  double since_ = -1.0;
  double pageShownAt_ = -1.0;
};
