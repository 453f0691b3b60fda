#pragma once

#include <any>
#include <functional>

// One state of a MirelStateMachine, installed under its key. The machine
// writes the parameters of a change into the six parameter slots just
// before EnterState; the owner drives the current state from its frame
// loop.
class MirelState {
 public:
  explicit MirelState(int stateKey) : key(stateKey) {}
  virtual ~MirelState() = default;
  MirelState(const MirelState&) = delete;
  MirelState& operator=(const MirelState&) = delete;

  virtual void EnterState() { isPlayingState = true; }
  virtual void UpdateState(float) {}
  virtual void LateUpdateState(float) {}
  virtual void PostLateUpdateState() {}
  virtual void LeaveState() { isPlayingState = false; }

  // The value in a parameter slot when it holds a T, else none; an empty
  // slot is an absent parameter.
  template <typename T>
  static const T* Param(const std::any& slot) {
    return std::any_cast<T>(&slot);
  }

  std::any paramObj0, paramObj1, paramObj2, paramObj3, paramObj4, paramObj5;
  int key = -1;
  bool isPlayingState = false;
  // A finish callback an owner may attach to the current state.
  std::function<void()> onFinishEvent;
};
