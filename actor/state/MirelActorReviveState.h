#pragma once

#include "actor/state/MirelActorState.h"

// Getting up from groggy: the "groggy_revive" animation, then a forced idle.
class MirelActorReviveState final : public MirelActorState {
 public:
  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;

 private:
  float _toIdleStateTick = 0.0f;
};
