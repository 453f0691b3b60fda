/*
 * Plays status effects on one actor. PushEffect builds a record, OnStart applies it to the actor
 * and fills in its duplication type, and the record then joins the list that Update walks. Update
 * advances timed phases through OnUpdate and, once a positive hide duration has passed, calls
 * OnEnd to restore material, animation speed or move status. Expiry is measured in real time since
 * startup, while the dark mode delay and the knockback travel count down by frame delta time. A
 * missing actor turns start and end into no-ops, but the record still times out.
 */
#include "actor/event/MirelAbnormalEffect.h"

#include <algorithm>
#include <cmath>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/event/MirelActorEventWork.h"
#include "core/MirelClock.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/ContentRowsFace.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"
#include "util/MirelTweenUtil.h"

namespace {

using MirelAbnormalEffectType = MirelAbnormalEffectType;
using Dup = MirelAbnormalEffect::CheckDuplicationType;

// Ids for GetValueById. The values found there are scaled by 0.01, so a stored 250 means a rise of
// 2.5.
constexpr int kAirborneCapValue = 51;
constexpr int kKnockbackCapValue = 189;
constexpr float kDarkModeDelay = 0.5f;

float MirelAbnormalEffectNow() { return MirelClock::RealtimeSinceStartup(); }

}  // namespace

MirelAbnormalEffect::MirelAbnormalEffect(MirelActor& actor) : _actor(&actor) {}

bool MirelAbnormalEffect::IsPlayEffect(MirelAbnormalEffectType effectType) const {
  return std::any_of(_lstAbnormalEffectParam.begin(), _lstAbnormalEffectParam.end(),
                     [effectType](const AbnormalEffectParam& p) { return p.abnormalEffectType == effectType; });
}

// Counts the records with this duplication type. The threshold is two because Update calls OnEnd
// while the ending record is still listed: one Ice and one Pertrification give 2, so the first to
// expire leaves the material in place. The type None never counts as shared.
bool MirelAbnormalEffect::IsSameCheckType(const AbnormalEffectParam& param) const {
  if (param.checkType == Dup::None) return false;
  const auto same = std::count_if(_lstAbnormalEffectParam.begin(), _lstAbnormalEffectParam.end(),
                                  [&param](const AbnormalEffectParam& p) { return p.checkType == param.checkType; });
  return same >= 2;
}

// Drops the records without calling OnEnd, so the move status set by a replaced airborne or
// knockback effect stays as it is when its successor starts.
void MirelAbnormalEffect::RemoveEffectByDuplicationType(CheckDuplicationType checkType) {
  std::erase_if(_lstAbnormalEffectParam, [checkType](const AbnormalEffectParam& p) { return p.checkType == checkType; });
}

void MirelAbnormalEffect::RemoveAllEffect() {
  while (!_lstAbnormalEffectParam.empty()) {
    // The record leaves the list before OnEnd runs, so the final one finds no other of its type
    // and gets its full ending.
    AbnormalEffectParam last = std::move(_lstAbnormalEffectParam.back());
    _lstAbnormalEffectParam.pop_back();
    OnEnd(last);
  }
}

void MirelAbnormalEffect::PushEffect(MirelAbnormalEffectType type, float hideDuration, const MirelBuffEffect* buffEffect,
                                     const std::string& materialName) {
  if (type == MirelAbnormalEffectType::Airborne) RemoveEffectByDuplicationType(Dup::Airborne);
  if (type == MirelAbnormalEffectType::KnockbackPulling) RemoveEffectByDuplicationType(Dup::KnockbackPulling);
  AbnormalEffectParam param;
  param.abnormalEffectType = type;
  param.hide_duration = hideDuration;
  param.checkType = Dup::None;
  param.isChangeMoveStatus = type == MirelAbnormalEffectType::KnockbackPulling || type == MirelAbnormalEffectType::Airborne;
  param.realtimeSinceStartup = MirelAbnormalEffectNow();
  param.materialName = materialName;
  // OnStart works on the local record, which is not listed yet, and may change its checkType and
  // timing; the result is stored afterwards, even when the actor is gone.
  OnStart(param, buffEffect);
  _lstAbnormalEffectParam.push_back(std::move(param));
}

