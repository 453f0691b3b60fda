/*
 * Starts one attack swing from the command passed as the first state parameter: it corrects the
 * actor's place, finds the target and the act row, turns camera and body to the target and plays
 * the row's fire clip. The act lookup and the camera turn are static and take all they need as
 * arguments, so they also work without an instance of this state.
 */
#include "actor/state/MirelActorAttackState.h"

#include "actor/AnimationState.h"
#include "actor/GameSkillManage.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/state/MirelModel.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameSkillActData.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "services/InputCameraFace.h"

// A miss is logged and returned as null, so the caller has to choose what the actor does then.
std::shared_ptr<GameSkillActData> MirelActorAttackState::FindActData(const MirelActorEvent& event,
                                                                     const MirelSkill* skill, const char* stateName,
                                                                     std::int64_t instanceId) {
  std::shared_ptr<GameSkillActData> act = MirelSkill::LookUpActData(event, skill);
  if (!act) {
    engine::Log::Error("actor", "{}.EnterState - not found skillActData key : {}, skillKey : {}, instanceID : {}",
                       stateName, event.value2, event.value, instanceId);
  }
  return act;
}

void MirelActorAttackState::FaceCameraToTarget(MirelActor& actor, const MirelActor* target) {
  MirelActorTransform* transform = actor.ActorTransform();
  if (!actor.IsControlActor() || !target || !transform || !InputCameraFace::Get().IsAutoCameraOption(1)) return;
  const engine::Vector3 dir = target->Position() - actor.Position();
  // At the same spot there is no direction to take a yaw from, so the camera target stays as it
  // was.
  if (dir.SqrMagnitude() <= 0.0f) return;
  transform->SetToTargetYaw(engine::Quaternion::LookRotation(dir).EulerAngles().y);
}

void MirelActorAttackState::EnterState() {
  MirelActorState::EnterState();
  const auto* event = Param<std::shared_ptr<MirelActorEvent>>(paramObj0);
  _actorEvent = event ? *event : nullptr;
  // Cleared before the early return, so an enter without a command does not keep the target of the
  // swing before.
  attackTarget = nullptr;
  if (!_actorEvent) return;
  _actor->DoFixMovePos(_actorEvent->currentLocation.clientCoord, 2.0f);
  attackTarget = MirelActorManager::GetActor(_actorEvent->targetInstanceId);
  const std::shared_ptr<GameSkillActData> act =
      FindActData(*_actorEvent, _actor->SkillManage().Get(_actorEvent->value).get(), "MirelActorAttackState",
                  _actor->InstanceID());
  if (!act) {
    // Nothing to swing with: the actor stands instead of freezing.
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  FaceCameraToTarget(*_actor, attackTarget);
  if (attackTarget && _actorTransform) {
    const engine::Vector3 dir = attackTarget->Position() - _actor->Position();
    const float length = dir.Magnitude();
    // The division makes a unit vector: an offset of (3, 0, 4) has length 5 and gives (0.6, 0,
    // 0.8). Below the threshold the actor keeps its facing, which also avoids dividing by zero.
    if (length > 0.00001f) _actorTransform->SetRotationDirSlerp(dir / length, 1.0f);
  }
  // The reach includes the attacker's own body: a range of 2.0 and a radius of 0.5 give 2.5.
  _actor->SetTestAttackRange(_actor->PlayerData().AttackRange() + _actor->PlayerData().BodyRadius());
  if (MirelModel* model = Model()) {
    model->SetAnimation(std::string(act->skillFireRes.str()), AnimationState::ATTACK, _actor->PlayerData().Attackspd(),
                        0.0f, false, false, false);
  }
}

void MirelActorAttackState::LeaveState() {
  ResetAheadAttackValue();
  MirelActorState::LeaveState();
}
