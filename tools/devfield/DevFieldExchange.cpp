/*
 * Runs a market between players on top of the item system: goods leave the seller's inventory for
 * a listing, a buyer pays for it, and the seller collects the money later. The listings live in
 * one JSON record shared through the world, and their state goes from sale to sold to settled. An
 * expired listing keeps the state sale and is told apart by its time alone. Searches and inventory
 * lists read that record. Actions and moves check the listing first, and where goods or money
 * change hands, DevFieldItems::Exchange must succeed before the listing is changed.
 */
#include "tools/devfield/DevFieldExchange.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldInventory.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServant.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldExchangeTag = "devfield";
constexpr int kMoveAction = 2;
// The target a take-back has to name; a move out of the sell inventory to any other number is
// refused.
constexpr int kNoInven = 0;
constexpr int kExchangeSellTime = 23;  // the item property of the registration time
// Upper bound of one search page, whatever view count the request asks for.
constexpr int kPageMax = 100;
// Listing states.
constexpr const char* kSale = "sale";
// Paid for by a buyer, but the seller has not collected the money yet.
constexpr const char* kSold = "sold";
// Paid out; the listing stays only as an entry of the seller's record.
constexpr const char* kSettled = "settled";

std::int64_t NowSec() { return DevFieldWorld::NowMs() / 1000; }

// Listings name their seller and buyer by character id, so two characters of one account are
// strangers to each other here.
std::int64_t Me(const DevFieldCall& call) { return call.Session().characterId; }

bool IsMine(const DevFieldCall& call, const nlohmann::json& listing) {
  return listing.at("seller").get<std::int64_t>() == Me(call);
}

std::int64_t Price(const nlohmann::json& listing) { return listing.at("price").get<std::int64_t>(); }
std::int64_t Count(const nlohmann::json& listing) { return listing.at("count").get<std::int64_t>(); }
int Key(const nlohmann::json& listing) { return listing.at("key").get<int>(); }
// Unlike the other fields, the level may be absent from a listing and then counts as 0; at() in
// the readers above throws on a missing field.
int Elv(const nlohmann::json& listing) { return listing.value("elv", 0); }

// The price of one unit, rounded up: the cheapest listing is never shown
// cheaper than it is.
std::int64_t UnitPrice(const nlohmann::json& listing) {
  // A count below 1 is read as 1, which keeps the division below defined.
  const std::int64_t count = std::max<std::int64_t>(Count(listing), 1);
  // Adding count - 1 before the integer division rounds up: a price of 10 for 3 units gives 12 / 3
  // = 4, not 3.
  return (Price(listing) + count - 1) / count;
}

