/*
 * Plays the casting phase of a skill from the actor event handed over as parameter 0. Entering
 * copies the event's targets, act data and casting time onto the actor's skill object before the
 * cast is played, so the later steps read them from there. A skill without a row or act data goes
 * idle instead. Leaving stops the casting sound and hides the casting displays, and for the local
 * player it also ends the cast's effects unless the skill follows.
 */
#include "actor/state/MirelActorSkillCastingState.h"

#include "actor/ActorCodes.h"
#include "actor/GameSkillManage.h"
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
#include "engine/core/Log.h"
#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/InputCameraFace.h"

void MirelActorSkillCastingState::EnterState() {
  MirelActorState::EnterState();
  const auto* event = Param<std::shared_ptr<MirelActorEvent>>(paramObj0);
  _actorEvent = event ? *event : nullptr;
  if (!_actorEvent) return;
  _skill = _actor->SkillManage().Get(_actorEvent->value);
  _actor->SetCurrentSkill(_skill);
  if (!_skill) {
    // A skill without a row cannot be cast: the actor stands.
    engine::Log::Error("actor",
                       "MirelActorSkillCastingState.EnterState - no skill row, skillKey : {}, instanceID : {}",
                       _actorEvent->value, _actor->InstanceID());
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  _skill->TargetPosition = _actorEvent->targetLocation.clientCoord;
  _skill->TargetAID = _actorEvent->targetInstanceId;
  // The cast's own targets too: an emitter row launched as the cast ends
  // flies at this command's targets, not at the last skill's.
  _skill->SetEmitterData(*_actorEvent);
  _skill->ActiveSkillActData = MirelActorAttackState::FindActData(*_actorEvent, _skill.get(),
                                                                  "MirelActorSkillCastingState", _actor->InstanceID());
  if (!_skill->ActiveSkillActData) {
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  // Pulls the actor to the place the event gives before it is turned to the target.
  _actor->DoFixMovePos(_actorEvent->currentLocation.clientCoord, 2.0f);
  _skill->SetSkillType();
  if (_actor->IsControlActor()) InputCameraFace::Get().HideMoveCursor();
  MirelActor* target = MirelActorManager::GetActor(_actorEvent->targetInstanceId);
  MirelActorAttackState::FaceCameraToTarget(*_actor, target);
  // Set after SetSkillType, so that Cast is the type that stands while casting.
  _skill->skillType = SkillType::Cast;
  _skill->SpawnActorKey = _actorEvent->spawn_actor_key;
  _skill->ChangeEffectStr = _actorEvent->change_effect;
  // subId carries the casting time in milliseconds: 1500 gives 1.5 seconds.
  _skill->CastingDuration = static_cast<float>(_actorEvent->subId) * 0.001f;
  SetRotation(target);
  // Comes last, when targets, act data, type and duration are all on the skill.
  DoSkill(target);
}

void MirelActorSkillCastingState::LeaveState() {
  // The cast's effects go unless the skill itself follows.
  const GameSkillActData* act = _skill ? _skill->ActiveSkillActData.get() : nullptr;
  // act is null when entering gave up early, and then there are no effects to stop.
  if (_actor->IsControlActor() && act && !_actor->ActorStateMachine().IsNextState(MirelActorStateType::Skill)) {
    StopCastEffect(std::string(act->skillReadyRes.str()));
    StopCastEffect(std::string(act->skillCastRes.str()));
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
  // An empty name or the text "null" in the row means that there is no clip.
  if (clipName.empty() || clipName == "null") return;
  MirelModel* model = Model();
  const std::shared_ptr<GameAnimatorClipData> clip = model ? model->GetAnimationClipInfo(clipName) : nullptr;
  if (!clip || clip->IsEmptyEvent()) return;
  for (const auto& event : *clip->clipEventDatas) {
    // Events that did not start an effect, or have no effect data, leave nothing to stop. The
    // others are stopped by target type, socket and effect name.
    if (!event || event->eventType != MirelAnimationEventType::BEGIN_EFFECT || !event->effectInfoData) continue;
    const GameAnimatorClipEffectData& effect = *event->effectInfoData;
    CombatFace::Get().StopSkillEffect(effect.skillEffectTargetType, *_actor, std::string(effect.socketName.str()),
                                      std::string(effect.effectName.str()), 0.0f);
  }
}
