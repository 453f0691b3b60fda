#pragma once

#include <functional>
#include <utility>

// Creates its one value on the first request through a creation callback and
// hands it to a release callback on Release. T is a handle type whose
// "none" is its default value and that tests as false when none (a pointer,
// shared_ptr or engine::Ref). The creation parameters are typed: Params are
// what CreateOrGet passes on (only on the first call after a Release).
template <typename T, typename... Params>
class MirelCheckAlloc {
 public:
  using AllocationEvent = std::function<T(Params...)>;
  using ReleaseEvent = std::function<void(T)>;

  MirelCheckAlloc(AllocationEvent onCreateEvent, ReleaseEvent onReleaseEvent)
      : _onCreateEvent(std::move(onCreateEvent)), _onReleaseEvent(std::move(onReleaseEvent)) {}

  // The callback runs at most once until the next Release, also when it
  // gives none; later calls return the first value whatever they pass.
  T CreateOrGet(Params... params) {
    if (!_isSet) {
      _instance = _onCreateEvent ? _onCreateEvent(std::forward<Params>(params)...) : T{};
      _isSet = true;
    }
    return _instance;
  }

  T Get() const { return _instance; }
  bool IsValidation() const { return _isSet; }

  // Passes the value (even none) to the release callback; nothing when unset.
  void Release() {
    if (!_isSet) return;
    T released = std::move(_instance);
    _instance = T{};
    _isSet = false;
    if (_onReleaseEvent) _onReleaseEvent(std::move(released));
  }

 private:
  T _instance{};
  bool _isSet = false;
  AllocationEvent _onCreateEvent;
  ReleaseEvent _onReleaseEvent;
};
