#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace KVNF {
class cs_ttowermap_info_req;
class sc_ttowermap_info_res;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The world map's floor info in the sample world. Its floors (the sample
// world's "sc_ttowermap_info_res" answer: base entries with their clear
// rewards and reward statuses, and the monsters of each floor) answer the
// tower info questions within the asked tower and floor range; a floor
// whose reward the character took says so (status 2). Taking a floor's
// reward (action 1) gives its items to the character: result 0, or
// kNoReward when the floor has none waiting, kFull when they do not fit.
// The drop question of a monster answers the sample world's drops of the
// monsters of that key; a drop group question (a crop's) answers, as key
// and count pairs, what gathering a crop of that drop id gives.
class DevFieldWorldMapInfo {
 public:
  static constexpr const char* kFeature = "worldmap";
  static constexpr int kNoReward = 1;
  static constexpr int kFull = 4;
  static constexpr int kTakeReward = 1;
  static constexpr int kByDropGroup = 1;
  static constexpr int kByMonster = 2;
  static constexpr int kBase = 0;
  static constexpr int kRewardStatus = 1;
  static constexpr int kMonsters = 2;
  static constexpr int kReady = 1;
  static constexpr int kTaken = 2;

  static void Register(DevFieldRegistry& registry);
  // The asked part of the sample world's floors into the answer.
  static void FillTowerInfo(const DevFieldCall& call, const KVNF::cs_ttowermap_info_req& req,
                            KVNF::sc_ttowermap_info_res& res);
  static bool CheckState(const nlohmann::json& part, std::string* why);

 private:
  static void OnAction(DevFieldCall& call);
  static void OnDropInfo(DevFieldCall& call);
  static std::string FloorKey(int towerKey, int floor);
  static bool IsTaken(const DevFieldCall& call, int towerKey, int floor);
};

}  // namespace devfield
