/*
 * Plays the timed event rows of an animation clip on an actor. ResetEvent opens an empty schedule,
 * SetEvent fills it, and UpdateCustomizeEvent advances a clock in each record and hands due rows
 * to OnAnimationEvent, which turns them into sounds, effects, camera work and render changes. An
 * END row goes to OnEnd, which picks what follows from the animation state the row was scheduled
 * with. The remaining-time, ratio and hit-time queries read the same schedule. SetActor has to
 * come before the updates, because a row that falls due without an actor is used up with no
 * effect.
 */
#include "actor/state/MirelAnimationEventReceiver.h"

#include <charconv>
#include <string_view>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelSkill.h"
#include "actor/MirelAnimationEventType.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelActorAbnormalState.h"
#include "actor/state/MirelActorEmotionState.h"
#include "actor/state/MirelModel.h"
#include "core/MirelHelper.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlayScenePresentation.h"
#include "data/rows/GameAnimatorClipEffectData.h"
#include "data/rows/GameNpcType.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/CombatFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// The whole text must be a number: "12" gives 12, while "12a" and the empty text fail. For "12a"
// out already holds 12 when false is returned, so callers must test the result before using it.
bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Without a current skill the text is empty, which removes the placeholder from the effect path
// instead of failing.
std::string ChangeEffectOf(const MirelActor& actor) {
  const std::shared_ptr<MirelSkill>& skill = actor.CurSkillState();
  return skill ? skill->ChangeEffectStr : std::string();
}

// Every "{0}" of the path becomes the cast's change text.
std::string FormatChangeEffect(std::string_view path, const std::string& change) {
  // Only the path is scanned, so a "{0}" inside the change text is not expanded again. The path
  // "fx_{0}_a" with the change "ice" gives "fx_ice_a".
  std::string out;
  for (std::size_t at = 0; at < path.size();) {
    if (path.substr(at, 3) == "{0}") {
      out += change;
      at += 3;
    } else {
      out += path[at++];
    }
  }
  return out;
}

// The player's effects follow the attack attribute; other actors' the row.
std::string ActorAttribute(const MirelActor& actor) {
  if (actor.NpcType() && actor.NpcType()->stringKey.str() == "player") {
    return MirelUtil::GetOppositionStr(static_cast<MirelPlayerOpposition>(actor.PlayerData().AttackerOpposition()));
  }
  std::string attribute;
  actor.GetCurrentAttribute(attribute);
  return attribute;
}

// The attribute an attribute effect event names; false when it has none.
bool EffectAttribute(const MirelActor& actor, bool ofActor, std::string& attribute) {
  // The summon lookup reports a missing attribute itself; for the actor an empty text counts as
  // missing.
  if (!ofActor) return actor.GetCurrentSummonAttribute(attribute);
  attribute = ActorAttribute(actor);
  return !attribute.empty();
}

bool InEnteredCapsule(const MirelActor& actor) {
  return actor.CurCUID() == MirelEnterPacketContext::getDefault()->CapusleCUID();
}

void CameraShaking(int key) {
  MirelPlayScene* play = MirelPlayScene::Current();
  if (play && play->Presentation()) play->Presentation()->CameraShaking(key);
}

}  // namespace

MirelAnimationEventReceiver::MirelAnimationEventReceiver()
    : _gobackPrevPresetTimerHash(MirelUtil::GetGuidHashString()) {}

MirelAnimationEventReceiver::~MirelAnimationEventReceiver() = default;

void MirelAnimationEventReceiver::SetActor(MirelActor* actor) {
  _actor = engine::Ref<MirelActor>(actor);
  _isSetActor = actor != nullptr;
}

