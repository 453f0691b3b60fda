/*
 * Filters log lines for the whole process and hands them on. A line that passes the level test
 * goes to the installed sink, or to stderr if there is none, while the sink mutex is held, and
 * then to the listener once that mutex is free. The level is a separate atomic, so a line that is
 * turned off takes no lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "engine/core/LogListener.h"

namespace engine {
namespace {

std::atomic<LogLevel> g_level{LogLevel::Info};
std::mutex g_sinkMutex;
Log::Sink g_sink;

// Seconds since the start-up (the first line written, early in main): every
// line written to stderr carries them, so a reader sees where time goes.
double SecondsSinceStartUp() {
  static const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void WriteStderr(LogLevel level, std::string_view tag, std::string_view text) {
  const double seconds = SecondsSinceStartUp();
  // A string_view need not end in a null, so each one is passed with its length as the precision.
  // The level is padded to 7, the length of "warning".
  std::fprintf(stderr, "%9.3f %-7.*s [%.*s] %.*s\n", seconds, static_cast<int>(Log::LevelName(level).size()),
               Log::LevelName(level).data(), static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log::SetLevel(LogLevel level) { g_level.store(level, std::memory_order_relaxed); }

LogLevel Log::Level() { return g_level.load(std::memory_order_relaxed); }

bool Log::Enabled(LogLevel level) {
  // Off is the highest value, so without the first test a line written at Off would pass every
  // threshold.
  return level != LogLevel::Off && level >= g_level.load(std::memory_order_relaxed);
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(g_sinkMutex);
  g_sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
  if (!Enabled(level)) return;
  {
    // Held during the sink call, so a sink must not write an enabled line or call SetSink: this
    // mutex is not recursive.
    std::lock_guard lock(g_sinkMutex);
    if (g_sink) {
      g_sink(level, tag, text);
    } else {
      WriteStderr(level, tag, text);
    }
  }
  // Outside the block, so a listener that logs can take the sink mutex again.
  LogListener::Tell(level, tag, text);
}

// The match is exact and case-sensitive; on failure `out` keeps its old value.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"trace", LogLevel::Trace}, {"debug", LogLevel::Debug},   {"info", LogLevel::Info},
      {"warning", LogLevel::Warning}, {"warn", LogLevel::Warning}, {"error", LogLevel::Error},
      {"fatal", LogLevel::Fatal}, {"off", LogLevel::Off}};
  for (const auto& [n, level] : kNames) {
    if (n == name) {
      out = level;
      return true;
    }
  }
  return false;
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Trace: return "trace";
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Fatal: return "fatal";
    case LogLevel::Off: return "off";
  }
  return "?";
}

}  // namespace engine
