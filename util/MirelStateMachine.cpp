/*
 * Switches between owned states looked up by integer key. CreateState builds a table from key to
 * position in _states, and IndexOf reads it for changes, stops and queries. ChangeState moves the
 * current, previous and next marks, leaves the old state, hands over the parameters and enters the
 * new one, while the update methods forward to the current state. States must be installed before
 * the first change, since without a table every key is refused.
 */
#include "util/MirelStateMachine.h"

#include <algorithm>
#include <utility>

void MirelStateMachine::CreateState(std::vector<std::unique_ptr<MirelState>> states) {
  // Nulls go first because the loops below dereference every entry; a list of nulls alone counts
  // as empty.
  states.erase(std::remove(states.begin(), states.end(), nullptr), states.end());
  if (states.empty() || !_states.empty()) return;
  _states = std::move(states);
  int largest = -1;
  for (const auto& state : _states) largest = std::max(largest, state->key);
  // Gaps stay -1: keys 3, 0 and 5 in that order give the table 1, -1, -1, 0, -1, 2.
  _keyValueToArrayIndex.assign(static_cast<std::size_t>(largest + 1), -1);
  for (std::size_t i = 0; i < _states.size(); ++i) {
    const int key = _states[i]->key;
    if (key >= 0 && key < static_cast<int>(_keyValueToArrayIndex.size())) {
      _keyValueToArrayIndex[static_cast<std::size_t>(key)] = static_cast<int>(i);
    }
  }
}

int MirelStateMachine::IndexOf(int key) const {
  if (key < 0 || key >= static_cast<int>(_keyValueToArrayIndex.size())) return -1;
  const int index = _keyValueToArrayIndex[static_cast<std::size_t>(key)];
  return index < static_cast<int>(_states.size()) ? index : -1;
}

bool MirelStateMachine::ChangeState(int key, std::any paramObj0, std::any paramObj1, std::any paramObj2,
                                    std::any paramObj3, std::any paramObj4, std::any paramObj5) {
  const int index = IndexOf(key);
  if (index < 0) return false;
  MirelState* next = _states[static_cast<std::size_t>(index)].get();
  // Compares with the current state only, so a stopped state can be entered again.
  if (!_allowSameState && next == _currentState) return false;
  MirelState* leaving = _currentState;
  _prevState = _currentState;
  _prevStateIndex = _currentStateIndex;
  _nextState = _currentState = next;
  _nextStateIndex = _currentStateIndex = index;
  _currentStateKey = key;
  _isSetCurrentState = true;
  // The machine already names the new state while the old one leaves.
  if (leaving && leaving != next) leaving->LeaveState();
  // Written after the old state has left and before EnterState reads them. All six are replaced,
  // so an omitted parameter empties what an earlier change put there.
  next->paramObj0 = std::move(paramObj0);
  next->paramObj1 = std::move(paramObj1);
  next->paramObj2 = std::move(paramObj2);
  next->paramObj3 = std::move(paramObj3);
  next->paramObj4 = std::move(paramObj4);
  next->paramObj5 = std::move(paramObj5);
  next->EnterState();
  return true;
}

void MirelStateMachine::StopCurState() {
  if (!_currentState) return;
  MirelState* leaving = _currentState;
  _prevState = _currentState;
  _prevStateIndex = _currentStateIndex;
  // Cleared before LeaveState, so a stop requested from inside it returns at once. The next mark
  // stays, which lets IsNextState still match.
  _currentState = nullptr;
  _isSetCurrentState = false;
  _currentStateIndex = _currentStateKey = -1;
  leaving->LeaveState();
}

void MirelStateMachine::StopState(const MirelState* state) {
  if (state && state == _currentState) StopCurState();
}

void MirelStateMachine::StopState(int key) {
  const int index = IndexOf(key);
  if (index >= 0 && index == _currentStateIndex) StopCurState();
}

void MirelStateMachine::UpdateState(float fDelta) {
  if (_currentState) _currentState->UpdateState(fDelta);
}

void MirelStateMachine::LateUpdateState(float fDelta) {
  if (_currentState) _currentState->LateUpdateState(fDelta);
}

void MirelStateMachine::PostLateUpdateState() {
  if (_currentState) _currentState->PostLateUpdateState();
}

bool MirelStateMachine::IsState(int key) const {
  if (!_isSetCurrentState || _keyValueToArrayIndex.empty()) return false;
  return IsStateFast(key);
}

bool MirelStateMachine::IsStateFast(int key) const {
  if (!_isSetCurrentState) return false;
  const int index = IndexOf(key);
  return index >= 0 && index == _currentStateIndex;
}

bool MirelStateMachine::IsNextState(int key) const {
  const int index = IndexOf(key);
  // The sign test keeps an unmapped key, also -1, from matching before the first change.
  return _nextStateIndex >= 0 && index == _nextStateIndex;
}

MirelState* MirelStateMachine::GetState(int key) const {
  const int index = IndexOf(key);
  return index < 0 ? nullptr : _states[static_cast<std::size_t>(index)].get();
}

bool MirelStateMachine::TryMapKeyToIndex(int key, int& index) const {
  index = -1;
  if (key < 0 || key >= static_cast<int>(_keyValueToArrayIndex.size())) return false;
  index = _keyValueToArrayIndex[static_cast<std::size_t>(key)];
  return index >= 0;
}

void MirelStateMachine::SetCurrentState(MirelState* state) {
  _currentState = state;
  _isSetCurrentState = state != nullptr;
  if (!state) _currentStateIndex = _currentStateKey = -1;
}

// Key and index are taken unchecked and must belong to the state, since IsState compares the index
// and not the pointer.
void MirelStateMachine::SetCurrentWithCache(MirelState* state, int key, int index) {
  _prevState = _currentState;
  _prevStateIndex = _currentStateIndex;
  _currentState = _nextState = state;
  _currentStateKey = key;
  _currentStateIndex = _nextStateIndex = index;
  _isSetCurrentState = state != nullptr;
}

void MirelStateMachine::ClearState() {
  // The marks point into _states, so they are dropped before the states are destroyed. LeaveState
  // is not called, and the emptied list lets CreateState install again.
  _currentState = _nextState = _prevState = nullptr;
  _currentStateIndex = _currentStateKey = _nextStateIndex = _prevStateIndex = -1;
  _isSetCurrentState = false;
  _allowSameState = false;
  _keyValueToArrayIndex.clear();
  _states.clear();
}
