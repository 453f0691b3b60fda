#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/session/SessionServiceBase.h"

// Base of the stand-ins for the subsystems around the play scene: every
// default operation is written to `calls` as "Name" or "Name(arguments)",
// in call order, so that the scene above it runs and a test reads back
// what it did. The subsystems install their own implementation when built.
class PlayServiceRecorder : public SessionServiceBase {
 public:
  std::vector<std::string> calls;

  bool Has(std::string_view call) const {
    for (const std::string& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
  // Position of the first call that starts with the prefix, or -1.
  int Index(std::string_view prefix) const {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    }
    return -1;
  }
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

 protected:
  void Called(std::string_view operation, const std::string& arguments) override {
    std::string entry(operation);
    if (!arguments.empty()) entry += "(" + arguments + ")";
    calls.push_back(std::move(entry));
  }
};
