#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "services/PilotStep.h"

class MirelActor;

// The pilot's "kill" step: fights the player's target (or, without one,
// the nearest monster) by tapping the skill HUD's first slot whenever it
// can be used (once a use: a tap waits for the slot to take it), until the
// monster dies; logs each hit and each buff it sees
// on the monster, and captures each hit ("hit") once its damage text shows
// over the monster (or a second has gone by without one), the killing hit's
// too. The server's
// cool-downs run on its own clock, so the step gives up after twenty
// seconds of wall-clock time rather than of frames.
class PilotKillStep : public PilotStep {
 public:
  PilotKillStep();
  ~PilotKillStep() override;

  Progress Advance() override;

 private:
  bool ChooseTheMonster();
  void Watch(MirelActor& monster);
  void NoteTheHitPoints(MirelActor& monster);
  bool SlotReady();
  void TapTheFirstSkillSlot();
  void LiftTheFinger();
  void CaptureTheHitsTexts(const MirelActor* monster);
  static bool DamageTextShows(const MirelActor* monster);

  std::int64_t target_ = -1;
  // The monster has died; the step waits for its last hits' texts.
  bool dead_ = false;
  std::chrono::steady_clock::time_point deadline_;
  double nextLook_ = 0.0;
  std::int64_t lastHp_ = -1;
  std::vector<int> buffsSeen_;
  // Frames waited for the damage text of each hit not captured yet.
  std::vector<int> hitsWaiting_;
  // The frame of the tap whose finger is still down; negative when none.
  int tapFrame_ = -1;
  // A tap the slot has not taken yet, and when it came.
  bool tapped_ = false;
  std::chrono::steady_clock::time_point tappedAt_;
};
