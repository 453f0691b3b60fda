#include "actor/state/MirelActorState.h"

#include <algorithm>
#include <cmath>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorHopping.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelModel.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelActorEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace {

engine::Vector3 Normalised(const engine::Vector3& v) {
  const float length = v.Magnitude();
  return length > 0.00001f ? v / length : engine::Vector3();
}

float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
  const float lengths = a.Magnitude() * b.Magnitude();
  if (lengths < 1e-15f) return 0.0f;
  const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * 57.29578f;
}

}  // namespace

MirelModel* MirelActorState::Model() const { return _actor->sceneObject()->GetComponent<MirelModel>(); }

void MirelActorState::EnterState() {
  MirelState::EnterState();
  if (OnEnterState) OnEnterState();
  _realtimeSinceStartup = MirelHelper::RealtimeSinceStartup();
  _actorTransform = _actor->ActorTransform();
  if (_actorTransform) _actorTransform->DisableFixMove();
  _runAnimState = _actor->Context().IsTownRunAnim && _actor->IsTown() ? AnimationState::RUN_TOWN : AnimationState::RUN;
  if (_actor->IsControlActor()) MirelActorHopping::CheckStop(*_actor, this);
}

void MirelActorState::UpdateState(float) {}

void MirelActorState::LeaveState() {
  paramObj0.reset();
  paramObj1.reset();
}

void MirelActorState::StopState() { _actor->ActorStateMachine().StopCurState(); }

void MirelActorState::ResetAheadAttackValue() {
  if (_actor->IsControlActor()) static_cast<MirelControlActor*>(_actor)->SetAheadAttack(false);
}

bool MirelActorState::IsCheckCapsule() const { return _actor->Context().InCapsule() != nullptr; }

void MirelActorState::SetMoveAnimValue(float input_moveSpd) {
  _moveSpd = input_moveSpd;
  _addMoveSpeedRatio = _actor->PlayerData().GetMoveAnimSpeed(input_moveSpd, _actor->IsTown());
  _target_moveblend_ratio = GetMoveBlendRatio();
}

float MirelActorState::GetMoveBlendRatio() const {
  const MirelPlayerData& data = _actor->PlayerData();
  const float walk = data.OriginWalkSpd();
  const float run = _actor->IsTown() ? data.OriginFastRunSpd() : data.OriginRunSpd();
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
  if (!_actorTransform || _actorTransform->UpdateMove(_actor, false)) return;
  MirelModel* model = Model();
  if (model) model->SetMoveBlend(_target_moveblend_ratio);
  const engine::Vector3 curMoveDir = _actorTransform->MoveDirection();
  const float scale = _actor->PlayerData().Scale();
  const float speed = (scale != 0.0f ? 1.0f / scale : 1.0f) * _addMoveSpeedRatio;
  if (!_actor->IsRunBack()) {
    PlayAnimation(_runAnimState, speed);
    _actorTransform->SetRotationDirSlerp(curMoveDir, 1.0f);
    return;
  }
  const MirelActor* target = _actor->GetTarget();
  const engine::Vector3 toTarget = target ? Normalised(target->Position() - _actor->Position()) : engine::Vector3();
  const engine::Vector3 flat = Normalised(engine::Vector3(curMoveDir.x, 0.0f, curMoveDir.z));
  if (flat.SqrMagnitude() == 0.0f) {
    _actorTransform->SetRotationDirSlerp(flat, 1.0f);
    return;
  }
  if (AngleBetween(toTarget, flat) >= MirelActor::LIMIT_VIEW_MOVE_ANGLE) {
    PlayAnimation(AnimationState::RUNBACK, speed);
    _actorTransform->SetRotationDirSlerp(toTarget, 1.0f);
  } else {
    PlayAnimation(_runAnimState, speed);
    _actorTransform->SetRotationDirSlerp(flat, 1.0f);
  }
}
