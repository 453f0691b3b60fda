#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevItemCatalog.h"

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The NPC shops in the field: the scenario's goods (its "inGameShop" part)
// and how many of each the character bought (the character's "inGameShop"
// part). A good in the scenario is
//
//   {"uid": 3001, "shop": "shop_material_01", "tab": 1,
//    "price": {"key": 101, "count": 10}, "rewards": [{"key": 5001, "count": 1}], "limit": 5}
//
// (no "limit" or 0 sells without end). The goods list of a shop key (the
// shop and its tab joined by "_") names each good of that tab with the
// count the character bought, and with its rewards when asked. A purchase
// names the good, its shop key and a count; the server checks the good
// belongs to that shop key, the count, the limit and the currency held,
// then takes the price of every unit and adds the rewards as item changes.
//
// Refused, changing nothing, with kResultBase plus: kBadRequest for
// another shop type, a count below 1 or above kMaxCount; kUnknownGood for
// a good that is not one of that shop key; kNoMoney for too little
// currency; kExceed past the limit; kFull when the rewards do not fit.
class DevFieldInGameShop {
 public:
  static constexpr const char* kFeature = "inGameShop";
  static constexpr int kShopType = 4;
  static constexpr int kResultBase = 0x70000;
  static constexpr int kBadRequest = kResultBase + 1;
  static constexpr int kNoMoney = kResultBase + 2;
  static constexpr int kUnknownGood = kResultBase + 3;
  static constexpr int kExceed = kResultBase + 4;
  static constexpr int kFull = kResultBase + 5;
  static constexpr std::int64_t kMaxCount = 10000;
  // The most units of a good a character's count keeps.
  static constexpr std::int64_t kMaxBought = 1'000'000'000;

  struct Good {
    int uid = 0;
    std::string shop;
    int tab = 1;
    DevItemCatalog::Count price;
    std::vector<DevItemCatalog::Count> rewards;
    int limit = 0;
    std::string ShopKey() const { return shop + "_" + std::to_string(tab); }
  };

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The scenario's goods; throws on one that is not a good.
  static std::vector<Good> Parse(const nlohmann::json& shop);

 private:
  static void OnCheckItemList(DevFieldCall& call);
  static void OnPurchase(DevFieldCall& call);
  static int Bought(const nlohmann::json& part, int uid);
};

}  // namespace devfield
