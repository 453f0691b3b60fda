#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/session/SessionServiceBase.h"

// Base of the stand-ins of the character-select scene and of character
// creation: every default operation is written to `calls` as
// "Operation" or "Operation:arg1,arg2", so tests see what ran and in which
// order.
class CreateRecorder : public SessionServiceBase {
 public:
  std::vector<std::string> calls;

  int Count(std::string_view call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  bool Has(std::string_view call) const { return Count(call) > 0; }

 protected:
  void Called(std::string_view operation, const std::string& arguments) override {
    std::string line(operation);
    if (!arguments.empty()) line += ":" + arguments;
    calls.push_back(std::move(line));
  }
};
