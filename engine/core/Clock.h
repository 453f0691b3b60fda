#pragma once

namespace engine {

// Source of time for the frame clock. Now() is in seconds from an arbitrary
// origin and never goes backwards.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
};

}  // namespace engine
