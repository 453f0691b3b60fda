#pragma once

#include <cstdint>

// The rule of a request's context number: the client clock in whole
// milliseconds (truncated), one more than the last number given when the
// clock has not moved past it, so that no two requests share one.
class RequestContextSequence {
 public:
  std::int64_t Next(float realtimeSinceStartup) {
    std::int64_t context = static_cast<std::int64_t>(static_cast<double>(realtimeSinceStartup) * 1000.0);
    if (context <= last_) context = last_ + 1;
    last_ = context;
    return context;
  }
  void Reset() { last_ = -1; }

 private:
  std::int64_t last_ = -1;
};