// An empty list is a filter not set, so it lets every value pass.
bool Contains(const google::protobuf::RepeatedField<std::int32_t>& list, int value) {
  return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void DevFieldExchange::Register(DevFieldRegistry& registry) {
  registry.Add("cs_exchange_item_list_req", OnSearch);
  registry.Add("cs_exchange_item_action_req", OnAction);
  // This one adds to an answer another handler builds, while the two above answer their requests
  // themselves.
  registry.AddAnswerPart("sc_management_item_list_res", OnListAnswer);
}

// Values missing from the scenario keep the defaults of Settings, and the rest are forced into
// range, so the callers need no checks of their own. The exchange entry has to be a JSON object,
// as value() throws on anything else.
DevFieldExchange::Settings DevFieldExchange::SettingsOf(const DevFieldScenario& scenario) {
  const nlohmann::json& e = scenario.exchange;
  Settings s;
  s.currency = e.value("currency", s.currency);
  s.feeKey = e.value("feeKey", s.feeKey);
  s.fee = std::max<std::int64_t>(e.value("fee", s.fee), 0);
  // Held between 0 and 1, so that the commission stays a share of the price.
  s.commission = std::clamp(e.value("commission", s.commission), 0.0, 1.0);
  s.saleSeconds = std::max<std::int64_t>(e.value("saleSeconds", s.saleSeconds), 1);
  s.slots = std::max(e.value("slots", s.slots), 1);
  return s;
}

// Creates the record on first use, the list and the order counter together, so callers may index
// both without testing. The counter is stored rather than derived from the list, because listings
// get erased and their numbers must not come back.
nlohmann::json& DevFieldExchange::Market(DevFieldWorld& world) {
  nlohmann::json& market = world.Shared(kFeature);
  if (!market.contains("listings")) {
    market["listings"] = nlohmann::json::array();
    market["next"] = kFirstOrder;
  }
  return market;
}

// Returns a pointer into the listings array, or null for an unknown order. Adding or erasing a
// listing can move the elements, so the pointer must not be used after either.
nlohmann::json* DevFieldExchange::ListingOf(DevFieldWorld& world, std::int64_t order) {
  for (nlohmann::json& listing : Market(world)["listings"]) {
    if (listing.at("order").get<std::int64_t>() == order) return &listing;
  }
  return nullptr;
}

// The end of the sale is exclusive: listed at 1000 with 60 saleSeconds, a listing can be bought at
// 1059 and has expired at 1060. Nothing writes the expiry into the listing, so code that tests
// only the state treats expired listings as still held by the market.
bool DevFieldExchange::OnSale(const nlohmann::json& listing, const Settings& settings, std::int64_t nowSec) {
  return listing.at("state") == kSale && nowSec < listing.at("listed").get<std::int64_t>() + settings.saleSeconds;
}

std::int64_t DevFieldExchange::Payout(std::int64_t price, double commission) {
  if (price < 1) return 0;
  // The commission is rounded up and is at least 1, even at a rate of 0. A price of 150 at 0.25
  // gives 37.5, so 38 is kept and 112 paid; a price of 1 pays 0.
  const auto fee = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(commission * static_cast<double>(price))), 1);
  return std::max<std::int64_t>(price - fee, 0);
}

// ---- the search ----

std::vector<const nlohmann::json*> DevFieldExchange::Matching(DevFieldCall& call,
                                                              const KVNF::cs_exchange_item_list_req& req) {
  // The search narrows by step: step 2 fixes the item key, step 3 the enchant level as well. The
  // pointers returned lead into the listings array, so the market must not change while they are
  // in use.
  const Settings settings = SettingsOf(call.Scenario());
  std::vector<int> categoryKeys;
  for (const nlohmann::json& c : call.Scenario().exchange.value("categories", nlohmann::json::array())) {
    if (c.value("key", 0) == req.filter()) categoryKeys = c.value("items", std::vector<int>());
  }
  // Filter 0 means no category. A filter the scenario does not list leaves categoryKeys empty, and
  // then nothing matches.
  const bool byCategory = req.filter() != 0;
  const std::int64_t now = NowSec();
  std::vector<const nlohmann::json*> out;
  for (const nlohmann::json& listing : Market(call.World())["listings"]) {
    if (!OnSale(listing, settings, now)) continue;
    const int key = Key(listing);
    if (byCategory && std::find(categoryKeys.begin(), categoryKeys.end(), key) == categoryKeys.end()) continue;
    if (!Contains(req.query().item_key(), key) || !Contains(req.query().elv(), Elv(listing))) continue;
    if (req.step() >= 2 && key != req.item_key()) continue;
    if (req.step() >= 3 && Elv(listing) != req.elv()) continue;
    out.push_back(&listing);
  }
  return out;
}

