/*
 * Answers the two requests of the in-game shop, the list of goods under a shop key and the
 * purchase of one. The goods are parsed anew from the scenario for each request, while what a
 * character has bought is kept in its own part as counts under "bought", keyed by the good's uid.
 * A purchase passes its checks first, then DevFieldItems::Exchange swaps price for rewards, and
 * the callback given to it records the new count and answers. Every refusal goes through one
 * lambda that answers with its code.
 */
#include "tools/devfield/DevFieldInGameShop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldInGameShopTag = "devfield";
// The largest unit price; a price times kMaxCount stays far inside 64 bits.
constexpr std::int64_t kMaxPrice = 1000000000;

// Reads a price or a reward; a missing count means 1, a missing key throws. The upper bound
// applies to both, which keeps the later multiplication by the purchase count in range.
DevItemCatalog::Count ParseCount(const nlohmann::json& c) {
  DevItemCatalog::Count count{c.at("key").get<int>(), c.value("count", std::int64_t{1})};
  if (count.key < 1 || count.count < 1 || count.count > kMaxPrice) {
    throw std::runtime_error("an in-game shop count that is not one: " + c.dump());
  }
  return count;
}

// The result points into the given vector and is valid only while that lives; null when no good
// has the uid.
const DevFieldInGameShop::Good* FindGood(const std::vector<DevFieldInGameShop::Good>& goods, std::int64_t uid) {
  for (const auto& g : goods) {
    if (g.uid == uid) return &g;
  }
  return nullptr;
}

KVNF::Shop_item StateOf(const DevFieldInGameShop::Good& good, int bought) {
  KVNF::Shop_item item;
  item.set_uid(good.uid);
  item.set_status(0);
  item.set_cur_buy_num(bought);
  item.set_remained_sec(0);
  return item;
}

}  // namespace

// One bad good throws and fails the whole list; a shop without "goods" gives an empty one. A good
// has to have at least one reward, while a limit left out or 0 means it may be bought without
// limit.
std::vector<DevFieldInGameShop::Good> DevFieldInGameShop::Parse(const nlohmann::json& shop) {
  std::vector<Good> out;
  for (const nlohmann::json& g : shop.value("goods", nlohmann::json::array())) {
    Good good;
    good.uid = g.at("uid").get<int>();
    good.shop = g.at("shop").get<std::string>();
    good.tab = g.value("tab", 1);
    good.price = ParseCount(g.at("price"));
    for (const nlohmann::json& r : g.value("rewards", nlohmann::json::array())) good.rewards.push_back(ParseCount(r));
    good.limit = g.value("limit", 0);
    if (good.uid < 1 || good.shop.empty() || good.tab < 1 || good.limit < 0 || good.rewards.empty()) {
      throw std::runtime_error("an in-game shop good that is not one: " + g.dump());
    }
    out.push_back(std::move(good));
  }
  return out;
}

void DevFieldInGameShop::Register(DevFieldRegistry& registry) {
  registry.Add("cs_shop_check_item_list_req", OnCheckItemList);
  registry.Add("cs_shop_purchase_req", OnPurchase);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldInGameShop::CheckState(const nlohmann::json& part, std::string* why) {
  // The type is tested first, as the lookups after it need an object. A part without "bought"
  // passes: nothing was bought yet.
  if (!part.is_object() || (part.contains("bought") && !part.at("bought").is_object())) {
    if (why) *why = "the in-game shop part is not an object of bought counts";
    return false;
  }
  const nlohmann::json bought = part.value("bought", nlohmann::json::object());
  for (const auto& [uid, count] : bought.items()) {
    // The same upper bound is applied when a purchase stores its count, so a stored count passes
    // this check again.
    if (!engine::Json::Integer(count, 0, kMaxBought)) {
      if (why) *why = "a bought count that is not one: " + uid;
      return false;
    }
  }
  return true;
}

// JSON object keys are text, hence the uid as a string; a good never bought counts 0.
int DevFieldInGameShop::Bought(const nlohmann::json& part, int uid) {
  if (!part.contains("bought")) return 0;
  return part.at("bought").value(std::to_string(uid), 0);
}

void DevFieldInGameShop::OnCheckItemList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_shop_check_item_list_req>();
  KVNF::sc_shop_check_item_list_res res;
  call.Fill(res);
  res.set_context(req.context());
  res.set_shoptype(req.shoptype());
  res.set_shopkey(req.shopkey());
  res.set_season_num(0);
  res.set_season_remained_sec(0);
  // Another shop type, or a call without a character state, still gets an answer, with no goods in
  // it.
  if (req.shoptype() == kShopType && call.State()) {
    const nlohmann::json& part = call.Part(kFeature);
    for (const Good& good : Parse(call.Scenario().inGameShop)) {
      if (good.ShopKey() != req.shopkey()) continue;
      // The assignment replaces the whole new entry, so the rewards have to be added after it.
      KVNF::Shop_item& item = *res.add_item_list() = StateOf(good, Bought(part, good.uid));
      if (req.include_info() != 1) continue;
      for (const DevItemCatalog::Count& reward : good.rewards) {
        KVNF::InvenItem& detail = *item.add_item();
        detail.mutable_item()->set_key(reward.key);
        detail.mutable_item()->set_count(reward.count);
      }
    }
  }
  call.Answer(res);
}

