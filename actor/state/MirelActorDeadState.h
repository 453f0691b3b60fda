#pragma once

#include "actor/state/MirelActorState.h"

// Lying dead with one of the death animations; does not end by itself.
class MirelActorDeadState final : public MirelActorState {
 public:
  // ActorDeadStateType.
  struct Type {
    static constexpr int Normal = 0, Aleady_Dead = 1, Play_Other_Dead_Anim = 2, GroggyToDead = 3, Empty = 4;
  };
  static constexpr float kGroggyToDeadDelay = 0.7f;

  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;

  int DeadStateType() const { return deadStateType; }
  void SetDeadStateType(int type) { deadStateType = type; }

 private:
  int deadStateType = Type::Empty;
  float _delayTick = 0.0f;
  bool _delayExcute = false;
};