void DevFieldExchange::OnSearch(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_exchange_item_list_req>();
  KVNF::sc_exchange_item_list_res res;
  res.set_step(req.step());
  res.set_context(req.context());
  *res.mutable_query() = req.query();
  res.set_favorite(req.favorite());
  res.set_filter(req.filter());
  res.set_item_key(req.item_key());
  res.set_rarity(req.rarity());
  res.set_elv(req.elv());
  res.set_start_idx(req.start_idx());
  res.set_view_count(req.view_count());
  std::vector<const nlohmann::json*> listings = Matching(call, req);
  std::vector<KVNF::InvenItemExchangeQueryResult> all;
  // From step 3 on each listing is an entry of its own; the earlier steps group them.
  if (req.step() >= 3) {
    const bool byTotal = req.query().order_type() == 1;
    std::stable_sort(listings.begin(), listings.end(), [byTotal](const nlohmann::json* a, const nlohmann::json* b) {
      // Order type 1 compares whole prices, any other the price per unit. 100 for 10 units comes
      // before 50 for 1 by unit (10 against 50), but after it by total.
      const std::int64_t pa = byTotal ? Price(*a) : UnitPrice(*a), pb = byTotal ? Price(*b) : UnitPrice(*b);
      // Equal prices fall back to the order number, so the older listing comes first and pages
      // keep the same sequence between requests.
      return pa != pb ? pa < pb : a->at("order").get<std::int64_t>() < b->at("order").get<std::int64_t>();
    });
    const std::int64_t now = NowSec(), saleSeconds = SettingsOf(call.Scenario()).saleSeconds;
    for (const nlohmann::json* l : listings) {
      KVNF::InvenItemExchangeQueryResult& r = all.emplace_back();
      r.set_item_key(Key(*l));
      r.set_elv(Elv(*l));
      r.set_min_price(Price(*l));
      r.set_total_count(1);
      KVNF::InvenItemExchangeQueryDetailResult& item = *r.mutable_item();
      item.set_onwer_aid(l->at("seller").get<std::int64_t>());
      item.set_order_id(l->at("order").get<std::int64_t>());
      // The time left in whole minutes, rounded down: 90 seconds show as 1, and the last minute as
      // 0.
      item.set_duration((l->at("listed").get<std::int64_t>() + saleSeconds - now) / 60);
      item.set_price(Price(*l));
      item.set_count(static_cast<std::int32_t>(Count(*l)));
    }
  } else {
    // One entry per key (depth 1) or per enchant level (depth 2).
    std::map<std::pair<int, int>, KVNF::InvenItemExchangeQueryResult> groups;
    for (const nlohmann::json* l : listings) {
      // Below step 2 the level is set to 0 for all, which puts every level of a key into one
      // group.
      const std::pair<int, int> id{Key(*l), req.step() == 2 ? Elv(*l) : 0};
      auto [it, made] = groups.try_emplace(id);
      KVNF::InvenItemExchangeQueryResult& r = it->second;
      // A new record's price reads as 0, which would win every minimum below, so the first listing
      // has to set it.
      if (made) {
        r.set_item_key(id.first);
        r.set_elv(id.second);
        r.set_min_price(UnitPrice(*l));
      }
      r.set_min_price(std::min(r.min_price(), UnitPrice(*l)));
      // Counts listings, not units: one listing of 50 pieces adds 1.
      r.set_total_count(r.total_count() + 1);
    }
    // The map hands the groups out sorted by key, then by level, which gives the pages a fixed
    // order.
    for (auto& [id, r] : groups) all.push_back(std::move(r));
  }
  Page(req, std::move(all), res);
  call.Answer(res);
}

void DevFieldExchange::Page(const KVNF::cs_exchange_item_list_req& req,
                            std::vector<KVNF::InvenItemExchangeQueryResult> all,
                            KVNF::sc_exchange_item_list_res& res) {
  // A view count of 0 or less still gives one entry.
  const int view = std::clamp(req.view_count(), 1, kPageMax);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Indexes start at 1, and start_idx is the last one to skip: with start_idx 20 and a view of
    // 10, entries 21 to 30 are sent.
    const auto index = static_cast<std::int64_t>(i) + 1;
    if (index <= req.start_idx()) continue;
    if (res.result_size() >= view) break;
    all[i].set_index(index);
    *res.add_result() = std::move(all[i]);
  }
}

// ---- the item actions ----

