/*
 * Serves the scenario's shop to a character: pages and products, purchases for in-game items or on
 * store receipts, the collecting of condition rewards, and the limited packages named at character
 * select. Handlers read the products from the scenario through Parse, while what a character
 * bought, claimed and had granted by receipt lives in its own state part under "bought", "claimed"
 * and "receipts", keyed by text ids. A sale or a claim makes its checks first and then passes
 * through one item exchange, whose callback writes the state, marks the world changed and answers.
 * When the exchange returns anything but 0 the handler answers with a refusal itself.
 */
#include "tools/devfield/DevFieldCashShop.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shop.pb.h"
#include "sdk/store/StoreReceipt.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldQuests.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldSeasonPass.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldCashShopTag = "devfield";

// Reads one key and count pair of a price, substitute or reward. The count defaults to 1, so
// {"key": 5001} is one unit, but the key is required: at() throws when it is missing, as the check
// below does for a key or count under 1.
DevItemCatalog::Count ParseCount(const nlohmann::json& c) {
  DevItemCatalog::Count count{c.at("key").get<int>(), c.value("count", std::int64_t{1})};
  if (count.key < 1 || count.count < 1) throw std::runtime_error("a cash shop count that is not one: " + c.dump());
  return count;
}

// Finds a product by uid with a linear scan and returns a pointer into the caller's vector, or
// null. The vector has to stay alive and unchanged while the pointer is used, which is why callers
// keep the result of Parse in a local.
const DevFieldCashShop::Product* FindProduct(const std::vector<DevFieldCashShop::Product>& products, int uid) {
  for (const auto& p : products) {
    if (p.uid == uid) return &p;
  }
  return nullptr;
}

// Wraps a reward as an item record for display in the product list. Only the key and count are
// set, since nothing has been given to the character yet.
KVNF::InvenItem RewardRecord(const DevItemCatalog::Count& reward) {
  KVNF::InvenItem record;
  record.mutable_item()->set_key(reward.key);
  record.mutable_item()->set_count(reward.count);
  return record;
}

}  // namespace

// Copies the products out of the scenario's JSON and throws on the first bad one instead of
// skipping it. A missing "products" list gives an empty vector. The handlers that need products
// call this for each request, so they hold no parsed copy between requests.
std::vector<DevFieldCashShop::Product> DevFieldCashShop::Parse(const nlohmann::json& shop) {
  std::vector<Product> out;
  for (const nlohmann::json& p : shop.value("products", nlohmann::json::array())) {
    Product product;
    product.uid = p.at("uid").get<int>();
    product.page = p.at("page").get<int>();
    product.type = p.value("type", 1);
    if (p.contains("price")) product.price = ParseCount(p.at("price"));
    if (p.contains("substitute")) product.substitute = ParseCount(p.at("substitute"));
    for (const nlohmann::json& r : p.value("rewards", nlohmann::json::array())) product.rewards.push_back(ParseCount(r));
    product.limit = p.value("limit", 0);
    product.store = p.value("store", std::string());
    // Days, missions and season levels share one list, in this order. The claimed state stores
    // only the entry's id under the product's uid, so ids have to differ across all three lists of
    // a product.
    for (const char* conditions : {"days", "missions", "levels"}) {
      for (const nlohmann::json& d : p.value(conditions, nlohmann::json::array())) {
        Day day{d.at("id").get<int>(), d.value("main", false), {}, d.value("quest", std::string())};
        for (const nlohmann::json& r : d.value("rewards", nlohmann::json::array())) {
          day.rewards.push_back(ParseCount(r));
        }
        // Without a quest, DayStatus would treat the entry as an attendance day and open it by its
        // id, so a mission lacking one is rejected here.
        if (std::string(conditions) == "missions" && day.quest.empty()) {
          throw std::runtime_error("a mission without its quest: " + d.dump());
        }
        product.days.push_back(std::move(day));
      }
    }
    // A substitute only pays what is missing of a price, so naming one without a price is
    // rejected. Key 0 is what an absent price or substitute leaves behind, and ParseCount never
    // returns it.
    if (product.uid < 1 || product.page < 1 || product.limit < 0 || (product.substitute.key && !product.price.key)) {
      throw std::runtime_error("a cash shop product that is not one: " + p.dump());
    }
    out.push_back(std::move(product));
  }
  return out;
}

