/*
 * Shared machinery for the states of one actor: skill animation plans, walking and flights between
 * capsules. A skill runs through DoSkill, which fills the plan, then UpdatePlaySkillAnim, which
 * starts one clip at a time, LaunchAtLastClip for the projectiles, and FinishSkill, which picks
 * the next motion. These steps share the plan, the event and the skill record that a derived state
 * sets beforehand. Walking depends on SetMoveAnimValue having stored the speed and blend. A flight
 * is set up by SetCapsuleFlyMove and advanced by UpdateFlyMove.
 */
#include "actor/state/MirelActorState.h"

#include <algorithm>
#include <cmath>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorHopping.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelSkill.h"
#include "actor/state/MirelActorSkillState.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelModel.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/session/MirelPacketRelayStart.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "engine/core/Time.h"
#include "services/CombatFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/WorldFace.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

constexpr const char* kPortalMovingSound = "event:/se3d/effect/portal_moving";

// The capsule that holds a portal: the identifier among its parents.
const MirelCapsuleIdentifier* CapsuleOfPortal(const MirelPortalIdentifier* portal) {
  if (!portal) return nullptr;
  // The search starts at the portal's own transform and takes the nearest identifier going up. It
  // gives null when the chain has none.
  for (engine::Transform* t = portal->transform(); t; t = t->parent()) {
    if (const auto* ident = t->sceneObject()->GetComponent<MirelCapsuleIdentifier>()) return ident;
  }
  return nullptr;
}

// A vector of length 0.00001 or less gives the default vector instead of a division by almost
// zero. UpdateActorMoveState tests for that result with a squared length of 0.
engine::Vector3 Normalised(const engine::Vector3& v) {
  const float length = v.Magnitude();
  return length > 0.00001f ? v / length : engine::Vector3();
}

// The angle in degrees, between 0 and 180. If either vector has practically no length the result
// is 0, which callers cannot tell from two parallel vectors.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
  const float lengths = a.Magnitude() * b.Magnitude();
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1, for example to 1.0000001, where acos would
  // return NaN.
  const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * 57.29578f;
}

}  // namespace

// Looked up on each call and not cached, so a model added or replaced later is picked up. Callers
// must handle null.
MirelModel* MirelActorState::Model() const { return _actor->sceneObject()->GetComponent<MirelModel>(); }

void MirelActorState::EnterState() {
  MirelState::EnterState();
  // Listeners run before the plan is reset and the transform is fetched, so they still see those
  // as the previous use of the state left them.
  OnEnterState.Invoke();
  _realtimeSinceStartup = MirelClock::RealtimeSinceStartup();
  _doSkillPlayItem.Reset();
  _actorTransform = _actor->ActorTransform();
  if (_actorTransform) _actorTransform->DisableFixMove();
  // Chosen once per entry: a change of the town setting during the state shows only after the next
  // enter.
  _runAnimState = _actor->Context().IsTownRunAnim && _actor->IsTown() ? AnimationState::RUN_TOWN : AnimationState::RUN;
  if (_actor->IsControlActor()) MirelActorHopping::CheckStop(*_actor, this);
}

// The frame delta is ignored here because the plan takes its time from engine::Time.
void MirelActorState::UpdateState(float) { UpdatePlaySkillAnim(); }

void MirelActorState::LeaveState() {
  paramObj0.reset();
  paramObj1.reset();
  if (_actorEvent && _actorEvent->onEndEvent) {
    // The callback runs once, whoever ends the state.
    std::function<void()> onEnd = std::move(_actorEvent->onEndEvent);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. This
    // happens before the call, so a callback that leads back into LeaveState does not run a second
    // time.
    _actorEvent->onEndEvent = nullptr;
    onEnd();
  }
  _doSkillPlayItem.Reset();
}

// The plan follows the actor's current skill, which the state set from its
// command just before.
void MirelActorState::DoSkill(MirelActor*) {
  // Clearing first means that an actor without a current skill ends up with no plan, not with the
  // rest of the last one.
  _doSkillPlayItem.Reset();
  const MirelSkill* skill = _actor ? _actor->CurSkillState().get() : nullptr;
  if (!skill) return;
  switch (skill->skillType) {
    case SkillType::Laser:
      FillLaserPlan(*skill);
      break;
    case SkillType::LinePull:
      FillSkillPlan(SkillType::LinePull);
      // LaunchAtLastClip hands these targets to the line launch. The default kinds need none in
      // the plan, since their launch reads them from the skill record.
      _doSkillPlayItem.SetEmitterData(skill->EmitterInfoDatas);
      break;
    default:
      FillSkillPlan(skill->skillType);
      break;
  }
}

