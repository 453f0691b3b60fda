/*
 * Runs skills that need no pointing by the player. EnterState resets the shared aiming state and
 * branches on the skill's use type: some skills are sent at once, a range check sends or gives up,
 * and an enemy skill first settles on a target. While the state lasts, UpdateState walks towards
 * the target and sends. A tap on walkable ground can end the aiming, and LeaveState takes the
 * select cursor down.
 */
#include "combat/skill/ControlSkillDirectState.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelActorMoveTargetState.h"
#include "combat/range/MirelFiredSkillRangeManager.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr int kControlSkillDirectStateTouchEnded = 3;

}  // namespace

ControlSkillDirectState::ControlSkillDirectState(MirelControlStateManager& manager, MirelSkillSlotManager& slots)
    : ControlSkillState(MirelControlStateType::SkillControlDirect, manager, slots) {}

void ControlSkillDirectState::EnterState() {
  MirelState::EnterState();
  Reset(false);
  currentState_ = MirelControlStateType::SkillControlDirect;
  switch (Skill().skillUseType) {
    case SkillUseType::Direct_Enemy:
      EnterDirectEnemy();
      break;
    case SkillUseType::Direct_Enemy_RangeCheck:
      EnterRangeCheck();
      break;
    case SkillUseType::Groggy_Resurrection:
      ExcuteSkill();
      break;
    case SkillUseType::Direct_None:
      // The target is cleared before sending, so that the skill goes out without one.
      ClearTarget();
      ExcuteSkill();
      break;
    default:
      break;
  }
}

// Picks the target in a fixed order: the actor's current target, replaced by an actor the player
// is walking to, and the adjacent actor only when neither exists. If all fail, the state ends with
// a message. With bAutoTarget_ set, the current target is taken as it is, even null, and no input
// is accepted.
void ControlSkillDirectState::EnterDirectEnemy() {
  SetControlSkillTarget(actor_ ? actor_->GetTarget() : nullptr);
  if (bAutoTarget_) return;
  isControlSkillInput_ = true;
  slots_.SetSkillSlotClickStatus(skillSlot_, SkillSlotClickStatus::ControlSkill);
  // A player walking to a tapped actor aims at that actor.
  if (MirelActor* walkingTo = MoveTargetActor()) SetControlSkillTarget(walkingTo);
  if (GetControlSkillTarget()) return;
  if (MirelActor* adjacent = MirelActorManager::GetAdjacentActor()) {
    InputCameraFace::Get().ShowSelectCursor(adjacent->InstanceID(), InputCameraFace::SELECT_ACTOR_TYPE_ENEMY);
    SetControlSkillTarget(adjacent);
    return;
  }
  StopThis();
  HudFace::Get().OpenTopMessageByKey("System_target_nothing");
}

// Null also results when the walk has no target id (0) or its actor is no longer registered.
MirelActor* ControlSkillDirectState::MoveTargetActor() const {
  if (!actor_ || !actor_->ActorStateMachine().IsState(MirelActorStateType::MoveTarget)) return nullptr;
  const auto* walk = dynamic_cast<const MirelActorMoveTargetState*>(actor_->ActorStateMachine().CurrentState());
  return walk && walk->TargetId() != 0 ? MirelActorManager::GetActor(walk->TargetId()) : nullptr;
}

// The range is tested once, on entry: either the skill is sent, or the state ends with a message
// and the reach is drawn.
void ControlSkillDirectState::EnterRangeCheck() {
  SetControlSkillTarget(actor_ ? actor_->GetTarget() : nullptr);
  if (IsCheckRangeDirectEnemyRangeCheck()) {
    ExcuteSkill();
    return;
  }
  StopThis();
  HudFace::Get().OpenTopMessageByKey("System_target_range");
  ShowReach();
}

void ControlSkillDirectState::ShowReach() {
  MirelFiredSkillRangeManager* ranges = manager_.FiredRanges();
  // Without an actor or a range manager nothing is drawn, and the message alone tells the player.
  if (!actor_ || !ranges) return;
  ranges->Show(skillRangeHash_, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Ally, showSkillRange_, 0.0f,
               0.0f, actor_->Position(), 0.0f, 3.0f, 3.0f, 0.0f, 1);
}

void ControlSkillDirectState::UpdateState(float fDelta) {
  // While CheckPossible fails, neither a step nor a send happens in this frame.
  if (!CheckPossible()) return;
  MoveToTargetAndExcuteSkill(fDelta);
}

void ControlSkillDirectState::LeaveState() {
  MirelState::LeaveState();
  OnLeaveState();
  // Pairs with the cursor shown for an adjacent actor, and runs on every leave, whether or not one
  // was shown.
  InputCameraFace::Get().HideSelectCursor();
}

bool ControlSkillDirectState::SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection,
                                                  int phase, const engine::Vector3&) {
  // Input is accepted once EnterDirectEnemy has opened it, and only the end of a touch counts.
  if (!isControlSkillInput_ || phase != kControlSkillDirectStateTouchEnded) return false;
  engine::Vector3 hit;
  engine::Collider* collider = nullptr;
  // Only whether walkable ground was hit matters; the hit point and collider are not used. A miss
  // returns false and leaves the aiming as it is.
  if (!MirelUtil::RaycastNonAlloc(rayOrigin, rayDirection, "WalkableGround", hit, collider)) return false;
  StopThis();
  return true;
}
