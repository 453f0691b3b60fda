#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace google::protobuf { class Message; }

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The roulette tables of the sample world, from the scenario's "roulette":
//
//   "roulette": {"tables": [{"id": 6001, "maxbet": 100},
//                           {"id": 6002, "maxbet": 100, "capsule": "cap3", "npc": {...the NPC's PC record...}}],
//                "chipKey": 143,
//                "bettingMs": 15000, "launchMs": 6000, "resultMs": 4000,
//                "launch": "launch_01", "results": [17, 3, 0]}
//
// Each character sees its own rounds at every table (state per
// character): the tables stand open for bets (as the table NPCs' spawn
// records show them); the round's first bet starts its betting time
// ("bettingMs"), then the ball runs ("launchMs") toward the next number of
// "results" (in turn), and the result shows for "resultMs" before the next
// round opens. A play start finds the tables open again, and shows the
// tables that carry their NPC's record when the player is in their capsule
// (the others' NPCs come with the scenario's own pushes). Only the tables
// bet on in a round hear of its launch and result. A bet is the channel action 29 on a table, with a chip value
// (1, 2, 5, 10, 20, 25, 50 or 100) and a bet cell's name; it is taken only
// while betting is open, at a table of the character's capsule (a table
// that names one), when the character holds the chips ("chipKey")
// and its total on the table stays within the table's "maxbet". The chips
// go when the bet is placed; at the result each winning cell gives its
// stake back with the cell's ratio to one. Every change reaches the
// character as the table's casino change in a channel update push.
class DevFieldRoulette {
 public:
  static constexpr const char* kFeature = "roulette";
  static constexpr int kCommandCasinoRoulette = 29;
  static constexpr int kBetting = 1;
  static constexpr int kLaunch = 2;
  static constexpr int kResult = 3;

  static void Register(DevFieldRegistry& registry);
  // Whether a state file's roulette part has the shape the feature writes.
  static bool CheckState(const nlohmann::json& part, std::string* why);

  // Whether a name is one of the bet cells.
  static bool IsCell(const std::string& cell);
  // The payout ratio to one of a cell when `number` wins; 0 when the cell
  // loses or is no cell.
  static int Ratio(const std::string& cell, int number);
  static bool IsRed(int number);

 private:
  static void OnPlayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnBet(DevFieldCall& call);
  static void OpenRound(DevFieldCall& call);
  static void Launch(DevFieldCall& call);
  static void Result(DevFieldCall& call);
};

}  // namespace devfield
