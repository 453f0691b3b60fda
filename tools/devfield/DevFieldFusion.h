#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>
#include <nlohmann/json.hpp>

#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevItemCatalog.h"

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
//
// A costume or servant row may give mileage points on a failure
// ("failMileage": {"key": 160, "count": 10}, added to that balance). The
// mileage fusions (action 4 for costumes, 2 for servants) spend the points
// of the part's "mileage" row named by the request's `key` for its costume
// ("makes") or its servant ("servant", joining as a fused one does), always
// a success:
//
//   "mileage": [{"key": 9001, "balance": 160, "points": 100, "makes": 2503},
//               {"key": 9101, "balance": 157, "points": 100, "servant": {"actorKey": 40003, "item": 7503}}]
//
// Refused: a key without a row of that kind or without its price
// (kRefused), a servant the character owns already (kOwned), too few
// points (kNotEnough). The batch costume fusion
// (action 5) names three costumes in each `once` entry, each checked as a
// costume fusion whose row asks three costumes and no extra material, of
// a kind graded no higher than magic (or not graded); all
// are paid together and drawn one by one, each answered in its
// `once_result` entry; any refused entry, a costume named twice or the
// total price short refuses the whole batch, changing nothing.
class DevFieldFusion {
 public:
  static constexpr const char* kFeature = "fusion";
  static constexpr int kRefused = 1;
  static constexpr int kNotHeld = 2;
  static constexpr int kOwned = 3;
  static constexpr int kNotEnough = 7;
  static constexpr int kServantFusion = 1;
  static constexpr int kServantMileageFusion = 2;
  static constexpr int kCostumeFusion = 3;
  static constexpr int kCostumeMileageFusion = 4;
  static constexpr int kBatchCostumeFusion = 5;
  static constexpr std::size_t kBatchCostumes = 3;
  // The highest grade a batch fuses (magic); costumes above it fuse one by one.
  static constexpr int kBatchTopRarity = 2;
  // The lowest rank a servant fuses from is the one above it.
  static constexpr int kServantRankBelowFusion = 4;
  // The rarity nothing fuses above.
  static constexpr const char* kTopRarity = "mythic";
  static constexpr int kSuccess = 2;
  static constexpr int kFailure = 1;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // Throws std::runtime_error, naming the row and the member, when the
  // scenario's "fusion" part holds a value of another type than the
  // handlers read: the scenario is refused when it is read, never a
  // request when it is answered.
  static void CheckScenario(const nlohmann::json& fusion);

 private:
  static void OnInfo(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
  static void OnServantFusion(DevFieldCall& call);
  static void OnBatchFusion(DevFieldCall& call);
  static void OnMileageFusion(DevFieldCall& call);
  // The costumes and extra material one costume fusion names, checked
  // against the row of its first costume, with what it costs.
  struct CostumePlan {
    std::vector<std::int64_t> costumes;
    int first = 0;
    const nlohmann::json* row = nullptr;
    std::vector<DevItemCatalog::Count> costs;
    int refused = 0;
    const char* why = "";
    CostumePlan& Refuse(int code, const char* reason) {
      refused = code;
      why = reason;
      return *this;
    }
  };
  static CostumePlan PlanCostumes(const DevFieldCall& call,
                                  const google::protobuf::RepeatedPtrField<KVNF::InvenItemId>& ids);
  // What fusions make: the items to add, and which of them the answer
  // shows as the fusions' products (the others are mileage points).
  struct Outcome {
    std::vector<DevItemCatalog::Count> made;
    std::vector<std::size_t> shown;
  };
  static void AddOutcome(const nlohmann::json& row, bool success, Outcome& outcome);
  static bool CanPay(const DevFieldCall& call, const std::vector<DevItemCatalog::Count>& costs);
  static const nlohmann::json* MileageRowOf(const DevFieldCall& call, int key);
  static const nlohmann::json* ServantRowOf(const DevFieldCall& call, int actorKey);
  static const nlohmann::json* RowOf(const DevFieldCall& call, int key);
  // A draw of the character's random, 0 to 9999: the next one, or the one
  // that many after it. Drawing uses nothing up: a fusion that goes through
  // marks its draws used (UseDraws) when its items change, so that a refused
  // request leaves the counter as it was.
  static int Draw(const DevFieldCall& call, std::uint64_t ahead = 0);
  static void UseDraws(const DevFieldCall& call, std::uint64_t count);
};

}  // namespace devfield