void MirelActorState::DoSkillWithCustomSkillKey(int, MirelActor*, bool casting) {
  const MirelSkill* skill = _actor ? _actor->CurSkillState().get() : nullptr;
  if (!skill) return;
  if (skill->skillType == SkillType::Laser) {
    FillLaserPlan(*skill);
  } else if (skill->skillType == SkillType::Default) {
    FillSkillPlan(casting ? SkillType::Cast_Custum : SkillType::Default);
  }
}

// An emitter skill hands the cast's targets to its launch with the plan.
void MirelActorState::FillLaserPlan(const MirelSkill& skill) {
  if (!CanFillLaser(skill)) return;
  FillSkillPlan(SkillType::Laser);
  _doSkillPlayItem.SetEmitterData(skill.EmitterInfoDatas);
}

// The receiver is required up front because the launch takes its hit times from it.
// LaunchAtLastClip looks it up again, as the model may have changed while the earlier clips
// played.
bool MirelActorState::CanFillLaser(const MirelSkill& skill) const {
  const GameSkillData* row = skill.SkillData.get();
  if (!row || !(row->IsEmitterKeyArray() || row->IsEmitterKeyGArray())) return false;
  MirelModel* model = Model();
  return model && model->Context().ValidReceiver();
}

void MirelActorState::FillSkillPlan(SkillType type) { _doSkillPlayItem.SetData(type, *_actor); }

// Steps through the plan, at most one clip per update. With clips of 0.4 and 0.6 seconds, the
// first step starts clip one, the step after 0.4 starts clip two and launches, and the step after
// another 0.6 finds the list empty and finishes. Time beyond a clip's length is dropped, not taken
// off the next clip.
void MirelActorState::UpdatePlaySkillAnim() {
  DoSkillPlayItem& plan = _doSkillPlayItem;
  if (!plan.bPlay) return;
  if (plan.curRemainTick > 0.0f) plan.curRemainTick -= static_cast<float>(engine::Time::deltaTime());
  if (plan.curRemainTick > 0.0f) return;
  if (plan.lstAnimName.empty()) {
    // The plan is cleared before FinishSkill because that call can move the actor on to another
    // motion, which must not find this plan still playing.
    plan.Reset();
    FinishSkill();
    return;
  }
  // The two lists are read and erased in step, so the plan must hold one length for each name.
  plan.curRemainTick = plan.lstAnimLength.front();
  const std::string name = plan.lstAnimName.front();
  plan.lstAnimName.erase(plan.lstAnimName.begin());
  plan.lstAnimLength.erase(plan.lstAnimLength.begin());
  plan.prevSinceStartup = MirelClock::RealtimeSinceStartup();
  MirelModel* model = Model();
  const bool hasRow = _skill && _skill->SkillData;
  // An empty name is a plain wait: it uses up its length without touching the model's animation.
  if (!name.empty() && model && hasRow) {
    model->SetAnimation(name, AnimationState::SKILL, _skill->AnimationSpeed, 0.0f, false, false, false);
  }
  // The names were already popped, so an empty list here means that the clip just started is the
  // last. An unnamed last step still launches.
  if (plan.lstAnimName.empty() && _actorEvent && hasRow) LaunchAtLastClip(plan.skillType, name);
}

// The last clip of the plan launches the skill: a line skill pulls its
// lines along the clip; a laser skill, while its model is drawn, fires
// emitter i at the clip's hit i, once the clip has a hit for each emitter;
// any other skill fires its emitter rows as the clip starts.
void MirelActorState::LaunchAtLastClip(SkillType type, const std::string& clip) {
  if (type == SkillType::LinePull) {
    CombatFace::Get().LaunchLines(*_actor, *_actorEvent, clip, _doSkillPlayItem.lstEmitterInfoData);
    return;
  }
  const GameSkillData& row = *_skill->SkillData;
  // One launch per emitter key. If a row has both arrays, the first one decides the count.
  const std::size_t n = row.IsEmitterKeyArray()    ? row.skilEmitterKeyArray->size()
                        : row.IsEmitterKeyGArray() ? row.skilEmitterKeyGArray->size()
                                                   : 0;
  // Any other emitter skill launches each of its emitter rows as the last
  // clip starts (the launch manager's callers: one Launch per emitter row).
  if (type != SkillType::Laser) {
    // Its plan carries no targets: they are the record's, as the command
    // aimed it.
    if (n > 0) {
      // A hit time of 0 for each emitter makes them all start with the clip: three rows pass {0,
      // 0, 0}.
      CombatFace::Get().LaunchEmitters(*_actor, *_actorEvent, std::vector<float>(n, 0.0f), _skill->EmitterInfoDatas);
    }
    return;
  }
  if (!_actor->IsRender(ModelRenderType::MODEL_CULL)) return;
  MirelModel* model = Model();
  const MirelAnimationEventReceiver* receiver = model ? model->Context().ValidReceiver() : nullptr;
  if (n == 0 || !receiver) return;
  int error = 0;
  const std::vector<float> hitTimes = receiver->GetOnHitEventTimeArray(static_cast<int>(n), error);
  // The counts must agree, as hit i belongs to emitter i. With three emitters and two hit times
  // nothing is launched.
  if (hitTimes.size() == n) {
    CombatFace::Get().LaunchEmitters(*_actor, *_actorEvent, hitTimes, _doSkillPlayItem.lstEmitterInfoData);
  }
}

