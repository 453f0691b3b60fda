#pragma once

#include "actor/state/MirelActorState.h"

// Playing abnormal effects (stun, freeze, knock-back pull, airborne, ...);
// when they end, a reserved groggy or dead change plays, else the actor
// stands. Without effects it ends at its first update.
class MirelActorAbnormalState final : public MirelActorState {
 public:
  using MirelActorState::MirelActorState;

  void UpdateState(float fDelta) override;
  void LeaveState() override;

  // Plays the reserved change (groggy before dead), else goes idle.
  void CheckPlayReserveState();
  // The spawn effect plays.
  bool IsPlaySpawnEffect() const { return false; }
};