// Has to run before the SetEvent calls of a new clip, or old records would fire among the new ones
// and OnEndEventIndex would point at the wrong row. It also puts timeScale back to 1, so a playing
// speed must be set after it.
void MirelAnimationEventReceiver::ResetEvent(const std::string& aniName, bool isLoop) {
  lstGameEvent.clear();
  animationName = aniName;
  isSetOnEndEvent = false;
  OnEndEventIndex = 0;
  timeScale = 1.0f;
  loop = isLoop;
}

// curTime is the position in the clip to start from: a row timed at 0.8 s and added with 0.5 falls
// due after 0.3 s at normal speed. A null row is skipped.
void MirelAnimationEventReceiver::SetEvent(std::shared_ptr<const GameAnimatorClipEventData> animClipEvent,
                                           float curTime, int animState) {
  if (!animClipEvent) return;
  // The type has to be read before the move below empties animClipEvent.
  const bool isEnd = animClipEvent->eventType == MirelAnimationEventType::END;
  lstGameEvent.push_back({std::move(animClipEvent), curTime, false, animState});
  if (isEnd) {
    isSetOnEndEvent = true;
    // With several END rows the last one added decides when the schedule ends, whereas FirstOf,
    // and so the length queries, use the first.
    OnEndEventIndex = static_cast<int>(lstGameEvent.size()) - 1;
  }
}

void MirelAnimationEventReceiver::UpdateCustomizeEvent(float deltaTime) {
  if (pauseEvent || lstGameEvent.empty()) return;
  // The count is read again after every event: an event may start another
  // animation, which refills the schedule.
  const std::string scheduled = animationName;
  for (std::size_t i = 0; i < lstGameEvent.size(); ++i) {
    GameAnimEventAttri& record = lstGameEvent[i];
    if (record.playedEvent) continue;
    // Each record has its own clock, which stops once the record has played. A row at 0.50 s that
    // stood at 0.48 and gets 0.03 fires and stays at 0.51, which keeps the later comparisons with
    // its time true.
    record.curTime += timeScale * deltaTime;
    if (record.curTime < record.animClipEvent->time) continue;
    // Marked before the dispatch, because the event may refill lstGameEvent and leave the record
    // reference dangling.
    record.playedEvent = true;
    // This copy shares ownership, so the row outlives a refill during its own event and can still
    // be compared with the schedule afterwards.
    const std::shared_ptr<const GameAnimatorClipEventData> row = record.animClipEvent;
    OnAnimationEvent(*row, animationName, record.animState, static_cast<int>(i));
    // A new animation took over the schedule: its events wait for the next update.
    if (animationName != scheduled || i >= lstGameEvent.size() || lstGameEvent[i].animClipEvent != row) return;
  }
  // The end is tested only after the whole list has been walked, so rows due in the same update as
  // END still play, even those added after it.
  if (!isSetOnEndEvent || OnEndEventIndex >= static_cast<int>(lstGameEvent.size())) return;
  const GameAnimEventAttri& end = lstGameEvent[static_cast<std::size_t>(OnEndEventIndex)];
  if (end.curTime < end.animClipEvent->time) return;
  if (loop) {
    // Each round starts at 0, not at the curTime given to SetEvent, and the overshoot is dropped:
    // an END at 1.0 s reached at 1.02 s begins again at 0. Rows timed later than END are reset
    // along with the rest before they fall due.
    for (GameAnimEventAttri& record : lstGameEvent) {
      record.curTime = 0.0f;
      record.playedEvent = false;
    }
  } else {
    pauseEvent = true;
  }
}

