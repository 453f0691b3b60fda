/*
 * Carries a skill use from its parameters to the request sent to the field server. Reset loads the
 * player, slot and ranges and decides between a tap and an aimed use. A derived state then sets a
 * target or target points and calls ExcuteSkill, either directly or through
 * MoveToTargetAndExcuteSkill, which walks the player into range first. ExcuteSkill ends the state,
 * and OnLeaveState hides the range, halts a walk and frees a slot that sent nothing. The slot's
 * click status links these steps, so it has to change before the state is stopped.
 */
#include "combat/skill/ControlSkillState.h"

#include <string_view>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelPlayerData.h"
#include "actor/event/MirelActorEventWork.h"
#include "combat/range/MirelControlSkillRange.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/Transform.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ContentRowsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "util/MirelLocation.h"
#include "util/MirelUtil.h"

namespace {

constexpr int kSystemClickTimeId = 76;
constexpr int kActorEventMove = 0;
constexpr int kActorEventSkill = 7;
constexpr float kControlSkillStateZeroSquared = 1e-10f;

MirelLocation Client(const engine::Vector3& position, std::string_view cuid = {}) {
  return MirelLocation::Get(position, MirelLocation::CoordType::Client, cuid);
}

// A zero vector stands for "no point" and goes out as the zero location, not as a converted
// position.
MirelLocation ClientOrZero(const engine::Vector3& position) {
  return position.SqrMagnitude() < kControlSkillStateZeroSquared ? MirelLocation::zero() : Client(position);
}

}  // namespace

ControlSkillState::ControlSkillState(MirelControlStateType type, MirelControlStateManager& manager,
                                     MirelSkillSlotManager& slots)
    : MirelState(static_cast<int>(type)), manager_(manager), slots_(slots), currentState_(type) {}

// Prepares the state for a new use. The slot parameter is required, since Skill() reads through
// skillSlot_. The order matters: the old target is cleared before a forced one is set, or
// SetControlSkillTarget would take it for a second choice and stop the state.
void ControlSkillState::Reset(bool) {
  if (skillRangeHash_ == 0) skillRangeHash_ = MirelUtil::GetUniqueGuid();
  ClearTarget();
  bControlMoving_ = false;
  isControlSkillInput_ = false;
  // Starts full, so the first frame out of range decides on a walk at once.
  moveTick_ = kMoveDecisionSeconds;
  moveTargetPos_ = engine::Vector3();
  const auto* actor = Param<MirelControlActor*>(paramObj0);
  actor_ = actor ? *actor : nullptr;
  const auto* slot = Param<Slot>(paramObj1);
  skillSlot_ = slot ? *slot : nullptr;
  const auto* forced = Param<std::int64_t>(paramObj2);
  forceTargetId_ = forced ? *forced : -1;
  MirelSkill& skill = Skill();
  if (skill.skillUseType == SkillUseType::Groggy_Resurrection && forceTargetId_ > 0) {
    SetControlSkillTarget(MirelActorManager::GetActor(forceTargetId_));
  }
  // A press no longer than the limit is a tap. The time is then set back to 0, so a later use that
  // sets no press time also counts as a tap.
  bAutoTarget_ = skill.ClickTime <= SystemClickTime();
  skill.ClickTime = 0.0f;
  skillTargetPos1_ = engine::Vector3();
  skillTargetPos2_ = engine::Vector3();
  controlSkillRange_ = skill.SkillRange;
  controlSkillAngle_ = skill.SkillDgree;
  controlSkillWidth_ = skill.SkillWidth;
  const float scaleX = actor_ && actor_->transform() ? actor_->transform()->lossyScale().x : 1.0f;
  // The reach as drawn, measured from the player's centre: range 3 and body radius 0.5 at scale 2
  // give 7. The walk uses the plain controlSkillRange_.
  showSkillRange_ = (skill.SkillRange + (actor_ ? actor_->PlayerData().BodyRadius() : 0.0f)) * scaleX;
  // Last, because the derived state reads the values set above.
  SkillControlBegin();
}

