/*
 * Holds captured log lines for the lifetime of one object, which owns the log sink and level
 * during that time.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects the log lines written while it lives, for tests.
class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    // Owned strings, because the sink receives only views.
    std::string tag;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  // The installed sink points at this object, and a copy's destructor would remove that sink
  // early.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  std::vector<std::string> Texts() const;
  std::vector<std::string> Errors() const;
  int Count(std::string_view text) const;
  bool Has(std::string_view text) const { return Count(text) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  engine::LogLevel previous_;
};