void MirelAnimationEventReceiver::OnAnimationEvent(const GameAnimatorClipEventData& animClipEvent,
                                                   const std::string& animName, int animState, int) {
  MirelActor* actor = _actor.Get();
  // The caller has already marked the row as played, so an event dropped here is not tried again
  // later.
  if (!_isSetActor || !actor) return;
  const std::string_view param = animClipEvent.paramStr.str();
  switch (animClipEvent.eventType) {
    case MirelAnimationEventType::END:
      OnEnd(animState);
      break;
    case MirelAnimationEventType::CAMERA_SHAKE: {
      int key = 0;
      // The parameter must be a plain integer: "3" shakes with key 3, while an empty text or "3x"
      // is ignored.
      if (param.empty() || !ParseInt(param, key) || !MirelPlayScene::Current()) break;
      // A player character shakes the camera only when it is the local one; other actor types do
      // so only inside the entered capsule.
      const bool shakes = actor->ActorTypeValue() == ActorType::PC ? actor->IsControlActor() : InEnteredCapsule(*actor);
      if (shakes) CameraShaking(key);
      break;
    }
    case MirelAnimationEventType::HIT:
      // The local player's swing holds a moment on the hit of its target.
      if (animState == AnimationState::ATTACK && actor->IsControlActor() && actor->Context().IsTarget) {
        if (MirelModel* model = actor->sceneObject()->GetComponent<MirelModel>()) {
          model->OnAttackPause(InputCameraFace::Get().AttackPauseTime());
        }
      }
      break;
    case MirelAnimationEventType::VISIBLE:
      actor->SetRender(true, ModelRenderType::SKILL);
      break;
    case MirelAnimationEventType::INVISIBLE:
      actor->SetRender(false, ModelRenderType::SKILL);
      break;
    case MirelAnimationEventType::SOUND:
      OnSoundEvent(*actor, std::string(param));
      break;
    case MirelAnimationEventType::SOUND_ATTRIBUTE:
      OnSoundAttribute(*actor, std::string(param));
      break;
    case MirelAnimationEventType::SOUND_STOP:
      if (PlatformFace* audio = PlatformFace::AudioManager()) audio->StopEvent(param, true);
      break;
    case MirelAnimationEventType::BEGIN_CAMERA_EVENT:
      OnBeginCameraEvent(*actor, param);
      break;
    case MirelAnimationEventType::FINISH_CAMERA_EVENT:
      OnFinishCameraEvent();
      break;
    case MirelAnimationEventType::BEGIN_VIGNETTE:
    case MirelAnimationEventType::END_VIGNETTE:
      // The vignette shows on the play camera for actors of the entered capsule.
      if (InEnteredCapsule(*actor) && InputCameraFace::Get().HasCameraManager()) {
        if (animClipEvent.eventType == MirelAnimationEventType::BEGIN_VIGNETTE) {
          InputCameraFace::Get().PlayVignetteEffect(std::string(param));
        } else {
          InputCameraFace::Get().StopVignetteEffect(std::string(param));
        }
      }
      break;
    case MirelAnimationEventType::BEGIN_TRAIL:
    case MirelAnimationEventType::END_TRAIL:
      if (MirelModel* model = actor->sceneObject()->GetComponent<MirelModel>()) {
        if (animClipEvent.eventType == MirelAnimationEventType::BEGIN_TRAIL) {
          model->SetTrailOn();
        } else {
          model->SetTrailOff();
        }
      }
      break;
    case MirelAnimationEventType::BEGIN_EFFECT_ATTACK_TRAIL:
      // The last trail's particles are dropped before the next one loads.
      if (MirelModel* model = actor->sceneObject()->GetComponent<MirelModel>()) {
        model->SetAttackTrailParticleSystemArray({});
      }
      // OnSkillEffect takes the effect row by reference, so a row without effect data has to stop
      // here.
      if (animClipEvent.effectInfoData) {
        OnSkillEffect(animClipEvent.eventType, *animClipEvent.effectInfoData, animName);
      }
      break;
    case MirelAnimationEventType::BEGIN_EFFECT:
    case MirelAnimationEventType::END_EFFECT:
    case MirelAnimationEventType::BEGIN_EFFECT_ATTRIBUTE:
    case MirelAnimationEventType::END_EFFECT_ATTRIBUTE:
    case MirelAnimationEventType::BEGIN_EFFECT_ATTRIBUTE_SUMMON:
    case MirelAnimationEventType::END_EFFECT_ATTRIBUTE_SUMMON:
    case MirelAnimationEventType::BEGIN_EFFECT_SKILL:
      if (animClipEvent.effectInfoData) {
        OnSkillEffect(animClipEvent.eventType, *animClipEvent.effectInfoData, animName);
      }
      break;
    default:
      // The looks; lightning, skips, the
      // pulling lines and the emotion laser do nothing here (the skill
      // presentation and the emotion effect read their rows themselves).
      OnLookEvent(*actor, animClipEvent.eventType, param);
      break;
  }
}

