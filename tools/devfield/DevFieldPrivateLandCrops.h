#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/shared_texts.pb.h"
#include "tools/devfield/DevItemCatalog.h"

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The crops of each character's land, from the scenario's land:
//
//   "privateLand": {..., "tileOrigin": [96, 0, -4],
//                   "crops": [{"key": 805, "actor": 30101, "type": 6, "growMs": 400, "drop": 3,
//                              "harvest": [{"key": 1001, "count": 2}]}]}
//
// An object of a crop's structure key placed in the land is planted when
// the temporary save that adds it is accepted: an actor "ho@<object id>"
// stands on its tile (tileOrigin is tile (0, 0, 0), half a unit a tile)
// with a growth gauge that fills on the server's clock, and when it is full
// the server pushes the ripe gauge. Gathering a ripe crop (channel action
// 19 on its actor) puts its harvest into the bag and plants it anew;
// gathering an unripe one changes nothing. The character's part
// ("privatelandcrops") keeps when each crop was planted.
class DevFieldPrivateLandCrops {
 public:
  static constexpr const char* kFeature = "privatelandcrops";
  static constexpr int kGatherAction = 19;
  static constexpr std::int64_t kActorBase = 880000;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The crop kind of a structure key; null for none.
  static const nlohmann::json* Kind(const DevFieldCall& call, int structureKey);
  // What gathering a crop of the drop id gives (the first crop kind of the
  // land with that "drop"); nothing for an id no crop kind has.
  static std::vector<DevItemCatalog::Count> HarvestOfDrop(const DevFieldCall& call, int dropId);
  // Where the actor of a land's object stands: the middle of its tile, from
  // the land's "tileOrigin".
  static KVNF::Position TileCentre(const DevFieldCall& call, const nlohmann::json& object);

 private:
  static void OnHousingAnswer(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnRelayStartAnswer(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnGather(DevFieldCall& call);
};

}  // namespace devfield