// Chooses the motion after the plan. A PC's skill of section 4 and, for any actor, a clip whose
// name contains "rushattack01_fire" go to the attack end motion; the rest go to idle, unless the
// actor is dead or in the groggy state. Without a receiver the clip name is empty, so only the
// section test can lead to the end motion.
void MirelActorState::FinishSkill() {
  MirelModel* model = Model();
  const MirelAnimationEventReceiver* receiver = model ? model->Context().ValidReceiver() : nullptr;
  const std::string playing = receiver ? receiver->animationName : std::string();
  const bool pc = _actor->IsActorType(ActorType::PC);
  // A plan only plays for a record, and a record always has its row.
  const bool normalAttack = _skill && _skill->SkillData && _skill->SkillData->skillSectionKey == 4;
  if (pc && normalAttack) {
    _actor->DoAttackEndMotion(playing);
  } else if (playing.find("rushattack01_fire") != std::string::npos) {
    _actor->DoAttackEndMotion(playing);
  } else if (!_actor->IsDeadOrGrrogy()) {
    _actor->DoIdle(IdleStatePlayType::None, false);
  }
}

void MirelActorState::SetRotation(MirelActor* target) {
  if (!_actorTransform || !_skill || !_skill->SkillData) return;
  // A position shorter than 0.00001 counts as unset. The target's position is written into the
  // shared skill record, so later readers of TargetPosition see it too.
  if (_skill->TargetPosition.SqrMagnitude() < 1e-10f && target) _skill->TargetPosition = target->Position();
  const GameSkillActData* act = _skill->ActiveSkillActData.get();
  float speed = act ? act->rotateSpeed : 0.0f;
  if (speed <= 0.0f) speed = 1.0f;
  const std::string_view rule = _skill->SkillData->characterRotate.str();
  const engine::Vector3 at = _actor->Position();
  const engine::Vector3 aim = _skill->TargetPosition;
  engine::Vector3 direction;
  if (rule == "frontDirection") {
    // Uses the stored origin rotation, not the way the actor faces at the moment.
    direction = engine::Quaternion::Euler(_actorTransform->OriginEulerRotation()) * engine::Vector3::Forward();
  } else if (rule == "targetDirection") {
    if (target) {
      // A live target wins over the stored position, so the actor turns to where the target is
      // now. With neither of them the facing stays as it is.
      direction = target->Position() - at;
    } else if (aim.Magnitude() >= 0.001f) {
      direction = aim - at;
    } else {
      return;
    }
  } else if (rule == "positionDirection") {
    // Besides an unset aim, a point within 0.005 of the actor is refused, since so short a vector
    // gives no dependable heading.
    if (aim.Magnitude() < 0.001f || engine::Vector3::Distance(aim, at) < 0.005f) return;
    direction = aim - at;
  } else {
    // Any other rule text in the row means that the skill does not turn the actor.
    return;
  }
  const int addRotate = act ? act->addRotate : 0;
  if (addRotate != 0) {
    const engine::Vector3 look = engine::Quaternion::LookRotation(direction).EulerAngles();
    // Pitch and roll come from the direction itself and addRotate goes in as the y angle, so a
    // level direction is turned about the vertical axis only.
    direction = engine::Quaternion::Euler(engine::Vector3(look.x, static_cast<float>(addRotate), look.z)) * direction;
  }
  _actorTransform->SetRotationDirSlerp(Normalised(direction), speed);
}

void MirelActorState::StopState() { _actor->ActorStateMachine().StopCurState(); }

void MirelActorState::ResetAheadAttackValue() {
  // The static_cast has no run-time check. It relies on IsControlActor being true only for
  // MirelControlActor objects.
  if (_actor->IsControlActor()) static_cast<MirelControlActor*>(_actor)->SetAheadAttack(false);
}