// Ties record names to handlers. Each handler casts the request to its own record type without a
// check, so a name paired with the wrong handler would read the wrong type. OnSelect is an answer
// part: it adds to the select's answer and does not send one.
void DevFieldCashShop::Register(DevFieldRegistry& registry) {
  registry.Add("cs_common_shop_page_info_list_req", OnPageList);
  registry.Add("cs_common_shop_product_list_req", OnProductList);
  registry.Add("cs_common_shop_purchase_req", OnPurchase);
  registry.Add("cs_common_shop_receive_extra_reward_req", OnReceiveExtraReward);
  registry.Add("cs_market_action_req", OnMarketAction);
  registry.AddAnswerPart("sc_login_select_pc_res", OnSelect);
  registry.AddState(kFeature, CheckState);
}

// Checks a saved part before the handlers rely on its shape. A part with no "bought" or "receipts"
// passes, because a character that has bought nothing has neither. The reason is written only when
// the caller gave somewhere to put it.
bool DevFieldCashShop::CheckState(const nlohmann::json& part, std::string* why) {
  if (!part.is_object() || (part.contains("bought") && !part.at("bought").is_object())) {
    if (why) *why = "the cash shop part is not an object of bought counts";
    return false;
  }
  // The list held here: items() of a temporary would outlive it.
  const nlohmann::json bought = part.value("bought", nlohmann::json::object());
  for (const auto& [uid, count] : bought.items()) {
    // The upper bound is the same cap the purchase handlers apply when they store a count. It also
    // leaves room for adding a purchase of up to kMaxCount units in an int.
    if (!engine::Json::Integer(count, 0, kMaxBought)) {
      if (why) *why = "a bought count that is not one: " + uid;
      return false;
    }
  }
  // OnStorePurchase indexes this part by transaction id, and the JSON library throws when a text
  // key is used on a list or a plain value.
  if (part.contains("receipts") && !part.at("receipts").is_object()) {
    if (why) *why = "the granted receipts are not an object";
    return false;
  }
  return true;
}

// Shared by the in-game and the store purchase, and run before anything is taken or given. With a
// limit of 2 and 1 bought, asking for 2 makes 3 and returns kAccountLimit, while asking for 1
// passes. A level product must also fit under the season's last level.
int DevFieldCashShop::SaleRefusal(DevFieldCall& call, const Product& product, int count) {
  if (product.limit > 0 && Bought(call.Part(kFeature), product.uid) + count > product.limit) return kAccountLimit;
  if (product.type == DevFieldSeasonPass::kLevelProduct && !DevFieldSeasonPass::CanAddLevels(call, count)) {
    return kBadRequest;
  }
  return 0;
}

// The price of count units from the character's own holdings. With the
// substitute what the price item falls short of is paid with the
// substitute, each missing unit at its rate; false when that is short too.
bool DevFieldCashShop::Charge(DevFieldCall& call, const Product& product, int count, bool substitute,
                              std::vector<DevItemCatalog::Count>* taken) {
  // Nothing is taken here: the amounts are only listed in taken for the later exchange. With a
  // price of 10, a count of 50 and 490 held, total is 500 and 10 are missing; at a substitute rate
  // of 2 the need is 20, so the list is 490 of the price item and 20 of the substitute.
  const std::int64_t total = product.price.count * count;
  const std::int64_t held = DevFieldItems::Holding(call, product.price.key);
  if (held >= total) {
    taken->push_back({product.price.key, total});
    return true;
  }
  if (!substitute) return false;
  const std::int64_t need = (total - held) * product.substitute.count;
  if (DevFieldItems::Holding(call, product.substitute.key) < need) return false;
  // With none of the price item held the substitute pays everything, and no entry of zero units is
  // put in the list.
  if (held > 0) taken->push_back({product.price.key, held});
  taken->push_back({product.substitute.key, need});
  return true;
}

