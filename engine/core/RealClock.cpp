/*
 * Reports seconds since the clock was constructed, so each instance starts near zero.
 */
#include "engine/core/RealClock.h"

namespace engine {

RealClock::RealClock() : origin_(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

}  // namespace engine
