#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"

// libprotobuf's own log lines (among them its complaint about each text
// member of a received record that is not UTF-8) go through the engine's
// log, tagged "protobuf", at a bounded rate: at most kBurst lines in each
// period; further lines are counted, and the count is written before the
// first line of a later period. Safe to use from any thread.
class ProtobufLog {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr int kBurst = 10;
  static constexpr std::chrono::seconds kPeriod{60};

  explicit ProtobufLog(Clock clock = &std::chrono::steady_clock::now);

  // One line of libprotobuf's: written, or counted when the period's lines
  // are spent.
  void Write(engine::LogLevel level, std::string_view text);
  std::uint64_t Dropped() const;

  // Sends libprotobuf's log to the process's ProtobufLog, which it returns.
  // Idempotent.
  static ProtobufLog& Install();

 private:
  Clock clock_;
  mutable std::mutex mutex_;
  std::chrono::steady_clock::time_point periodStart_{};
  bool started_ = false;
  int written_ = 0;             // lines written in this period
  std::uint64_t dropped_ = 0;   // lines dropped since the last count was written
  std::uint64_t droppedTotal_ = 0;
};