// Reads the count without creating anything, so it works on a const part and on one that is still
// null: find then returns end and the count is 0. The uid is turned into text because JSON object
// keys are strings.
int DevFieldCashShop::Bought(const nlohmann::json& part, int uid) {
  const auto bought = part.find("bought");
  if (bought == part.end() || !bought->is_object()) return 0;
  return bought->value(std::to_string(uid), 0);
}

void DevFieldCashShop::OnPageList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_common_shop_page_info_list_req>();
  KVNF::sc_common_shop_page_info_list_res res;
  // The scenario's body goes in first, so the values copied from the request afterwards replace
  // whatever it held in those fields. The other handlers keep the same order.
  call.Fill(res);
  res.set_shop_type(req.shop_type());
  if (req.shop_type() == kShopType) {
    // The ordered map sends the pages in ascending number whatever the order of the products in
    // the scenario. A page exists only through its products, and another shop type is answered
    // without counting any.
    std::map<int, int> counts;
    for (const Product& p : Parse(call.Scenario().cashShop)) ++counts[p.page];
    for (const auto& [page, count] : counts) {
      KVNF::Client_Common_Shop_Page& entry = *res.add_pages();
      entry.set_shop_page(page);
      entry.set_product_count(count);
    }
  }
  call.Answer(res);
}

void DevFieldCashShop::OnProductList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_common_shop_product_list_req>();
  KVNF::sc_common_shop_product_list_res res;
  call.Fill(res);
  res.set_shop_type(req.shop_type());
  res.set_shop_page(req.shop_page());
  res.set_show_seasonpass_info(req.show_seasonpass_info());
  res.set_ad_key(req.ad_key());
  // The list depends on what the character bought, so before a character select the answer carries
  // the echoed fields but adds no products.
  if (req.shop_type() == kShopType && call.State()) {
    DevFieldSeasonPass::FillSeason(call, res);
    const nlohmann::json& part = call.Part(kFeature);
    for (const Product& p : Parse(call.Scenario().cashShop)) {
      if (p.page != req.shop_page()) continue;
      KVNF::Client_Common_Shop_Product& product = *res.add_products();
      product.set_uid(p.uid);
      for (const auto& reward : p.rewards) *product.add_reward_items() = RewardRecord(reward);
      // Products with condition rewards get their whole status from FillDays. Their purchase limit
      // is not shown, though SaleRefusal still applies it to a purchase.
      if (!p.days.empty()) {
        FillDays(call, part, p, product);
        continue;
      }
      KVNF::Client_Common_Shop_Product_Limit& limit = *product.mutable_limit_info();
      // A level product shows whether one more level fits in the season, not a count of what is
      // left.
      if (p.type == DevFieldSeasonPass::kLevelProduct) {
        limit.set_status(DevFieldSeasonPass::CanAddLevels(call, 1) ? kBuyable : kSoldOut);
        continue;
      }
      if (p.limit == 0) {
        limit.set_status(kBuyable);
        continue;
      }
      // The count can exceed the limit when the scenario's limit was lowered after the purchases.
      // With 5 bought and a limit of 2 this gives 0 instead of -3, shown as sold out.
      const int left = std::max(0, p.limit - Bought(part, p.uid));
      limit.set_status(left > 0 ? kBuyableCount : kSoldOut);
      limit.set_status_count(left);
      // The limit's line for the labels that show it: what is left of it.
      KVNF::TextItem& line = *limit.add_status_info();
      line.set_id(kShopExtraInfo);
      line.set_string_id(kLimitTextId);
      line.set_value(kLimitText);
      line.add_string_args(std::to_string(left));
      line.add_string_args(std::to_string(p.limit));
    }
  }
  call.Answer(res);
}