// The actor walks only in a capsule that carries a navigation mesh.
bool MirelActorState::IsCheckCapsule() const {
  // An actor that is in no capsule gets false without a query to the world.
  const MirelActorContext::Capsule* in = _actor->Context().InCapsule();
  return in && WorldFace::Get().HasNavMesh(in->cuid);
}

void MirelActorState::SetMoveAnimValue(float input_moveSpd) {
  // Must be stored before GetMoveBlendRatio is called, which reads _moveSpd and not the argument.
  _moveSpd = input_moveSpd;
  _addMoveSpeedRatio = _actor->PlayerData().GetMoveAnimSpeed(input_moveSpd, _actor->IsTown());
  _target_moveblend_ratio = GetMoveBlendRatio();
}

// Places the speed between walk (0) and run (1): with walk 2 and run 6, a speed of 4 gives 0.5.
// Walking speed or less gives 0. There is no upper limit, so 8 gives 1.5. In town the fast run
// speed is the upper mark.
float MirelActorState::GetMoveBlendRatio() const {
  const MirelPlayerData& data = _actor->PlayerData();
  const float walk = data.OriginWalkSpd();
  const float run = _actor->IsTown() ? data.OriginFastRunSpd() : data.OriginRunSpd();
  // Equal walk and run speeds would divide by zero below.
  if (_moveSpd <= walk || run == walk) return 0.0f;
  return (_moveSpd - walk) / (run - walk);
}

void MirelActorState::PlayAnimation(int animState, float speed, float startRatio, bool pauseEvent) const {
  if (MirelModel* model = Model()) model->SetAnimation(animState, speed, startRatio, false, pauseEvent);
}

float MirelActorState::AnimationLength(const std::string& clipName) const {
  MirelModel* model = Model();
  return model ? model->GetAnimationLength(clipName, 0.0f) : 0.0f;
}

void MirelActorState::UpdateActorMoveState() {
  // When the transform's UpdateMove returns true, the animation, blend and facing are left
  // untouched for this frame.
  if (!_actorTransform || _actorTransform->UpdateMove(_actor, false)) return;
  MirelModel* model = Model();
  if (model) model->SetMoveBlend(_target_moveblend_ratio);
  const engine::Vector3 curMoveDir = _actorTransform->MoveDirection();
  const float scale = _actor->PlayerData().Scale();
  // Larger bodies step more slowly: scale 2 with a speed ratio of 1.2 plays at 0.6. A scale of 0
  // is treated as 1.
  const float speed = (scale != 0.0f ? 1.0f / scale : 1.0f) * _addMoveSpeedRatio;
  if (!_actor->IsRunBack()) {
    PlayAnimation(_runAnimState, speed);
    _actorTransform->SetRotationDirSlerp(curMoveDir, 1.0f);
    return;
  }
  const MirelActor* target = _actor->GetTarget();
  // Without a target this is the default vector, for which AngleBetween gives 0, the same as
  // moving straight at a target.
  const engine::Vector3 toTarget = target ? Normalised(target->Position() - _actor->Position()) : engine::Vector3();
  const engine::Vector3 flat = Normalised(engine::Vector3(curMoveDir.x, 0.0f, curMoveDir.z));
  // Movement with no horizontal part has no heading to compare with the target, so no animation is
  // requested.
  if (flat.SqrMagnitude() == 0.0f) {
    _actorTransform->SetRotationDirSlerp(flat, 1.0f);
    return;
  }
  // Moving away from the target by at least the limit plays the backward run while still facing
  // the target. Below it the actor turns into its movement and runs normally. The limit must be in
  // degrees, as AngleBetween is.
  if (AngleBetween(toTarget, flat) >= MirelActor::LIMIT_VIEW_MOVE_ANGLE) {
    PlayAnimation(AnimationState::RUNBACK, speed);
    _actorTransform->SetRotationDirSlerp(toTarget, 1.0f);
  } else {
    PlayAnimation(_runAnimState, speed);
    _actorTransform->SetRotationDirSlerp(flat, 1.0f);
  }
}

