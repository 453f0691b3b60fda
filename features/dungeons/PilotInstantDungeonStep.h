#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/PilotStep.h"

// The pilot's "instantdungeon" step: clears the wolf den's first difficulty
// as a player does. It opens the instant dungeon window on the first
// dungeon group at its first difficulty and presses its enter button; once
// the server has moved the player into the dungeon's capsule it targets the
// nearest monster and fights it with a fight `fight` makes (the road's: the
// skill HUD's first slot until the target dies), wave after wave, and
// then the boss, whose fight it captures ("instantdungeon-boss") once the
// boss gauge shows the boss's health and the boss has been hit; the result
// panel is captured ("instantdungeon-result") and its OK button asks to
// leave. The boss's reward box (the tower clear panel) is touched once it
// takes touches, as a player confirms it. The step ends when the player
// stands in the field again with the reward box gone (the step's capture). The server's waves and the boss's coming run on its own
// clock, so the step gives up after two minutes of wall-clock time.
class PilotInstantDungeonStep : public PilotStep {
 public:
  // A fight with the player's target; it ends (no longer Going) once the
  // target has died or there is none.
  using Fight = std::function<std::unique_ptr<PilotStep>()>;

  explicit PilotInstantDungeonStep(Fight fight);
  ~PilotInstantDungeonStep() override;

  Progress Advance() override;

 private:
  enum class Phase { Window, WindowList, Entering, Fighting, Leaving };
  Progress Wait(const char* what);
  Progress FightOn();
  // Touches the boss's reward box when it shows and takes touches.
  static void ConfirmRewardBox();
  static bool RewardBoxShows();
  // Whether a boss gauge (the skill HUD's) shows a boss's health.
  static bool BossFightShows();
  // The nearest monster the player may attack in its own capsule; -1 for none.
  static std::int64_t NearestMonsterHere();

  Phase phase_ = Phase::Window;
  int framesWaited_ = 0;
  int settleFrames_ = 0;
  int bossFrames_ = 0;
  bool bossCaptured_ = false;
  bool pressedOk_ = false;
  std::string fieldCapsule_;
  Fight fight_;
  std::unique_ptr<PilotStep> kill_;
  std::chrono::steady_clock::time_point deadline_;
};