// Decides in three steps: the product must be bought unless it is the free track, the entry's own
// condition must be met, and its id must not be among the claimed ones. The list and the claim
// both use it, so what is shown as collectable is what a claim gives.
int DevFieldCashShop::DayStatus(const DevFieldCall& call, const nlohmann::json& part, const Product& product,
                                const Day& day) {
  if (Bought(part, product.uid) == 0 && product.type != DevFieldSeasonPass::kFreeTrack) return kDayNone;
  if (DevFieldSeasonPass::IsSeasonProduct(product.type)) {
    // A season level's reward: the level is reached.
    if (DevFieldSeasonPass::Of(call).level < day.id) return kDayNone;
  } else if (day.quest.empty() ? day.id > kCurrentDay : !DevFieldQuests::IsCompleted(call, day.quest)) {
    return kDayNone;
  }
  // Both lookups tolerate absence, as "claimed" appears only with the first claim and a product's
  // list only with its own first claim.
  const auto claimed = part.find("claimed");
  if (claimed != part.end() && claimed->is_object()) {
    const auto ids = claimed->find(std::to_string(product.uid));
    if (ids != claimed->end() && ids->is_array() && std::find(ids->begin(), ids->end(), day.id) != ids->end()) {
      return kDayCompleted;
    }
  }
  return kDayEnable;
}

void DevFieldCashShop::FillDays(const DevFieldCall& call, const nlohmann::json& part, const Product& product,
                                KVNF::Client_Common_Shop_Product& record) {
  KVNF::Client_Common_Shop_Product_Limit& limit = *record.mutable_limit_info();
  const bool bought = Bought(part, product.uid) > 0;
  // This tells only that the product is bought. It stays the same after every entry is collected;
  // the state of each entry is in its own status.
  limit.set_status(bought ? kRewardAvailable : kBuyable);
  limit.set_status_daydiff(kCurrentDay);
  for (const Day& day : product.days) {
    KVNF::Client_Common_Shop_Condition_Reward& reward = *record.add_condition_rewards();
    reward.set_id(day.id);
    reward.set_main_display(day.main);
    reward.set_status(DayStatus(call, part, product, day));
    if (!day.quest.empty()) {
      reward.set_condition_type(kQuestCondition);
      reward.set_condition_value(day.quest);
    }
    for (const auto& item : day.rewards) *reward.add_reward_items() = RewardRecord(item);
  }
}

