#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Trace = 0, Debug, Info, Warning, Error, Fatal, Off };

// Process-wide log. Lines below the current level are dropped before they are
// formatted. The default sink writes to stderr; the client's logger can take
// it over with SetSink. Safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;

  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static bool Enabled(LogLevel level);

  // Replaces the sink; an empty function restores the default stderr sink.
  static void SetSink(Sink sink);

  static void Write(LogLevel level, std::string_view tag, std::string_view text);

  template <typename... Args>
  static void Trace(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
    Format(LogLevel::Trace, tag, f, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Debug(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
    Format(LogLevel::Debug, tag, f, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Info(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
    Format(LogLevel::Info, tag, f, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Warning(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
    Format(LogLevel::Warning, tag, f, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Error(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
    Format(LogLevel::Error, tag, f, std::forward<Args>(args)...);
  }

  // "trace", "debug", "info", "warning" (or "warn"), "error", "fatal", "off".
  static bool ParseLevel(std::string_view name, LogLevel& out);
  static std::string_view LevelName(LogLevel level);

 private:
  template <typename... Args>
  static void Format(LogLevel level, std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
    if (!Enabled(level)) return;
    Write(level, tag, fmt::format(f, std::forward<Args>(args)...));
  }
};

}  // namespace engine
