#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace KVNF {
class cs_instance_dungeon_control_req;
class PCControlInstanceDungeon;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The instant dungeons of the sample world, from the scenario's "dungeons"
// member (the same dungeons as the sample static data's dungeon rows):
//
//   "dungeons": {
//     "groups": [{"index": 101, "type": 1, "page": 1, "entranceKey": 0,
//                 "dungeons": [{"id": 1011, "level": 1, "name": "dungeon_wolfden",
//                               "minLv": 1, "power": 100, "playTime": 600}]}],
//     "cleared": [1011]                          the character's cleared dungeons at start
//   }
//
// It answers the dungeon menu's list of a page (the opened group types with
// their dungeons and whether each is cleared), the info of a group or of
// listed dungeons (with the player's combat power of the relay start), the recommended group of a group type and which
// dungeons of a group type are closed (beyond one more than the group's
// cleared dungeons). A control request is answered with its context; an
// entry to a dungeon that is closed to the character (kClearLowDungeon),
// below its "minLv" by the character's level as the server keeps it
// (kLevelMin, the client's low-level message), or to one the world has not
// (kInvalidState), is refused and starts nothing. A group with an
// "entranceKey" takes its "entranceCount" (1 when not given) of that item
// at each entry; an entry short of it is refused (kNeedItem) and takes
// nothing. A dungeon whose
// entry carries a "run" is played in its own capsule (DevFieldInstantRun);
// one whose entry carries a "result" ends as soon as it is entered, pushed
// as the player's dungeon state after the answer,
//
//     "result": {"result": 1, "exitMs": 10000, "clearTime": 300,
//                "totalPoint": 7, "gainPoint": 5, "maxPoint": 9,
//                "challenges": ["name"], "rewards": [{"key": 1, "count": 2}]}
//
// and leaving it (control type 4) pushes the state of no dungeon. An entry
// while a run goes on is refused.
class DevFieldDungeon {
 public:
  static constexpr const char* kFeature = "dungeons";
  static constexpr int kInvalidState = 0xF000;
  static constexpr int kLevelMin = 0xF00A;
  static constexpr int kClearLowDungeon = 0xF00C;
  static constexpr int kNeedItem = 0xF00E;
  static constexpr int kEnter = 1;
  static constexpr int kExit = 4;
  static constexpr int kStatusFinish = 3;
  static constexpr int kPlayerNormal = 1;

  static void Register(DevFieldRegistry& registry);
  // The character's part of a state file; false with the reason when bad.
  static bool CheckState(const nlohmann::json& part, std::string* why);

  // The character's cleared dungeons (the scenario's until the character's
  // part holds its own).
  static std::vector<int> Cleared(const DevFieldCall& call);
  // The dungeon's group entry and the dungeon in it; null when unknown.
  static const nlohmann::json* GroupOf(const DevFieldCall& call, int dungeonId);
  // Whether the character may enter the dungeon: every lower level of its
  // group cleared, up to one level beyond the cleared count.
  static bool IsOpen(const DevFieldCall& call, const nlohmann::json& group, int level);
  // The dungeon's entry of the scenario; null when unknown.
  static const nlohmann::json* DungeonOf(const DevFieldCall& call, int dungeonId);
  // The character has cleared the dungeon.
  static void MarkCleared(const DevFieldCall& call, int dungeonId);
  // The end of a run as a "result" gives it, and the player's dungeon state
  // pushed after the answer that caused it.
  static KVNF::PCControlInstanceDungeon RunEnd(int dungeonId, int dungeonType, const nlohmann::json& result);
  static void PushDungeonState(const DevFieldCall& call, const KVNF::PCControlInstanceDungeon& state);

 private:
  static void OnList(DevFieldCall& call);
  static void OnInfo(DevFieldCall& call);
  static void OnControl(DevFieldCall& call);
  static void PushRunState(DevFieldCall& call, const KVNF::cs_instance_dungeon_control_req& req);
  static void OnRecommend(DevFieldCall& call);
  static void OnLockedInfo(DevFieldCall& call);
  static const nlohmann::json& Groups(const DevFieldCall& call);
  static int ClearedIn(const DevFieldCall& call, const nlohmann::json& group);
  // Whether the character's level (the server's) is below the dungeon's "minLv".
  static bool BelowMinLevel(const DevFieldCall& call, const nlohmann::json& dungeon);
  // Takes the group's entry tickets; kNeedItem when the character lacks them.
  static int TakeEntrance(DevFieldCall& call, const nlohmann::json& group);
};

}  // namespace devfield