// Collects condition rewards for one or more products in a single step. Rewards and days are
// gathered first and the state is written only in the exchange's callback, so a refusal at a later
// entry leaves the earlier ones unclaimed.
void DevFieldCashShop::OnReceiveExtraReward(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_common_shop_receive_extra_reward_req>();
  KVNF::sc_common_shop_receive_extra_reward_res res;
  call.Fill(res);
  res.set_context(req.context());
  res.set_shop_type(req.shop_type());
  res.set_uid(req.uid());
  const auto refuse = [&](int result) {
    res.set_result(result);
    call.Answer(res);
  };
  if (req.shop_type() != kShopType) return refuse(kBadShopType);
  if (!call.State()) return refuse(kBadUid);
  const std::vector<Product> products = Parse(call.Scenario().cashShop);
  nlohmann::json& part = call.Part(kFeature);
  std::vector<DevItemCatalog::Count> made;
  std::vector<std::pair<int, int>> taken;  // product, day
  std::set<int> named;
  for (const KVNF::CommonShopExtraReward& entry : req.rewards()) {
    const Product* product = FindProduct(products, entry.uid());
    if (!product || product->days.empty()) return refuse(kBadUid);
    // A product named twice would give its days twice.
    if (!named.insert(product->uid).second) return refuse(kBadRequest);
    if (Bought(part, product->uid) == 0 && product->type != DevFieldSeasonPass::kFreeTrack) return refuse(kNotBought);
    KVNF::CommonShopExtraReward& echo = *res.add_rewards();
    echo.set_uid(product->uid);
    for (const Day& day : product->days) {
      // Context 1 asks for everything open in the product; with any other context only the ids
      // named in the entry count. Days that are not asked for or not open are passed over without
      // refusing the request.
      const bool asked = req.context() == 1 || std::find(entry.condition_rewards().begin(),
                                                          entry.condition_rewards().end(),
                                                          day.id) != entry.condition_rewards().end();
      if (!asked || DayStatus(call, part, *product, day) != kDayEnable) continue;
      made.insert(made.end(), day.rewards.begin(), day.rewards.end());
      taken.emplace_back(product->uid, day.id);
      echo.add_condition_rewards(day.id);
    }
  }
  // Reached both when the days were collected before and when none is open yet, so this result
  // also answers a claim on a mission whose quest is not completed.
  if (taken.empty()) return refuse(kAlreadyReceived);
  const int result = DevFieldItems::Exchange(call, {}, made, [&](const std::vector<KVNF::InvenItem>&) {
    // Indexing creates "claimed" and the product's list when they are missing, and push_back turns
    // the new null into an array.
    for (const auto& [uid, day] : taken) part["claimed"][std::to_string(uid)].push_back(day);
    call.World().MarkChanged();
    call.Answer(res);
  });
  if (result == 0) return;
  refuse(result == DevFieldItems::kFull ? kFull : kBadRequest);
}

// Sells for in-game items or gives a free daily product. The checks run in a fixed order, shop
// type, product and character, form of the request, limit, then money, and the first that fails
// decides the result the client sees.
void DevFieldCashShop::OnPurchase(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_common_shop_purchase_req>();
  KVNF::sc_common_shop_purchase_res res;
  call.Fill(res);
  res.set_shop_type(req.shop_type());
  res.set_uid(req.uid());
  res.set_count(req.count());
  res.set_purchase_type(req.purchase_type());
  res.set_ad_value(req.ad_value());
  const std::vector<Product> products = Parse(call.Scenario().cashShop);
  const Product* product = FindProduct(products, req.uid());
  const auto refuse = [&](int result) {
    engine::Log::Info(kDevFieldCashShopTag, "cash shop purchase of {} x{} refused with {}", req.uid(), req.count(), result);
    res.set_result(result);
    call.Answer(res);
  };
  if (req.shop_type() != kShopType) return refuse(kBadShopType);
  if (!product || !call.State()) return refuse(kBadUid);
  res.set_type(product->type);
  const int count = req.count();
  // A daily-free product without a price is given; any other product
  // without an in-game price is the platform store's.
  const bool free = product->type == kDailyFree && product->price.key == 0;
  // The advert flag comes only with a daily-free claim; the substitute only
  // with a product that names one.
  const bool substitute = req.purchase_type() == kPurchaseSubstitute;
  // A store-priced product ends here too: it has no price key and is not free. Past this point a
  // product that is not free has a price, which Charge relies on.
  if (count < 1 || count > kMaxCount || (req.purchase_type() != kPurchaseCurrency && !substitute) ||
      (substitute && product->substitute.key == 0) || (req.ad_value() == "True" && !free) ||
      (product->price.key == 0 && !free)) {
    return refuse(kBadRequest);
  }
  nlohmann::json& part = call.Part(kFeature);
  if (const int refused = SaleRefusal(call, *product, count)) return refuse(refused);
  const bool levels = product->type == DevFieldSeasonPass::kLevelProduct;
  std::vector<DevItemCatalog::Count> taken;
  if (!free && !Charge(call, *product, count, substitute, &taken)) return refuse(kNoMoney);
  std::vector<DevItemCatalog::Count> made;
  // The rewards are repeated once per unit, so 3 units of a product with 2 rewards list 6 entries.
  // The cap on count keeps this list bounded.
  for (int i = 0; i < count; ++i) made.insert(made.end(), product->rewards.begin(), product->rewards.end());
  const int result = DevFieldItems::Exchange(call, taken, made, [&](const std::vector<KVNF::InvenItem>& records) {
    // The limit was checked against the old count, and the new one is stored only here, once the
    // exchange has gone through. The cap keeps a product without a limit inside the range
    // CheckState accepts.
    part["bought"][std::to_string(product->uid)] = std::min(Bought(part, product->uid) + count, kMaxBought);
    if (levels) DevFieldSeasonPass::AddLevels(call, count);
    for (const KVNF::InvenItem& r : records) *res.add_result_items() = r;
    call.World().MarkChanged();
    engine::Log::Info(kDevFieldCashShopTag, "cash shop sold {} x{}", product->uid, count);
    call.Answer(res);
  });
  if (result == 0) return;
  refuse(result == DevFieldItems::kFull ? kFull : kNoMoney);
}

