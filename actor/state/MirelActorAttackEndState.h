#pragma once

#include "actor/state/MirelActorState.h"

// The follow-through after an attack or a skill: the attack animation's
// "_end" clip; its end goes idle.
class MirelActorAttackEndState final : public MirelActorState {
 public:
  using MirelActorState::MirelActorState;

  void EnterState() override;
};
