/*
 * Runs one jump as a chain of timed phases: start, loop, landing, an optional weapon change, then
 * idle. EnterState reads the parameters, sets up the flight and measures the clips; UpdateState
 * moves the actor and adds frame time to _curTick, which is compared with those lengths. _curTick
 * runs on from start through loop, so the landing time counts from entry, and restarts at the
 * landing and at the weapon change.
 */
#include "actor/state/MirelActorJumpState.h"

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"
#include "core/MirelClock.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/core/Time.h"
#include "services/InputCameraFace.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"
#include "world/portal/MirelPortalIdentifier.h"

namespace {

void ShakeCamera() {
  MirelPlayScene* play = MirelPlayScene::Current();
  if (play && play->Presentation()) play->Presentation()->CameraShaking(2);
}

}  // namespace

std::string MirelActorJumpState::GetJumpAnimName(JumpStateType type) const {
  const bool town = InTownFrom();
  switch (type) {
    case JumpStateType::JumpStart:
      return town ? "jumpshort_town_start" : "jumpshort_start";
    case JumpStateType::JumpLoop:
      // The condition groups as (stone monster or not in town), so a stone monster keeps the plain
      // loop in town although its start and landing there are the town clips.
      return _actor->IsActorType(ActorType::STONE_MONSTER) || !town ? "jumpshort_loop" : "jumpshort_town_loop";
    case JumpStateType::JumpLanding:
      return town ? "jumpshort_town_end" : "jumpshort_end";
    case JumpStateType::JumpChangeWeapon:
      // Only the controlled actor plays a change clip, and only between different capsule types;
      // otherwise the phase falls back to idle01 and its length.
      if (_actor->IsControlActor() && IsDifferentCapsuleType()) {
        return DestCapsuleType() == 2 ? "changetown" : "changefield";
      }
      return "idle01";
  }
  return std::string();
}

void MirelActorJumpState::PlayJumpAnimation(JumpStateType type, float start_ratio) {
  if (MirelModel* model = Model()) {
    model->SetAnimation(GetJumpAnimName(type), AnimationState::JUMP, 1.0f, start_ratio, false, false, false);
  }
}

void MirelActorJumpState::EnterState() {
  MirelActorBaseJumpState::EnterState();
  const int* type = Param<int>(paramObj0);
  _moveCtrlType = type ? *type : static_cast<int>(MoveCtrlType::NORMAL);
  _realtimeSinceStartupArrive = 0.0f;
  _realtimeSinceStartup = MirelClock::RealtimeSinceStartup();
  if (_actor->IsControlActor()) InputCameraFace::Get().SetMainVirtualCameraJumpMode();
  _curTick = 0.0f;
  if (_moveCtrlType == static_cast<int>(MoveCtrlType::BOSSFLY)) {
    _jumpStartAnimTime = AnimationLength("jumpshort_start");
    _jumpLandingAnimTime = AnimationLength("jumpshort_end");
    const engine::Vector3* dest = Param<engine::Vector3>(paramObj1);
    targetPos = dest ? *dest : _actor->Position();
    const float* flightTime = Param<float>(paramObj3);
    const auto* onResult = Param<std::function<void(bool, const std::string&)>>(paramObj2);
    // The flight is given the requested time less the landing clip: 1.5 s with a 0.3 s landing
    // passes 1.2 s.
    SetCapsuleFlyMove(MoveCtrlType::BOSSFLY, targetPos, onResult ? *onResult : nullptr, 0.0f,
                      (flightTime ? *flightTime : 0.0f) - _jumpLandingAnimTime, nullptr);
    _bRealArriveAction = false;
    _flyMove->SetEndWaitTime(_jumpLandingAnimTime);
    _LandingAnimStartRemainTime = _flyMove->TotalMoveTime();
  } else {
    const engine::Vector3* dest = Param<engine::Vector3>(paramObj2);
    targetPos = dest ? *dest : _actor->Position();
    SetCapsuleFlyMove(MoveCtrlType::NORMAL, targetPos, nullptr, 0.0f, 0.0f, nullptr);
    FindCapsules();
    _jumpStartAnimTime = AnimationLength(GetJumpAnimName(JumpStateType::JumpStart));
    _jumpLandingAnimTime = AnimationLength(GetJumpAnimName(JumpStateType::JumpLanding));
    _jumpChangeWeaponAnimTime = AnimationLength(GetJumpAnimName(JumpStateType::JumpChangeWeapon));
    const engine::Ref<MirelActor> actor(_actor);
    PlayJumpTrailEffect([actor] { return actor && actor->Context().IsJumpState; });
    _bRealArriveAction = true;
    const float fix = _jumpLandingAnimTime > 0.0f ? kJumpEndFixPlayTime : 0.0f;
    // The landing clip starts 0.1 s before arrival, so a 1.0 s flight starts it at 0.9 s. Without
    // a landing clip there is no lead.
    _LandingAnimStartRemainTime = _flyMove->TotalMoveTime() - fix;
    // The end wait grows by the clips that follow the flight: a wait of 0 with a 0.3 s landing and
    // a 0.5 s weapon change becomes 0.8 s.
    float wait = _flyMove->EndWaitTime() + _jumpLandingAnimTime;
    if (IsDifferentCapsuleType()) wait += _jumpChangeWeaponAnimTime;
    _flyMove->SetEndWaitTime(wait);
  }
  _jumpStateType = JumpStateType::JumpStart;
  _realArriveTime = _flyMove->TotalMoveTime();
  PlayJumpAnimation(JumpStateType::JumpStart, 0.0f);
}