void DevFieldInGameShop::OnPurchase(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_shop_purchase_req>();
  KVNF::sc_shop_purchase_res res;
  call.Fill(res);
  res.set_context(req.context());
  res.set_shoptype(req.shoptype());
  res.set_key(std::to_string(req.itemkey()));
  const auto refuse = [&](int result) {
    engine::Log::Info(kDevFieldInGameShopTag, "in-game shop purchase of {} x{} refused with {}", req.itemkey(), req.count(), result);
    res.set_result(result);
    call.Answer(res);
  };
  // The count is bounded before anything is multiplied by it.
  if (req.shoptype() != kShopType || req.count() < 1 || req.count() > kMaxCount) return refuse(kBadRequest);
  // The list needs a name of its own: good points into it and is still used in the callback below.
  const std::vector<Good> goods = Parse(call.Scenario().inGameShop);
  const Good* good = FindGood(goods, req.itemkey());
  // A good that exists under another shop key is refused like an unknown one.
  if (!good || good->ShopKey() != req.shopkey() || !call.State()) return refuse(kUnknownGood);
  nlohmann::json& part = call.Part(kFeature);
  // Widened to 64 bits so that the sum with bought and the price are not computed in int.
  const std::int64_t count = req.count();
  const int bought = Bought(part, good->uid);
  // With a limit of 5 and 3 bought, 2 more pass (5) and 3 more are refused (6).
  if (good->limit > 0 && bought + count > good->limit) return refuse(kExceed);
  const std::int64_t price = good->price.count * count;
  if (DevFieldItems::Holding(call, good->price.key) < price) return refuse(kNoMoney);
  std::vector<DevItemCatalog::Count> made;
  // Rewards scale with the count like the price: 3 of a good giving 10 make 30.
  for (const DevItemCatalog::Count& reward : good->rewards) made.push_back({reward.key, reward.count * count});
  // The callback holds this function's locals by reference, so it is valid only during this call.
  // It sends the answer for a sale, which is why a result of 0 returns below without another.
  const int result = DevFieldItems::Exchange(call, {{good->price.key, price}}, made,
                                             [&](const std::vector<KVNF::InvenItem>& records) {
                                               const int now = static_cast<int>(
                                                   std::min<std::int64_t>(bought + count, kMaxBought));
                                               part["bought"][std::to_string(good->uid)] = now;
                                               for (const KVNF::InvenItem& r : records) *res.add_update_list() = r;
                                               *res.add_update_check_item() = StateOf(*good, now);
                                               res.set_result(0);
                                               call.World().MarkChanged();
                                               engine::Log::Info(kDevFieldInGameShopTag, "in-game shop sold {} x{}", good->uid, count);
                                               call.Answer(res);
                                             });
  if (result == 0) return;
  // Any failure other than a full inventory is reported as lack of money.
  refuse(result == DevFieldItems::kFull ? kFull : kNoMoney);
}

}  // namespace devfield
