#pragma once

// One state of an FSM<STATE, T>: every operation receives the machine's
// owner.
template <typename T>
class IFSMState {
 public:
  virtual ~IFSMState() = default;
  // The state becomes current.
  virtual void OnEnter(T _entity) = 0;
  // The machine's check step (FixedUpdate).
  virtual void OnCheckTransition(T _entity) = 0;
  // The machine's execution step (Update).
  virtual void OnExecute(T _entity) = 0;
  // The state stops being current.
  virtual void OnExit(T _entity) = 0;
};
