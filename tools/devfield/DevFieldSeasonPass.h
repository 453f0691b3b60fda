#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/shop.pb.h"

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The season pass in the field: the scenario's season (the cash shop's
// "seasonPass" part) and each character's progress in it (the character's
// "seasonPass" part: its experience and the missions already counted).
//
//   "seasonPass": {"group": 1, "page": 90, "seconds": 2592000,
//                  "needExps": [0, 100, 100, 150, 0],
//                  "missions": [{"quest": "main_100_1_1", "exp": 100}]}
//
// needExps[n] is the experience from level n to level n+1; the last level
// is the one whose entry is last. A mission counts once, when its quest is
// completed, the next time the season is looked at. The season's products
// are cash shop products of the season's page: the free track (type 13)
// and the passes (types 8 to 10) list their level rewards as "levels"
// ({"id": level, "rewards": [...]}); a level reward can be taken once the
// level is reached, a pass's once the pass is bought. A level product
// (type 11) sells levels, one a unit, at its in-game price, and never past
// the last level.
class DevFieldSeasonPass {
 public:
  static constexpr const char* kFeature = "seasonPass";
  static constexpr int kStart = 0;
  static constexpr int kLevelProduct = 11;
  static constexpr int kFreeTrack = 13;
  static constexpr std::int64_t kDefaultSeconds = 30 * 24 * 3600;
  // The most experience a character's season holds (a state file's bound).
  static constexpr std::int64_t kMaxExp = 1'000'000'000'000'000;

  struct Progress {
    int level = 1;
    int exp = 0;  // within the level
  };

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // Season products: the free track, the passes and the level product.
  static bool IsSeasonProduct(int type) { return (type >= 8 && type <= 11) || type == kFreeTrack; }
  static bool IsPass(int type) { return type >= 8 && type <= 10; }
  // Counts the completed missions, then the character's level and the
  // experience within it.
  static Progress Update(DevFieldCall& call);
  static Progress Of(const DevFieldCall& call);
  static int LastLevel(const DevFieldCall& call);
  // Adds the season's state to a product list of its page.
  static void FillSeason(DevFieldCall& call, KVNF::sc_common_shop_product_list_res& res);
  // Raises the level by that many levels; false, changing nothing, past
  // the last level.
  static bool CanAddLevels(const DevFieldCall& call, int count);
  static void AddLevels(DevFieldCall& call, int count);

 private:
  static const nlohmann::json& Season(const DevFieldCall& call);
  static std::vector<int> NeedExps(const DevFieldCall& call);
  static Progress FromExp(const std::vector<int>& needs, std::int64_t exp);
};

}  // namespace devfield
