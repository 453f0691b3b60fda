/*
 * Lets the player choose the actor a skill is aimed at by moving a circle over the ground.
 * EnterState shows the reach and the circle at the player's position, each touch move shifts the
 * circle and marks the candidate there, and the touch end either fixes that candidate as target or
 * ends the state. UpdateState does the walking and sending. The steps are tied together by
 * hitPos_, the circle's centre, and curSelectedActorId_, the actor now marked.
 */
#include "combat/skill/ControlSkillSelectActorState.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "combat/range/MirelControlSkillRange.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "services/CombatFace.h"
#include "services/ActorPresentationFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"

namespace {

constexpr int kControlSkillSelectActorStateTouchMoved = 1;
constexpr int kControlSkillSelectActorStateTouchEnded = 3;

// Null for the other use types, for which EnterState then opens no message.
const char* ChoiceMessage(SkillUseType type) {
  switch (type) {
    case SkillUseType::Select_Ally:
      return "System_ally_choice";
    case SkillUseType::Select_Party:
      return "System_party_choice";
    case SkillUseType::Select_Enemy:
      return "System_target_lock";
    default:
      return nullptr;
  }
}

}  // namespace

ControlSkillSelectActorState::ControlSkillSelectActorState(MirelControlStateManager& manager,
                                                           MirelSkillSlotManager& slots)
    : ControlSkillState(MirelControlStateType::SkillControlSelectActor, manager, slots) {}

void ControlSkillSelectActorState::EnterState() {
  MirelState::EnterState();
  Reset(false);
  currentState_ = MirelControlStateType::SkillControlSelectActor;
  // Zero stands for no marked actor. LeaveState has already ended the mark of an earlier run, so
  // there is nothing to stop here.
  curSelectedActorId_ = 0;
  // With bAutoTarget_ set no message, circle or touch input is wanted, so the rest is skipped.
  if (bAutoTarget_) return;
  if (const char* message = ChoiceMessage(Skill().skillUseType)) HudFace::Get().OpenTopMessageByKey(message);
  isControlSkillInput_ = true;
  if (!actor_) return;
  slots_.SetSkillSlotClickStatus(skillSlot_, SkillSlotClickStatus::ControlSkill);
  // The circle starts on the player, so a touch that ends without a move searches around the
  // player.
  hitPos_ = actor_->Position();
  if (MirelControlSkillRange* range = ControlRange()) {
    range->Show(showSkillRange_, actor_->Position(), controlSkillAngle_, SkillUIRangeType::SelfCircle);
    range->Show(selectCirleRange, hitPos_, 0.0f, SkillUIRangeType::TargetCircle);
    range->SetPosition(SkillUIRangeType::TargetCircle, hitPos_, true);
  }
}

void ControlSkillSelectActorState::UpdateState(float fDelta) {
  if (!CheckPossible()) return;
  MoveToTargetAndExcuteSkill(fDelta);
}

void ControlSkillSelectActorState::LeaveState() {
  MirelState::LeaveState();
  OnLeaveState();
  // Stops the twincle of the actor still marked, so that it does not go on after the aiming.
  SetSelected(nullptr);
}

// The old actor's twincle is stopped only when the id changes, and only if that actor is still
// registered. A null candidate counts as id 0 and just ends the mark. For an unchanged candidate
// the play call is repeated on each move.
void ControlSkillSelectActorState::SetSelected(const MirelActor* candidate) {
  const std::int64_t id = candidate ? candidate->InstanceID() : 0;
  if (id != curSelectedActorId_) {
    if (const MirelActor* old = MirelActorManager::GetActor(curSelectedActorId_)) {
      ActorPresentationFace::Get().StopSkillTwincle(*old);
    }
  }
  curSelectedActorId_ = id;
  if (candidate) ActorPresentationFace::Get().PlaySkillTwincle(*candidate);
}

// Searches afresh around hitPos_ at each call. Moves and the final choice both use it, so the
// actor marked and the actor chosen follow the same rule.
MirelActor* ControlSkillSelectActorState::Candidate() const {
  return MirelActorManager::GetSelectActor(hitPos_, kCollisionRadius, selectCirleRange + kCollisionRadius,
                                           static_cast<int>(Skill().skillUseType));
}

// Returns true when the touch was used here: a move or an end while input is open and the actor
// exists. Other phases are left to the caller.
bool ControlSkillSelectActorState::SkillControlMoveEnd(const engine::Vector3&, const engine::Vector3&, int phase,
                                                       const engine::Vector3&) {
  if (!isControlSkillInput_ || !actor_) return false;
  if (phase == kControlSkillSelectActorStateTouchMoved) {
    // The position is updated first, because both the circle and Candidate read hitPos_.
    CombatFace::Get().GetSkillDPadRatioPosition(showSkillRange_, hitPos_);
    if (MirelControlSkillRange* range = ControlRange()) range->SetPosition(SkillUIRangeType::TargetCircle, hitPos_, false);
    SetSelected(Candidate());
    return true;
  }
  if (phase != kControlSkillSelectActorStateTouchEnded) return false;
  Choose();
  return true;
}

// Ally and party candidates are accepted as found, while an enemy must also be attackable by the
// player. An accepted candidate keeps the state alive so that UpdateState can walk to it; anything
// else ends the state.
void ControlSkillSelectActorState::Choose() {
  MirelActor* candidate = Candidate();
  const SkillUseType use = Skill().skillUseType;
  MirelControlSkillRange* range = ControlRange();
  const bool friendly = use == SkillUseType::Select_Ally || use == SkillUseType::Select_Party;
  if (candidate && (friendly || (use == SkillUseType::Select_Enemy && actor_->IsAttackAble(*candidate)))) {
    InputCameraFace::Get().ShowSelectCursor(candidate->InstanceID(), friendly ? InputCameraFace::SELECT_ACTOR_TYPE_PARTY
                                                                            : InputCameraFace::SELECT_ACTOR_TYPE_ENEMY);
    SetControlSkillTarget(candidate);
    // The choice is made, so the circle is no longer needed; the reach circle is not touched here.
    if (range) range->SetDisable(SkillUIRangeType::TargetCircle);
    return;
  }
  // The message is for an enemy candidate that cannot be attacked. A touch that ends on nobody
  // closes the aiming without one.
  if (candidate && use == SkillUseType::Select_Enemy) HudFace::Get().OpenTopMessageByKey("System_target_lock_fault");
  StopThis();
}
