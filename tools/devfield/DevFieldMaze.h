#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace KVNF {
class cs_instance_dungeon_control_req;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The instant maze floors of the sample world, from the "maze" member of
// the scenario's "dungeons" (each floor is also a dungeon of a group of
// type 4 there):
//
//   "maze": {"floors": [{"id": 4001, "countdownSec": 5, "playSec": 300, "exitMs": 15000, "next": 0,
//                        "rank": {"prev": 12, "cur": 10, "grade": 3.5}, "challenges": ["name"],
//                        "monsters": [{...a PC record of the add push...}]}]}
//
// An entry to a floor needs the floor before it (the floor whose "next" it
// is) cleared by the character, else it is refused with the dungeons'
// kClearLowDungeon, and one to four of the character's own servants
// chosen (the enter request's select_stones), else kChooseStonesCount. An
// accepted entry pushes the waiting room's countdown, the floor's monsters
// (at full hit points) and, once the countdown has run, the battle's start
// with its play time. The chosen servants fight for the player (the maze
// hides the player's own skills): one monster falls every "fallEveryMs"
// (1500) after the start, and half a second after the last the floor is
// cleared: the character keeps it among its cleared dungeons
// (DevFieldDungeon), and the run's end is pushed with the win, the rank and the leave
// countdown. The battle's start, each fall and the clear are the
// character's named timers: leaving the floor (the dungeons' own exit) or
// entering another cancels what is still to come, and the monsters left
// keep their hit points.
class DevFieldMaze {
 public:
  static constexpr int kMazeType = 4;
  static constexpr int kStatusStart = 2;
  static constexpr int kStatusFinish = 3;
  static constexpr int kStatusLoadingWait = 4;
  static constexpr int kPlayerNormal = 1;
  static constexpr int kWin = 1;
  static constexpr int kChooseStonesCount = 0xF011;
  static constexpr int kSlotCount = 4;

  static void Register(DevFieldRegistry& registry);

  // The floor of the scenario; null when the dungeon is no maze floor.
  static const nlohmann::json* Floor(const DevFieldCall& call, int dungeonId);
  // 0 when the entry may go ahead, else the refusal's result code.
  static int EntryRefusal(const DevFieldCall& call, const KVNF::cs_instance_dungeon_control_req& req);
  // The floor whose "next" the floor is; 0 for the first floor.
  static int PreviousFloor(const DevFieldCall& call, int dungeonId);
  // Starts the run of an accepted entry to a maze floor.
  static void Start(DevFieldCall& call, const KVNF::cs_instance_dungeon_control_req& req);
  // The character leaves the maze floor: the run's pushes still to come
  // are cancelled; false when no maze run was going.
  static bool Leave(DevFieldCall& call);

 private:
  static void StartBattle(DevFieldCall& call);
  static void FallNext(DevFieldCall& call);
  static void Clear(DevFieldCall& call);
  static void CancelRunTimers(const DevFieldCall& call);
};

}  // namespace devfield
