/*
 * Moves one skill projectile through a list of target legs, one step per UpdateProjectile call.
 * Legs must be queued with AddTargetInfo before Launch, which picks the emitter or line path and
 * enters LaunchWait. The state then runs through TargetSetting and UpdateMove for a leg, repeats
 * for the next one, and ends in Hide and None. _curRemainTime is one countdown shared by these
 * states, so a state change that starts a new timed phase must reload it. Finish ends the flight
 * through Reset, which clears the legs and outdates pending line loads.
 */
#include "combat/skill/MirelProjectileItem.h"

#include <algorithm>
#include <cmath>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelEffectSocket.h"
#include "actor/MirelSkill.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlayScenePresentation.h"
#include "data/rows/GameSkillEmitterActData.h"
#include "data/rows/GameSkillLineActData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "services/ActorPresentationFace.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "util/CurveDir.h"
#include "util/MirelTweenUtil.h"
#include "util/MirelUtil.h"

namespace {

// Positions this close to the world origin are read as "no position given", and timing or leg
// skipping depends on that.
constexpr float kNearZero = 0.01f;
// Below this length a direction is replaced by the zero vector rather than divided by a tiny
// number.
constexpr float kDirectionCutOff = 1e-5f;
constexpr float kCurveHeightScale = 1.4f;
constexpr float kSoundMinDistance = 1.0f;
constexpr float kSoundMaxDistance = 50.0f;

// The literal text "null" counts as unset, and so does text shorter than minLength: with 2, a
// one-character name is ignored.
bool IsSet(std::string_view name, std::size_t minLength) { return name != "null" && name.size() >= minLength; }

float FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

engine::Transform* CentreOf(const MirelActor& actor) {
  return ActorPresentationFace::Get().GetSocketTransform(actor, BodySocketType::CENTER, false);
}

// Does nothing when there is no current play scene or it has no presentation.
void ShakeCamera(int key) {
  MirelPlayScene* play = MirelPlayScene::Current();
  if (play && play->Presentation()) play->Presentation()->CameraShaking(key);
}

}  // namespace

// Appends a leg; order of calls is flight order. Both times are in seconds, since frame time is
// subtracted from them. An arrive_time of zero or less makes an emitter derive the duration from
// its speed, while a line arrives on its first move step.
void MirelProjectileItem::AddTargetInfo(std::int64_t target_id, const engine::Vector3& target_pos, float arrive_time,
                                        float waitTime, engine::Transform* target_transform,
                                        engine::Transform* start_transform) {
  TargetInfo leg;
  leg.targetId = target_id;
  leg.targetPos = target_pos;
  leg.arriveTime = arrive_time;
  leg.waitTime = waitTime;
  leg.targetTransform = engine::Ref<engine::Transform>(target_transform);
  leg.startTransform = engine::Ref<engine::Transform>(start_transform);
  _lstTargetInfo.push_back(std::move(leg));
}

// ---- launches ----

void MirelProjectileItem::CommonLaunch(engine::Transform* startTransform, const MirelSkill& gameSkill,
                                       const MirelActor& actor) {
  // Both Launch overloads end here, after they have stored their row and type.
  _cur_tick = 0.0f;
  _pauseAccTime = 0.0f;
  _skillKey = gameSkill.Key;
  _actorId = actor.InstanceID();
  _projectileState = ProjectileMoveState::LaunchWait;
  // Loads the first leg's wait. Later waits matter to line flights alone; an emitter goes from one
  // leg straight to the next.
  _curRemainTime = _lstTargetInfo.empty() ? 0.0f : _lstTargetInfo.front().waitTime;
  // With a null transform _startPos keeps its present value and the flight begins there.
  if (startTransform) _startPos = startTransform->position();
  _startTransform = engine::Ref<engine::Transform>(startTransform);
  _targetArrayIndex = 0;
  _curStartPos = _startPos;
  _bArriveTarget = false;
  _headDetached = false;
  PlaceAt(_startPos);
}