bool MirelAbnormalEffect::Update() {
  // Going backwards, an erase at i shifts only records that were already visited.
  for (int i = static_cast<int>(_lstAbnormalEffectParam.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(_lstAbnormalEffectParam.size())) continue;
    _lstAbnormalEffectParam[static_cast<std::size_t>(i)] = OnUpdate(_lstAbnormalEffectParam[static_cast<std::size_t>(i)]);
    const AbnormalEffectParam& p = _lstAbnormalEffectParam[static_cast<std::size_t>(i)];
    // A duration of zero or less never expires here. With 2.0 pushed at time 10.0, the record ends
    // on the first update after 12.0.
    if (p.hide_duration > 0.0f && p.hide_duration < MirelAbnormalEffectNow() - p.realtimeSinceStartup) {
      const AbnormalEffectParam ending = p;
      OnEnd(ending);
      _lstAbnormalEffectParam.erase(_lstAbnormalEffectParam.begin() + i);
    }
  }
  return true;
}

// ---- one effect ----

void MirelAbnormalEffect::Animate(int animState) {
  MirelActor* actor = _actor.Get();
  if (!actor || !actor->Model().IsLoadedBaseModel()) return;
  MirelActorModelState::AnimatedModel* model = actor->Model().Animated();
  if (!model || model->IsPauseAnim()) return;
  model->SetAnimation(animState, 1.0f, 0.0f, false, false);
}

void MirelAbnormalEffect::SetAnimationSpeed(float speed) {
  MirelActor* actor = _actor.Get();
  if (!actor) return;
  if (MirelActorModelState::AnimatedModel* model = actor->Model().Animated()) model->SetCurAnimationSpeed(speed);
}

void MirelAbnormalEffect::EnableController(bool enabled) {
  MirelActor* actor = _actor.Get();
  MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr;
  if (transform && transform->MoveController()) transform->MoveController()->SetEnabled(enabled);
}

// The reset call names no actor, so it is made only for the controlled one; otherwise another
// actor's stun would clear reservations that are not its own.
void MirelAbnormalEffect::ResetSkillReservations() {
  MirelActor* actor = _actor.Get();
  if (actor && actor->IsControlActor()) CombatFace::Get().ResetSkillSlotReserveStatus();
}

std::optional<float> MirelAbnormalEffect::NavHeight(const engine::Vector3& p) const {
  MirelActor* actor = _actor.Get();
  MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr;
  if (!transform || transform->CurrentCapsule().empty()) return std::nullopt;
  return WorldFace::Get().GetPolyHeight(transform->CurrentCapsule(), p);
}

void MirelAbnormalEffect::OnStart(AbnormalEffectParam& param, const MirelBuffEffect* buffEffect) {
  MirelActor* actor = _actor.Get();
  if (!actor) return;
  MirelActorTransform* transform = actor->ActorTransform();
  if (param.isChangeMoveStatus && transform && transform->Status() != MirelActorTransform::STATUS_ABNORMAL) {
    transform->SetStatus(MirelActorTransform::STATUS_ABNORMAL);
  }
  switch (param.abnormalEffectType) {
    case MirelAbnormalEffectType::KnockbackPulling:
      StartKnockback(param, buffEffect);
      break;
    case MirelAbnormalEffectType::Airborne:
      StartAirborne(param, buffEffect);
      break;
    case MirelAbnormalEffectType::Stun:
    case MirelAbnormalEffectType::Rigid:
      Animate(param.abnormalEffectType == MirelAbnormalEffectType::Stun ? AnimationState::SLEEP : AnimationState::SHOCK);
      actor->ActorEventWork().RemoveMoveEvent();
      ResetSkillReservations();
      break;
    case MirelAbnormalEffectType::Damage:
      if (MirelActorModelState::AnimatedModel* model = actor->Model().Animated()) {
        model->SetAnimation(AnimationState::DAMAGE, 1.0f, 0.0f, false, false);
      }
      break;
    case MirelAbnormalEffectType::Ice:
    case MirelAbnormalEffectType::Pertrification:
      param.checkType = Dup::ChangeMaterial;
      shownMaterial_ = param.materialName;
      ActorPresentationFace::Get().SetAbnormalEffectMaterial(actor->InstanceID(), param.materialName);
      break;
    case MirelAbnormalEffectType::Spawn:
      // The start only tags the record; OnEnd enables the CLIENT flag if it is off by then.
      param.checkType = Dup::Invisible;
      break;
    case MirelAbnormalEffectType::ChangeDarkMode:
      SetAnimationSpeed(0.0f);
      param.targetTime = kDarkModeDelay;
      break;
    case MirelAbnormalEffectType::AnimationStop:
      SetAnimationSpeed(0.0f);
      break;
    default:
      break;
  }
}

