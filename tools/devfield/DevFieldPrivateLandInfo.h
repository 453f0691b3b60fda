#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// What the land's windows ask of each character's private land, from the
// scenario's "privateLand" member beside the land itself:
//
//   "privateLand": {"level": 3, "skinItem": 8101, "high": 2, "medals": [2, 5],
//                   "neighbours": ["pc-1002"],
//                   "skins": [{"id": 500, "item": 8101}], "skinId": 500,
//                   "heights": [{"key": 1, "high": 0}], "highKey": 1,
//                   "stats": [{"stat": 50, "value": 3, "limit": 10}],
//                   "itemStats": [{"item": 8102, "count": 2, "stat": 50, "value": 1}]}
//
// The information request answers tab 1 (level, experience, medals, costs,
// skin, access and the neighbours with their names from the scenario's
// characters) and tab 3 (the stats the furniture gives); other tabs answer
// and tab 4 (the owned land skins, the one in use marked) and tab 5 (the
// heights); other tabs answer with the land's base values only. The change
// request switches the land between public (2) and private (1), and
// changes the skin in use to another owned one (refused: 1). Adding (7) and removing (8) a
// neighbour change the character's part ("privatelandinfo"): adding a
// guid already listed, the character itself or an unknown character is
// refused (13, the list's limit, when it already holds kMaxNeighbours).
class DevFieldPrivateLandInfo {
 public:
  static constexpr const char* kFeature = "privatelandinfo";
  static constexpr int kActionNeighbourAdd = 7;
  static constexpr int kActionNeighbourRemove = 8;
  static constexpr int kResultRefused = 1;
  static constexpr int kResultNeighboursFull = 13;
  static constexpr std::size_t kMaxNeighbours = 20;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The neighbour actions of the housing action request; the answer's result.
  static int OnNeighbourAction(DevFieldCall& call, int action, const std::string& guid);

 private:
  static void OnInfo(DevFieldCall& call);
  static void OnInfoChange(DevFieldCall& call);
};

}  // namespace devfield
