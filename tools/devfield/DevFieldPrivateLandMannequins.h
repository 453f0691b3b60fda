#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/housing_exchange.pb.h"

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The mannequins standing on each character's land, the structures the
// land names as mannequins:
//
//   "privateLand": {..., "mannequins": [807], "mannequinActor": {"actor": 30201, "type": 7}}
//
// With "mannequinActor" each mannequin stands in the land as an actor of
// that key and NPC type ("ho@<object id>", where a crop's actor would
// stand): in the relay start there, and pushed when a temporary save
// places one.
// A mannequin wears pieces of its owner's equipment. They stay the owner's
// records in the bag, held by the mannequin as a servant holds what it
// wears: they are neither worn by the owner, moved, sold nor taken apart
// while the mannequin wears them. The character's part
// ("privatelandmannequins") keeps the item ids each mannequin wears, by
// object id.
//
// The owner's requests in its own land: the items of a mannequin (15), the
// owner's worn set put on the mannequin (14: every piece the owner wears
// comes off and goes onto the mannequin, whose former pieces come back
// free to the owner's bag) and everything off (13). Each answer carries
// the mannequin's pieces as it wears them after the request. Refused: a
// target that is no mannequin of the land (kResultNotFound), a change while
// the owner wears nothing (kResultConditions) or with too few free bag
// slots for the pieces taken off (kResultInvenOver).
class DevFieldPrivateLandMannequins {
 public:
  static constexpr const char* kFeature = "privatelandmannequins";
  static constexpr int kActionDetachAll = 13;
  static constexpr int kActionChange = 14;
  static constexpr int kActionInform = 15;
  static constexpr int kResultInvenOver = 24;
  static constexpr int kResultNotFound = 25;
  static constexpr int kResultConditions = 28;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // Answers a mannequin request on one of `objects`: the result, and the
  // pieces worn into the answer on success.
  static int OnAction(DevFieldCall& call, const KVNF::cs_housing_action_req& req, const nlohmann::json& objects,
                      KVNF::sc_housing_action_res& res);
  // The item ids every mannequin of the character wears.
  static std::vector<std::int64_t> WornItems(const DevFieldCall& call);
  // Forgets the mannequins whose ids `objects` no longer holds: their
  // pieces are free again.
  static void Forget(const DevFieldCall& call, const nlohmann::json& objects);
  // The pieces the mannequin `object` wears in an item of the land's state.
  static void Fill(const DevFieldCall& call, const nlohmann::json& object,
                   KVNF::PCControlPrivateStage_State_Items& item);

 private:
  static void OnRelayStartAnswer(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnHousingAnswer(const DevFieldCall& call, google::protobuf::Message& answer);
};

}  // namespace devfield
