#include "net/session/model/BaseNode.h"

#include <exception>

#include "engine/core/Log.h"

namespace Core::Shortcut {

BaseNode<>& BaseNode<>::SetOnEnd(EndCallback on_end) {
  _onEnd = std::move(on_end);
  return *this;
}

BaseNode<>& BaseNode<>::Execute(std::shared_ptr<IValue> value) {
  if (value) _value = std::move(value);
  Exit();
  // Without a runner the work never starts.
  _failed = true;
  Shortcut::MarkActive(*this);
  const std::uint64_t execution = ++_executions;
  engine::RoutineHandle handle = Shortcut::RoutineStart(ProcessRoutine(execution));
  // Work that ended inside the start has already cleared the handle.
  if (handle.IsRunning() && execution == _executions) _processRoutine = handle;
  return *this;
}

BaseNode<>& BaseNode<>::Exit() {
  if (_processRoutine.IsRunning()) Shortcut::RoutineStop(_processRoutine);
  _processRoutine = {};
  return *this;
}

engine::Routine BaseNode<>::ProcessRoutine(std::uint64_t execution) {
  _failed = false;
  // A process that throws before handing back its routine fails the same
  // way as one whose routine throws later.
  try {
    engine::Routine work = OnCheckRefresh() ? OnRefresh() : OnProcess();
    if (work.valid()) co_await work;
  } catch (const std::exception& e) {
    _failed = true;
    engine::Log::Error("Shortcut", "node {} failed: {}", _registryKey, e.what());
  } catch (...) {
    _failed = true;
    engine::Log::Error("Shortcut", "node {} failed", _registryKey);
  }
  End(execution);
}

void BaseNode<>::End(std::uint64_t execution) {
  if (EndCallback onEnd = std::move(_onEnd)) {
    _onEnd = nullptr;
    onEnd(*this);
  }
  // The end callback executed this node again: it is running its new work
  // and must not be ended or pooled now.
  if (execution != _executions) return;
  OnEnd();
  _processRoutine = {};
  Shortcut::PushNode(*this);
}

}  // namespace Core::Shortcut