void DevFieldCashShop::OnSelect(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto& res = static_cast<KVNF::sc_login_select_pc_res&>(answer);
  KVNF::LoginResult_PCControl& control = *res.mutable_login_result()->mutable_control();
  // The same id is compared with the account in a receipt in OnStorePurchase, so both places have
  // to build it with StoreAccount.
  control.mutable_store()->set_uuid(StoreAccount(call.Session().account));
  AddLimitedPackages(call, control);
}

// The open limited packages that the character can still buy, in one
// notice: per package its product, its sub id and the seconds it stays open.
void DevFieldCashShop::AddLimitedPackages(const DevFieldCall& call, KVNF::LoginResult_PCControl& control) {
  const nlohmann::json& shop = call.Scenario().cashShop;
  const std::vector<Product> products = Parse(shop);
  const nlohmann::json& part = call.Part(kFeature);
  KVNF::LoginResult_PCControl_Notice notice;
  notice.set_name(kLimitedNotice);
  for (const nlohmann::json& open : shop.value("limitedPackages", nlohmann::json::array())) {
    const Product* product = FindProduct(products, open.at("uid").get<int>());
    const std::int64_t seconds = open.value("seconds", std::int64_t{0});
    // An unknown product or one without time left is skipped, so a stale entry does not stop the
    // login.
    if (!product || seconds <= 0) continue;
    if (product->limit > 0 && Bought(part, product->uid) >= product->limit) continue;
    // The three lists run in parallel: position i in each describes the same package. All three
    // must grow together, which is why a missing sub id still adds an empty text.
    notice.add_detail_infos(product->uid);
    notice.add_detail_key(open.value("sub", std::string()));
    notice.add_detail_duration(seconds);
  }
  // Without a package to name, no notice is added at all.
  if (notice.detail_infos_size() == 0) return;
  notice.set_value(1);
  *control.add_notice() = std::move(notice);
}

// Handles both halves of a store purchase. In the purchase action the order id is the product's
// store id; in the confirm action it is the transaction id, which is looked up among the granted
// receipts. Any other action is refused like an unknown transaction.
void DevFieldCashShop::OnMarketAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_market_action_req>();
  KVNF::sc_market_action_res res;
  call.Fill(res);
  res.set_context(req.context());
  res.set_market_login_type(req.market_login_type());
  res.set_action(req.action());
  res.set_orderid(req.orderid());
  if (!call.State()) {
    res.set_result(kBadUid);
    return call.Answer(res);
  }
  if (req.action() == kActionPurchase) return OnStorePurchase(call, res);
  // Indexing adds an empty "receipts" entry for a character that has none. Searching that null
  // finds nothing, so the confirm is refused.
  nlohmann::json& receipts = call.Part(kFeature)["receipts"];
  const auto granted = receipts.find(req.orderid());
  if (req.action() != kActionConfirm || granted == receipts.end()) {
    res.set_result(kBadRequest);
    return call.Answer(res);
  }
  (*granted)["confirmed"] = true;
  call.World().MarkChanged();
  call.Answer(res);
}

