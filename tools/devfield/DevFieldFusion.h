#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Fusion in the field: the servant fusion information (the soul-stone
// keys of the scenario's "info") and the costume fusion (action 3), which
// gives up the named costumes, the fusion row's extra material and its
// currency for the row's result on a success, drawn by the row's chance
// from a seeded random whose draws are counted per character, or for its
// "fail" result (none when 0) otherwise. The scenario's "fusion" part
// holds the rows by the key of the costume they fuse:
//
//   {"seed": 5, "info": [7001],
//    "rows": [{"stringKey": "2501", "costumes": 2, "requiredItemkey": 101, "itemCount": 100,
//              "extra": {"key": 1001, "count": 1}, "rarityUpRate": 0.5, "success": 2502, "fail": 0}]}
//
// Refused, changing nothing: a costume the character does not hold unused
// in the costume inventory, or named twice (kNotHeld); costumes of
// different keys, another count than the row's, a key without a row, an
// extra material other than the row's, or another action (kRefused);
// short currency or material (kNotEnough).
//
// The servant fusion (action 1) gives up the character's servant named by
// `actor_key`, above rank 4, with its row's count of that servant's soul
// stones and the row's currency. A success, drawn as the costume's, takes
// the servant (named in `del_sm_actor_keys`) and the servant the row makes
// joins the character's at rank and level 1, its item record answering;
// a failure keeps the servant and spends the stones and the currency. The
// part's "servants" rows, by the actor key of the servant they fuse:
//
//   "servants": [{"actorKey": 40002, "stones": 10, "requiredItemkey": 101, "itemCount": 100,
//                 "rarityUpRate": 0.5,
//                 "makes": {"actorKey": 40003, "item": 7503, "hp": 250, "nameKey": "actor_sm_mossbear_name"}}]
//
// Refused, changing nothing: a servant not owned (kNotHeld); at rank 4 or
// below, of the mythic rarity (its "rarity" in the servants' part), without
// a row or without soul stones (kRefused); short stones or currency
// (kNotEnough).
class DevFieldFusion {
 public:
  static constexpr const char* kFeature = "fusion";
  static constexpr int kRefused = 1;
  static constexpr int kNotHeld = 2;
  static constexpr int kNotEnough = 7;
  static constexpr int kServantFusion = 1;
  static constexpr int kCostumeFusion = 3;
  // The lowest rank a servant fuses from is the one above it.
  static constexpr int kServantRankBelowFusion = 4;
  // The rarity nothing fuses above.
  static constexpr const char* kTopRarity = "mythic";
  static constexpr int kSuccess = 2;
  static constexpr int kFailure = 1;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);

 private:
  static void OnInfo(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
  static void OnServantFusion(DevFieldCall& call);
  static const nlohmann::json* ServantRowOf(const DevFieldCall& call, int actorKey);
  static const nlohmann::json* RowOf(const DevFieldCall& call, int key);
  // The next draw of the character's random, 0 to 9999.
  static int Draw(const DevFieldCall& call);
};

}  // namespace devfield