void MirelActorState::SetCapsuleFlyMove(MoveCtrlType moveCtrlType, const engine::Vector3& targetPosition,
                                        std::function<void(bool, const std::string&)> onFlyFinish, float moveSpd,
                                        float arriveTime, MirelPortalIdentifier* destPortalIdent) {
  // Takes the state's own control first, then the one in the actor's context, and only then makes
  // a new one. The new one is stored in the context so that the actor's other states find the same
  // flight.
  if (!_flyMove) _flyMove = _actor->Context().SharedGameCapsuleMoveCtrl();
  if (!_flyMove) {
    _flyMove = std::make_shared<MirelCapsuleFlyMoveControl>();
    _actor->Context().SetGameCapsuleMoveCtrl(_flyMove);
  }
  // The transform is otherwise fetched in EnterState, so this covers a call made before the first
  // enter.
  if (!_actorTransform) _actorTransform = _actor->ActorTransform();
  if (!_actorTransform) return;
  engine::Transform* body = _actorTransform->CachedTransform();
  engine::Vector3 start = _actor->Position();
  if (destPortalIdent && MirelCapsuleManager::IsCheckInstance()) {
    const MirelCapsule* capsule = MirelCapsuleManager::Instance()->FindLoadedCapsule(destPortalIdent->destCapsuleUid);
    const MirelPortalIdentifier* back =
        capsule ? capsule->GetPortalIdent(static_cast<PortalIndex>(destPortalIdent->destPortalIndex)) : nullptr;
    // If the matching portal at the other end is less than 7 units from the actor, the flight
    // starts exactly at that portal: at a distance of 3 the start moves there, at 9 it stays at
    // the actor. This applies to each kind of flight.
    if (back && engine::Vector3::Distance(back->Position(), start) < 7.0f) start = back->Position();
  }
  switch (moveCtrlType) {
    case MoveCtrlType::CUT_NAVI:
      _flyMove->SetFlyInfo(body, start, targetPosition, destPortalIdent, MoveCtrlType::NORMAL, moveSpd,
                           std::move(onFlyFinish));
      FaceFlyMove();
      return;
    case MoveCtrlType::BOSSFLY:
      // Both jump animation times must have been set by the state before this call. A boss flight
      // is timed by arriveTime and does not use moveSpd.
      _flyMove->SetBossFlyInfo(body, start, targetPosition, 7.0f, _jumpStartAnimTime, _jumpLandingAnimTime, arriveTime,
                               std::move(onFlyFinish));
      FaceFlyMove();
      return;
    default:
      break;
  }
  // The portal jump: the state's own parameters name where it goes.
  const auto* portalRef = Param<engine::Ref<engine::Component>>(paramObj1);
  // Null if the parameter is absent or holds some other component. The flight is then set up
  // without a portal.
  auto* portal = portalRef ? dynamic_cast<MirelPortalIdentifier*>(portalRef->Get()) : nullptr;
  const engine::Vector3* dest = Param<engine::Vector3>(paramObj2);
  const auto* onResult = Param<std::function<void(bool, const std::string&)>>(paramObj3);
  // The destination falls back to targetPosition when its parameter is missing. Speed and callback
  // come from kJumpSpeed and paramObj3 here, not from the arguments.
  _flyMove->SetFlyInfo(body, start, dest ? *dest : targetPosition, portal, MoveCtrlType::NORMAL, kJumpSpeed,
                       onResult ? *onResult : nullptr);
  FaceFlyMove();
  const bool isLocal = _actor->IsControlActor();
  PlatformFace& platform = PlatformFace::Get();
  if (platform.HasAudioManager()) {
    platform.Play3dShot(kPortalMovingSound, _actor->Position(), isLocal ? 20.0f : 1.0f, isLocal ? 40.0f : 20.0f);
  }
  // Other actors only show the jump. The camera's next capsule and the relay request belong to the
  // player's own actor.
  if (!isLocal) return;
  if (const MirelCapsuleIdentifier* capsule = CapsuleOfPortal(portal)) {
    InputCameraFace::Get().SetNextCapsuleInstance(capsule->sceneObject()->GetInstanceID());
  }
  // Sent even if no capsule was found for the portal.
  MirelPacketRelayStart::getDefault()->SendRelayStartReq(-1);
}

// Must follow the setup of the flight, since it reads the direction from there. It needs both
// _flyMove and _actorTransform, which SetCapsuleFlyMove has ensured by then.
void MirelActorState::FaceFlyMove() {
  // The actor transform keeps the rotation it writes to the body: a turn
  // still running there (the run's slerp) would take the body back from
  // the flight's facing, so the facing goes through it, at once.
  _actorTransform->SetRotationDir(_flyMove->RotationDir());
}

void MirelActorState::UpdateFlyMove(float fDelta) {
  if (!_flyMove || !_flyMove->IsMoving() || !_actorTransform) return;
  _flyMove->UpdateFlyMoveControl(fDelta);
  if (engine::Transform* body = _actorTransform->CachedTransform()) {
    // The flight moves the body directly, so its position is copied back to the actor transform
    // with the status unchanged. IsMoving is tested only before the step, so the position of the
    // step that ends the flight is copied as well.
    _actorTransform->SetPosition(body->position(), _actorTransform->Status(), false);
  }
}
