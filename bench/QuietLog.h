#pragma once

#include "engine/core/Log.h"

// The log turned off while it lives, then back at the level it had. GameDB
// opened over a folder of a few tables reports every other table's file as
// missing, which the benchmarks that build such folders mean.
class QuietLog {
 public:
  QuietLog() { engine::Log::SetLevel(engine::LogLevel::Off); }
  ~QuietLog() { engine::Log::SetLevel(saved_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  engine::LogLevel saved_ = engine::Log::Level();
};
