#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Core::DataObserver {

// A value type holding a value and its change callbacks; a copy carries its
// own value and its own callback list. A write of an equal value (by T's ==)
// does nothing; any other write stores the value and calls every callback.
// Subscribing calls the whole list, earlier subscribers included, with the
// stored value. Main thread only.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (value == _value) return;
    _value = std::move(value);
    _onChange.Invoke(_value);
  }

  template <class F>
  engine::EventToken Subscribe(F&& on_change) {
    engine::EventToken token = _onChange.Add(std::forward<F>(on_change));
    _onChange.Invoke(_value);
    return token;
  }
  bool Unsubscribe(engine::EventToken token) { return _onChange.Remove(token); }
  template <class F>
  bool Unsubscribe(F&& on_change) {
    return _onChange.Remove(std::forward<F>(on_change));
  }

 private:
  T _value{};
  engine::Event<const T&> _onChange;
};

}  // namespace Core::DataObserver