void MirelAnimationEventReceiver::OnSkillEffect(int eventType, const GameAnimatorClipEffectData& effect,
                                                const std::string& animName) {
  // Relies on the actor check in OnAnimationEvent and dereferences without one of its own.
  MirelActor& actor = *_actor.Get();
  CombatFace& combat = CombatFace::Get();
  const int target = effect.skillEffectTargetType;
  const int rotate = effect.skillEffectRotateType;
  const std::string socket(effect.socketName.str());
  const float seconds = effect.effectSec;
  std::string attribute;
  switch (eventType) {
    case MirelAnimationEventType::BEGIN_EFFECT:
      combat.PlaySkillEffect(target, rotate, &actor, socket, std::string(effect.effectFullPathName.str()), seconds,
                             nullptr, animName);
      break;
    case MirelAnimationEventType::BEGIN_EFFECT_ATTACK_TRAIL: {
      // The loaded callback may run after this method has returned, so it captures a Ref and asks
      // it for the actor only then.
      const engine::Ref<MirelActor> owner(&actor);
      combat.PlaySkillEffect(target, rotate, &actor, socket, std::string(effect.effectFullPathName.str()), seconds,
                             [owner](engine::SceneObject* loaded) { OnLoadAttackTrail(loaded, owner.Get()); },
                             std::string());
      break;
    }
    case MirelAnimationEventType::END_EFFECT:
      combat.StopSkillEffect(target, actor, socket, std::string(effect.effectName.str()), seconds);
      break;
    case MirelAnimationEventType::BEGIN_EFFECT_ATTRIBUTE:
    case MirelAnimationEventType::BEGIN_EFFECT_ATTRIBUTE_SUMMON:
      // Without an attribute no effect is played, since the path would otherwise end in a bare
      // underscore. With "fire" the path "fx/hit" becomes "fx/hit_fire".
      if (!EffectAttribute(actor, eventType == MirelAnimationEventType::BEGIN_EFFECT_ATTRIBUTE, attribute)) break;
      combat.PlaySkillEffect(target, rotate, &actor, socket, std::string(effect.effectPathName.str()) + "_" + attribute,
                             seconds, nullptr, std::string());
      break;
    case MirelAnimationEventType::END_EFFECT_ATTRIBUTE:
    case MirelAnimationEventType::END_EFFECT_ATTRIBUTE_SUMMON:
      if (!EffectAttribute(actor, eventType == MirelAnimationEventType::END_EFFECT_ATTRIBUTE, attribute)) break;
      // The stop goes by effectName, not by the path, but builds the same attribute suffix as the
      // begin event, so the two match as long as the attribute stays the same in between.
      combat.StopSkillEffect(target, actor, socket, std::string(effect.effectName.str()) + "_" + attribute, seconds);
      break;
    case MirelAnimationEventType::BEGIN_EFFECT_SKILL:
      // The placeholder is filled when the event fires, so the skill current at that moment
      // decides which effect is loaded.
      combat.PlaySkillEffect(target, rotate, &actor, socket,
                             FormatChangeEffect(effect.effectFullPathName.str(), ChangeEffectOf(actor)), seconds,
                             nullptr, animName);
      break;
    default:
      break;
  }
}

