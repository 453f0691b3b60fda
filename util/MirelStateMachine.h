#pragma once

#include <any>
#include <memory>
#include <vector>

#include "util/MirelState.h"

// A fixed set of states, each installed once under a non-negative integer
// key. The owner changes state by key with up to six parameters and drives
// the current state. A change into the current state enters it again
// without leaving it when same-state changes are allowed, and is refused
// otherwise. An unmapped key (negative, beyond the table, or without a
// state) is refused by every operation. The machine owns its states.
class MirelStateMachine {
 public:
  MirelStateMachine() = default;
  virtual ~MirelStateMachine() = default;
  MirelStateMachine(const MirelStateMachine&) = delete;
  MirelStateMachine& operator=(const MirelStateMachine&) = delete;

  // Ignored for an empty list or when states are already installed. A later
  // state with the same key takes the key's table entry.
  void CreateState(std::vector<std::unique_ptr<MirelState>> states);
  bool ChangeState(int key, std::any paramObj0 = {}, std::any paramObj1 = {}, std::any paramObj2 = {},
                   std::any paramObj3 = {}, std::any paramObj4 = {}, std::any paramObj5 = {});
  void StopCurState();
  void StopState(const MirelState* state);
  void StopState(int key);
  void UpdateState(float fDelta);
  void LateUpdateState(float fDelta);
  void PostLateUpdateState();

  bool IsState(int key) const;
  // IsState without the table check, for callers that know states exist.
  bool IsStateFast(int key) const;
  // The state entered by the last change has this key (also once stopped).
  bool IsNextState(int key) const;
  template <typename T>
  bool IsStateType() const {
    return _currentState != nullptr && dynamic_cast<const T*>(_currentState) != nullptr;
  }
  MirelState* GetState(int key) const;
  bool TryMapKeyToIndex(int key, int& index) const;
  MirelState* GetCurState() const { return _currentState; }
  MirelState* CurrentState() const { return _currentState; }
  MirelState* GetPrevState() const { return _prevState; }
  // Sets the current state without entering or leaving anything.
  void SetCurrentState(MirelState* state);
  void SetCurrentWithCache(MirelState* state, int key, int index);
  // Forgets every state and mark; no state is left.
  void ClearState();

  // The current state's key; -1 without one.
  int CurrentKey() const { return _currentStateKey; }
  bool AllowSameState() const { return _allowSameState; }
  void SetAllowSameState(bool allow) { _allowSameState = allow; }
  bool HasStates() const { return !_states.empty(); }

 private:
  int IndexOf(int key) const;

  std::vector<std::unique_ptr<MirelState>> _states;
  std::vector<int> _keyValueToArrayIndex;
  MirelState* _currentState = nullptr;
  MirelState* _nextState = nullptr;
  MirelState* _prevState = nullptr;
  int _currentStateIndex = -1;
  int _currentStateKey = -1;
  int _nextStateIndex = -1;
  int _prevStateIndex = -1;
  bool _isSetCurrentState = false;
  bool _allowSameState = false;
};
