#pragma once

#include <utility>

#include "engine/core/Event.h"

// A value with change callbacks that fire only when a write changes it (by
// T's ==). The callbacks run before the new value is stored, so a callback
// that reads Value still sees the previous one. Main thread only.
template <class T>
class MirelDataObserver {
 public:
  engine::Event<const T&> OnChangedData;

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (!(value == _value) && !OnChangedData.Empty()) OnChangedData.Invoke(value);
    _value = std::move(value);
  }

  // The value back to its default; the callbacks stay.
  void Clear() { _value = T{}; }
  bool IsNullOrEmpty() const { return false; }

 private:
  T _value{};
};