// The summoned creature's sound: "{stem}_{attribute}", played once.
void MirelAnimationEventReceiver::OnSoundAttribute(MirelActor& actor, const std::string& stem) {
  std::string attribute;
  // Without a summon attribute there is no sound at all; the plain stem is not used as a fallback.
  if (!actor.GetCurrentSummonAttribute(attribute)) return;
  if (PlatformFace* audio = PlatformFace::AudioManager()) audio->Play3dEvent(stem + "_" + attribute, actor.Position());
}

// Needs a set actor, which OnAnimationEvent has checked. Several cases compare the machine's state
// first, because the actor may have moved on while the clip ran out, and idling then would cut the
// newer state short.
void MirelAnimationEventReceiver::OnEnd(int animState) {
  MirelActor* actor = _actor.Get();
  MirelActorStateMachine& machine = actor->ActorStateMachine();
  const auto idle = [actor] { actor->DoIdle(IdleStatePlayType::None, false); };
  switch (animState) {
    case AnimationState::ATTACK:
      // An attack queued next that is about to fall due takes over instead.
      if (!machine.IsState(MirelActorStateType::Attack) || !actor->ActorEventWork().IsPossibleAttackEndMotion()) break;
      // Only an actor whose row has key 0 gets an end motion, chosen by the name of the finished
      // clip; others, including those with no row, go straight to idle.
      if (actor->NpcType() && actor->NpcType()->key == 0) {
        actor->DoAttackEndMotion(animationName);
      } else {
        idle();
      }
      break;
    case AnimationState::ATTACK_END:
      // A dead or spawning actor must not be pulled into idle by the end of its last swing.
      if (machine.IsState(MirelActorStateType::Attack_End) && !actor->IsDeadOrGrrogy() && !actor->IsSpawning()) idle();
      break;
    case AnimationState::BIRTH:
    // These two idle without any test of the machine's state.
    case AnimationState::SUMMON_APPEAR:
      idle();
      break;
    case AnimationState::EMOTION: {
      if (!machine.IsState(MirelActorStateType::Emotion)) break;
      auto* emotion = dynamic_cast<MirelActorEmotionState*>(machine.GetState(MirelActorStateType::Emotion));
      // An emotion can opt out of the return to idle, and the actor then stays in it after the
      // clip has ended.
      if (emotion && emotion->Param().isAnimationEndToIdle) idle();
      break;
    }
    case AnimationState::SPAWN: {
      // The state object is fetched without asking whether it is the current one, so
      // IsPlaySpawnEffect is what ties this END to a spawn in progress.
      auto* abnormal = dynamic_cast<MirelActorAbnormalState*>(machine.GetState(MirelActorStateType::Abnormal));
      if (abnormal && abnormal->IsPlaySpawnEffect() && !actor->IsDeadOrGrrogy() && !actor->IsSpawning()) idle();
      break;
    }
    case AnimationState::KNOCKBACK_END:
      if (auto* abnormal = dynamic_cast<MirelActorAbnormalState*>(machine.GetState(MirelActorStateType::Abnormal))) {
        // A finished knockback does not idle here; the abnormal state is asked to go on with what
        // it holds in reserve.
        abnormal->CheckPlayReserveState();
      }
      break;
    default:
      break;
  }
}

// The pointer leads into lstGameEvent and is good only until the schedule is next changed. First
// means first added, not earliest in time.
const MirelAnimationEventReceiver::GameAnimEventAttri* MirelAnimationEventReceiver::FirstOf(int eventType) const {
  for (const GameAnimEventAttri& record : lstGameEvent) {
    if (record.animClipEvent->eventType == eventType) return &record;
  }
  return nullptr;
}

float MirelAnimationEventReceiver::RemainAnimLength() const {
  const GameAnimEventAttri* end = FirstOf(MirelAnimationEventType::END);
  return end ? end->animClipEvent->time - end->curTime : 0.0f;
}

