#include "actor/state/MirelActorSkillCastingState.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/state/MirelActorAttackState.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "core/playfx/MirelActorEvent.h"
#include "actor/MirelAnimationEventType.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorClipEffectData.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"
#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/InputCameraFace.h"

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
  if (_actor->IsControlActor()) InputCameraFace::Get().HideMoveCursor();
  MirelActor* target = MirelActorManager::GetActor(_actorEvent->targetInstanceId);
  MirelActorAttackState::FaceCameraToTarget(*_actor, target);
  _skillUse.type = MirelActorSkillUse::Type::Cast;
  _skillUse.spawnActorKey = _actorEvent->spawn_actor_key;
  _skillUse.changeEffect = _actorEvent->change_effect;
  _skillUse.castingDuration = static_cast<float>(_actorEvent->subId) * 0.001f;
  SetRotation(target);
  DoSkill(target);
}

void MirelActorSkillCastingState::LeaveState() {
  // The cast's effects go unless the skill itself follows.
  if (_actor->IsControlActor() && _skillUse.act && !_actor->ActorStateMachine().IsNextState(MirelActorStateType::Skill)) {
    StopCastEffect(std::string(_skillUse.act->skillReadyRes.str()));
    StopCastEffect(std::string(_skillUse.act->skillCastRes.str()));
  }
  if (MirelModel* model = Model()) {
    if (MirelAnimationEventReceiver* receiver = model->Context().ValidReceiver()) {
      receiver->OnStopSound(MirelAnimationEventReceiver::OnStopSoundType::SKILL_CASTING_END);
    }
  }
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  presentation.HideCastingUI(_actor->InstanceID());
  presentation.HideSkillCancelHPSlider(_actor->InstanceID());
  MirelActorState::LeaveState();
}

void MirelActorSkillCastingState::StopCastEffect(const std::string& clipName) {
  if (clipName.empty() || clipName == "null") return;
  MirelModel* model = Model();
  const std::shared_ptr<GameAnimatorClipData> clip = model ? model->GetAnimationClipInfo(clipName) : nullptr;
  if (!clip || clip->IsEmptyEvent()) return;
  for (const auto& event : *clip->clipEventDatas) {
    if (!event || event->eventType != MirelAnimationEventType::BEGIN_EFFECT || !event->effectInfoData) continue;
    const GameAnimatorClipEffectData& effect = *event->effectInfoData;
    CombatFace::Get().StopSkillEffect(effect.skillEffectTargetType, *_actor, std::string(effect.socketName.str()),
                                      std::string(effect.effectName.str()), 0.0f);
  }
}
