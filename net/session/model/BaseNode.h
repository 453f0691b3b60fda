#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"
#include "net/session/model/INode.h"
#include "net/session/model/IValue.h"
#include "net/session/model/Shortcut.h"

namespace Core::Shortcut {

// The bases of node kinds. BaseNode<> runs a node's work; BaseNode<T> adds
// its parameter object of class T; BaseNode<T1, T2> (T1 the node class
// itself, T2 its parameter class) adds Get, which takes a node of T1 from
// the runner. A node kind overrides OnProcess (its work as a routine, or
// none), optionally OnCheckRefresh and OnRefresh (other work used instead,
// for instance when its screen is already open) and OnEnd (its clean-up),
// and adds fluent setters that write into value():
//
//   class TopOpen : public BaseNode<TopOpen, TopOpenValue> {
//    public:
//     TopOpen& SetByKey(std::string key) { value().key = std::move(key); return *this; }
//    protected:
//     engine::Routine OnProcess() override;
//   };
//   TopOpen::Get()->SetByKey("msg_saved").Execute();
//
// A node keeps its parameter object and everything else from its previous
// use; its setters and OnEnd decide what must not carry over.
template <class... A>
class BaseNode;

template <>
class BaseNode<> : public INode {
 public:
  // Stores the end callback, replacing an earlier one.
  BaseNode& SetOnEnd(EndCallback on_end) override;
  // A given value replaces the parameter object; then Exit, then the work
  // starts on the runner. Work that needs no later frame ends inside this
  // call: the end callback has run and the node is idle again on return.
  BaseNode& Execute(std::shared_ptr<IValue> value) override;
  BaseNode& Execute() { return Execute(nullptr); }
  // Stops the running work without ending the node: no end callback, no
  // OnEnd, and the node stays taken until it is executed again and ends.
  BaseNode& Exit() override;

  bool IsRunning() const { return _processRoutine.IsRunning(); }
  bool Failed() const override { return _failed; }
  const std::shared_ptr<IValue>& GetValueObject() const { return _value; }

 protected:
  virtual engine::Routine OnProcess() { return {}; }
  virtual engine::Routine OnRefresh() { return {}; }
  virtual bool OnCheckRefresh() { return false; }
  virtual void OnEnd() {}

  std::shared_ptr<IValue> _value;

 private:
  friend class Shortcut;

  engine::Routine ProcessRoutine(std::uint64_t execution);
  void End(std::uint64_t execution);

  EndCallback _onEnd;
  engine::RoutineHandle _processRoutine;
  std::string _registryKey;  // the key it was taken with
  std::uint64_t _executions = 0;
  bool _failed = false;
};

template <class T>
class BaseNode<T> : public BaseNode<> {
  static_assert(std::is_base_of_v<IValue, T>, "a parameter class implements IValue");
  static_assert(std::is_default_constructible_v<T>, "a parameter class is default-constructible");

 public:
  using ValueType = T;
  using BaseNode<>::Execute;

  // The parameter object, made when there is none (or when the one held is
  // of another class).
  T& value() {
    if (auto* typed = dynamic_cast<T*>(_value.get())) return *typed;
    auto made = std::make_shared<T>();
    T& ref = *made;
    _value = std::move(made);
    return ref;
  }

  void Execute(T value) { BaseNode<>::Execute(std::make_shared<T>(std::move(value))); }
};

template <class T1, class T2>
class BaseNode<T1, T2> : public BaseNode<T2> {
 public:
  // A node of T1 taken from the runner; null without a runner or when T1 is
  // not a registered kind.
  static std::shared_ptr<T1> Get() { return Shortcut::GetNode<T1>(); }
};

}  // namespace Core::Shortcut
