/*
 * Serves a character's shop from stocked goods to collected gold, with one function per action
 * code that returns 0 or a refusal. OnAction picks that function, logs its result and sends the
 * answer. A buyer's request is resolved through ShopSession to the owner's live session, and
 * CallOf then lets the item code work on the owner's inventories. Whether a shop is open is
 * computed from its saved status and end time against the clock, so a shop past its time counts as
 * closed though nothing has rewritten its state. Opening and closing save the state first and tell
 * the capsule afterwards.
 */
#include "tools/devfield/DevFieldPrivateShop.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldSession.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldPrivateShopTag = "devfield";
constexpr int kGold = 101;
constexpr int kStateIdle = 0;

// Runs after the action's function, which has already put its own extras (price, remaining time,
// channels) into res; this adds the shared fields and sends it.
void Answer(const DevFieldCall& call, int action, int result, KVNF::sc_privateshop_item_action_res& res) {
  const auto& req = call.Request<KVNF::cs_privateshop_item_action_req>();
  res.set_context(req.context());
  res.set_aid(req.aid());
  res.set_action(action);
  res.set_item_id(req.item_id());
  res.set_result(result);
  call.Answer(res);
}

// A call of another session (the shop's owner) for its items.
DevFieldCall CallOf(const DevFieldCall& call, DevFieldSession& session) {
  // The empty answer function drops whatever is answered through this call; the requester gets its
  // reply from the original call.
  return DevFieldCall(call.World(), session, call.RequestRecord(), [](google::protobuf::Message&) {});
}

}  // namespace