void DevFieldExchange::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_exchange_item_action_req>();
  KVNF::sc_exchange_item_action_res res;
  res.set_context(req.context());
  res.set_aid(req.aid());
  res.set_action(req.action());
  res.set_value(req.value());
  res.set_item_id(req.item_id());
  res.set_price(req.price());
  res.set_item_key(req.item_key());
  *res.mutable_item_ids() = req.item_ids();
  // Stands for an action not listed below and for a session without a character state.
  int result = kRefused;
  if (call.State()) {
    switch (req.action()) {
      case 0: result = Purchase(call, req); break;
      case 1: result = EditPrice(call, req); break;
      case 2: result = Reregist(call, req); break;
      default: break;
    }
  }
  res.set_result(result);
  // After a purchase the answer names the order that is gone from sale; the request's item_id
  // holds that order number.
  if (result == 0 && req.action() == 0) res.add_del_index(req.item_id());
  if (result != 0) engine::Log::Info(kDevFieldExchangeTag, "exchange action {} refused with {}", req.action(), result);
  call.Answer(res);
}

int DevFieldExchange::Purchase(DevFieldCall& call, const KVNF::cs_exchange_item_action_req& req) {
  const Settings settings = SettingsOf(call.Scenario());
  nlohmann::json* listing = ListingOf(call.World(), req.item_id());
  // A listing that is unknown, sold, settled or expired gets the same answer.
  if (!listing || !OnSale(*listing, settings, NowSec())) return kGone;
  // What the buyer saw must be what is on sale: its own listing is not
  // for it, and neither a price nor a count the listing does not have.
  if (IsMine(call, *listing) || req.price() != Price(*listing) || req.value() != Count(*listing) ||
      req.item_key() != Key(*listing)) {
    // This also catches a price the seller edited after the buyer's search: the buyer is refused
    // instead of charged a different amount.
    return kRefused;
  }
  // The price is taken and the goods given in a single call, so one result decides both. The
  // seller gets nothing yet; the money waits in the sold listing until Settle.
  const int result = DevFieldItems::Exchange(call, {{settings.currency, Price(*listing)}},
                                             {{Key(*listing), Count(*listing)}},
                                             [](const std::vector<KVNF::InvenItem>&) {});
  // The item system's refusals are turned into the exchange's own codes; too many taken here means
  // the buyer lacks the currency.
  if (result == DevFieldItems::kTooMany) return kShort;
  if (result == DevFieldItems::kFull) return kBagFull;
  if (result != 0) return kRefused;
  (*listing)["state"] = kSold;
  (*listing)["buyer"] = Me(call);
  (*listing)["soldAt"] = NowSec();
  return 0;
}

int DevFieldExchange::EditPrice(DevFieldCall& call, const KVNF::cs_exchange_item_action_req& req) {
  nlohmann::json* listing = ListingOf(call.World(), req.item_id());
  // Tests the state and not OnSale, so an expired listing can be repriced too. The listing time is
  // left alone, hence a new price does not prolong the sale.
  if (!listing || !IsMine(call, *listing) || listing->at("state") != kSale) return kGone;
  if (req.price() < 1 || req.price() > kPriceMax) return kRefused;
  (*listing)["price"] = req.price();
  return 0;
}

int DevFieldExchange::Reregist(DevFieldCall& call, const KVNF::cs_exchange_item_action_req& req) {
  const Settings settings = SettingsOf(call.Scenario());
  const std::int64_t now = NowSec();
  // All orders are checked before one is renewed, so a single bad order refuses the request and
  // leaves every listing as it was.
  std::vector<nlohmann::json*> expired;
  for (std::int64_t order : req.item_ids()) {
    nlohmann::json* listing = ListingOf(call.World(), order);
    // Only expired listings qualify; one whose sale still runs is refused like one that is gone.
    if (!listing || !IsMine(call, *listing) || listing->at("state") != kSale || OnSale(*listing, settings, now)) {
      return kGone;
    }
    expired.push_back(listing);
  }
  for (nlohmann::json* listing : expired) (*listing)["listed"] = now;
  return 0;
}

