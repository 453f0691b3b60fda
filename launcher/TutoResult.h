#pragma once

#include <optional>
#include <string>

// The tutorial-status endpoint's answer for this device: whether its
// account has finished the tutorial, and the endpoint's result code
// (0 = success).
struct TutoResult {
  bool tuto_done = false;
  int result_code = 0;

  // Maps an answer text; none when it is no JSON object with both fields,
  // with the failure's message in *error.
  static std::optional<TutoResult> FromJson(const std::string& text, std::string* error);
};
