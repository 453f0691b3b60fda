#pragma once

#include <functional>
#include <string>

#include "actor/state/MirelActorState.h"

// The teleport out of a channel entry (Start) and the arrival after it
// (Arrive): the arrival hides the model, shows it again with the
// "teleportself_end" animation so that it ends two seconds after the
// start, and stands; the start runs its callback and stands after 20 s
// unless the channel change replaces it first.
class MirelActorTeleportState final : public MirelActorState {
 public:
  static constexpr float kArriveTime = 2.0f;
  static constexpr float kStartIdleTime = 20.0f;
  static constexpr const char* kEndAnimation = "teleportself_end";

  MirelActorTeleportState(int stateKey, MirelActor& actor);

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  void OnTeleportEndTimer();

  int Status() const { return _status; }

 private:
  int _status = 0;
  float _checkStartupTime = 0.0f;
  float _teleportTime = 0.0f;
  std::function<void()> _onFinishAction;
  bool _isEndAnim = false;
  std::string teleportEndTimerHash;
};
