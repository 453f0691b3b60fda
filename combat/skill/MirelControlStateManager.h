#pragma once

#include <any>

#include "combat/skill/ControlSkillState.h"
#include "util/MirelStateMachine.h"

class MirelFiredSkillRangeManager;
class MirelSkillSlotManager;

// The machine of the skill-control states; one runs at a time. The play
// scene's frame advances the running state.
class MirelControlStateManager {
 public:
  MirelControlStateManager() = default;
  MirelControlStateManager(const MirelControlStateManager&) = delete;
  MirelControlStateManager& operator=(const MirelControlStateManager&) = delete;

  // Builds the states over the slot manager that their requests mark and
  // the fired ranges that show an out-of-reach hint (none: no hint).
  void Init(MirelSkillSlotManager& slots, MirelFiredSkillRangeManager* firedRanges = nullptr);
  MirelFiredSkillRangeManager* FiredRanges() const { return firedRanges_; }
  void Update(float fDelta);
  void ChangeState(MirelControlStateType stateType, std::any paramObj0, std::any paramObj1, std::any paramObj2);
  void StopState(MirelControlStateType stateType);
  // For the skill-control machine: stops its running state.
  void StopMachineState(MirelStateMachineType machineType);
  void StopSkillControlState();
  bool IsState(MirelControlStateType stateType) const;
  bool IsSkillControlState() const;
  ControlSkillState* GetEnableSkillControlStateMachine() const;
  ControlSkillState* GetPrevSkillControlStateMachine() const;
  // The skill-control machine when it holds the state, else null.
  MirelStateMachine* GetStateMachine(MirelControlStateType stateType);
  // The skill-control machine for its type, null for any other.
  MirelStateMachine* GetStateMachine(MirelStateMachineType machineType);

 private:
  MirelStateMachine gameSkillControlStateMachine_;
  MirelFiredSkillRangeManager* firedRanges_ = nullptr;
};
