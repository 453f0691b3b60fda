#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

// DataObserver<T>: one value and the callbacks that show it. The local
// player's currencies, counters and equipped potions are kept in these, and
// views attach to them. Every write notifies, even of the same value:
//
//   DataObserver<std::int64_t> gold;
//   auto token = gold.Attach([](const std::int64_t& v) { Draw(v); });  // draws at once
//   gold.SetValue(500);                                                 // draws again
//   gold.Detach(token);
//
// Callbacks run over a snapshot: attaching or detaching inside a callback
// counts from the next notification. The same callback may be attached
// twice; Detach removes its latest attachment. Main thread only. (Not the
// data observer of Core::DataObserver.)
template <class T>
class DataObserver {
 public:
  using Callback = std::function<void(const T&)>;

  const T& Value() const { return _value; }
  void SetValue(T value) {
    _value = std::move(value);
    if (IsExistEvent()) _onChangeData.Invoke(_value);
  }

  bool IsExistEvent() const { return !_onChangeData.Empty(); }

  void Refresh() {
    if (IsExistEvent()) _onChangeData.Invoke(_value);
  }

  // Adds the callback, then calls it alone once with the stored value. An
  // empty callback is ignored (and gives an empty token).
  template <class F>
    requires std::is_invocable_v<F&, const T&>
  engine::EventToken Attach(F&& action) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
      if (!static_cast<bool>(action)) return {};
    }
    Callback callback(std::forward<F>(action));
    engine::EventToken token = _onChangeData.Add(callback);
    callback(_value);
    return token;
  }
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  void Attach(C* object, M method) {
    if (!object) return;
    _onChangeData.Add(object, method);
    (object->*method)(_value);
  }
  void Attach(void (*action)(const T&)) {
    if (!action) return;
    _onChangeData.Add(action);
    action(_value);
  }

  bool Detach(engine::EventToken token) { return _onChangeData.Remove(token); }
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  bool Detach(C* object, M method) {
    return _onChangeData.Remove(object, method);
  }
  bool Detach(void (*action)(const T&)) { return action && _onChangeData.Remove(action); }

  void ClearEvent() { _onChangeData.Clear(); }
  // The value back to its default (0, false or the all-zero record) and no callbacks.
  void Clear() {
    _value = T{};
    _onChangeData.Clear();
  }

 private:
  T _value{};
  engine::Event<const T&> _onChangeData;
};
