#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/testing/LogCapture.h"

namespace rowtables {

// Collects the log lines written while it lives.
class LogLines {
 public:
  LogLines();
  ~LogLines();
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // A warning or error containing `part` was logged.
  bool Has(std::string_view part) const;

 private:
  engine::LogLevel previous_;
  engine::testing::LogCapture capture_;
};

}  // namespace rowtables
