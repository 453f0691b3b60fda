#pragma once

#include <cstdint>
#include <memory>

#include "combat/skill/GameSkillSlot.h"
#include "engine/math/Vector3.h"
#include "util/MirelState.h"

class MirelActor;
class MirelControlActor;
class MirelControlSkillRange;
class MirelControlStateManager;
class MirelSkillSlotManager;

// What the skill-control states share: the player, the slot being aimed,
// the chosen target (by id, so the state keeps no actor alive) and target
// points, the walk into range and the request. Parameters of a change:
// the local player, the slot and the forced target id.
class ControlSkillState : public MirelState {
 public:
  using Slot = std::shared_ptr<GameSkillSlot>;

  static constexpr float kMoveDecisionSeconds = 0.5f;

  ControlSkillState(MirelControlStateType type, MirelControlStateManager& manager, MirelSkillSlotManager& slots);

  virtual void SkillControlBegin() {}
  // A touch of the skill d-pad or a 3D pick: the finger's ray and phase
  // (began 0, moved 1, ended 3).
  virtual bool SkillControlMoveEnd(const engine::Vector3&, const engine::Vector3&, int, const engine::Vector3&) {
    return false;
  }

  const Slot& SkillSlot() const { return skillSlot_; }
  MirelControlStateType Type() const { return currentState_; }
  bool AutoTarget() const { return bAutoTarget_; }
  bool ControlMoving() const { return bControlMoving_; }
  bool IsControlSkillInput() const { return isControlSkillInput_; }
  float ShowSkillRange() const { return showSkillRange_; }
  std::int64_t SkillRangeHash() const { return skillRangeHash_; }

  void SetControlSkillTarget(MirelActor* actor);
  MirelActor* GetControlSkillTarget() const;
  void SetTargetPosition(const engine::Vector3& targetPosition, const engine::Vector3& targetPosition2);
  bool CheckSkillReserve(std::int64_t targetInstanceId, const engine::Vector3& targetPos);
  float SystemClickTime();
  bool IsCheckRangeDirectEnemyRangeCheck() const;

 protected:
  void Reset(bool noneTarget);
  void ExcuteSkill();
  void MoveToTargetAndExcuteSkill(float fDelta);
  bool CheckPossible();
  void OnLeaveState();
  void StopThis();
  // The player's aiming range, made on first use; none without a player or
  // when its template cannot be made.
  MirelControlSkillRange* ControlRange() const;
  void ClearTarget() { controlSkillTargetId_ = 0; }
  MirelSkill& Skill() const { return *skillSlot_->gameSkill; }

  MirelControlStateManager& manager_;
  MirelSkillSlotManager& slots_;
  MirelControlStateType currentState_;
  MirelControlActor* actor_ = nullptr;
  Slot skillSlot_;
  std::int64_t forceTargetId_ = -1;
  float moveTick_ = kMoveDecisionSeconds;
  engine::Vector3 moveTargetPos_;
  engine::Vector3 skillTargetPos1_;
  engine::Vector3 skillTargetPos2_;
  engine::Vector3 hitPos_;
  float controlSkillRange_ = 0.0f;
  float controlSkillAngle_ = 0.0f;
  float controlSkillWidth_ = 0.0f;
  float showSkillRange_ = 0.0f;
  bool isControlSkillInput_ = false;
  bool bAutoTarget_ = false;
  bool bControlMoving_ = false;
  std::int64_t skillRangeHash_ = 0;
  std::int64_t controlSkillTargetId_ = 0;
  float systemClickTime_ = -1.0f;
};