// Relies on the null check in OnStart, which is why the actor is dereferenced directly. Prepares
// the arc to the buff position that UpdateKnockback then plays frame by frame.
void MirelAbnormalEffect::StartKnockback(AbnormalEffectParam& param, const MirelBuffEffect* buffEffect) {
  MirelActor& actor = *_actor.Get();
  param.checkType = Dup::KnockbackPulling;
  actor.ActorEventWork().RemoveReserveMove();
  actor.ActorEventWork().RemoveMoveEvent();
  if (buffEffect) param.moveTarget = buffEffect->buffPosition;
  const std::optional<float> height = NavHeight(param.moveTarget);
  if (!height) return;
  param.moveTarget.y = *height;
  Animate(AnimationState::KNOCKBACK);
  param.knockbackPull_end_length = actor.Model().Animated()
                                       ? actor.Model().Animated()->GetAnimationLength("knockback_end", 1.0f)
                                       : actor.Model().GetAnimationLength("knockback_end");
  const engine::Vector3 here = actor.Position();
  param.knockbackPull_StartHeight = here.y;
  // The peak is the start height plus the smaller cap, and a missing buff value counts as 0.
  // Values of 300 and 200 give 3.0 and 2.0, so a start at 1.0 peaks at 3.0.
  const float buffCap = buffEffect && buffEffect->buffTypeValue03 ? static_cast<float>(*buffEffect->buffTypeValue03) * 0.01f : 0.0f;
  const float systemCap = static_cast<float>(ContentRowsFace::Get().GetValueById(kKnockbackCapValue)) * 0.01f;
  param.knockbackPull_HighHeight = here.y + std::min(buffCap, systemCap);
  // The closing animation is taken out of the buff's total time. A value1 of 800 with an end
  // length of 0.3 leaves 0.5 for travel, and a distance of 4 then gives a speed of 8.
  const float travel = (buffEffect ? static_cast<float>(buffEffect->value1) * 0.001f : 0.0f) - param.knockbackPull_end_length;
  param.originTargetTime = param.targetTime = travel;
  // A travel time of zero or less ends the travel on its first frame.
  param.moveSpeed = travel > 0.0f ? engine::Vector3::Distance(here, param.moveTarget) / travel : 0.0f;
  ResetSkillReservations();
  EnableController(false);
}

void MirelAbnormalEffect::StartAirborne(AbnormalEffectParam& param, const MirelBuffEffect* buffEffect) {
  MirelActor& actor = *_actor.Get();
  param.checkType = Dup::Airborne;
  param.airbornEffect = std::make_shared<MirelAirbornEffect>();
  float cap = buffEffect && buffEffect->buffTypeValue03 ? static_cast<float>(*buffEffect->buffTypeValue03) * 0.01f : 0.0f;
  const int system = ContentRowsFace::Get().GetValueById(kAirborneCapValue);
  // A system value of zero sets no limit. Otherwise the smaller cap wins, and a result of zero or
  // less falls back to the system value: no buff value and a system value of 200 give min(0, 2.0)
  // = 0, then 2.0.
  if (system != 0) {
    cap = std::min(cap, static_cast<float>(system) * 0.01f);
    if (cap <= 0.0f) cap = static_cast<float>(system) * 0.01f;
  }
  if (buffEffect) {
    param.airbornEffect->PlayAirborne(actor, static_cast<float>(buffEffect->value1) / 1000.0f, cap, [] {});
    Animate(AnimationState::AIRBORNE);
  }
  if (actor.IsControlActor()) InputCameraFace::Get().HideMoveCursor();
  EnableController(false);
}

MirelAbnormalEffect::AbnormalEffectParam MirelAbnormalEffect::OnUpdate(AbnormalEffectParam param) {
  const float dt = engine::Time::deltaTime();
  // Set once the dissolve has begun or the knockback has landed. The record may stay listed after
  // that, and this return keeps the final step from running again.
  if (param.isArriveTargetTime) return param;
  if (param.abnormalEffectType == MirelAbnormalEffectType::ChangeDarkMode) {
    param.targetTime -= dt;
    if (param.targetTime <= 0.0f) {
      if (MirelActor* actor = _actor.Get()) ActorPresentationFace::Get().StartDissolveEffect(actor->InstanceID());
      param.isArriveTargetTime = true;
    }
  } else if (param.abnormalEffectType == MirelAbnormalEffectType::KnockbackPulling) {
    UpdateKnockback(param, dt);
  }
  return param;
}