void ControlSkillState::SetControlSkillTarget(MirelActor* actor) {
  if (!actor) return;
  if (GetControlSkillTarget()) {
    // A second choice while a target is set starts over as a tap on it.
    const std::int64_t tapped = actor->InstanceID();
    // Cleared first so that leaving sends no halt and does not force the player idle just before
    // the tap is handled.
    bControlMoving_ = false;
    manager_.StopSkillControlState();
    InputCameraFace::Get().PickActorProcess(tapped, false);
    return;
  }
  controlSkillTargetId_ = actor->InstanceID();
}

// Looks the actor up by id on each call, so a target set earlier can come back as null once it is
// gone.
MirelActor* ControlSkillState::GetControlSkillTarget() const {
  return controlSkillTargetId_ == 0 ? nullptr : MirelActorManager::GetActor(controlSkillTargetId_);
}

void ControlSkillState::SetTargetPosition(const engine::Vector3& targetPosition,
                                          const engine::Vector3& targetPosition2) {
  skillTargetPos1_ = targetPosition;
  skillTargetPos2_ = targetPosition2;
}

// Neither argument is looked at: the slot is marked as waiting for the server and the answer is
// always true.
bool ControlSkillState::CheckSkillReserve(std::int64_t, const engine::Vector3&) {
  slots_.SetSkillSlotClickStatus(skillSlot_, SkillSlotClickStatus::ReserveServer);
  return true;
}

// Read once and kept, with a negative value meaning not read yet. The row holds milliseconds, so
// 200 becomes 0.2.
float ControlSkillState::SystemClickTime() {
  if (systemClickTime_ < 0.0f) {
    systemClickTime_ = static_cast<float>(ContentRowsFace::Get().GetValueById(kSystemClickTimeId)) * 0.001f;
  }
  return systemClickTime_;
}

bool ControlSkillState::IsCheckRangeDirectEnemyRangeCheck() const {
  if (!actor_) return false;
  for (const MirelActor* other : MirelActorManager::GetActorValueList()) {
    if (!other || other == actor_ || !other->NpcType() || !other->NpcType()->defaultEnemyTarget) continue;
    if (other->IsDeadOrGrrogy()) continue;
    // Measured to the edge of the enemy's body: a reach of 5 and a radius of 1 find an enemy whose
    // centre is less than 6 away.
    const float reach = showSkillRange_ + other->PlayerData().BodyRadius();
    if (engine::Vector3::Distance(actor_->Position(), other->Position()) < reach) return true;
  }
  return false;
}

// When this returns false the state has already been stopped, so the caller must return at once.
bool ControlSkillState::CheckPossible() {
  if (bAutoTarget_) return true;
  const MirelActor* target = GetControlSkillTarget();
  if (!actor_ || actor_->IsDeadOrGrrogy() || actor_->IsSleep() || (target && target->IsDeadOrGrrogy())) {
    StopThis();
    return false;
  }
  return true;
}