void DevFieldPrivateShop::Register(DevFieldRegistry& registry) {
  registry.Add("cs_privateshop_item_action_req", OnAction);
  registry.Add("cs_privateshop_item_list_req", OnList);
  registry.AddAnswerPart("sc_management_item_list_res", OnItemListAnswer);
  registry.AddPlayerPart(OnPlayer);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldPrivateShop::CheckState(const nlohmann::json& part, std::string* why) {
  // Each field may be missing, since Close leaves only a status, but one that is present needs the
  // right type: IsOpen reads them with value(), which throws on a mismatch.
  const bool ok = part.is_object() && (!part.contains("status") || part.at("status").is_number_integer()) &&
                  (!part.contains("title") || part.at("title").is_string()) &&
                  (!part.contains("until") || part.at("until").is_number_integer());
  if (!ok && why) *why = "a private shop that is not {status, title, until}: " + engine::Json::Excerpt(part);
  return ok;
}

std::string DevFieldPrivateShop::CleanTitle(const std::string& typed) {
  std::string clean;
  // The cast matters: isspace is undefined for negative values, which the bytes of non-ASCII text
  // are wherever char is signed.
  for (char c : typed)
    if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
  std::size_t bytes = 0;
  // Counts UTF-8 characters, not bytes: each step takes one byte and then its continuation bytes
  // (10xxxxxx), so the cut never splits a character. A title of 25 three-byte characters keeps 60
  // of its 75 bytes.
  for (int chars = 0; bytes < clean.size() && chars < kTitleLength; ++chars) {
    ++bytes;
    while (bytes < clean.size() && (static_cast<unsigned char>(clean[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return clean.substr(0, bytes);
}

std::int64_t DevFieldPrivateShop::Proceeds(std::int64_t unitPrice, std::int64_t count) {
  if (unitPrice < 1 || count < 1) return 0;
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // Dividing first avoids signed overflow; a product too large is held at the maximum instead. The
  // guard above keeps count from being zero here.
  const std::int64_t gross = unitPrice > kMost / count ? kMost : unitPrice * count;
  // The fee is rounded down, in the seller's favour: 3 at 333 make 999, the fee of 49.95 becomes
  // 49 and 950 remain. A gross below 20 pays no fee.
  const auto fee = static_cast<std::int64_t>(std::trunc(static_cast<double>(gross) * kCommissionRate));
  return std::max<std::int64_t>(gross - fee, 0);
}

bool DevFieldPrivateShop::IsOpen(const nlohmann::json& shop) {
  // The defaults make a part without status or until count as closed, and the is_object test comes
  // first because value() throws on anything else. At the exact end time the shop is already
  // closed.
  return shop.is_object() && shop.value("status", 0) != 0 && shop.value("until", std::int64_t{0}) > DevFieldWorld::NowMs();
}

// ---- requests ----

void DevFieldPrivateShop::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_privateshop_item_action_req>();
  KVNF::sc_privateshop_item_action_res res;
  // An action code that no case handles is answered with this refusal.
  int result = kNoShop;
  switch (req.action()) {
    case kOpen: result = Open(call, req.msg(), res); break;
    case kStop: result = Stop(call); break;
    case kBuy: result = Buy(call, req); break;
    case kCollect: result = Collect(call, req); break;
    case kLookUp: result = LookUp(call, req, res); break;
    // No ticket is sold here: the popup lists none, and no item the client
    // names opens a shop as one (nor is taken for it).
    case kOpenWithTicket: result = kGoodGone; break;
    case kTickets: result = 0; break;
    case kChannels: Channels(call, res); result = 0; break;
    case kChannelMove:
    case kRandomChannel: result = kOnlyChannel; break;
    default: break;
  }
  engine::Log::Info(kDevFieldPrivateShopTag, "private shop action {} of {}: {}", req.action(), call.Session().characterId, result);
  Answer(call, req.action(), result, res);
}

void DevFieldPrivateShop::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_privateshop_item_list_req>();
  KVNF::sc_privateshop_item_list_res res;
  res.set_context(req.context());
  res.set_aid(req.aid());
  // A shop that is closed or not found gives an answer with no items and no remaining time, as
  // this message is given no result code here.
  if (DevFieldSession* owner = ShopSession(call, req.aid())) {
    const DevFieldCall ownerCall = CallOf(call, *owner);
    for (const DevFieldInventory::Item& good : DevFieldItems::ItemsIn(ownerCall, DevItemCatalog::kPrivateShop))
      *res.add_items() = DevFieldItems::RecordOf(call.Scenario().items, good);
    KVNF::PayPrivateStoreItem* left = res.add_remain_list();
    left->set_remained_time(ownerCall.Part(kFeature).value("until", std::int64_t{0}) - DevFieldWorld::NowMs());
  }
  call.Answer(res);
}

void DevFieldPrivateShop::OnItemListAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  // The shop is reported only when the request asked for it and the session has a character state
  // to read it from.
  if (!call.State() || !call.Request<KVNF::cs_management_item_list_req>().privatestore()) return;
  // The cast relies on Register having tied this function to that message's name.
  auto& res = static_cast<KVNF::sc_management_item_list_res&>(answer);
  const nlohmann::json& shop = call.Part(kFeature);
  const bool open = IsOpen(shop);
  res.mutable_privatestore()->set_status(open ? 1 : 0);
  // Milliseconds left; a closed or expired shop reports 0, not a negative time.
  res.mutable_privatestore()->set_duration(open ? shop.value("until", std::int64_t{0}) - DevFieldWorld::NowMs() : 0);
}

void DevFieldPrivateShop::OnPlayer(DevFieldCharacter& state, KVNF::PC& record) {
  const nlohmann::json& shop = state.Feature(kFeature);
  // TellCapsule announces a shop once, at opening, so the character's record has to carry the same
  // state and title for as long as it is open.
  if (!IsOpen(shop)) return;
  record.set_state(kStatePrivateShop);
  record.add_display_info()->set_context(shop.value("title", std::string()));
}

// ---- the owner's actions ----

int DevFieldPrivateShop::Open(const DevFieldCall& call, const std::string& title,
                              KVNF::sc_privateshop_item_action_res& res) {
  if (!call.State()) return kNoShop;
  nlohmann::json& shop = call.Part(kFeature);
  // A shop whose time ran out passes this check and can be opened again with the goods still in
  // its slots.
  if (IsOpen(shop)) return kNoShop;
  if (DevFieldItems::ItemsIn(call, DevItemCatalog::kPrivateShop).empty()) return kNoGoods;
  const std::string clean = CleanTitle(title);
  // shop refers to the character's own part, so this assignment is what stores the new state. A
  // title that was all white space is stored empty.
  shop = {{"status", 1}, {"title", clean}, {"until", DevFieldWorld::NowMs() + kOpenMs}};
  call.World().MarkChanged();
  res.add_remain_list()->set_remained_time(kOpenMs);
  TellCapsule(call, call.Session().characterId, true, clean);
  return 0;
}

int DevFieldPrivateShop::Stop(const DevFieldCall& call) {
  // A shop that has expired is refused like one that never opened, so no closing push is sent for
  // it.
  if (!call.State() || !IsOpen(call.Part(kFeature))) return kNoShop;
  Close(call, false);
  return 0;
}

// Needs the owner's call, not the buyer's, because the state, the id and the place that gets the
// pushes all come from its session. Unsold goods are left in the shop inventory.
void DevFieldPrivateShop::Close(const DevFieldCall& owner, bool soldOut) {
  owner.Part(kFeature) = {{"status", 0}};
  owner.World().MarkChanged();
  const std::int64_t id = owner.Session().characterId;
  TellCapsule(owner, id, false, std::string());
  KVNF::sc_privateshop_item_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  // Actor and owner are both the shop's owner, even when a buyer's purchase closed it; is_sold_out
  // tells the two cases apart.
  push.set_actor_aid(id);
  push.set_owner_aid(id);
  push.set_is_sold_out(soldOut ? 1 : 0);
  push.set_is_closed(1);
  owner.World().SendToCapsule(owner.Session().Place(), push);
}

int DevFieldPrivateShop::Collect(DevFieldCall& call, const KVNF::cs_privateshop_item_action_req& req) {
  // Only the caller's own sales are searched; the request's aid plays no part.
  const std::vector<DevFieldInventory::Item> sales = DevFieldItems::ItemsIn(call, DevItemCatalog::kPrivateShopCalculate);
  std::vector<std::int64_t> ids;
  std::int64_t total = 0;
  for (std::int64_t id : req.item_ids()) {
    const auto sale = std::find_if(sales.begin(), sales.end(), [id](const DevFieldInventory::Item& s) { return s.id == id; });
    // One unknown id refuses the whole request, before anything has been exchanged.
    if (sale == sales.end()) return kGoodGone;
    ids.push_back(id);
    // The commission is truncated for each sale on its own: two sales of 1 at 100 add 95 twice and
    // pay 190. The sum is capped at a thousand times the highest unit price.
    total = std::min(total + Proceeds(sale->price, sale->count), DevFieldItems::kMaxShopPrice * 1000);
  }
  if (ids.empty()) return kGoodGone;
  std::vector<DevItemCatalog::Count> paid;
  // When the proceeds come to nothing, no gold entry is made and the sales are exchanged for
  // nothing.
  if (total > 0) paid.push_back({kGold, total});
  const int done = DevFieldItems::Exchange(call, ids, {}, paid, [](const std::vector<KVNF::InvenItem>&) {});
  return done == 0 ? 0 : done == DevFieldItems::kFull ? kBagFull : kGoodGone;
}

// ---- the buyer's actions ----

DevFieldSession* DevFieldPrivateShop::ShopSession(const DevFieldCall& call, std::int64_t owner) {
  for (DevFieldSession* s : call.World().Sessions()) {
    // A character outside the field has no shop to visit, even if its saved state still says open.
    if (s->characterId != owner || !s->inField) continue;
    DevFieldCharacter* state = call.World().StateOf(*s);
    return state && IsOpen(state->Feature(kFeature)) ? s : nullptr;
  }
  return nullptr;
}

int DevFieldPrivateShop::LookUp(const DevFieldCall& call, const KVNF::cs_privateshop_item_action_req& req,
                                KVNF::sc_privateshop_item_action_res& res) {
  // The same action has two uses: with the caller's own id it checks an item about to be stocked
  // and sets no price, with another's id it asks what a good costs.
  if (req.aid() == call.Session().characterId) {
    // The owner's own item, to register: it must be one it holds there.
    return DevFieldItems::HeldKeyIn(call, req.item_id(), req.inven_type()) != 0 ? 0 : kGoodGone;
  }
  DevFieldSession* owner = ShopSession(call, req.aid());
  if (!owner) return kNoShop;
  for (const DevFieldInventory::Item& good : DevFieldItems::ItemsIn(CallOf(call, *owner), DevItemCatalog::kPrivateShop)) {
    if (good.id != req.item_id()) continue;
    res.set_price(good.price);
    return 0;
  }
  return kGoodGone;
}

int DevFieldPrivateShop::Buy(DevFieldCall& call, const KVNF::cs_privateshop_item_action_req& req) {
  // Tested before the shop is looked up, so owners get this refusal even while their shop is
  // closed.
  if (req.aid() == call.Session().characterId) return kOwnShop;
  DevFieldSession* owner = ShopSession(call, req.aid());
  if (!owner || !call.State()) return kNoShop;
  DevFieldCall seller = CallOf(call, *owner);
  const std::vector<DevFieldInventory::Item> goods = DevFieldItems::ItemsIn(seller, DevItemCatalog::kPrivateShop);
  const auto good = std::find_if(goods.begin(), goods.end(), [&](const DevFieldInventory::Item& g) { return g.id == req.item_id(); });
  // The count must lie between 1 and what is left: with 2 in the slot, asking for 3 is refused,
  // not cut down to 2.
  if (good == goods.end() || req.value() < 1 || req.value() > good->count) return kGoodGone;
  // The buyer states the price it agreed to, so a good priced differently from what it saw is not
  // sold at the new price.
  if (req.price() != good->price) return kWrongPrice;
  const std::int64_t total = good->price * req.value();  // both bounded: price ≤ 10^9, count ≤ a stack
  // The buyer's side goes first: if it lacks gold or room, the function returns before the
  // seller's goods are touched.
  const int paid = DevFieldItems::Exchange(call, {{kGold, total}}, {{good->key, req.value()}},
                                           [](const std::vector<KVNF::InvenItem>&) {});
  // Gold is the only thing given here, so too many can only mean too little gold.
  if (paid == DevFieldItems::kTooMany) return kGoldShort;
  if (paid == DevFieldItems::kFull) return kBagFull;
  if (paid != 0) return kNoShop;
  DevFieldItems::SellFromShop(seller, good->id, req.value());
  engine::Log::Info(kDevFieldPrivateShopTag, "{} buys {} of item {} from {} for {}", call.Session().characterId, req.value(), good->key,
                    req.aid(), total);
  // Has to follow the sale, as it asks what is left in the slots; a partly sold shop stays open.
  if (DevFieldItems::ItemsIn(seller, DevItemCatalog::kPrivateShop).empty()) Close(seller, true);
  return 0;
}

void DevFieldPrivateShop::Channels(const DevFieldCall& call, KVNF::sc_privateshop_item_action_res& res) {
  int shops = 0;
  // Counts open shops among all sessions of the world, not just those in the caller's capsule.
  for (DevFieldSession* s : call.World().Sessions()) shops += ShopSession(call, s->characterId) ? 1 : 0;
  KVNF::ChannelMove_Info* channel = res.add_channels();
  channel->set_server_sid(1);
  channel->set_room_id(1);
  channel->set_privatestore_count(shops);
  channel->set_is_my_channel(1);
}

// ---- the capsule's view ----

void DevFieldPrivateShop::TellCapsule(const DevFieldCall& call, std::int64_t owner, bool open, const std::string& title) {
  KVNF::sc_channel_command_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCUpdate& update = *push.add_pcupdate();
  update.set_id(owner);
  update.add_state(open ? kStatePrivateShop : kStateIdle);
  // An idle update carries no display line, so title matters only when open is true.
  if (open) update.mutable_update_display()->add_display_info()->set_context(title);
  // The push goes to the place of the call's session, which is why a sale that empties the shop
  // passes the seller's call down to here.
  call.World().SendToCapsule(call.Session().Place(), push);
}

}  // namespace devfield
