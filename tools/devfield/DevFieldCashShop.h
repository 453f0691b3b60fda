#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/login.pb.h"
#include "net/connector/records/shop.pb.h"

#include "tools/devfield/DevItemCatalog.h"

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The cash shop in the field: the scenario's products (its "cashShop"
// part) and what each character bought (the character's "cashShop" part).
// A product in the scenario is
//
//   {"uid": 1001, "page": 1, "type": 1, "price": {"key": 101, "count": 100},
//    "rewards": [{"key": 5001, "count": 3}], "limit": 2}
//
// (no "limit" or 0 sells without end). An attendance product also lists
// its days, `"days": [{"id": 1, "rewards": [...]}, {"id": 7, "main": true,
// "rewards": [...]}]`: once bought, the days up to the current one (the
// first: the dev world keeps no calendar) can be collected, each once. A
// mission pack (type 16) lists its missions instead, each tied to a quest of
// the scenario, `"missions": [{"id": 1, "quest": "main_100_1_1", "rewards":
// [...]}]`: once the pack is bought, a mission whose quest the character has
// completed can be collected, once; the condition's value names the quest.
// The page list answers the pages
// that hold products with their counts; the product list answers a page's
// products with their rewards and, for a limited one, how many the
// character may still buy. A purchase paid with in-game currency takes the
// price of every unit and adds the rewards as item changes; a daily-free
// product (type 7) without a price is given, within its limit.
//
// Refused, changing nothing, with the shop's result: another shop type
// (kBadShopType), an unknown product or one of another shop (kBadUid), a
// count below 1 or above kMaxCount, a payment by advert or substitute, or
// a product without an in-game price, which the platform store sells
// (kBadRequest), too little currency (kNoMoney), no room for the rewards
// (kFull), more than the limit leaves (kAccountLimit).
//
// A store-priced product names its id at the platform store ("store":
// "mirel.box.1002"). The store's purchase reaches the server as a market
// action carrying the store's signed receipt, which the server checks with
// the store's receipt key (the shop's "receiptKey", the stand-in store's
// default when none): a receipt that does not check, or names another
// product or account, is refused and grants nothing. A checked receipt
// grants the product once, answers the market action and then the purchase
// with the transaction id, which the client finishes with its store and
// confirms; a receipt granted before is not granted again, its transaction
// is pushed as consumed so that the client finishes it. A checked receipt
// of a product the character may not buy (past its limit, a season level
// past the last) is refused with the purchase's result (kAccountLimit,
// kBadRequest) and grants nothing: the client leaves the transaction
// unfinished, and the store refunds it. The login answer
// names the account's store id.
//
// Limited packages open for a time: the shop's "limitedPackages" list,
// `[{"uid": 1006, "sub": "weekend", "seconds": 3600}]`, names the product,
// its sub id and how long it stays open (the dev world keeps no calendar:
// the time runs from each character select). The select's answer carries
// them as the "timeshop_notice" notice, leaving out unknown products and
// those the character bought up to their limit.
class DevFieldCashShop {
 public:
  static constexpr const char* kFeature = "cashShop";
  static constexpr int kShopType = 1;
  static constexpr int kBadShopType = 1;
  static constexpr int kNoMoney = 2;
  static constexpr int kBadUid = 3;
  static constexpr int kFull = 4;
  static constexpr int kAccountLimit = 5;
  static constexpr int kBadRequest = 8;
  static constexpr int kMaxCount = 100;
  // The most units of a product a character's count keeps.
  static constexpr int kMaxBought = 1'000'000'000;
  // The text line of a limited product: the shop's extra-information line
  // "cash_limit_left" with what is left and the limit.
  static constexpr int kShopExtraInfo = 22;
  static constexpr int kLimitTextId = 1;
  static constexpr const char* kLimitText = "cash_limit_left";
  static constexpr int kDailyFree = 7;
  // Product status: buyable, buyable up to a count, none left.
  static constexpr int kBuyable = 0;
  static constexpr int kBuyableCount = 2;
  static constexpr int kSoldOut = 10;
  static constexpr const char* kLimitedNotice = "timeshop_notice";

  // A condition reward: a day of an attendance, or a mission of a mission
  // pack, which names its quest.
  struct Day {
    int id = 0;
    bool main = false;
    std::vector<DevItemCatalog::Count> rewards;
    std::string quest;  // the quest whose completion unlocks it; empty for a day
  };
  struct Product {
    int uid = 0;
    int page = 0;
    int type = 1;
    DevItemCatalog::Count price;
    // What pays each missing unit of the price when the player holds too
    // little of it; key 0 for none.
    DevItemCatalog::Count substitute;
    std::vector<DevItemCatalog::Count> rewards;
    int limit = 0;
    std::vector<Day> days;
    std::string store;  // the product's id at the platform store; empty for none
  };
  // Condition reward status: not yet, collectable, collected.
  static constexpr int kDayNone = 0, kDayEnable = 1, kDayCompleted = 2;
  static constexpr int kRewardAvailable = 3;
  static constexpr int kNotBought = 11, kAlreadyReceived = 13;
  static constexpr int kCurrentDay = 1;
  static constexpr const char* kQuestCondition = "quest";
  static constexpr int kActionPurchase = 0, kActionConfirm = 2;
  // How a purchase is paid: the price item alone, or with the substitute.
  static constexpr int kPurchaseCurrency = 0, kPurchaseSubstitute = 1;
  // The account's id at the platform store.
  static std::string StoreAccount(const std::string& account) { return "store-" + account; }

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The scenario's products; throws on one that is not a product.
  static std::vector<Product> Parse(const nlohmann::json& shop);

 private:
  static void OnPageList(DevFieldCall& call);
  static void OnProductList(DevFieldCall& call);
  static void OnPurchase(DevFieldCall& call);
  static void OnReceiveExtraReward(DevFieldCall& call);
  static void OnMarketAction(DevFieldCall& call);
  static void OnStorePurchase(DevFieldCall& call, KVNF::sc_market_action_res& res);
  static void OnSelect(const DevFieldCall& call, google::protobuf::Message& answer);
  static void AddLimitedPackages(const DevFieldCall& call, KVNF::LoginResult_PCControl& control);
  // A day's (or mission's) status for the character.
  static int DayStatus(const DevFieldCall& call, const nlohmann::json& part, const Product& product, const Day& day);
  static void FillDays(const DevFieldCall& call, const nlohmann::json& part, const Product& product,
                       KVNF::Client_Common_Shop_Product& record);
  // Why the character may not buy count units of the product (its limit,
  // a season's last level), or 0.
  static int SaleRefusal(DevFieldCall& call, const Product& product, int count);
  static bool Charge(DevFieldCall& call, const Product& product, int count, bool substitute,
                     std::vector<DevItemCatalog::Count>* taken);
  // The units of a product the character bought.
  static int Bought(const nlohmann::json& part, int uid);
};

}  // namespace devfield
