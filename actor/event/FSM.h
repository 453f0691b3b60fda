#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actor/event/IFSMState.h"
#include "engine/core/Log.h"

// A small reusable state machine: states keyed by the values of an
// enumeration STATE, each an IFSMState<ENTITY> object that the machine owns;
// every state operation receives the owner given at construction. The
// machine keeps the current and the previous state, runs the current
// state's check step (FixedUpdate) and execution step (Update), and can
// register its states from classes named after the enumeration's values.
//
// STATE is described by a traits type `FSMStateNames<STATE>` with
// `static std::vector<STATE> Values()` (in the enumeration's value order)
// and `static std::string Name(STATE)`. Classes are found by name in a
// registry that the classes fill themselves (`FSM::RegisterClass`), so no
// class is ever made from a name the program does not know. Main thread only.
template <typename STATE>
struct FSMStateNames;

template <typename STATE, typename ENTITY>
class FSM {
 public:
  using StatePtr = std::shared_ptr<IFSMState<ENTITY>>;
  using Factory = std::function<StatePtr()>;

  explicit FSM(ENTITY _owner) : m_Owner(std::move(_owner)), m_MapState(std::make_unique<std::map<STATE, StatePtr>>()) {}

  // Makes a class known to AutoGenerateState under its name.
  static void RegisterClass(const std::string& className, Factory factory) { Classes()[className] = std::move(factory); }
  static void UnregisterClass(const std::string& className) { Classes().erase(className); }

  // A taken key keeps its earlier state (logged). A released machine takes
  // no states.
  void AddState(STATE _state, StatePtr _fsmState) {
    if (!m_MapState) return;
    if (m_MapState->count(_state)) {
      engine::Log::Error("fsm", "FSM ERROR: State {} already exists.", FSMStateNames<STATE>::Name(_state));
      return;
    }
    m_MapState->emplace(_state, std::move(_fsmState));
  }

  void RemoveState(STATE _state) {
    if (!m_MapState || m_MapState->erase(_state) == 0) LogMissing(_state);
  }

  StatePtr GetState(STATE _state) const {
    if (m_MapState) {
      auto it = m_MapState->find(_state);
      if (it != m_MapState->end()) return it->second;
    }
    LogMissing(_state);
    return nullptr;
  }

  // Exits the current state, keeps it as the previous one and enters the
  // key's state (none, logged, for a key without one). Changing to the
  // current key exits and enters it again.
  void ChangeState(STATE _state) {
    if (m_CurState) m_CurState->OnExit(m_Owner);
    m_PreState = m_CurState;
    m_PreStateID = m_CurStateID;
    m_CurState = GetState(_state);
    m_CurStateID = _state;
    if (m_CurState) m_CurState->OnEnter(m_Owner);
  }

  void RevertToPreviousState() {
    if (m_PreState) ChangeState(m_PreStateID);
  }

  STATE GetCurState() const { return m_CurStateID; }
  STATE GetPreState() const { return m_PreStateID; }
  IFSMState<ENTITY>* GetCurStateInstance() const { return m_CurState.get(); }
  IFSMState<ENTITY>* GetPreStateInstance() const { return m_PreState.get(); }

  void FixedUpdate() {
    if (m_CurState) m_CurState->OnCheckTransition(m_Owner);
  }
  void Update() {
    if (m_CurState) m_CurState->OnExecute(m_Owner);
  }

  // Registers, in the enumeration's value order, an instance of every known
  // class named _prefix + value name + _postfix.
  void AutoGenerateState(const std::string& _prefix, const std::string& _postfix) {
    for (STATE value : FSMStateNames<STATE>::Values()) {
      auto it = Classes().find(_prefix + FSMStateNames<STATE>::Name(value) + _postfix);
      if (it == Classes().end() || !it->second) continue;
      StatePtr instance = it->second();
      if (!instance) {
        engine::Log::Error("fsm", "FSM ERROR: {} is no state of this machine.", it->first);
        return;
      }
      AddState(value, std::move(instance));
    }
  }

  // Drops every state; the two keys keep their values.
  void Release() {
    m_MapState.reset();
    m_CurState.reset();
    m_PreState.reset();
  }

 private:
  static std::map<std::string, Factory>& Classes() {
    static std::map<std::string, Factory> classes;
    return classes;
  }
  static void LogMissing(STATE _state) {
    engine::Log::Error("fsm", "FSM ERROR: State {} does not exist.", FSMStateNames<STATE>::Name(_state));
  }

  ENTITY m_Owner;
  StatePtr m_CurState;
  StatePtr m_PreState;
  STATE m_CurStateID{};
  STATE m_PreStateID{};
  std::unique_ptr<std::map<STATE, StatePtr>> m_MapState;
};