// Moves the actor one frame along the arc, or lands it. Height follows the elapsed time while the
// horizontal step follows the speed, so landing places the actor on the target to absorb any
// difference.
void MirelAbnormalEffect::UpdateKnockback(AbnormalEffectParam& param, float dt) {
  MirelActor* actor = _actor.Get();
  MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr;
  if (!transform) return;
  const engine::Vector3 here = actor->Position();
  engine::Vector3 toTarget = param.moveTarget - here;
  const float remaining = toTarget.Magnitude();
  const engine::Vector3 dir = remaining <= 1e-5f ? engine::Vector3() : toTarget * (1.0f / remaining);
  param.targetTime -= dt;
  const float step = param.moveSpeed * dt;
  // Travel goes on only while the target is more than 0.1 away, the step would not overshoot it
  // and time is left; if one of these fails, the actor lands in this same frame.
  if (remaining > 0.1f && remaining >= step && param.targetTime > 0.0f && param.originTargetTime > 0.0f) {
    // With 0.5 in total and 0.375 left, t is 0.25 and the rise gets an easing input of 0.5; with
    // 0.125 left, t is 0.75 and the fall gets 0.5.
    const float t = (param.originTargetTime - param.targetTime) / param.originTargetTime;
    const float height = t <= 0.5f
                             ? MirelTweenUtil::EaseOutCirc(param.knockbackPull_StartHeight, param.knockbackPull_HighHeight, 2.0f * t)
                             : MirelTweenUtil::EaseInCirc(param.knockbackPull_HighHeight, param.moveTarget.y, 2.0f * (t - 0.5f));
    engine::Vector3 next(here.x + dir.x * step, height, here.z + dir.z * step);
    // Lifts the point where the arc would dip below the ground; without a known ground height the
    // arc height stands.
    if (const std::optional<float> ground = NavHeight(next)) next.y = std::max(next.y, *ground);
    transform->SetPosition(next, MirelActorTransform::STATUS_ABNORMAL, true);
    return;
  }
  MirelActorModelState::AnimatedModel* model = actor->Model().Animated();
  if (actor->ActorStateMachine().IsPossibleAbnormalState() && actor->Model().IsLoadedBaseModel() && model &&
      !model->IsPauseAnim() && param.knockbackPull_end_length > 0.0f) {
    model->SetAnimation(AnimationState::KNOCKBACK_END, 1.0f, 0.0f, false, false);
  }
  engine::Vector3 destination = param.moveTarget;
  if (const std::optional<float> ground = NavHeight(destination)) destination.y = *ground;
  transform->SetPosition(destination, MirelActorTransform::STATUS_ABNORMAL, true);
  transform->SetPosition(destination, MirelActorTransform::STATUS_DEFAULT, true);
  param.isArriveTargetTime = true;
}

void MirelAbnormalEffect::OnEnd(const AbnormalEffectParam& param) {
  // Another record of the same type is still active, so nothing is undone yet, the move status
  // included.
  if (IsSameCheckType(param)) return;
  MirelActor* actor = _actor.Get();
  if (!actor) return;
  switch (param.abnormalEffectType) {
    case MirelAbnormalEffectType::Ice:
    case MirelAbnormalEffectType::Pertrification:
      shownMaterial_.reset();
      ActorPresentationFace::Get().RevertOriginSharedMaterial(actor->InstanceID());
      break;
    case MirelAbnormalEffectType::Spawn:
      if (!actor->IsEnable(ModelEnableType::CLIENT)) actor->SetEnable(true, ModelEnableType::CLIENT);
      break;
    case MirelAbnormalEffectType::ChangeDarkMode:
    case MirelAbnormalEffectType::AnimationStop:
      SetAnimationSpeed(1.0f);
      if (MirelActorModelState::AnimatedModel* model = actor->Model().Animated()) model->PlayCurrentAnimation(0.0f, 0.0f);
      break;
    default:
      break;
  }
  MirelActorTransform* transform = actor->ActorTransform();
  // Only a status that is still abnormal is reset, so one set by other code in the meantime
  // survives.
  if (param.isChangeMoveStatus && transform && transform->Status() == MirelActorTransform::STATUS_ABNORMAL) {
    transform->SetStatus(MirelActorTransform::STATUS_DEFAULT);
  }
}