// ---- the moves into and out of the market ----

bool DevFieldExchange::IsMarketMove(const KVNF::cs_management_item_change_req& req) {
  if (req.action() != kMoveAction) return false;
  // For a move, the request's value holds the number of the target inventory.
  const int from = req.inven_type(), to = static_cast<int>(req.value());
  return to == kSellInven || from == kSellInven || from == kSettlementInven;
}

void DevFieldExchange::OnMove(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_management_item_change_req>();
  KVNF::sc_management_item_change_res res = DevFieldItems::AnswerOf(req);
  const int from = req.inven_type(), to = static_cast<int>(req.value());
  int result = DevFieldItems::kRefused;
  if (call.State() && req.itemidamounts_size() > 0) {
    // Only three routes exist: goods into the sell inventory, from there back to the player, and
    // from settlement to the record. Other pairs, such as sell to sell, keep the refusal.
    if (to == kSellInven && from != kSellInven && from != kSettlementInven) {
      result = Regist(call, req);
    } else if (from == kSellInven && to == kNoInven) {
      result = TakeBack(call, req);
    } else if (from == kSettlementInven && to == kRecordInven) {
      result = Settle(call, req);
    }
  }
  res.set_result(result);
  if (result != 0) engine::Log::Info(kDevFieldExchangeTag, "exchange move {} -> {} refused with {}", from, to, result);
  call.Answer(res);
}

int DevFieldExchange::Regist(DevFieldCall& call, const KVNF::cs_management_item_change_req& req) {
  if (req.itemidamounts_size() != 1) return DevFieldItems::kRefused;
  const KVNF::ItemIdAmountParam& entry = req.itemidamounts(0);
  const Settings settings = SettingsOf(call.Scenario());
  nlohmann::json& market = Market(call.World());
  int mine = 0;
  // Expired listings still take up a slot until they are taken back, while sold ones free theirs
  // at once.
  for (const nlohmann::json& l : market["listings"]) mine += IsMine(call, l) && l.at("state") == kSale ? 1 : 0;
  if (mine >= settings.slots) return DevFieldItems::kFull;
  DevFieldInventory inventory(call.Scenario().items, call.Part(DevFieldItems::kFeature));
  // Worn items are marked before the lookup, ahead of the InUse() test on the item found.
  inventory.MarkWorn(DevFieldServant::WornItems(call));
  const DevFieldInventory::Item* item = inventory.Find(entry.itemids());
  if (!item || item->inven != req.inven_type() || item->InUse() || item->locked) return DevFieldItems::kNotHeld;
  if (!DevFieldItems::IsSaleHome(item->inven)) return DevFieldItems::kRefused;
  if (entry.amount() < 1 || entry.price() < 1 || entry.price() > kPriceMax) return DevFieldItems::kRefused;
  if (entry.amount() > item->Free()) return DevFieldItems::kTooMany;
  std::vector<std::int64_t> takenIds;
  std::vector<DevItemCatalog::Count> taken;
  // A whole stack is taken by its id, a part of one by key and amount: from a stack of 10, an
  // amount of 10 names the id, an amount of 4 the key and 4.
  if (entry.amount() == item->count) {
    takenIds.push_back(item->id);
  } else {
    taken.push_back({item->key, entry.amount()});
  }
  // The fee goes along with the goods in the same Exchange call, so its result covers both.
  if (settings.fee > 0) taken.push_back({settings.feeKey, settings.fee});
  // The listing is prepared with the next order number but not stored yet.
  nlohmann::json listing = {{"order", market["next"].get<std::int64_t>()}, {"seller", Me(call)}, {"key", item->key},
                            {"count", entry.amount()}, {"elv", item->elv}, {"price", entry.price()},
                            {"listed", NowSec()}, {"state", kSale}};
  const int result = DevFieldItems::Exchange(call, takenIds, taken, {}, [](const std::vector<KVNF::InvenItem>&) {});
  if (result != 0) return result;
  // The counter moves on only after the goods are taken, so a refused registration uses up no
  // number.
  market["next"] = market["next"].get<std::int64_t>() + 1;
  market["listings"].push_back(std::move(listing));
  return 0;
}

