#pragma once

#include <functional>

#include "engine/core/Event.h"

// The bag fill of the character inventory: the slots its records take and
// its open slots, told to every attached listener at each change.
class ItemCapacityObserver {
 public:
  using Listener = std::function<void(int used, int open)>;

  // An empty listener is ignored (an empty token).
  engine::EventToken Attach(Listener listener);
  void Detach(engine::EventToken token);

  int Value1() const { return value1_; }
  int Value2() const { return value2_; }
  void SetValue1(int used);
  void SetValue2(int open);
  // Both values, one notice.
  void SetValue(int used, int open);
  void Notify() const;
  bool IsFull() const { return value1_ >= value2_; }

 private:
  engine::Event<int, int> onChangeData_;
  int value1_ = 0;
  int value2_ = 0;
};
