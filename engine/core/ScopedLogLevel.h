#pragma once

#include "engine/core/Log.h"

namespace engine {

// Sets the log level for its own life and puts back the level it found.
class ScopedLogLevel {
 public:
  explicit ScopedLogLevel(LogLevel level) : previous_(Log::Level()) { Log::SetLevel(level); }
  ~ScopedLogLevel() { Log::SetLevel(previous_); }
  ScopedLogLevel(const ScopedLogLevel&) = delete;
  ScopedLogLevel& operator=(const ScopedLogLevel&) = delete;

 private:
  LogLevel previous_;
};

}  // namespace engine
