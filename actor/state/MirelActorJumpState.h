#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actor/state/MirelActorBaseJumpState.h"

// The short portal jump (start, loop, landing, and a weapon change when
// the capsule type changes) and the boss flight; idle after the landing.
class MirelActorJumpState final : public MirelActorBaseJumpState {
 public:
  static constexpr float kJumpEndFixPlayTime = 0.1f;

  MirelActorJumpState(int stateKey, MirelActor& actor)
      : MirelActorBaseJumpState(stateKey, actor, JumpType::Default) {}

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;

  std::string GetJumpAnimName(JumpStateType type) const;
  void PlayJumpAnimation(JumpStateType type, float start_ratio);
  void CheckLandingPlayAnimArrive();
  void AddFinishEvent(std::function<void()> callback) { _onFInishEvent.push_back(std::move(callback)); }
  JumpStateType GetJumpStateType() const { return _jumpStateType; }

 private:
  float _LandingAnimStartRemainTime = 0.0f;
  float _curTick = 0.0f;
  JumpStateType _jumpStateType = JumpStateType::JumpStart;
  float _realArriveTime = 0.0f;
  bool _bRealArriveAction = false;
  int _moveCtrlType = 0;
  float _realtimeSinceStartupArrive = 0.0f;
  std::vector<std::function<void()>> _onFInishEvent;
};
