#pragma once

#include <cstdint>
#include <string>

namespace Data::Servant {

// The common check of a servant reply's result: 0 passes; any other code
// shows "Unknown error [code]" in the top message line, replaced by the
// localised text of the code's ResultServant member when it has one.
class ServantResultCheck {
 public:
  static constexpr float kMessageSeconds = 3.0f;
  static constexpr int kMessageLayer = 100;

  static bool Check(std::int32_t result);
  // The text key of a code; "" when no member with a text has it.
  static std::string TextKey(std::int32_t result);
  // A top message of the servant screens (3 seconds, layer 100).
  static void ShowTop(const std::string& text);
};

}  // namespace Data::Servant