// A schedule without END, or with one at time 0, counts as finished, which also avoids a division
// by zero. Halfway through, 0.6 of 1.2 s gives 0.5; overshoot can push the value a little above 1.
float MirelAnimationEventReceiver::GetCurPlayAnimRatio() const {
  const GameAnimEventAttri* end = FirstOf(MirelAnimationEventType::END);
  if (!end) return 1.0f;
  return end->animClipEvent->time > 0.0f ? end->curTime / end->animClipEvent->time : 1.0f;
}

// The result has exactly array_length entries, in schedule order, with zeros where there are too
// few hits. Hits at 0.4 and 0.8 s at double speed with length 3 give 0.2, 0.4 and 0. With length 1
// only 0.2 is kept and error_code becomes 1. A length of zero or less returns an empty list and no
// error, even if there are hits.
std::vector<float> MirelAnimationEventReceiver::GetOnHitEventTimeArray(int array_length, int& error_code) const {
  error_code = 0;
  std::vector<float> times;
  if (array_length <= 0) return times;
  times.assign(static_cast<std::size_t>(array_length), 0.0f);
  std::size_t at = 0;
  for (const GameAnimEventAttri& record : lstGameEvent) {
    if (record.animClipEvent->eventType != MirelAnimationEventType::HIT) continue;
    if (at >= times.size()) {
      error_code = 1;
      continue;
    }
    // Clip time becomes playing time here; a stopped clip yields 0 because its hits would never be
    // reached.
    times[at++] = timeScale != 0.0f ? record.animClipEvent->time / timeScale : 0.0f;
  }
  return times;
}

// Looks at the first HIT row only, so in a clip with several hits it turns true at the first one
// added. It is false when there is no hit, and false again after a loop has reset the clocks.
bool MirelAnimationEventReceiver::IsPassOnHitEventTime() const {
  const GameAnimEventAttri* hit = FirstOf(MirelAnimationEventType::HIT);
  return hit && hit->animClipEvent->time <= hit->curTime;
}

void MirelAnimationEventReceiver::OnStopSound(int type) {
  if (type == OnStopSoundType::SKILL_CASTING_END) StopCastSound();
}

// The schedule itself is kept, but without an actor its due rows have no effect until SetActor is
// called again. The timer is stopped so that it does not fire for an actor that has been let go.
void MirelAnimationEventReceiver::Clear() {
  StopCastSound();
  _actor = nullptr;
  _isSetActor = false;
  _cameraEventContext = -1;
  MirelTimerEvent::Stop(_gobackPrevPresetTimerHash, false);
}

void MirelAnimationEventReceiver::OnCameraShake(int strengthIdx) {
  if (!MirelPlayScene::Current()) return;
  const MirelActor* actor = _actor.Get();
  // A receiver without an actor, or one whose row forces the shake, skips the tests below.
  // Otherwise a player character must be the local one, and other actors need a local player and
  // the entered capsule.
  const bool forced = !actor || (actor->NpcType() && actor->NpcType()->forceCameraShake >= 1);
  if (!forced) {
    if (actor->ActorTypeValue() == ActorType::PC) {
      if (!actor->IsControlActor()) return;
    } else if (!MirelControlActor::Get() || !InEnteredCapsule(*actor)) {
      return;
    }
  }
  CameraShaking(strengthIdx);
}

// The sound is left entirely to the installed callback; without one nothing plays.
void MirelAnimationEventReceiver::OnSound(const std::string& param) {
  if (onCustomSoundPlayEvent) onCustomSoundPlayEvent(param);
}

void MirelAnimationEventReceiver::OnDestroy() {
  // While the application closes, neither the listeners nor the cast sound are touched.
  if (MirelHelper::isClosingApp()) return;
  // Listeners are told first, while the schedule and the sound callback are still in place for
  // them to read.
  OnDestroyEvent.Invoke(this);
  StopCastSound();
  onCustomSoundPlayEvent = nullptr;
  lstGameEvent.clear();
}
