/*
 * Turns drags of the skill d-pad into one or two target points and sends the skill request with
 * them. EnterState runs Reset, which calls SkillControlBegin to draw the aiming shape at the
 * player. From then on touches rewrite hitPos_ and move the shape. A release has
 * ChooseTargetPoints turn hitPos_ into skillTargetPos1_ and skillTargetPos2_, and UpdateState
 * sends once the first is no longer zero. An auto-target use draws nothing and sends on its first
 * possible update.
 */
#include "combat/skill/ControlSkillSelectPositionState.h"

#include "actor/MirelControlActor.h"
#include "combat/range/MirelControlSkillRange.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "data/rows/GameSkillData.h"
#include "services/HudFace.h"

namespace {

constexpr int kControlSkillSelectPositionStateTouchMoved = 1;
constexpr int kControlSkillSelectPositionStateTouchEnded = 3;
constexpr float kDirectionCutOff = 1e-5f;
// Compared with a squared length, so it stands for a length of 1e-5.
constexpr float kControlSkillSelectPositionStateZeroSquared = 1e-10f;

}  // namespace

ControlSkillSelectPositionState::ControlSkillSelectPositionState(MirelControlStateManager& manager,
                                                                 MirelSkillSlotManager& slots)
    : ControlSkillState(MirelControlStateType::SkillControlSelectPosition, manager, slots) {}

// Runs at the end of Reset, when the range, angle, width and bAutoTarget_ are already set for this
// use. With no player or no range object it returns early, but the shape type is stored by then.
void ControlSkillSelectPositionState::SkillControlBegin() {
  if (bAutoTarget_) return;
  const MirelSkill& skill = Skill();
  curSkillSelectRangeType_ = skill.GetSkillSelectRangeUIType();
  rangeUISize_ = showSkillRange_;
  if (!actor_) return;
  // Until the first touch the aim point and the cone start are both the player's position.
  hitPos_ = targetConeStart_ = actor_->Position();
  MirelControlSkillRange* range = ControlRange();
  if (!range) return;
  switch (curSkillSelectRangeType_) {
    case SkillUIRangeType::TargetCircle:
      // The circle's size comes from the skill's row in hundredths: a distanceValue1 of 250 gives
      // 2.5. A SelfCircle skill or one without a row gets 1.
      rangeUISize_ = skill.skillDistanceType != SkillDistanceType::SelfCircle && skill.SkillData
                         ? static_cast<float>(skill.SkillData->distanceValue1) * 0.01f
                         : 1.0f;
      range->Show(rangeUISize_, hitPos_, controlSkillAngle_, SkillUIRangeType::TargetCircle);
      range->SetPosition(SkillUIRangeType::TargetCircle, hitPos_, true);
      break;
    case SkillUIRangeType::Angle:
      if (skill.skillDistanceType == SkillDistanceType::TargetCone) targetConeStart_ = hitPos_;
      range->SetRotate(SkillUIRangeType::Angle, hitPos_, targetConeStart_);
      range->Show(rangeUISize_, targetConeStart_, controlSkillAngle_, SkillUIRangeType::Angle);
      break;
    case SkillUIRangeType::Rectangle:
      range->MirelSkillRange::Show(rangeUISize_, hitPos_, controlSkillAngle_, SkillUIRangeType::Rectangle,
                                   SkillUIRangeColorType::Ally, 0.0f, controlSkillWidth_, 0.0f, 0.0f, 0.0f, false);
      range->SetRotate(SkillUIRangeType::Rectangle, hitPos_, targetConeStart_);
      break;
    default:
      range->Show(rangeUISize_, hitPos_, controlSkillAngle_, curSkillSelectRangeType_);
      break;
  }
}

