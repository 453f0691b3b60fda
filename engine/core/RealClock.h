#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

// The steady (monotonic) clock of the machine; the app's clock.
class RealClock final : public Clock {
 public:
  RealClock();
  double Now() const override;

 private:
  std::chrono::steady_clock::time_point origin_;
};

}  // namespace engine
