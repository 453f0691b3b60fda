#pragma once

#include <string_view>

// What a null implementation shares: the first call into a subsystem that
// is not built writes one line to the log, later calls stay quiet.
class AbsentSubsystem {
 public:
  explicit AbsentSubsystem(std::string_view faceName) : faceName_(faceName) {}

  // Logs once that the subsystem is absent.
  void Note();
  bool Noted() const { return noted_; }

 private:
  std::string_view faceName_;
  bool noted_ = false;
};