// Grants a product on the store's receipt. The receipt's signature, product and account are
// checked before the shop is consulted. The caller has already filled res with the echoed fields,
// and each way out answers with it exactly once.
void DevFieldCashShop::OnStorePurchase(DevFieldCall& call, KVNF::sc_market_action_res& res) {
  const auto& req = call.Request<KVNF::cs_market_action_req>();
  const nlohmann::json& shop = call.Scenario().cashShop;
  const std::string key = shop.value("receiptKey", std::string(sdk::store::StoreReceipt::kDefaultKey));
  const auto receipt = sdk::store::StoreReceipt::Verify(req.purchasetoken(), key);
  const auto refuse = [&](int result, const char* why) {
    engine::Log::Info(kDevFieldCashShopTag, "store purchase of {} refused: {}", req.orderid(), why);
    res.set_result(result);
    call.Answer(res);
  };
  if (!receipt) return refuse(kBadRequest, "the receipt does not check");
  if (receipt->productId != req.orderid()) return refuse(kBadRequest, "the receipt is of another product");
  if (receipt->accountId != StoreAccount(call.Session().account)) {
    return refuse(kBadRequest, "the receipt is of another account");
  }
  const std::vector<Product> products = Parse(shop);
  // Products without a store id are left out of the match, so an empty order id does not find an
  // in-game product.
  const auto product = std::find_if(products.begin(), products.end(),
                                    [&](const Product& p) { return !p.store.empty() && p.store == req.orderid(); });
  if (product == products.end()) return refuse(kBadUid, "no product of that store id");
  nlohmann::json& part = call.Part(kFeature);
  const std::string tid = receipt->transactionId;
  // This comes before the sale check on purpose of order: a product now at its limit whose receipt
  // is reported again must be finished, not refused as a new sale.
  if (part["receipts"].contains(tid)) {
    // Granted before: the client is told to finish the transaction only.
    engine::Log::Info(kDevFieldCashShopTag, "store transaction {} was granted before", tid);
    call.Answer(res);
    KVNF::sc_common_shop_purchase_push push;
    push.add_consume_tid(tid);
    call.Push(push);
    return;
  }
  // The store took the money before the server saw the purchase: a product
  // that may not be sold is refused, its transaction left unfinished, so
  // the store refunds it.
  if (const int refused = SaleRefusal(call, *product, 1)) return refuse(refused, "the product may not be sold now");
  KVNF::sc_common_shop_purchase_res purchase;
  call.Fill(purchase);
  purchase.set_shop_type(kShopType);
  purchase.set_uid(product->uid);
  purchase.set_type(product->type);
  purchase.set_count(1);
  purchase.set_ad_value("False");
  purchase.set_tid(tid);
  // Nothing is taken, as the store was paid. The transaction is recorded together with the grant,
  // so if the rewards do not fit it stays unrecorded and the same receipt can be reported again
  // later.
  const int result = DevFieldItems::Exchange(call, {}, product->rewards, [&](const std::vector<KVNF::InvenItem>& records) {
    part["bought"][std::to_string(product->uid)] = std::min(Bought(part, product->uid) + 1, kMaxBought);
    part["receipts"][tid] = {{"uid", product->uid}, {"confirmed", false}};
    if (product->type == DevFieldSeasonPass::kLevelProduct) DevFieldSeasonPass::AddLevels(call, 1);
    for (const KVNF::InvenItem& r : records) *purchase.add_result_items() = r;
    call.World().MarkChanged();
    engine::Log::Info(kDevFieldCashShopTag, "store sold {} in transaction {}", product->uid, tid);
    // The market action is answered before the purchase is pushed, so the client sees its own
    // request settled first and then the rewards with the transaction id to finish.
    call.Answer(res);
    call.Push(purchase);
  });
  if (result == 0) return;
  refuse(result == DevFieldItems::kFull ? kFull : kBadRequest, "the rewards do not fit");
}

}  // namespace devfield
