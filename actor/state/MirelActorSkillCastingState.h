#pragma once

#include <string>

#include "actor/state/MirelActorState.h"

// The cast phase of a skill with a casting time: the cast plan (ready,
// cast for the casting time, cast end); its end leads to the
// follow-through or to idle, a following skill command usually first.
class MirelActorSkillCastingState final : public MirelActorState {
 public:
  using MirelActorState::MirelActorState;

  void EnterState() override;
  void LeaveState() override;
  // Stops the effects the clip's begin-effect events started on the actor.
  void StopCastEffect(const std::string& clipName);
};