// Called each frame. Without a target or a point it waits, out of range it walks, and otherwise it
// sends. Only a player who is free to act is walked.
void ControlSkillState::MoveToTargetAndExcuteSkill(float fDelta) {
  if (bAutoTarget_) {
    ExcuteSkill();
    return;
  }
  MirelActor* target = GetControlSkillTarget();
  if (!target && skillTargetPos1_.Magnitude() <= 0.01f) return;
  const bool mayAct = actor_->IsPossibleClientEvent();
  using Check = MirelActorManager::ActorRangeCheckType;
  const bool inRange = target ? MirelActorManager::IsInRangeBody(*actor_, *target, controlSkillRange_, Check::NORMAL)
                              : MirelActorManager::IsInRange(actor_->Position(), skillTargetPos1_, controlSkillRange_,
                                                             false, Check::NORMAL);
  if (!inRange && mayAct) {
    // While walking, the destination is looked at again every half second: with frames of 0.25
    // seconds, on every second frame.
    moveTick_ += fDelta;
    if (moveTick_ < kMoveDecisionSeconds) return;
    const engine::Vector3 destination = target ? MirelActorManager::GetToTargetFrontPos(*actor_, *target)
                                               : MirelActorManager::GetToTargetFrontPos(*actor_, skillTargetPos1_);
    // A target that stands still gives the same destination, and the move is not sent again.
    if ((destination - moveTargetPos_).SqrMagnitude() >= kControlSkillStateZeroSquared) {
      moveTargetPos_ = destination;
      const MirelLocation current = Client(actor_->Position(), actor_->CurCUID());
      const MirelLocation dest = Client(destination, actor_->CurCUID());
      MirelNetworkFieldServer::SendChannelAction(current, dest, kActorEventMove, 0, 0,
                                                 MirelHelper::GetGenerateContext(), MirelLocation::zero(), false);
      // Tells OnLeaveState that a walk is under way and has to be halted if the state ends early.
      bControlMoving_ = true;
      // The walk sent to the server is also queued on the player's own actor, with the same two
      // locations.
      std::shared_ptr<MirelActorEvent> move = MirelActorEvent::Pop();
      move->actorEventType = MirelActorEventType::Move;
      move->currentLocation = current;
      move->targetLocation = dest;
      move->moveSpd = actor_->GetMoveSpd();
      actor_->ActorEventWork().AddActorEvent(std::move(move), false);
    }
    moveTick_ = 0.0f;
    return;
  }
  // Cleared before sending, because ExcuteSkill leaves the state and OnLeaveState would otherwise
  // follow the request with a halt and an idle.
  bControlMoving_ = false;
  ExcuteSkill();
}

// A target seen downed or unattackable gets its message, but the request
// still goes out: the server decides, and its answer frees the slot.
void ControlSkillState::ExcuteSkill() {
  std::int64_t targetId = 0;
  const MirelSkill& skill = Skill();
  if (const MirelActor* target = GetControlSkillTarget()) {
    targetId = target->InstanceID();
    if (target->IsDeadOrGrrogy() && skill.skillUseType != SkillUseType::Groggy_Resurrection) {
      HudFace::Get().OpenTopMessageByKey("System_target_death");
    } else if (!actor_->IsAttackAble(*target) && !skill.IsUseSelectAlly()) {
      HudFace::Get().OpenTopMessageByKey("System_target_fault");
    }
  }
  // Has to come before StopThis: OnLeaveState frees a slot still in ControlSkill, and it could
  // then be used again before the server answers.
  slots_.SetSkillSlotClickStatus(skillSlot_, SkillSlotClickStatus::ReserveServer);
  const std::int64_t context = MirelHelper::GetGenerateContext();
  MirelNetworkFieldServer::SendChannelAction(Client(actor_->Position()), ClientOrZero(skillTargetPos1_),
                                             kActorEventSkill, targetId, skill.Key, context,
                                             ClientOrZero(skillTargetPos2_), bAutoTarget_);
  StopThis();
}

void ControlSkillState::OnLeaveState() {
  if (actor_) {
    // Uses Find and not Of, as there is no need for a range here if none was made.
    if (MirelControlSkillRange* range = MirelControlSkillRange::Find(*actor_)) range->Hide();
  }
  if (bControlMoving_ && actor_) {
    // A move from here to here is the halt: it ends the walk on the server, and DoIdle ends it on
    // screen.
    const MirelLocation here = Client(actor_->Position(), actor_->CurCUID());
    MirelNetworkFieldServer::SendChannelAction(here, here, kActorEventMove, 0, 0, MirelHelper::GetGenerateContext(),
                                               MirelLocation::zero(), false);
    bControlMoving_ = false;
    actor_->DoIdle(IdleStatePlayType::None, false);
  }
  if (skillSlot_ && skillSlot_->GetUseStatus() == SkillSlotClickStatus::ControlSkill) {
    slots_.SetSkillSlotClickStatus(skillSlot_, SkillSlotClickStatus::None);
  }
}

void ControlSkillState::StopThis() { manager_.StopState(currentState_); }

MirelControlSkillRange* ControlSkillState::ControlRange() const {
  return actor_ ? MirelControlSkillRange::Of(*actor_) : nullptr;
}
