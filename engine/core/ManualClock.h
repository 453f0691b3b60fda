#pragma once

#include "engine/core/Clock.h"

namespace engine {

// A clock that only moves when told; tests step frames with it.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double start = 0.0) : now_(start) {}
  double Now() const override { return now_; }
  // Negative amounts are ignored (time never goes backwards).
  void Advance(double seconds) {
    if (seconds > 0.0) now_ += seconds;
  }

 private:
  double now_;
};

}  // namespace engine
