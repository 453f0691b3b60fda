#pragma once

#include <memory>

#include "actor/state/MirelActorState.h"

class GameSkillActData;

// One normal attack swing at a target; the end of its animation (an
// animation event) moves the actor on to the follow-through or to idle.
class MirelActorAttackState final : public MirelActorState {
 public:
  using MirelActorState::MirelActorState;

  void EnterState() override;
  void LeaveState() override;

  // The act data of a command (MirelSkill::LookUpActData), logged with the
  // state's name when there is none.
  static std::shared_ptr<GameSkillActData> FindActData(const MirelActorEvent& event, const MirelSkill* skill,
                                                       const char* stateName, std::int64_t instanceId);
  // The local player's attack or skill turns the auto camera (option 1)
  // towards its target: the transform's ToTargetYaw looks at it.
  static void FaceCameraToTarget(MirelActor& actor, const MirelActor* target);

  MirelActor* attackTarget = nullptr;
};