int DevFieldExchange::TakeBack(DevFieldCall& call, const KVNF::cs_management_item_change_req& req) {
  std::vector<nlohmann::json*> back;
  std::vector<DevItemCatalog::Count> made;
  for (const KVNF::ItemIdAmountParam& entry : req.itemidamounts()) {
    nlohmann::json* listing = ListingOf(call.World(), entry.itemids());
    // Expired listings may be taken back as well, since only the state counts. An order named
    // twice refuses the whole request; otherwise its goods would be given out twice.
    if (!listing || !IsMine(call, *listing) || listing->at("state") != kSale ||
        std::find(back.begin(), back.end(), listing) != back.end()) {
      return DevFieldItems::kNotHeld;
    }
    back.push_back(listing);
    made.push_back({Key(*listing), Count(*listing)});
  }
  const int result = DevFieldItems::Exchange(call, {}, made, [](const std::vector<KVNF::InvenItem>&) {});
  if (result != 0) return result;
  nlohmann::json& listings = Market(call.World())["listings"];
  std::vector<std::int64_t> orders;
  // The order numbers are copied out first, because remove_if shifts elements within the array and
  // the pointers in back would then lead to other listings.
  for (const nlohmann::json* l : back) orders.push_back(l->at("order").get<std::int64_t>());
  listings.erase(std::remove_if(listings.begin(), listings.end(),
                                [&](const nlohmann::json& l) {
                                  return std::find(orders.begin(), orders.end(), l.at("order").get<std::int64_t>()) !=
                                         orders.end();
                                }),
                 listings.end());
  return 0;
}

int DevFieldExchange::Settle(DevFieldCall& call, const KVNF::cs_management_item_change_req& req) {
  const Settings settings = SettingsOf(call.Scenario());
  std::vector<nlohmann::json*> sold;
  std::int64_t payout = 0;
  for (const KVNF::ItemIdAmountParam& entry : req.itemidamounts()) {
    nlohmann::json* listing = ListingOf(call.World(), entry.itemids());
    // Only sold listings pay out, and one named twice refuses the request, as it would be paid
    // twice.
    if (!listing || !IsMine(call, *listing) || listing->at("state") != kSold ||
        std::find(sold.begin(), sold.end(), listing) != sold.end()) {
      return DevFieldItems::kNotHeld;
    }
    sold.push_back(listing);
    payout += Payout(Price(*listing), settings.commission);
  }
  std::vector<DevItemCatalog::Count> made;
  // A payout of 0, as for a listing priced at 1, asks for no currency, yet the listings are still
  // settled.
  if (payout > 0) made.push_back({settings.currency, payout});
  const int result = DevFieldItems::Exchange(call, {}, made, [](const std::vector<KVNF::InvenItem>&) {});
  if (result != 0) return result;
  for (nlohmann::json* l : sold) {
    (*l)["state"] = kSettled;
    (*l)["settledAt"] = NowSec();
  }
  // The record keeps the latest settled listings of the seller.
  nlohmann::json& listings = Market(call.World())["listings"];
  std::vector<std::int64_t> settled;
  for (const nlohmann::json& l : listings) {
    // Listings are appended as they are registered, so this collects the seller's orders from the
    // lowest number up.
    if (IsMine(call, l) && l.at("state") == kSettled) settled.push_back(l.at("order").get<std::int64_t>());
  }
  if (settled.size() > kRecordMax) {
    // Resizing keeps the front of the list, which is the part to drop: with 3 more than
    // kRecordMax, the 3 lowest orders remain here and are erased below.
    settled.resize(settled.size() - kRecordMax);
    listings.erase(std::remove_if(listings.begin(), listings.end(),
                                  [&](const nlohmann::json& l) {
                                    return std::find(settled.begin(), settled.end(),
                                                     l.at("order").get<std::int64_t>()) != settled.end();
                                  }),
                   listings.end());
  }
  return 0;
}

