#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The option window: the player's stored options (a change request's
// updates and deletions by id, the type's list in the answer; a type never
// changed starts from the scenario's records), and the window's other
// requests answered with the scenario's answer of the same name. The
// options are the character's "options" part of its state,
// {"8": {"1": {"id": 1, "value": 0}}} by type and id. A change of a type
// that is none of the game's (1 to 10), or one that would keep more than
// kMaxOptions entries of a type, is refused (kRefused), nothing changed.
class DevFieldOptions {
 public:
  static constexpr const char* kFeature = "options";
  static constexpr int kRefused = 1;
  static constexpr int kFirstType = 1, kLastType = 10;
  static constexpr std::size_t kMaxOptions = 1000;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);

 private:
  static void OnOptionChange(DevFieldCall& call);
  static void OnScripted(DevFieldCall& call);
};

}  // namespace devfield
