#include "actor/state/MirelActorStates.h"

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelActorAbnormalState.h"
#include "actor/state/MirelActorAttackEndState.h"
#include "actor/state/MirelActorAttackState.h"
#include "actor/state/MirelActorDeadState.h"
#include "actor/state/MirelActorEmotionState.h"
#include "actor/state/MirelActorGroggyState.h"
#include "actor/state/MirelActorIdleState.h"
#include "actor/state/MirelActorMoveState.h"
#include "actor/state/MirelActorReviveState.h"
#include "actor/state/MirelActorSkillCastingState.h"
#include "actor/state/MirelActorSkillState.h"
#include "actor/state/MirelActorTeleportState.h"
#include "actor/state/MirelModel.h"
#include "engine/core/SceneObject.h"

MirelActorStates::MirelActorStates() {
  AnimationState::Create();
  MirelActor::SetStateFactory(&MirelActorStates::Make);
}

MirelActorStates::~MirelActorStates() { MirelActor::SetStateFactory(nullptr); }

std::vector<std::unique_ptr<MirelState>> MirelActorStates::Make(MirelActor& actor) {
  if (!actor.sceneObject()->GetComponent<MirelModel>()) actor.sceneObject()->AddComponent<MirelModel>();
  using T = MirelActorStateType;
  std::vector<std::unique_ptr<MirelState>> states;
  states.push_back(std::make_unique<MirelActorAttackState>(T::Attack, actor));
  states.push_back(std::make_unique<MirelActorAttackEndState>(T::Attack_End, actor));
  states.push_back(std::make_unique<MirelActorMoveState>(T::Move, actor));
  states.push_back(std::make_unique<MirelActorSkillState>(T::Skill, actor));
  states.push_back(std::make_unique<MirelActorSkillCastingState>(T::Skill_Casting, actor));
  states.push_back(std::make_unique<MirelActorIdleState>(T::Idle, actor));
  states.push_back(std::make_unique<MirelActorDeadState>(T::Dead, actor));
  states.push_back(std::make_unique<MirelActorEmotionState>(T::Emotion, actor));
  states.push_back(std::make_unique<MirelActorAbnormalState>(T::Abnormal, actor));
  states.push_back(std::make_unique<MirelActorGroggyState>(T::GroggyState, actor));
  states.push_back(std::make_unique<MirelActorReviveState>(T::Revive, actor));
  states.push_back(std::make_unique<MirelActorTeleportState>(T::Teleport, actor));
  return states;
}