// ---- the market inventories' lists ----

bool DevFieldExchange::AnswerItemInfo(DevFieldCall& call, const KVNF::InvenItemInfoQuery& query,
                                      KVNF::InvenItemInfoQueryResult& result) {
  // Returns true when the query is dealt with, even if no item is added, and false when it
  // concerns neither a listing nor a made-up item. An order that is not on sale, or whose owner
  // does not match, gives true with an empty result.
  if (query.exhange_order_id() != 0) {
    const nlohmann::json* listing = ListingOf(call.World(), query.exhange_order_id());
    if (listing && listing->at("seller").get<std::int64_t>() == query.exhange_owner_aid() &&
        OnSale(*listing, SettingsOf(call.Scenario()), NowSec())) {
      *result.add_item() = RecordOf(call, *listing, kSellInven);
    }
    return true;
  }
  if (!query.has_make_info()) return false;
  const KVNF::InvenItemMakeQuery& made = query.make_info();
  // An item key unknown to the catalog is answered with no item.
  if (!call.Scenario().items.Find(made.item_key())) return true;
  DevFieldInventory::Item item;
  item.key = made.item_key();
  // A query without a count describes one piece.
  item.count = std::max<std::int64_t>(made.count(), 1);
  item.elv = made.elv();
  *result.add_item() = DevFieldItems::RecordOf(call.Scenario().items, item);
  return true;
}

KVNF::InvenItem DevFieldExchange::RecordOf(const DevFieldCall& call, const nlohmann::json& listing, int inven) {
  DevFieldInventory::Item item;
  // The order number serves as the item id, and TakeBack and Settle look the listing up by that id
  // when the client sends it back.
  item.id = listing.at("order").get<std::int64_t>();
  item.key = Key(listing);
  item.count = Count(listing);
  item.inven = inven;
  item.elv = Elv(listing);
  KVNF::InvenItem record = DevFieldItems::RecordOf(call.Scenario().items, item);
  record.set_price(Price(listing));
  KVNF::TextItem& listed = *record.add_property();
  listed.set_id(kExchangeSellTime);
  // The time shown follows the inventory: when it was listed, sold or settled. A listing without
  // that field shows 0.
  const char* at = inven == kSellInven ? "listed" : inven == kSettlementInven ? "soldAt" : "settledAt";
  listed.set_lvalue(listing.value(at, std::int64_t{0}));
  return record;
}

void DevFieldExchange::OnListAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  // The cast is unchecked and relies on Register binding this method to
  // sc_management_item_list_res alone.
  auto& res = static_cast<KVNF::sc_management_item_list_res&>(answer);
  if (!call.State()) return;
  const Settings settings = SettingsOf(call.Scenario());
  res.set_timestamp_unix(NowSec());
  for (KVNF::InvenItemQueryResult& query : *res.mutable_query()) {
    const int inven = query.inven_type();
    // Each market inventory is a view of the seller's listings in one state; other inventories
    // give null and are left as they are.
    const char* state = inven == kSellInven ? kSale : inven == kSettlementInven ? kSold
                        : inven == kRecordInven ? kSettled : nullptr;
    if (!state) continue;
    int listed = 0;
    for (const nlohmann::json& l : Market(call.World())["listings"]) {
      if (!IsMine(call, l) || l.at("state") != state) continue;
      *query.add_item() = RecordOf(call, l, inven);
      ++listed;
    }
    if (inven == kSellInven) {
      query.set_inven_size(settings.slots);
      // Held at 0 from below, as the scenario may allow fewer slots than are in use: 3 slots with
      // 5 listings leave 0, not -2.
      query.set_inven_remains(std::max(settings.slots - listed, 0));
    }
  }
}

}  // namespace devfield
