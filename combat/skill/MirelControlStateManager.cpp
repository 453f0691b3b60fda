/*
 * Wraps one state machine that holds the direct, select-actor and select-position states, and
 * turns the enum types of callers into its integer keys. Init has to run first, since it is what
 * puts the states into the machine. Afterwards Update advances the running state, and the change
 * and stop calls switch or end it.
 */
#include "combat/skill/MirelControlStateManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "combat/skill/ControlSkillDirectState.h"
#include "combat/skill/ControlSkillSelectActorState.h"
#include "combat/skill/ControlSkillSelectPositionState.h"

void MirelControlStateManager::Init(MirelSkillSlotManager& slots, MirelFiredSkillRangeManager* firedRanges) {
  // Stored before the states are built, because each receives *this and can ask for FiredRanges()
  // from then on. The pointer is not owned.
  firedRanges_ = firedRanges;
  std::vector<std::unique_ptr<MirelState>> states;
  states.push_back(std::make_unique<ControlSkillDirectState>(*this, slots));
  states.push_back(std::make_unique<ControlSkillSelectActorState>(*this, slots));
  states.push_back(std::make_unique<ControlSkillSelectPositionState>(*this, slots));
  gameSkillControlStateMachine_.CreateState(std::move(states));
}

void MirelControlStateManager::Update(float fDelta) { gameSkillControlStateMachine_.UpdateState(fDelta); }

void MirelControlStateManager::ChangeState(MirelControlStateType stateType, std::any paramObj0, std::any paramObj1,
                                           std::any paramObj2) {
  const int key = static_cast<int>(stateType);
  // A type without a state is dropped here, so a bad request leaves the running state untouched.
  if (stateType == MirelControlStateType::Max || !gameSkillControlStateMachine_.GetState(key)) return;
  gameSkillControlStateMachine_.ChangeState(key, std::move(paramObj0), std::move(paramObj1), std::move(paramObj2));
}

void MirelControlStateManager::StopState(MirelControlStateType stateType) {
  gameSkillControlStateMachine_.StopState(static_cast<int>(stateType));
}

void MirelControlStateManager::StopMachineState(MirelStateMachineType machineType) {
  if (machineType == MirelStateMachineType::SkillControlState) StopSkillControlState();
}

void MirelControlStateManager::StopSkillControlState() { gameSkillControlStateMachine_.StopCurState(); }

bool MirelControlStateManager::IsState(MirelControlStateType stateType) const {
  return gameSkillControlStateMachine_.IsState(static_cast<int>(stateType));
}

bool MirelControlStateManager::IsSkillControlState() const {
  return gameSkillControlStateMachine_.GetCurState() != nullptr;
}

ControlSkillState* MirelControlStateManager::GetEnableSkillControlStateMachine() const {
  // Null when no state runs, and also when the running state is not a ControlSkillState, so the
  // result needs a check.
  return dynamic_cast<ControlSkillState*>(gameSkillControlStateMachine_.GetCurState());
}

ControlSkillState* MirelControlStateManager::GetPrevSkillControlStateMachine() const {
  return dynamic_cast<ControlSkillState*>(gameSkillControlStateMachine_.GetPrevState());
}

// A non-null result means the state is registered, not that it is running; IsState answers that.
MirelStateMachine* MirelControlStateManager::GetStateMachine(MirelControlStateType stateType) {
  return gameSkillControlStateMachine_.GetState(static_cast<int>(stateType)) ? &gameSkillControlStateMachine_ : nullptr;
}

MirelStateMachine* MirelControlStateManager::GetStateMachine(MirelStateMachineType machineType) {
  return machineType == MirelStateMachineType::SkillControlState ? &gameSkillControlStateMachine_ : nullptr;
}