void MirelActorJumpState::CheckLandingPlayAnimArrive() {
  if (_curTick < _LandingAnimStartRemainTime) return;
  if (_actor->IsControlActor()) InputCameraFace::Get().EndMainVirtualCameraJumpMode();
  _jumpStateType = JumpStateType::JumpLanding;
  PlayJumpAnimation(JumpStateType::JumpLanding, 0.0f);
  ShakeCamera();
  _curTick = 0.0f;
  OnArrive(_moveCtrlType != static_cast<int>(MoveCtrlType::BOSSFLY));
}

void MirelActorJumpState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  UpdateFlyMove(fDelta);
  _curTick += fDelta;
  switch (_jumpStateType) {
    case JumpStateType::JumpStart:
      if (_curTick >= _jumpStartAnimTime) {
        _jumpStateType = JumpStateType::JumpLoop;
        PlayJumpAnimation(JumpStateType::JumpLoop, 0.0f);
      }
      // Checked in the start phase too, because a flight can be shorter than the start clip: with
      // a 0.2 s clip and the landing due at 0.15 s, the loop is skipped.
      CheckLandingPlayAnimArrive();
      break;
    case JumpStateType::JumpLoop:
      CheckLandingPlayAnimArrive();
      break;
    case JumpStateType::JumpLanding:
      if (_realtimeSinceStartupArrive == 0.0f) _realtimeSinceStartupArrive = MirelClock::RealtimeSinceStartup();
      if (_curTick >= _jumpLandingAnimTime) {
        if (IsDifferentCapsuleType()) {
          _curTick = 0.0f;
          _jumpStateType = JumpStateType::JumpChangeWeapon;
          PlayJumpAnimation(JumpStateType::JumpChangeWeapon, 0.0f);
        } else {
          _actor->DoIdle(IdleStatePlayType::None, false);
          return;
        }
      }
      break;
    case JumpStateType::JumpChangeWeapon:
      if (_curTick >= _jumpChangeWeaponAnimTime) {
        _actor->DoIdle(IdleStatePlayType::None, false);
        return;
      }
      break;
  }
  if (_bRealArriveAction) {
    // The arrival sound has its own countdown over the whole flight, so it is not tied to the
    // earlier start of the landing clip. A boss flight leaves it off.
    _realArriveTime -= static_cast<float>(engine::Time::deltaTime());
    if (_realArriveTime <= 0.0f) {
      _bRealArriveAction = false;
      PlayArriveSound();
    }
  }
}

void MirelActorJumpState::LeaveState() {
  MirelActorBaseJumpState::LeaveState();
  // The list is moved out first, so a callback that adds another finish event does not disturb
  // this loop. It runs on an early leave as well as after a landing.
  std::vector<std::function<void()>> finish = std::move(_onFInishEvent);
  _onFInishEvent.clear();
  for (auto& callback : finish) {
    if (callback) callback();
  }
  DestroyJumpTrailEffect();
}
