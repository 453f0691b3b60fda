#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

// Records log lines while alive (and keeps them off stderr); the default sink
// comes back when it goes. One at a time. Header-only so that the engine's
// own tests can use it too.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string tag;
    std::string text;
  };

  LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view tag, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back(Line{level, std::string(tag), std::string(text)});
    });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

  // Lines at `level` or above whose text contains `fragment`.
  int Count(LogLevel level, std::string_view fragment = {}) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Line& l : lines_) {
      if (l.level >= level && l.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
  }

  bool Contains(std::string_view fragment) const { return Count(LogLevel::Trace, fragment) > 0; }

  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace engine::testing
