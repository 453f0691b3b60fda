#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The progression aids in the field: the contents that a character still
// has locked, the automatic play the client switches, and the reward of a
// time away. The scenario's "progression" lists them:
//
//   "progression": {
//     "locked": [71, 145],                         contents locked at first
//     "unlocks": [{"key": 71, "next": 0, "contentsType": 71, "quest": "main_100_1_1"}],
//     "offline": {"awaySec": 3600, "maxSec": 43200,
//                 "perMinute": [{"key": 2001, "count": 1}],
//                 "extra": [{"key": 2002, "count": 1}],
//                 "level": 2,                    the character's reward level
//                 "levels": [{"level": 1, "perMinute": [{"key": 100, "count": 5}]}]}
//   }
//
// A locked content unlocks when its condition is met (the quest named is
// handed in): the key leaves the character's locked list, its next stage
// (0 for none) joins it, and the change is pushed as a control update. The
// full control record of a relay start lists the locked keys and the
// automatic play. A mode change (auto battle or hunting on or off) is
// answered, kept and pushed as the new automatic play. The offline reward:
// each connection's first play start counts the scenario's time away (at
// most "maxSec") and pushes what it earned, the per-minute items times the
// whole minutes away, with the extra reward as a second entry; what it
// earned goes into its bag (DevFieldItems::Give). The level
// table of the offline rewards answers the scenario's levels (each level's
// per-minute entries: keys 100, 101 and 102 are experience, gold and mana),
// the character's level, and its servants as the guardians.
class DevFieldTutorialRewards {
 public:
  static constexpr const char* kFeature = "progression";

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);

 private:
  static void OnModeChange(DevFieldCall& call);
  static void OnOfflineRewardList(DevFieldCall& call);
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnPlayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnQuestAction(const DevFieldCall& call, google::protobuf::Message& answer);
  // The character's locked keys, from the scenario on first use.
  static nlohmann::json& Locked(const DevFieldCall& call);
};

}  // namespace devfield
