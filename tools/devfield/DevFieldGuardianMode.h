#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The command mode of the character's guardian (its servants in the field):
// mode 1 or 2, kept in the character's "guardian" part ({"mode": 2}), 1
// until the character changes it. A change is answered with the mode, kept,
// and pushed as a control update; the full control record of a relay start
// names the mode. Refused with kBadMode, changing nothing: a mode other
// than 1 or 2, or a request before a character is selected.
class DevFieldGuardianMode {
 public:
  static constexpr const char* kFeature = "guardian";
  static constexpr int kFirstMode = 1, kLastMode = 2;
  static constexpr int kBadMode = 1;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);

 private:
  static void OnChange(DevFieldCall& call);
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  // The character's mode as kept, 1 when never changed.
  static int Mode(const DevFieldCall& call);
};

}  // namespace devfield