void ControlSkillSelectPositionState::EnterState() {
  MirelState::EnterState();
  // Must come before the checks below: Reset fills in actor_, bAutoTarget_ and, through
  // SkillControlBegin, the shape type.
  Reset(false);
  currentState_ = MirelControlStateType::SkillControlSelectPosition;
  if (bAutoTarget_) return;
  HudFace::Get().OpenTopMessageByKey("System_party_skilldistance");
  if (!actor_) return;
  // Angle and Rectangle start at the player and already show the reach, so the extra reach circle
  // goes only with the other shapes.
  if (curSkillSelectRangeType_ != SkillUIRangeType::Angle && curSkillSelectRangeType_ != SkillUIRangeType::Rectangle) {
    if (MirelControlSkillRange* range = ControlRange()) {
      range->Show(showSkillRange_, actor_->Position(), controlSkillAngle_, SkillUIRangeType::SelfCircle);
    }
  }
  // Opens the state to touches: until this is set SkillControlMoveEnd refuses them.
  isControlSkillInput_ = true;
  slots_.SetSkillSlotClickStatus(skillSlot_, SkillSlotClickStatus::ControlSkill);
}

void ControlSkillSelectPositionState::UpdateState(float) {
  if (!CheckPossible()) return;
  // A zero first point means nothing has been chosen yet, so the state goes on waiting.
  if (skillTargetPos1_.SqrMagnitude() >= kControlSkillSelectPositionStateZeroSquared || bAutoTarget_) ExcuteSkill();
}

void ControlSkillSelectPositionState::LeaveState() {
  MirelState::LeaveState();
  OnLeaveState();
}

bool ControlSkillSelectPositionState::SkillControlMoveEnd(const engine::Vector3&, const engine::Vector3&, int phase,
                                                          const engine::Vector3& position) {
  if (!isControlSkillInput_ || !actor_) return false;
  CombatFace& combat = CombatFace::Get();
  // Read before the phase is looked at, so a release uses its own aim point and not that of the
  // last move.
  combat.GetSkillDPadRatioPosition(showSkillRange_, hitPos_);
  if (phase == kControlSkillSelectPositionStateTouchEnded) {
    if (combat.IsSkillDPadCancelArea(position)) {
      StopThis();
      return true;
    }
    ChooseTargetPoints();
    return true;
  }
  if (phase != kControlSkillSelectPositionStateTouchMoved) return false;
  MirelControlSkillRange* range = ControlRange();
  if (!range) return true;
  const SkillUIRangeType shape = Skill().GetSkillSelectRangeUIType();
  if (shape == SkillUIRangeType::Rectangle || shape == SkillUIRangeType::Angle) {
    // A TargetCone keeps the start it got when aiming began. The other shapes turn around the
    // player, so their start is read again on each move.
    if (Skill().skillDistanceType != SkillDistanceType::TargetCone) targetConeStart_ = actor_->Position();
    range->SetRotate(shape, hitPos_, targetConeStart_);
  } else {
    range->SetPosition(shape, hitPos_, true);
  }
  return true;
}

void ControlSkillSelectPositionState::ChooseTargetPoints() {
  const MirelSkill& skill = Skill();
  if (skill.skillDistanceType == SkillDistanceType::TargetCone) {
    SetTargetPosition(targetConeStart_, hitPos_);
    return;
  }
  if (skill.skillDistanceType == SkillDistanceType::SelfCone ||
      skill.GetSkillSelectRangeUIType() == SkillUIRangeType::Rectangle) {
    // Only the direction of the aim counts here. With the player at (1, 0, 1) and the aim at (4,
    // 0, 1) the direction is (1, 0, 0) and the point sent is (2.2, 0, 1). An aim on the player
    // gives no direction, and the point is then the player's own position.
    const engine::Vector3 from = actor_->Position();
    const engine::Vector3 toward = hitPos_ - from;
    const float distance = toward.Magnitude();
    const engine::Vector3 d = distance <= kDirectionCutOff ? engine::Vector3() : toward * (1.0f / distance);
    SetTargetPosition(from + d * kSelfConeReach, engine::Vector3());
    return;
  }
  SetTargetPosition(hitPos_, engine::Vector3());
}
