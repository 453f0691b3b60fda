#pragma once

#include <string>
#include <vector>

// Keeps the log lines written while it lives (and restores the default sink).
class ArcadeLogCapture {
 public:
  ArcadeLogCapture();
  ~ArcadeLogCapture();
  ArcadeLogCapture(const ArcadeLogCapture&) = delete;
  ArcadeLogCapture& operator=(const ArcadeLogCapture&) = delete;

  int Count(const std::string& text) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};
