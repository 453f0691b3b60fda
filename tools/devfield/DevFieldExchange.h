#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;
class DevFieldScenario;
class DevFieldWorld;

// The market of the field: one for every client of the world, kept for the
// run (its shared "exchange" part). A listing is what a character put up
// for sale: an item key and count (with the enchant level it had) at a
// price for the whole count, from its registration time on for the sale
// time; then it is sold, or it expires unsold.
//
// - Registering moves an item of the character's bag (or raw materials,
//   housing) into the sale inventory (10): the listed count leaves the
//   character and the registration fee is paid, while the character has a
//   free sale slot. Copies of a housing item standing on the private land
//   stay (a count above the others is refused, kTooMany).
// - The search lists, by page, the items on sale (depth 1, by key), the
//   variants of one item (depth 2, by enchant level) and the single
//   listings of one variant (depth 3, by unit or total price), narrowed by
//   the category's item keys, the query's item keys and enchant levels.
// - A purchase names the listing, its price and count as the buyer saw
//   them: a listing sold, expired or gone is refused (kGone), as is one's
//   own listing or a price or count that is not the listing's (kRefused),
//   a buyer short of the currency (kShort) or without room (kBagFull). The
//   buyer pays and gets the item; the listing waits for its seller in the
//   settlement inventory (11).
// - The seller takes back a listing on sale or expired (to inventory 0),
//   changes the price of an own unsold listing, registers expired listings
//   again (their sale time starts anew) and settles sold ones (to the
//   record inventory 13): the price less the commission, at least 1, is
//   paid in the currency.
// The three inventories' lists carry the character's listings as item
// records (the listing's order id as the item id, its price, its
// registration time as the exchange-sell-time property).
//
// In the scenario it is the "exchange" member:
//
//   "exchange": {"currency": 101, "feeKey": 101, "fee": 10, "commission": 0.05, "saleSeconds": 86400,
//                "slots": 10, "categories": [{"key": 1, "items": [2101, 2102]}]}
//
// What the server refuses changes nothing.
class DevFieldExchange {
 public:
  static constexpr const char* kFeature = "exchange";
  static constexpr int kSellInven = 10;
  static constexpr int kSettlementInven = 11;
  static constexpr int kRecordInven = 13;
  // Order ids stay clear of the item ids of the characters' inventories.
  static constexpr std::int64_t kFirstOrder = 1000000000;
  // The highest price of a listing.
  static constexpr std::int64_t kPriceMax = 1000000000000;
  // The settled listings a seller's record keeps.
  static constexpr std::size_t kRecordMax = 50;
  // Purchase results (the client's purchase texts 1 to 3), other refusals.
  static constexpr int kGone = 1;
  static constexpr int kShort = 2;
  static constexpr int kBagFull = 3;
  static constexpr int kRefused = 4;

  static void Register(DevFieldRegistry& registry);
  // Whether an item change moves items into, out of or through the market;
  // DevFieldItems hands those to OnMove.
  static bool IsMarketMove(const KVNF::cs_management_item_change_req& req);
  static void OnMove(DevFieldCall& call);
  // The item information of a query that names a listing (its seller and
  // order: the listed item while it is on sale) or a made item (key,
  // rarity, enchant level: the item as the catalog makes it); false for a
  // query of neither kind. DevFieldEnchant, which answers the item
  // information requests, hands these here.
  static bool AnswerItemInfo(DevFieldCall& call, const KVNF::InvenItemInfoQuery& query,
                             KVNF::InvenItemInfoQueryResult& result);

 private:
  struct Settings {
    int currency = 101;
    int feeKey = 101;
    std::int64_t fee = 0;
    double commission = 0;
    std::int64_t saleSeconds = 86400;
    int slots = 10;
  };
  static Settings SettingsOf(const DevFieldScenario& scenario);
  static nlohmann::json& Market(DevFieldWorld& world);
  static nlohmann::json* ListingOf(DevFieldWorld& world, std::int64_t order);
  static bool OnSale(const nlohmann::json& listing, const Settings& settings, std::int64_t nowSec);

  static void OnSearch(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
  static void OnListAnswer(const DevFieldCall& call, google::protobuf::Message& answer);

  static int Regist(DevFieldCall& call, const KVNF::cs_management_item_change_req& req);
  static int TakeBack(DevFieldCall& call, const KVNF::cs_management_item_change_req& req);
  static int Settle(DevFieldCall& call, const KVNF::cs_management_item_change_req& req);
  static int Purchase(DevFieldCall& call, const KVNF::cs_exchange_item_action_req& req);
  static int EditPrice(DevFieldCall& call, const KVNF::cs_exchange_item_action_req& req);
  static int Reregist(DevFieldCall& call, const KVNF::cs_exchange_item_action_req& req);

  // The listings on sale that the search asks about, in its order.
  static std::vector<const nlohmann::json*> Matching(DevFieldCall& call, const KVNF::cs_exchange_item_list_req& req);
  static void Page(const KVNF::cs_exchange_item_list_req& req,
                   std::vector<KVNF::InvenItemExchangeQueryResult> all, KVNF::sc_exchange_item_list_res& res);
  // The record of a listing as an item of one of the market inventories.
  static KVNF::InvenItem RecordOf(const DevFieldCall& call, const nlohmann::json& listing, int inven);
  // What the seller receives for a price after the commission.
  static std::int64_t Payout(std::int64_t price, double commission);
};

}  // namespace devfield