// A null row returns before anything is changed, so the state stays as it was. The queued legs
// receive their random offsets here, which is why they must exist already.
void MirelProjectileItem::Launch(engine::Transform* startTransform, const MirelSkill& gameSkill,
                                 std::shared_ptr<const GameSkillEmitterActData> skillEmitterActData,
                                 const MirelActor& actor) {
  if (!skillEmitterActData) return;
  _skillEmitterActData = std::move(skillEmitterActData);
  // The row value is in hundredths: 50 gives offsets between -0.5 and 0.5 on x and y, with z left
  // at 0.
  const float scope = static_cast<float>(_skillEmitterActData->targetNodeScope) * 0.01f;
  for (TargetInfo& leg : _lstTargetInfo) {
    // Zero and negative scopes skip the distribution, whose lower bound must not exceed its upper
    // bound.
    if (_skillEmitterActData->targetNodeScope >= 1) {
      std::uniform_real_distribution<float> spread(-scope, scope);
      // Drawing x and y in separate statements fixes their order, so a given seed repeats the same
      // spread; as two arguments of one call the order would be unspecified.
      const float x = spread(_random);
      const float y = spread(_random);
      leg.targetAddPos = engine::Vector3(x, y, 0.0f);
    } else {
      leg.targetAddPos = engine::Vector3();
    }
  }
  if (startTransform) _startPos = startTransform->position();
  _projectileType = ProjectileType::Emitter;
  CommonLaunch(startTransform, gameSkill, actor);
}

// Starts the head and body loads, then launches without waiting for them; the move and draw code
// copes with parts that have not arrived. Legs must be queued first, because OnLinePart looks up
// the second one.
void MirelProjectileItem::Launch(engine::Transform* startTransform, const MirelSkill& gameSkill,
                                 std::shared_ptr<const GameSkillLineActData> lineEmitterActData,
                                 const MirelActor& actor) {
  if (!lineEmitterActData) return;
  if (startTransform) _startPos = startTransform->position();
  _skillLineActData = std::move(lineEmitterActData);
  if (!_skillLineActData->lineRecourceHead.str().empty()) LoadLinePart(_skillLineActData->lineRecourceHead.str(), true);
  if (!_skillLineActData->lineRecourceBody.str().empty()) LoadLinePart(_skillLineActData->lineRecourceBody.str(), false);
  _projectileType = ProjectileType::PullEmitter;
  CommonLaunch(startTransform, gameSkill, actor);
}

void MirelProjectileItem::LoadLinePart(const std::string& name, bool head) {
  // Captured by value, so the answer can be matched against the generation current when it
  // arrives.
  const unsigned generation = _loadGeneration;
  engine::Ref<MirelProjectileItem> self(this);
  // The load is filed under this scene object's id, the same id Reset passes to drop pending
  // loads.
  AssetsFace::Get().InstantiateAsync(sceneObject()->GetInstanceID(), name + ".template",
                                     [self, head, generation](engine::SceneObject* instance) {
                                       // A failed load leaves the part's reference empty, and
                                       // later steps then go on without it.
                                       if (!instance) return;
                                       MirelProjectileItem* item = self.Get();
                                       // The projectile can be gone before the answer comes. The
                                       // new instance would then have no owner, so it is destroyed
                                       // here.
                                       if (!item || item->IsDestroying()) {
                                         engine::Object::Destroy(instance);
                                         return;
                                       }
                                       item->OnLinePart(instance, head, generation);
                                     });
}

void MirelProjectileItem::OnLinePart(engine::SceneObject* instance, bool head, unsigned generation) {
  // A pooled projectile outlives its flights, so being alive is not enough. If the request
  // captured generation 4 and a Reset has made it 5, the instance belongs to an ended flight.
  if (generation != _loadGeneration) {
    engine::Object::Destroy(instance);
    return;
  }
  if (head) {
    // The head waits, hidden, at the second leg's target until PullUpdateMove detaches and shows
    // it. With fewer than two legs it gets no parent and keeps its own position.
    engine::Transform* parent = _lstTargetInfo.size() > 1 ? _lstTargetInfo[1].targetTransform.Get() : nullptr;
    instance->transform()->SetParent(parent, true);
    if (parent) instance->transform()->SetPosition(parent->position());
    instance->SetActive(false);
    const MirelEffectSocket* socket = instance->GetComponentInChildren<MirelEffectSocket>(true);
    engine::Transform* centre = socket ? socket->GetSocketTransform(BodySocketType::CENTER) : nullptr;
    // The far end of the line follows the head's centre socket, or the head's root when there is
    // no such socket.
    _lineActLineRendererTarget = engine::Ref<engine::Transform>(centre ? centre : instance->transform());
    _lineActHeadModel = engine::Ref<engine::SceneObject>(instance);
    return;
  }
  instance->SetActive(false);
  engine::LineRenderer* line = instance->GetComponentInChildren<engine::LineRenderer>(true);
  if (!line) {
    engine::Object::Destroy(instance);
    return;
  }
  _lineActLineRenderer = engine::Ref<engine::LineRenderer>(line);
  // As a child of the projectile the body is destroyed by the child loop in Finish; Reset merely
  // drops the reference.
  instance->transform()->SetParent(transform(), false);
}

