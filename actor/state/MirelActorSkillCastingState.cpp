#include "actor/state/MirelActorSkillCastingState.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/state/MirelActorAttackState.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameSkillData.h"

void MirelActorSkillCastingState::EnterState() {
  MirelActorState::EnterState();
  const auto* event = Param<std::shared_ptr<MirelActorEvent>>(paramObj0);
  _actorEvent = event ? *event : nullptr;
  if (!_actorEvent) return;
  _skillUse = MirelActorSkillUse{};
  _skillUse.key = _actorEvent->value;
  _skillUse.row = GameSkillData::Find(_actorEvent->value);
  _skillUse.targetPosition = _actorEvent->targetLocation.clientCoord;
  _skillUse.targetAID = _actorEvent->targetInstanceId;
  _skillUse.act = MirelActorAttackState::FindActData(*_actorEvent, "MirelActorSkillCastingState", _actor->InstanceID());
  if (!_skillUse.act) {
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  _actor->DoFixMovePos(_actorEvent->currentLocation.clientCoord, 2.0f);
  MirelActor* target = MirelActorManager::GetActor(_actorEvent->targetInstanceId);
  _skillUse.type = MirelActorSkillUse::Type::Cast;
  _skillUse.spawnActorKey = _actorEvent->spawn_actor_key;
  _skillUse.changeEffect = _actorEvent->change_effect;
  _skillUse.castingDuration = static_cast<float>(_actorEvent->subId) * 0.001f;
  SetRotation(target);
  DoSkill(target);
}

void MirelActorSkillCastingState::LeaveState() {
  if (MirelModel* model = Model()) {
    if (MirelAnimationEventReceiver* receiver = model->Context().ValidReceiver()) {
      receiver->OnStopSound(MirelAnimationEventReceiver::OnStopSoundType::SKILL_CASTING_END);
    }
  }
  MirelActorState::LeaveState();
}
