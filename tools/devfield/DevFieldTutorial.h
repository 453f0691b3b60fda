#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The tutorials of the sample world. The scenario's "tutorials" part lists
// tutorial records (KVNF.TutorialDisplay bodies, protobuf JSON). After each
// play start the character is sent, in a channel-update push, the catalogue
// with the first tutorial it has not finished in front (the client starts
// the first one); once it finished them all nothing is sent. The client's
// reports (the ui-interaction push of tag "tutorial": event 0 start, 1
// finish, with the key) are recorded in the character's "tutorial" part:
//
//   {"started": [10], "finished": [10], "startRequests": [{"key": 11, "step": 0}]}
//
// and a tutorial-start request is answered with its key and step and
// recorded. Only the scenario's tutorials are recorded, each report and
// request once. Reports of other tags are heard and ignored.
//
// A record may carry a "trigger" of the sample world (not sent): such a
// tutorial is not put in front after a play start but when its trigger is
// met, e.g. "landEdit" (kTriggerLandEdit), the owner's edit start on a land
// whose scenario asks for it (DevFieldPrivateLand).
class DevFieldTutorial {
 public:
  static constexpr const char* kFeature = "tutorial";
  // The push follows the play-start answer by this much.
  static constexpr int kPushDelayMs = 50;
  static constexpr const char* kTriggerLandEdit = "landEdit";

  static void Register(DevFieldRegistry& registry);
  // The catalogue to push, its first tutorial the first unfinished one of
  // the trigger (none: the play start's); false when every such tutorial
  // is finished (or there is none).
  static bool Catalogue(const nlohmann::json& tutorials, const nlohmann::json& part, KVNF::sc_channel_update_push& push,
                        const std::string& trigger = std::string());
  // Pushes the catalogue with the first unfinished tutorial of the trigger
  // in front; nothing when there is none.
  static void PushOn(const DevFieldCall& call, const std::string& trigger);

 private:
  static void OnPlayStart(const DevFieldCall& call);
  static void OnInteraction(DevFieldCall& call);
  static void OnStartRequest(DevFieldCall& call);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  static void Remember(nlohmann::json& part, const char* list, int key);
};

}  // namespace devfield