// ---- one step ----

void MirelProjectileItem::UpdateProjectile() {
  if (_projectileType == ProjectileType::Emitter) {
    UpdateEmitter();
  } else {
    UpdatePull();
  }
}

void MirelProjectileItem::UpdateEmitter() {
  // Finish sets the flag and Reset drops the row, so further calls do nothing until the next
  // Launch.
  if (_bArriveTarget || !_skillEmitterActData) return;
  switch (_projectileState) {
    case ProjectileMoveState::LaunchWait:
      EmitterLaunchWait();
      break;
    case ProjectileMoveState::TargetSetting:
      EmitterTargetSetting();
      break;
    case ProjectileMoveState::UpdateMove:
      EmitterUpdateMove();
      break;
    case ProjectileMoveState::Hide:
      if (CountDownHide()) Finish();
      break;
    case ProjectileMoveState::None:
      break;
  }
}

void MirelProjectileItem::EmitterLaunchWait() {
  _curRemainTime -= FrameTime();
  if (_curRemainTime > 0.0f) return;
  _curRemainTime = 0.0f;
  _projectileState = ProjectileMoveState::TargetSetting;
  // The start socket may have moved during the wait, so its position is read again. If it is gone,
  // the position from launch stands.
  if (engine::Transform* start = _startTransform.Get()) {
    _curStartPos = start->position();
    PlaceAt(_curStartPos);
  }
  const GameSkillEmitterActData& row = *_skillEmitterActData;
  if (!row.emitter_Fx.str().empty() && row.emitter_Fx.str() != "null") Play3DSound(row.emitter_Fx.str());
  if (!IsSet(row.emitterEffect.str(), 2)) return;
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = ActorPresentationFace::Get().IsCheckIgnoreMaxCnt(Caster());
  request.effectPath = MirelUtil::GetBuffEffectFileNamePath(row.emitterEffect.str());
  // Parented to the projectile, the flight effect travels with it, and Finish destroys it if it is
  // still attached.
  request.parent = transform();
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.isParentScale = true;
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

// Fixes the end point, duration and start of the next leg, or begins the hide delay when none is
// left.
void MirelProjectileItem::EmitterTargetSetting() {
  // Restarting the clock here makes max_projectile_playtime a limit per leg, not for the whole
  // flight.
  _pauseAccTime = 0.0f;
  // Also catches an empty leg list. The end delay is in milliseconds: 500 keeps the projectile for
  // 0.5 seconds.
  if (_targetArrayIndex >= static_cast<int>(_lstTargetInfo.size())) {
    _projectileState = ProjectileMoveState::Hide;
    _curRemainTime = static_cast<float>(_skillEmitterActData->emitterEndDelay) * 0.001f;
    return;
  }
  // Speed is stored in hundredths of a unit per second: 1500 becomes 15, so a distance of 30 takes
  // 2 seconds.
  _moveSpeed = static_cast<float>(_skillEmitterActData->flyTypeValue01) * 0.01f;
  TargetInfo& leg = _lstTargetInfo[static_cast<std::size_t>(_targetArrayIndex)];
  MirelActor* target = MirelActorManager::GetActor(leg.targetId);
  if (target) {
    // The hit point is the target's hit socket nearest the projectile (its
    // centre when the model has none in reach).
    leg.targetTransform =
        engine::Ref<engine::Transform>(ActorPresentationFace::Get().GetMinDistHitSocketTransform(*target, Position()));
    // Refreshing the stored position gives this leg a fallback if the actor vanishes, and gives
    // the next leg its reference for distance and start.
    leg.targetPos = target->Position();
  }
  _curTargetPos = leg.targetPos;
  float legTime = leg.arriveTime;
  if (legTime <= 0.0f) {
    float distance = 0.0f;
    // Later legs are timed from the previous leg's stored target, not from where the projectile is
    // now.
    if (_targetArrayIndex > 0) {
      distance = engine::Vector3::Distance(_curTargetPos, _lstTargetInfo[_targetArrayIndex - 1].targetPos);
    } else {
      // A point at the origin counts as missing, so the live target's socket is used instead.
      // Subtracting the offset keeps the random spread out of the travel time.
      if (_curTargetPos.Magnitude() <= kNearZero && target) _curTargetPos = LegTargetPoint(leg, target) - leg.targetAddPos;
      distance = engine::Vector3::Distance(_curTargetPos, Position());
    }
    // A speed of zero or less gives a zero duration, which Tick treats as complete, so the leg
    // arrives on its next step.
    legTime = _moveSpeed > 0.0f ? distance / _moveSpeed : 0.0f;
  }
  if (_targetArrayIndex > 0) {
    const TargetInfo& previous = _lstTargetInfo[static_cast<std::size_t>(_targetArrayIndex - 1)];
    // The previous leg's start transform takes precedence while it exists; its stored target
    // position is the fallback.
    const engine::Transform* previousStart = previous.startTransform.Get();
    _curStartPos = previousStart ? previousStart->position() : previous.targetPos;
  }
  // _originRemainTime stays fixed as the divisor in Tick while _curRemainTime counts down.
  _originRemainTime = _curRemainTime = legTime;
  _projectileState = ProjectileMoveState::UpdateMove;
  sceneObject()->SetActive(true);
}

// Tries the chosen hit socket, then the actor's centre, then the actor's own position, then the
// stored point, and adds the leg's spread to the result.
engine::Vector3 MirelProjectileItem::LegTargetPoint(const TargetInfo& leg, MirelActor* target) const {
  const engine::Transform* socket = leg.targetTransform.Get();
  if (!socket && target) socket = CentreOf(*target);
  const engine::Vector3 base = socket ? socket->position() : (target ? target->Position() : leg.targetPos);
  return base + leg.targetAddPos;
}

// Needs _targetArrayIndex within the list; both paths check that before they enter UpdateMove.
// Returns null when the target is gone.
MirelActor* MirelProjectileItem::StepLeg() {
  const float frame = FrameTime();
  _curRemainTime -= frame;
  _pauseAccTime += frame;
  MirelActor* target = MirelActorManager::GetActor(_lstTargetInfo[static_cast<std::size_t>(_targetArrayIndex)].targetId);
  _targetActorId = target ? target->InstanceID() : 0;
  return target;
}

void MirelProjectileItem::EmitterUpdateMove() {
  MirelActor* target = StepLeg();
  TargetInfo& leg = _lstTargetInfo[static_cast<std::size_t>(_targetArrayIndex)];
  if (target) {
    // The end is read afresh each step while start and duration stay put, so the path bends toward
    // a moving target. If the target vanishes, the last end point remains in use.
    _curTargetPos = LegTargetPoint(leg, target);
  } else if (leg.targetPos.Magnitude() <= kNearZero) {
    // With neither an actor nor a stored point there is nowhere to fly, so the leg is skipped
    // without end effect or shake.
    _projectileState = ProjectileMoveState::TargetSetting;
    ++_targetArrayIndex;
    return;
  }
  const GameSkillEmitterActData& row = *_skillEmitterActData;
  const std::string_view ease = row.easeType.str();
  // Fly type 1 is straight; other values go to CurveMove, which reads the same number as the curve
  // direction.
  bool arrived = row.emitterFlyType == 1
                     ? StraightMove(_curStartPos, _curTargetPos, _originRemainTime, _curRemainTime, ease)
                     : CurveMove(_curStartPos, _curTargetPos, _originRemainTime, _curRemainTime, ease);
  arrived = arrived || _curRemainTime <= 0.0f;
  // Tested before arrival, so a leg that runs out of time drops the remaining legs and plays no
  // end effect, even if it arrives in the same step.
  if (_pauseAccTime > max_projectile_playtime) {
    _projectileState = ProjectileMoveState::Hide;
    _curRemainTime = 0.0f;
    return;
  }
  if (!arrived) return;
  ++_targetArrayIndex;
  _projectileState = ProjectileMoveState::TargetSetting;
  PlayEndEffect(target);
  if (CasterIsLocalPlayer()) ShakeCamera(row.emitter_cameraShake);
}

// Either leaves a timed effect at the projectile's position or, when the row says "target", hands
// the effect to the target actor.
void MirelProjectileItem::PlayEndEffect(MirelActor* target) {
  const GameSkillEmitterActData& row = *_skillEmitterActData;
  if (!IsSet(row.emitterEndEffect.str(), 2)) return;
  _fullPath = MirelUtil::GetBuffEffectFileNamePath(row.emitterEndEffect.str());
  if (row.emitterEndEffRotate.str() != "target") {
    ActorPresentationFace::EffectRequest request;
    request.effectPath = _fullPath;
    request.destroyTime = kEndEffectSeconds;
    request.isParentScale = true;
    request.isCheckIgnoreMaxCnt = CasterIsLocalPlayer();
    request.pos = Position();
    ActorPresentationFace::Get().PlayAsync(std::move(request));
    return;
  }
  // An effect meant for the target is not shown when that actor is gone.
  if (!target) return;
  // The hit sticks in the target, turned from the caster toward the hit.
  const MirelActor* caster = Caster();
  // The launch position stands in for a caster that no longer exists.
  const engine::Vector3 from = caster ? caster->Position() : _startPos;
  engine::Vector3 direction = _curTargetPos - from;
  const float length = direction.Magnitude();
  direction = length < kDirectionCutOff ? engine::Vector3() : direction * (1.0f / length);
  target->AddArrowEffect(target, direction, _fullPath);
}

void MirelProjectileItem::UpdatePull() {
  if (_bArriveTarget || !_skillLineActData) return;
  // TargetSetting indexes the list without a check, so an empty list, or a skipped last leg, must
  // be caught here. The zero countdown lets Hide finish within this same call.
  if (_targetArrayIndex >= static_cast<int>(_lstTargetInfo.size()) && _projectileState != ProjectileMoveState::Hide &&
      _projectileState != ProjectileMoveState::None) {
    _projectileState = ProjectileMoveState::Hide;
    _curRemainTime = 0.0f;
  }
  switch (_projectileState) {
    case ProjectileMoveState::LaunchWait:
      _curRemainTime -= FrameTime();
      if (_curRemainTime <= 0.0f) _projectileState = ProjectileMoveState::TargetSetting;
      break;
    case ProjectileMoveState::TargetSetting: {
      _pauseAccTime = 0.0f;
      _originRemainTime = _curRemainTime = _lstTargetInfo[static_cast<std::size_t>(_targetArrayIndex)].arriveTime;
      _projectileState = ProjectileMoveState::UpdateMove;
      sceneObject()->SetActive(true);
      // The body is loaded hidden and shown here; the reference is empty while its load is
      // pending.
      if (engine::LineRenderer* line = _lineActLineRenderer.Get()) line->sceneObject()->SetActive(true);
      break;
    }
    case ProjectileMoveState::UpdateMove:
      PullUpdateMove();
      break;
    case ProjectileMoveState::Hide:
      if (CountDownHide()) {
        Finish();
        return;
      }
      break;
    case ProjectileMoveState::None:
      break;
  }
  // Drawn after the move, so the line ends match the head's position in this step.
  DrawPullLine();
}

void MirelProjectileItem::PullUpdateMove() {
  MirelActor* target = StepLeg();
  TargetInfo& leg = _lstTargetInfo[static_cast<std::size_t>(_targetArrayIndex)];
  if (target && leg.targetTransform.Get()) {
    // Line flights aim at the leg's own transform, without the spread that emitter flights add.
    _curTargetPos = leg.targetTransform.Get()->position();
  } else if (!target && leg.targetPos.Magnitude() <= kNearZero) {
    ++_targetArrayIndex;
    _projectileState = ProjectileMoveState::TargetSetting;
    return;
  }
  // Reading the start each step keeps the path attached to a start that moves.
  if (const engine::Transform* start = leg.startTransform.Get()) _curStartPos = start->position();
  const bool arrived = StraightMove(_curStartPos, _curTargetPos, _originRemainTime, _curRemainTime, {}) ||
                       _curRemainTime <= 0.0f;
  if (engine::SceneObject* head = _lineActHeadModel.Get()) {
    // Runs once per launch, in the first move step that finds the head loaded. Unparenting stops
    // the second target from carrying the head along while it flies.
    if (!_headDetached) {
      head->SetActive(true);
      head->transform()->SetParent(nullptr, true);
      _headDetached = true;
    }
    // The facing always comes from legs 0 and 1, whichever leg is being flown, so the head keeps
    // pointing toward the first target on the way back.
    const engine::Transform* first = _lstTargetInfo[0].targetTransform.Get();
    const engine::Transform* second = _lstTargetInfo.size() > 1 ? _lstTargetInfo[1].targetTransform.Get() : nullptr;
    if (first && second) {
      head->transform()->SetPosition(Position());
      const engine::Vector3 along = first->position() - second->position();
      // Coinciding points give no direction, so the previous rotation is kept.
      if (along.SqrMagnitude() > 0.0f) head->transform()->SetRotation(engine::Quaternion::LookRotation(along));
    }
  }
  if (_pauseAccTime > max_projectile_playtime) {
    _projectileState = ProjectileMoveState::Hide;
    _curRemainTime = 0.0f;
    return;
  }
  if (!arrived) return;
  ++_targetArrayIndex;
  if (_targetArrayIndex < static_cast<int>(_lstTargetInfo.size())) {
    // Unlike an emitter, a line waits again before its next leg, which holds the head in place for
    // that leg's waitTime.
    _projectileState = ProjectileMoveState::LaunchWait;
    _curRemainTime = _lstTargetInfo[static_cast<std::size_t>(_targetArrayIndex)].waitTime;
  } else {
    _projectileState = ProjectileMoveState::Hide;
    // There is no end delay for lines; the next step finishes the flight.
    _curRemainTime = 0.0f;
  }
  if (CasterIsLocalPlayer()) ShakeCamera(_skillLineActData->lineCameraShakeKey);
}

void MirelProjectileItem::DrawPullLine() {
  engine::LineRenderer* line = _lineActLineRenderer.Get();
  const engine::Transform* far = _lineActLineRendererTarget.Get();
  // The near end is the second leg's target, so a flight with one leg draws no line.
  const engine::Transform* near = _lstTargetInfo.size() > 1 ? _lstTargetInfo[1].targetTransform.Get() : nullptr;
  if (!line || !line->sceneObject()->activeSelf() || !far || !near) return;
  line->SetPositionCount(2);
  line->SetPosition(0, near->position());
  line->SetPosition(1, far->position());
}

bool MirelProjectileItem::CountDownHide() {
  _curRemainTime -= FrameTime();
  return _curRemainTime <= 0.0f;
}

void MirelProjectileItem::Finish() {
  // Reset leaves this flag alone, so IsArrive keeps reporting true until the next launch clears
  // it.
  _bArriveTarget = true;
  _curRemainTime = 0.0f;
  _projectileState = ProjectileMoveState::None;
  Stop3DSound();
  engine::Transform* self = transform();
  // Counting down keeps the remaining indices valid as children are detached. The pooled object
  // must not carry effects or a line body into its next flight.
  for (int i = self->childCount(); i-- > 0;) {
    engine::Transform* child = self->GetChild(i);
    child->SetParent(nullptr, true);
    engine::Object::Destroy(child->sceneObject());
  }
  Reset();
  sceneObject()->SetActive(false);
}

// ---- moves ----

float MirelProjectileItem::Tick(float org_arrive_time, float remainTime) {
  // Progress from 0 to 1: with 2 seconds in total and 0.5 left it is 0.75. An overshoot of -0.1
  // gives 1.05, capped to 1, and a duration of zero or less counts as complete without dividing.
  const float tick = org_arrive_time > 0.0f ? (org_arrive_time - remainTime) / org_arrive_time : 1.0f;
  _cur_tick = std::min(tick, 1.0f);
  return _cur_tick;
}

bool MirelProjectileItem::StraightMove(const engine::Vector3& start, const engine::Vector3& end,
                                       float org_arrive_time, float remainTime, std::string_view easeType) {
  const engine::Vector3 along = end - start;
  // Coinciding ends give no direction to look along, so the rotation is left as it is.
  if (along.SqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(along));
  const float tick = Tick(org_arrive_time, remainTime);
  float t = easeType.empty() ? tick : MirelTweenUtil::GetEaseTypeValue(easeType, 0.0f, 1.0f, tick);
  // Easing may overshoot, and the clamp keeps the projectile between the two ends. Arrival is
  // judged by the uneased tick, so an ease that reaches 1 early does not end the leg.
  t = std::clamp(t, 0.0f, 1.0f);
  PlaceAt(start + along * t);
  return _cur_tick >= 1.0f;
}

bool MirelProjectileItem::CurveMove(const engine::Vector3& start, const engine::Vector3& end, float org_arrive_time,
                                    float remainTime, std::string_view easeType) {
  // For example, a row value of 200 gives 200 * 0.01 * 1.4 = 2.8.
  const float height = static_cast<float>(_skillEmitterActData->flyTypeValue03) * 0.01f * kCurveHeightScale;
  const auto direction = static_cast<CurveDir>(_skillEmitterActData->emitterFlyType);
  _gameCubic.st = start;
  _gameCubic.en = end;
  // The control points sit about one and two thirds along and are rebuilt each step, because the
  // end can move with the target.
  _gameCubic.ctrl1 = MirelUtil::GetCurvePos(start, end, direction, 0.333f, height);
  _gameCubic.ctrl2 = MirelUtil::GetCurvePos(start, end, direction, 0.666f, height);
  const float tick = Tick(org_arrive_time, remainTime);
  // The eased value is not clamped here, unlike in StraightMove, so it can reach Interpolate
  // outside 0 to 1.
  const float t = easeType.empty() ? tick : MirelTweenUtil::GetEaseTypeValue(easeType, 0.0f, 1.0f, tick);
  // Must be read before PlaceAt: the rotation follows the step just taken, not the line from start
  // to end.
  const engine::Vector3 before = Position();
  const engine::Vector3 after = _gameCubic.Interpolate(t);
  PlaceAt(after);
  const engine::Vector3 step = after - before;
  if (step.SqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(step));
  return _cur_tick >= 1.0f;
}

// ---- the rest ----

// The sound plays from an emitter on the projectile, so it travels with the
// flight and ends with it.
void MirelProjectileItem::Play3DSound(std::string_view eventName) {
  // An empty or unknown event returns before the current sound is touched.
  if (eventName.empty() || !MirelUtil::CheckAudioEvent(eventName)) return;
  // One sound plays at a time. If creation fails below, the old one is already stopped and
  // _playingSound stays empty.
  Stop3DSound();
  engine::SceneObject* emitter =
      PlatformFace::Get().CreateAmbienceSound("sound", eventName, transform(), kSoundMinDistance, kSoundMaxDistance);
  if (!emitter) return;
  _soundEmitter = emitter;
  _playingSound = std::string(eventName);
}

void MirelProjectileItem::Stop3DSound() {
  // The emitter may already be gone, in which case just the bookkeeping is cleared.
  if (engine::SceneObject* emitter = _soundEmitter.Get()) {
    emitter->transform()->SetParent(nullptr, true);
    engine::Object::Destroy(emitter);
  }
  _soundEmitter = {};
  _playingSound.clear();
}

// Runs from Finish and from OnDestroy, where the asset service may already be withdrawn; hence the
// check before asking it to drop loads. State, leg index and arrival flag are left for
// CommonLaunch to set.
void MirelProjectileItem::Reset() {
  // The head and body loads still on their way are dropped; an answer that
  // comes anyway finds a newer generation and is destroyed.
  if (FaceSlot<AssetsFace>::IsProvided()) AssetsFace::Get().DropPendingLoads(sceneObject()->GetInstanceID());
  ++_loadGeneration;
  _skillKey = 0;
  _actorId = 0;
  _skillEmitterActData.reset();
  _skillLineActData.reset();
  _targetActorId = 0;
  // Once detached, the head is no child of the projectile, so the loop in Finish cannot reach it
  // and it is destroyed here.
  if (engine::SceneObject* head = _lineActHeadModel.Get()) engine::Object::Destroy(head);
  _lineActHeadModel = nullptr;
  _lineActLineRenderer = nullptr;
  _lineActLineRendererTarget = nullptr;
  // The next flight must queue its targets again before it launches.
  _lstTargetInfo.clear();
  _curRemainTime = 0.0f;
}

// Looks the actor up by id at each call, so the result can be null once the caster has left.
MirelActor* MirelProjectileItem::Caster() const { return MirelActorManager::GetActor(_actorId); }

// False when the caster is gone, so a late arrival then shakes no camera.
bool MirelProjectileItem::CasterIsLocalPlayer() const {
  const MirelActor* caster = Caster();
  return caster && caster->IsControlActor();
}

void MirelProjectileItem::PlaceAt(const engine::Vector3& position) { transform()->SetPosition(position); }

engine::Vector3 MirelProjectileItem::Position() const { return transform()->position(); }
