#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace google::protobuf { class Message; }

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// A run of an instant dungeon of the sample world, for the dungeon entries
// of the scenario that carry a "run":
//
//   "run": {"capsule": "dungeon_wolfden", "arrival": {"x": 2, "y": 1, "z": 5},
//           "timeLimitMs": 600000, "waveMs": 500, "failExitMs": 10000,
//           "waves": [[{"id": 5101, "key": 20001, "name": "Wolf", "level": 1, "hp": 100,
//                       "pos": {"x": 4, "y": 0, "z": 8}}]],
//           "boss": {"id": 5201, "key": 20001, "name": "Chief", "level": 5, "hp": 150,
//                    "appearMs": 2000, "pos": {...}, "attack": 4},
//           "attackMs": 1500,
//           "clearStep": {...the tower gauge record of the boss clear, protobuf JSON...},
//           "resultMs": 1500,
//           "result": {"exitMs": 10000, "totalPoint": 7, "gainPoint": 5, "maxPoint": 9,
//                      "challenges": ["name"], "rewards": [{"key": 1001, "count": 2}]}}
//
// The entry moves the player into the dungeon's capsule (a channel entry the
// server sends, which the client follows as it follows a portal); its relay
// start there carries the running dungeon with the time left. After the play
// start the waves come one after the other, each once the one before is
// killed; then the boss's appearance is counted down on the boss gauge and
// the boss comes. Its death shows the clear steps' reward box and, after
// "resultMs", the win with the clear time and the rewards, which are put
// into the bag; the dungeon counts as cleared. When the time limit runs out
// first the run is lost. Either way the player is taken back to where it
// stood in the field when it asks to leave or "exitMs" ("failExitMs") after
// the end. The run and its timers belong to the session; its end, a new
// character select or the link's end cancel them.
//
// Each run stands in a room of its own of the dungeon's capsule (the
// lowest room no other run holds; free again when the run ends): players of
// other runs are not seen there, and the run's monsters take the ids of the
// scenario moved by a million per room. Every "attackMs" each living
// monster with an "attack" strikes the player for that much; a player
// brought to 0 hit points loses the run (its state says so) and rises again
// with full hit points when taken back to the field.
class DevFieldInstantRun {
 public:
  static constexpr const char* kFeature = "instantRun";
  static constexpr int kStatusStart = 2;
  static constexpr int kStatusFinish = 3;
  static constexpr int kPlayerNormal = 1;
  static constexpr int kWin = 1;
  static constexpr int kDefeat = 2;
  static constexpr int kMonster = 3;  // the actor type of a monster
  static constexpr int kBossAppear = 0;
  static constexpr int kBossOpen = 1;
  static constexpr int kBossDead = 3;
  static constexpr int kMoveNormal = 0;  // the channel entry's move type

  static void Register(DevFieldRegistry& registry);

  // Whether the session plays a run now.
  static bool InRun(const DevFieldCall& call);
  // Starts the run of a dungeon entry with a "run", after the entry's answer.
  static void Begin(DevFieldCall& call, int dungeonId, int dungeonType, const nlohmann::json& run);
  // The player leaves the run: back to the field.
  static void Leave(DevFieldCall& call);

 private:
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnPlayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnKill(DevFieldCall& call, std::int64_t target);
  static void SpawnWave(DevFieldCall& call);
  static void BossComes(DevFieldCall& call);
  static void SpawnBoss(DevFieldCall& call);
  static void Clear(DevFieldCall& call);
  static void TimeUp(DevFieldCall& call);
  static void Finish(DevFieldCall& call, int result, const nlohmann::json& rewards, int exitMs,
                     int playerStatus = kPlayerNormal);
  static void StartStrikes(DevFieldCall& call);
  static void Strikes(DevFieldCall& call);
  static void Fall(DevFieldCall& call);
  // The run's room as the session names it, and its monsters' id shift.
  static std::string RoomName(const DevFieldCall& call);
  static std::int64_t IdShift(const DevFieldCall& call);
  static void CancelRunTimers(const DevFieldCall& call);
  static nlohmann::json& Run(const DevFieldCall& call);
  static const nlohmann::json& Setup(const DevFieldCall& call);
};

}  // namespace devfield
