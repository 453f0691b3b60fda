/*
 * Answers a character's item requests against a working inventory built from the saved state, and
 * writes the outcome back. A handler makes a DevFieldItems for its call; the change methods edit
 * inventory_ and gather what the client must hear in changes_, control_ and worn_; Commit then
 * stores the inventory and pushes what was gathered. A refused change is dropped by not calling
 * Commit. Where a request has an answer, it goes out before Commit, so the pushes follow it.
 * Subscriptions and sort orders live in the session's link data, while client key-value pairs are
 * kept in the same feature part as the items.
 */
#include "tools/devfield/DevFieldItems.h"

#include "engine/io/Json.h"
#include "tools/devfield/DevFieldExchange.h"
#include "tools/devfield/DevFieldPostBox.h"
#include "tools/devfield/DevFieldDyeing.h"
#include "tools/devfield/DevFieldEnchant.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldPrivateLandMannequins.h"
#include "tools/devfield/DevFieldServant.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldItemsTag = "devfield";
using Item = DevFieldInventory::Item;
using Change = DevFieldInventory::Change;

// Item enable flags and the records' other numbers.
constexpr int kEnableDisassemble = 1;
constexpr int kEnableEquip = 6;
constexpr int kEnableUnEquip = 7;
constexpr int kEnableEnchant = 2;
constexpr int kEnchantLevelProperty = 11;
constexpr int kRarityProperty = 10;
constexpr int kEnableUse = 8;
constexpr int kMainAbility = 1;  // a stat line's kind
constexpr int kNormalEquipment = 1;
constexpr int kBadgeLock = 2;
constexpr int kFirstQuickSlot = 1001;  // the server's slot number of quick slot 0
constexpr int kSlotCooling = 1;
constexpr int kCommandChangeItem = 27;
// Per session, counted in Subscribe. Replacing a subscription already in force does not count
// against it.
constexpr int kMaxSubscriptions = 16;
constexpr int kMaxKeyValueData = 64;
// Measured in bytes of the stored string, so text outside ASCII reaches it with fewer characters.
// CheckState applies this limit and the entry limit above to pairs already saved, so lowering
// either makes older states fail that check.
constexpr std::size_t kMaxKeyValueText = 64;
constexpr const char* kPresetTitles = "PresetTitleList";

// Builds the client's view of one item from the catalogue's kind and the item's own state. A key
// the catalogue does not know still gets a record with its id, count, lock and slot, but no
// filter, stats or enable flags. The order of the last steps matters: a quick slot overwrites the
// slot set before it.
KVNF::InvenItem Record(const DevItemCatalog& catalog, const Item& item) {
  KVNF::InvenItem r;
  r.mutable_item()->set_id(item.id);
  r.mutable_item()->set_key(item.key);
  r.mutable_item()->set_count(item.count);
  const DevItemCatalog::Kind* kind = catalog.Find(item.key);
  if (kind) {
    r.set_filter(kind->filter);
    if (kind->owner != 0) r.set_owner_actorkey(kind->owner);
    if (kind->Equipment()) {
      // Equipment may be put on while off and taken off while worn.
      r.add_enable(item.equipped ? kEnableUnEquip : kEnableEquip);
      r.add_enable(kEnableEnchant);
      KVNF::TextItem* level = r.add_property();
      level->set_id(kEnchantLevelProperty);
      level->set_fvalue(static_cast<float>(item.elv));
    }
    if (kind->rarity > 0) {
      KVNF::TextItem* rarity = r.add_property();
      rarity->set_id(kRarityProperty);
      rarity->set_fvalue(static_cast<float>(kind->rarity));
    }
    // A potion is "equipped" by putting it on a quick slot, which is why it carries the equip flag
    // as well as the use flag. Equip takes the two kinds apart again.
    if (kind->Potion()) r.add_enable(kEnableEquip);
    if (kind->Potion() || kind->Box()) r.add_enable(kEnableUse);
    if (!kind->parts.empty()) r.add_enable(kEnableDisassemble);
    for (const DevItemCatalog::Count& stat : kind->stats) {
      KVNF::TextItem* line = r.add_property();
      line->set_id(kMainAbility);
      line->set_string_id(stat.key);
      line->set_fvalue(static_cast<double>(stat.count));
    }
  }
  if (item.equipped) {
    r.set_equipped(true);
    r.set_equipped_type(kNormalEquipment);
  }
  // A housing item's copies standing on the land are in use there.
  if (item.placed > 0) {
    r.set_equipped(true);
    r.set_equipped_count(item.placed);
  }
  for (std::uint32_t color : item.colors) r.mutable_item()->add_color(color);
  if (item.price != 0) r.set_price(item.price);
  // Slot 0 means none was given, so the field is left unset. Goods in the private shop are
  // numbered from 1 and so are sent.
  if (item.slot != 0) r.set_slot(item.slot);
  if (item.locked) r.add_icon_badge(kBadgeLock);
  if (item.quickSlot != DevItemCatalog::kNoSlot) {
    // On a quick slot: its slot is set; it is not worn (a worn item on a
    // slot would show the client's "already equipped" and not be used).
    r.set_slot(kFirstQuickSlot + item.quickSlot);
  }
  return r;
}

// Whether a subscription's query takes an item: every item of its
// inventory, or those of its keys and filters.
bool Takes(const nlohmann::json& sub, int inven, int key, const DevItemCatalog& catalog) {
  // The inventory has to match first; after that either list is enough. With keys {5} and filters
  // {3}, an item of key 5 passes whatever its filter, and so does any item of filter 3. An item
  // unknown to the catalogue can match by key only.
  if (sub.at("inven").get<int>() != inven) return false;
  const nlohmann::json& keys = sub.at("keys");
  const nlohmann::json& filters = sub.at("filters");
  if (keys.empty() && filters.empty()) return true;
  const DevItemCatalog::Kind* kind = catalog.Find(key);
  return std::find(keys.begin(), keys.end(), key) != keys.end() ||
         (kind && std::find(filters.begin(), filters.end(), kind->filter) != filters.end());
}

// Puts a query into the JSON form that Takes and List read. The same form serves a one-time query
// and a subscription kept in the session, so a field added here is there for both.
nlohmann::json Subscription(const KVNF::InvenItemQuery& q) {
  return {{"inven", q.inven_type()},
          {"sub", q.subscribe_id()},
          {"keys", std::vector<int>(q.itemkey().begin(), q.itemkey().end())},
          {"filters", std::vector<int>(q.filter().begin(), q.filter().end())}};
}

// The session's subscriptions; a query of a subscription it has replaces it.
nlohmann::json& Subscriptions(const DevFieldCall& call) {
  nlohmann::json& link = call.LinkPart(DevFieldItems::kFeature);
  if (!link.contains("subs")) link["subs"] = nlohmann::json::array();
  return link["subs"];
}

// Keeps a query under its subscription id, so that Commit can later push changes to it. It sends
// nothing itself; the callers build the list.
void Subscribe(const DevFieldCall& call, const KVNF::InvenItemQuery& q) {
  nlohmann::json& subs = Subscriptions(call);
  for (nlohmann::json& s : subs) {
    if (s.at("sub").get<int>() == q.subscribe_id()) {
      s = Subscription(q);
      return;
    }
  }
  // Reached only by a new id, since a replacement has returned above. A session with 16
  // subscriptions can therefore still change the queries of those it has.
  if (static_cast<int>(subs.size()) >= kMaxSubscriptions) {
    engine::Log::Warning(kDevFieldItemsTag, "subscription {} refused: {} are in force", q.subscribe_id(), kMaxSubscriptions);
    return;
  }
  subs.push_back(Subscription(q));
}

// The session's sort of an inventory (a sort request sets it), or none.
const nlohmann::json* SortOf(const DevFieldCall& call, int inven) {
  // The result points into the session's own data, so it is to be used before the sorts are
  // changed again. The inventory number is looked up as text because the sorts are a JSON object,
  // and KeepSort writes it the same way.
  const nlohmann::json& link = call.LinkPart(DevFieldItems::kFeature);
  const auto sorts = link.find("sorts");
  if (sorts == link.end()) return nullptr;
  const auto it = sorts->find(std::to_string(inven));
  return it == sorts->end() ? nullptr : &*it;
}

// A sort request keeps the inventory's order for the session: by key (0),
// by the server's item category (1, the grade) or by stack size (2, the
// enchant level, which these items do not have), either way; unknown sort
// kinds are refused.
void KeepSort(const DevFieldCall& call, const KVNF::InvenItemQuery& q) {
  // A query that does not ask for sorting leaves the earlier order in force; it does not clear it.
  if (q.req_sort_slot() != 1) return;
  if (q.sort_type() < 0 || q.sort_type() > 2) {
    engine::Log::Warning(kDevFieldItemsTag, "sort kind {} refused", q.sort_type());
    return;
  }
  nlohmann::json& link = call.LinkPart(DevFieldItems::kFeature);
  link["sorts"][std::to_string(q.inven_type())] = {{"type", q.sort_type()}, {"asc", q.use_asc_sort() != 0}};
}

// The items in the session's order; without a sort, as they are kept.
std::vector<const Item*> Ordered(const DevFieldInventory& inventory, int inven, const nlohmann::json* sort) {
  // The pointers belong to the inventory passed in and hold only as long as its records stay where
  // they are.
  std::vector<const Item*> items = inventory.In(inven);
  if (!sort) return items;
  const int type = sort->at("type").get<int>();
  const bool asc = sort->at("asc").get<bool>();
  // The value compared first. An item the catalogue does not know ranks as 0 when sorting by
  // category, and any type other than 1 or 2 sorts by key.
  auto rank = [&](const Item* item) -> std::int64_t {
    const DevItemCatalog::Kind* kind = inventory.Catalog().Find(item->key);
    if (type == 1) return kind ? kind->filter : 0;
    if (type == 2) return item->count;
    return item->key;
  };
  std::stable_sort(items.begin(), items.end(), [&](const Item* a, const Item* b) {
    const std::int64_t ra = rank(a), rb = rank(b);
    // Only the rank follows the direction asked for. Equal ranks fall back to the lower key and
    // then the lower id, so stacks of the same size keep one fixed order whether the sort is
    // ascending or descending.
    if (ra != rb) return asc ? ra < rb : ra > rb;
    return a->key != b->key ? a->key < b->key : a->id < b->id;
  });
  return items;
}

// Answers one query or subscription with the inventory's size, its free places and the items the
// query takes. The sort is passed in separately because it belongs to the inventory and not to the
// subscription: two subscriptions to the same inventory show the same order.
KVNF::InvenItemQueryResult List(const DevFieldInventory& inventory, const nlohmann::json& sub,
                                const nlohmann::json* sort = nullptr) {
  KVNF::InvenItemQueryResult r;
  const int inven = sub.at("inven").get<int>();
  r.set_inven_type(inven);
  r.set_subscribe_id(sub.at("sub").get<int>());
  r.set_inven_size(inventory.Size(inven));
  // Held at 0, as an inventory may use more places than its size.
  r.set_inven_remains(std::max(0, inventory.Size(inven) - inventory.Used(inven)));
  if (sort) {
    r.set_inven_sort(1);
    r.set_sort_type(sort->at("type").get<int>());
    r.set_use_asc_sort(sort->at("asc").get<bool>());
  }
  int slot = 0;
  for (const Item* item : Ordered(inventory, inven, sort)) {
    // Counted before the query's filter, so a slot is a place in the whole inventory. If the
    // sorted order is A, B, C and the query takes A and C, they get slots 1 and 3. Items in use
    // also take up a number, though they are not given it.
    ++slot;
    if (!Takes(sub, inven, item->key, inventory.Catalog())) continue;
    KVNF::InvenItem& record = *r.add_item() = Record(inventory.Catalog(), *item);
    // A sorted inventory numbers its items in order; worn and quick-slot
    // items keep theirs.
    if (sort && !item->InUse()) record.set_slot(slot);
  }
  return r;
}

// The text form in which a pair is saved. The field names are kept as the message defines them,
// and ToPair reads the same form back.
std::string PairJson(const KVNF::ClientKeyValue_Pair& pair) {
  std::string text;
  google::protobuf::util::JsonPrintOptions options;
  options.preserve_proto_field_names = true;
  (void)google::protobuf::util::MessageToJsonString(pair, &text, options);
  return text;
}

// False for JSON that is not an object or does not parse as a pair, including one with a field the
// message lacks. The pair may be partly filled by then, so its contents count only when this
// returns true.
bool ToPair(const nlohmann::json& body, KVNF::ClientKeyValue_Pair& pair) {
  return body.is_object() && google::protobuf::util::JsonStringToMessage(body.dump(), &pair).ok();
}

// All three parts make up the key; two pairs that differ in the sub key alone are kept side by
// side.
bool SameKey(const KVNF::ClientKeyValue_Key& a, const KVNF::ClientKeyValue_Key& b) {
  return a.keymain() == b.keymain() && a.keysub() == b.keysub() && a.keystring() == b.keystring();
}

// Whether a stored pair is the one of the key.
auto StoredUnder(const KVNF::ClientKeyValue_Key& key) {
  // The key is captured by reference, so the predicate must not outlive it. A stored body that
  // does not parse matches no key.
  return [&key](const nlohmann::json& body) {
    KVNF::ClientKeyValue_Pair kept;
    return ToPair(body, kept) && SameKey(kept.key(), key);
  };
}

// A pair the server keeps: a short key and at most 64 short entries.
bool Keepable(const KVNF::ClientKeyValue_Pair& pair) {
  if (pair.key().keystring().size() > kMaxKeyValueText || pair.datalist_size() > kMaxKeyValueData) return false;
  return std::all_of(pair.datalist().begin(), pair.datalist().end(),
                     [](const KVNF::ClientKeyValue_Data& d) { return d.text().size() <= kMaxKeyValueText; });
}

}  // namespace

// Gives code outside this source the same record that lists and pushes carry, as Record itself is
// local to it.
KVNF::InvenItem DevFieldItems::RecordOf(const DevItemCatalog& catalog, const DevFieldInventory::Item& item) {
  return Record(catalog, item);
}

// Ties the static functions below to the messages and events that start them. No DevFieldItems is
// kept between calls: a function that needs the inventory builds one from the saved state and lets
// it go at the end.
void DevFieldItems::Register(DevFieldRegistry& registry) {
  registry.Add("cs_management_item_list_req", OnList);
  registry.Add("cs_management_item_change_req", OnChange);
  registry.Add("cs_clientkeyvaluedata_list_req", OnKeyValueList);
  registry.Add("cs_clientkeyvaluedata_update_list_req", OnKeyValueUpdate);
  registry.Add("cs_clientkeyvaluedata_delete_list_req", OnKeyValueDelete);
  registry.AddAction(kItemUseAction, OnQuickUse);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddAnswerPart("sc_channel_playstart_res", OnPlayStart);
  registry.AddPlayerPart(Worn);
  registry.AddKill(OnKill);
  registry.AddState(kFeature, CheckState);
}

// Checks a saved part before it is relied on: the inventory's own rules first, then the key-value
// pairs, which must parse and meet the limits an update has to meet. A part without pairs passes
// the second step.
bool DevFieldItems::CheckState(const nlohmann::json& part, std::string* why) {
  if (!DevFieldInventory::CheckState(part, why)) return false;
  for (const nlohmann::json& body : part.value("keyValues", nlohmann::json::array())) {
    KVNF::ClientKeyValue_Pair pair;
    if (!ToPair(body, pair) || !Keepable(pair)) {
      if (why) *why = "a key-value pair that is not one: " + engine::Json::Excerpt(body);
      return false;
    }
  }
  return true;
}

// Needs a character: the callers in this source test call.State() first. Building one already
// writes to the state, even for a caller that only reads, because the start items are stored at
// once. Without that, an id sent in a list might not name the same item in the next request.
DevFieldItems::DevFieldItems(const DevFieldCall& call)
    : call_(call), inventory_(call.Scenario().items, call.Part(kFeature)) {
  inventory_.Keep(call.Part(kFeature));  // the start items keep their ids
  // Marks the pieces servants and mannequins wear, as those features report them. The marks are
  // set again on each construction, after the inventory is read, so that Equip sees them in
  // item->worn.
  inventory_.MarkWorn(DevFieldServant::WornItems(call));
  inventory_.MarkWorn(DevFieldPrivateLandMannequins::WornItems(call));
}

// ------------------------------------------------------------ lists

void DevFieldItems::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_management_item_list_req>();
  KVNF::sc_management_item_list_res res;
  call.Fill(res);
  res.set_context(req.context());
  // Without a character the answer still goes out, with the context and no lists, so that the
  // request does not stay open.
  if (call.State()) {
    const DevFieldItems items(call);
    // The sort is kept before the list is built, so the answer already shows the new order. Later
    // lists of that inventory in this session use it too.
    for (const KVNF::InvenItemQuery& q : req.query()) {
      KeepSort(call, q);
      *res.add_query() = List(items.inventory_, Subscription(q), SortOf(call, q.inven_type()));
    }
    // Sort requests are read from the one-time queries above only; a subscription's list just
    // follows the order already kept.
    for (const KVNF::InvenItemQuery& q : req.subscribe()) {
      Subscribe(call, q);
      *res.add_subscribe() = List(items.inventory_, Subscription(q), SortOf(call, q.inven_type()));
    }
    nlohmann::json& subs = Subscriptions(call);
    // Runs after the new subscriptions are added, so an id in both lists of one request ends up
    // removed. Each id is echoed even when no such subscription was in force.
    for (int gone : req.unsubscribe()) {
      subs.erase(std::remove_if(subs.begin(), subs.end(), [gone](const nlohmann::json& s) { return s.at("sub") == gone; }),
                 subs.end());
      res.add_unsubscribe(gone);
    }
  }
  call.Answer(res);
}

// Adds the item side to the relay start's answer: lists for the session's subscriptions, the quick
// slots, the running cooldowns and the worn equipment.
void DevFieldItems::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  const auto& req = call.Request<KVNF::cs_channel_relaystart_req>();
  if (!call.State()) return;
  // Subscribed first, because the loop below lists what the session then holds. That includes
  // subscriptions made earlier by a list request, not just those in this request.
  for (const KVNF::InvenItemQuery& q : req.subscribe()) Subscribe(call, q);
  const DevFieldItems items(call);
  for (const nlohmann::json& sub : Subscriptions(call)) {
    *res.add_subscribe() = List(items.inventory_, sub, SortOf(call, sub.at("inven").get<int>()));
  }
  KVNF::PCControl& control = *res.mutable_control();
  for (const Item* item : items.inventory_.In(DevItemCatalog::kCharInven)) {
    if (item->quickSlot != DevItemCatalog::kNoSlot) items.QuickSlotEntry(*item, *control.add_items());
  }
  // Cooldowns are sent by item key, on top of the quick slot entries, so a potion drunk from the
  // bag also shows its remaining time. Those that have run out are left out.
  const std::int64_t now = DevFieldWorld::NowMs();
  for (const auto& [key, until] : items.inventory_.Cooling()) {
    if (until > now) items.CoolingEntry(key, *control.add_items());
  }
  // The equipment is written only into the answer's first character record, and only if there is
  // one.
  if (res.pc_size() > 0) Worn(*call.State(), *res.mutable_pc(0));
}

// --------------------------------------------------------- changes

KVNF::sc_management_item_change_res DevFieldItems::AnswerOf(const KVNF::cs_management_item_change_req& req) {
  // Echoes the request's fields, so the client can match the answer to what it asked. The result
  // and any changed items are filled in later.
  KVNF::sc_management_item_change_res res;
  res.set_id(req.id());
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_value(req.value());
  res.set_inven_type(req.inven_type());
  *res.mutable_itemidamounts() = req.itemidamounts();
  return res;
}

// Runs one item change from request to answer. The methods below work on the inventory held by the
// local items object, so returning a refusal halfway through is enough to drop the steps already
// made; nothing is stored until Commit.
void DevFieldItems::OnChange(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_management_item_change_req>();
  // Moves into and out of the market are the market's.
  if (DevFieldExchange::IsMarketMove(req)) {
    DevFieldExchange::OnMove(call);
    return;
  }
  KVNF::sc_management_item_change_res res = AnswerOf(req);
  if (!call.State()) {
    res.set_result(kRefused);
    call.Answer(res);
    return;
  }
  DevFieldItems items(call);
  const int result = items.Change(req, res);
  res.set_result(result);
  // An enchant that failed or broke the item changed it all the same.
  const bool changed = result == 0 || (req.action() == DevFieldEnchant::kEnchant && DevFieldEnchant::IsOutcome(result));
  // A method may have filled these lists before it was refused, as Disassemble does when the
  // second of two parts finds no room. They are cleared so that the answer names no item the
  // character did not get.
  if (!changed) {
    res.clear_item_update_list();
    res.clear_update_items();
    engine::Log::Info(kDevFieldItemsTag, "item change {} of item {} refused with {}", req.action(), req.id(), result);
  }
  call.Answer(res);
  if (changed) items.Commit();  // the changed items follow the answer
}

// Sends the request to the method for its action. The result is 0 on success and otherwise the
// code the client is given; an action with no case here is refused.
int DevFieldItems::Change(const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res) {
  switch (req.action()) {
    case kUse:
      // For this action the request's value is the number to use, and a missing or negative one
      // counts as 1.
      return Use(req.id(), std::max<std::int64_t>(req.value(), 1), &res);
    case kEquip:
      return Equip(req);
    case kTakeOff:
      return TakeOff(req.id());
    case kAutoUseOn:
    case kAutoUseOff:
      return AutoUse(req, req.action() == kAutoUseOn);
    case kMove:
      return Move(req);
    case kDisassemble:
      return Disassemble(req, res);
    case kLock:
    case kUnLock:
      return Lock(req, res);
    case kIncreaseCapacity:
      return IncreaseCapacity(req, res);
    case DevFieldEnchant::kEnchant:
      return DevFieldEnchant::Enchant(call_, inventory_, changes_, req, res);
    case DevFieldEnchant::kMultiEnchant:
      return DevFieldEnchant::MultiEnchant(call_, inventory_, changes_, req, res);
    case DevFieldEnchant::kEnchantSuccession:
      return DevFieldEnchant::EnchantSuccession(call_, inventory_, changes_, req, res);
    case DevFieldEnchant::kOptionSuccession:
      return DevFieldEnchant::OptionSuccession(inventory_, req);
    case DevFieldDyeing::kDye:
      return DevFieldDyeing::Dye(call_, inventory_, changes_, req, res);
    default:
      return kRefused;
  }
}

// The inventory where new items of a key are put. Keys the catalogue does not know go to the bag.
int DevFieldItems::Home(int key) const {
  const DevItemCatalog::Kind* kind = inventory_.Catalog().Find(key);
  return kind ? kind->Home() : DevItemCatalog::kCharInven;
}

// Returns 0 when the id exists in the inventory named. The pointer may be set even on a refusal,
// when the item lies in another inventory, so callers must go by the returned code.
int DevFieldItems::Held(std::int64_t id, int inven, Item** item) {
  *item = inventory_.Find(id);
  return *item && (*item)->inven == inven ? 0 : kNotHeld;
}

// Shared by the item change request and the quick slot command. The latter passes no answer
// message, so res may be null. Only items in the bag can be used, and only potions and boxes have
// a use.
int DevFieldItems::Use(std::int64_t id, std::int64_t count, KVNF::sc_management_item_change_res* res) {
  Item* item = nullptr;
  if (const int held = Held(id, DevItemCatalog::kCharInven, &item)) return held;
  if (count > item->count) return kTooMany;
  const DevItemCatalog::Kind* kind = inventory_.Catalog().Find(item->key);
  if (kind && kind->Potion()) return Drink(*item);
  if (kind && kind->Box()) return Open(*item, count, res);
  return kRefused;
}

// Drinks one potion, whatever count was asked for. The checks that can refuse come first, because
// the hit points are changed directly in the character's state and would not be undone by leaving
// out Commit.
int DevFieldItems::Drink(Item& potion) {
  const DevItemCatalog::Kind& kind = *inventory_.Catalog().Find(potion.key);
  const std::int64_t now = DevFieldWorld::NowMs();
  if (inventory_.CoolingUntil(kind.key) > now) return kCooling;
  if (!call_.Session().relayStarted) return kRefused;  // drunk in the field only
  DevFieldCharacter& state = *call_.State();
  // Capped at what is missing: a potion of 500 drunk at 800 of 1000 hit points heals 200. The push
  // carries this number as the difference and 1000 as the new value.
  const std::int64_t healed = std::min(kind.heal, state.hpMax - state.hp);
  state.hp += healed;
  if (kind.coolTimeMs > 0) inventory_.StartCooling(kind.key, now + kind.coolTimeMs);
  // The id and the slot are read before Take, since taking the last potion may remove the record
  // that the reference names. The kind belongs to the catalogue and stays valid.
  const std::int64_t id = potion.id;
  const bool onSlot = potion.quickSlot != DevItemCatalog::kNoSlot;
  inventory_.Take(id, 1, changes_);
  KVNF::PCControlUpdateItem& slots = *control_.mutable_update_items();
  const Item* left = inventory_.Find(id);
  // While potions remain on the slot, the full slot entry is sent with its new amount. Otherwise
  // the entry carries just the key and its cooldown, which still has to reach the client when the
  // stack is used up or was never on a slot.
  if (onSlot && left) {
    QuickSlotEntry(*left, *slots.add_update_items());
  } else {
    if (onSlot) slots.add_deleted_items(id);  // the last one of the slot's stack
    CoolingEntry(kind.key, *slots.add_update_items());
  }
  KVNF::sc_channel_update_push heal;
  heal.set_timestamp(now);
  KVNF::PCUpdate& update = *heal.add_pcupdate();
  update.set_id(state.id);
  update.add_hp_diff(healed);
  update.add_hp(state.hp);
  call_.World().SendToCapsule(call_.Session().Place(), heal);
  // The send above goes out to the place; a session that is not in the field is pushed the heal
  // directly.
  if (!call_.Session().inField) call_.Push(heal);
  engine::Log::Info(kDevFieldItemsTag, "{} drinks potion {} and heals {}", state.id, kind.key, healed);
  return 0;
}

// Takes the boxes and adds their contents, multiplied by the number opened: two boxes that each
// hold 3 of an item give 6. The boxes are taken first so that any place they free can serve the
// contents. If one content does not fit, the whole opening is refused and the boxes stay.
int DevFieldItems::Open(Item& box, std::int64_t count, KVNF::sc_management_item_change_res* res) {
  const DevItemCatalog::Kind& kind = *inventory_.Catalog().Find(box.key);
  inventory_.Take(box.id, count, changes_);
  for (const DevItemCatalog::Count& content : kind.box) {
    if (!inventory_.Add(content.key, content.count * count, Home(content.key), changes_)) return kFull;
    KVNF::ItemChange gained;
    gained.set_key(content.key);
    gained.set_count(content.count * count);
    gained_.push_back(gained);
  }
  // A quick slot use has no answer to fill; Commit's pushes report the change.
  if (!res) return 0;
  for (const KVNF::ItemChange& g : gained_) *res->add_item_update_list() = g;
  for (const auto& [inven, changed] : changes_) {
    for (const auto& [id, what] : changed) {
      const Item* item = inventory_.Find(id);
      // The answer shows the records that were added or grew. The box's own stack, which only
      // shrank, is left to the push.
      if (item && what.change != Change::kDeleted && item->key != kind.key) {
        *res->add_update_items() = Record(inventory_.Catalog(), *item);
      }
    }
  }
  return 0;
}

// Puts a potion on a quick slot or equipment on the character. Only items in the bag qualify, and
// an item that is neither kind is refused with a code of its own.
int DevFieldItems::Equip(const KVNF::cs_management_item_change_req& req) {
  Item* item = nullptr;
  if (const int held = Held(req.id(), DevItemCatalog::kCharInven, &item)) return held;
  const DevItemCatalog::Kind* kind = inventory_.Catalog().Find(item->key);
  if (!kind || !(kind->Equipment() || kind->Potion())) return kNotEquipment;
  if (kind->Potion()) {
    // A potion goes on the quick slot asked for, numbered as the client
    // numbers them (1001 the first); what sat there comes off.
    const int slot = req.quick_slot_index() - kFirstQuickSlot;
    // Eight slots, 0 to 7, which the client calls 1001 to 1008. A request for 1003 means slot 2,
    // while 1009 gives 8 and is refused, as is a missing index.
    if (slot < 0 || slot > 7) return kRefused;
    for (const Item* other : inventory_.In(DevItemCatalog::kCharInven)) {
      if (other->quickSlot != slot || other->id == item->id) continue;
      // The list hands out read-only pointers, so the record is found again by its id to be
      // changed.
      Item& off = *inventory_.Find(other->id);
      off.quickSlot = DevItemCatalog::kNoSlot;
      off.autoUse = false;
      inventory_.Touch(off, changes_);
    }
    // Reports the slot the potion leaves, and only on a real move: for the same slot, the added
    // entry below is enough.
    if (item->quickSlot != DevItemCatalog::kNoSlot && item->quickSlot != slot) {
      control_.mutable_update_items()->add_unequipped_quick_slot(kFirstQuickSlot + item->quickSlot);
    }
    // A potion moved to another slot starts there without automatic use.
    if (item->quickSlot != slot) item->autoUse = false;
    item->quickSlot = slot;
    inventory_.Touch(*item, changes_);
    QuickSlotEntry(*item, *control_.mutable_update_items()->add_added_items());
    return 0;
  }
  // Already worn counts as success with nothing changed, so Commit finds nothing to send for it.
  if (item->equipped) return 0;
  // A piece a servant or a mannequin wears is not the character's to put on.
  if (item->worn > 0) return kRefused;
  // What the character wears in the same place comes off.
  for (const Item* other : inventory_.In(DevItemCatalog::kCharInven)) {
    const DevItemCatalog::Kind* worn = inventory_.Catalog().Find(other->key);
    // Only a worn piece whose kind names the same equipment slot has to make way. It goes straight
    // back to the bag without the room check of TakeOff.
    if (!other->equipped || !worn || worn->equipSlot != kind->equipSlot) continue;
    Item& off = *inventory_.Find(other->id);
    off.equipped = false;
    inventory_.Touch(off, changes_);
    worn_.add_del_list(off.id);
  }
  item->equipped = true;
  inventory_.Touch(*item, changes_);
  // The worn lists are kept apart from changes_, because Commit sends them to the field as a
  // change of appearance while the item records go to the character's own subscriptions.
  KVNF::Item& on = *worn_.add_add_list();
  on.set_id(item->id);
  on.set_key(item->key);
  on.set_count(1);
  return 0;
}

// Takes a potion off its quick slot or a piece of equipment off the character; the quick slot is
// looked at first. It only edits the working inventory, so that TakeOffWorn can call it for
// several pieces and commit once.
int DevFieldItems::TakeOff(std::int64_t id) {
  Item* item = nullptr;
  if (const int held = Held(id, DevItemCatalog::kCharInven, &item)) return held;
  if (!item->InUse()) return kRefused;
  if (item->quickSlot != DevItemCatalog::kNoSlot) {
    control_.mutable_update_items()->add_unequipped_quick_slot(kFirstQuickSlot + item->quickSlot);
    item->quickSlot = DevItemCatalog::kNoSlot;
    item->autoUse = false;
  } else {
    // A piece that comes off needs a free place in the bag, so a full bag refuses it. Clearing a
    // quick slot does not need one.
    if (inventory_.Used(DevItemCatalog::kCharInven) >= inventory_.Size(DevItemCatalog::kCharInven)) return kFull;
    item->equipped = false;
    worn_.add_del_list(item->id);
  }
  inventory_.Touch(*item, changes_);
  return 0;
}

// Turns automatic use on or off for a potion that sits on a quick slot. Equip and TakeOff clear
// the flag when the potion changes or leaves its slot.
int DevFieldItems::AutoUse(const KVNF::cs_management_item_change_req& req, bool on) {
  Item* item = nullptr;
  if (const int held = Held(req.id(), DevItemCatalog::kCharInven, &item)) return held;
  // Only the potion on the quick slot named, in the client's numbering.
  if (item->quickSlot == DevItemCatalog::kNoSlot || kFirstQuickSlot + item->quickSlot != req.quick_slot_index()) {
    return kRefused;
  }
  item->autoUse = on;
  inventory_.Touch(*item, changes_);
  QuickSlotEntry(*item, *control_.mutable_update_items()->add_update_items());
  return 0;
}

// Moves stacks between the bag and the storage, or hands over to ShopMove when either side is the
// private shop. The source is the request's inventory type and the target its value. The stacks
// are moved one after the other, and one refusal cancels the whole request, as nothing has been
// stored yet.
int DevFieldItems::Move(const KVNF::cs_management_item_change_req& req) {
  const int from = req.inven_type();
  const int to = static_cast<int>(req.value());
  if (from == DevItemCatalog::kPrivateShop || to == DevItemCatalog::kPrivateShop) return ShopMove(req);
  const bool bagAndStorage = (from == DevItemCatalog::kCharInven && to == DevItemCatalog::kDepository) ||
                             (from == DevItemCatalog::kDepository && to == DevItemCatalog::kCharInven);
  if (!bagAndStorage || req.itemidamounts_size() == 0) return kRefused;
  for (const KVNF::ItemIdAmountParam& moved : req.itemidamounts()) {
    Item* item = nullptr;
    if (const int held = Held(moved.itemids(), from, &item)) return held;
    if (moved.amount() < 1 || item->InUse()) return kRefused;
    // Measured against the free copies and not the stack's full count.
    if (moved.amount() > item->Free()) return kTooMany;
    if (!inventory_.Move(item->id, moved.amount(), to, changes_)) return kFull;
  }
  return 0;
}

bool DevFieldItems::ShopOpen(const DevFieldCall& call) {
  // The shop's status is kept by another feature part; a missing part or status counts as closed.
  // ShopMove refuses while it is open, so the goods cannot be rearranged during a sale.
  const nlohmann::json& shop = call.Part("privateshop");
  return shop.is_object() && shop.value("status", 0) != 0;
}

bool DevFieldItems::IsSaleHome(int inven) {
  // The inventories goods may be put on sale from and taken back to.
  return inven == DevItemCatalog::kCharInven || inven == DevItemCatalog::kRawMaterial || inven == DevItemCatalog::kHousing;
}

// Puts one stack on sale or takes it back. Exactly one item per request is accepted, because each
// needs its own price and slot.
int DevFieldItems::ShopMove(const KVNF::cs_management_item_change_req& req) {
  const int from = req.inven_type();
  const int to = static_cast<int>(req.value());
  const bool in = IsSaleHome(from) && to == DevItemCatalog::kPrivateShop;
  const bool out = from == DevItemCatalog::kPrivateShop && IsSaleHome(to);
  if ((!in && !out) || req.itemidamounts_size() != 1 || ShopOpen(call_)) return kRefused;
  const KVNF::ItemIdAmountParam& moved = req.itemidamounts(0);
  Item* item = nullptr;
  if (const int held = Held(moved.itemids(), from, &item)) return held;
  // Goods come back as a whole record; the amount in the request is not read. They return to the
  // home inventory of their key, even if the request named another of the sale homes. The price
  // and slot are cleared first, as they mean something only in the shop.
  if (out) {
    item->price = 0;
    item->slot = 0;
    return inventory_.Place(item->id, item->count, Home(item->key), changes_) ? 0 : kRefused;
  }
  // Shop slots run from 1 to the shop's size, and two goods may not share one. Slot 0 is refused,
  // since elsewhere it stands for no slot.
  const int slot = moved.slot();
  const std::vector<const Item*> goods = inventory_.In(to);
  const bool slotFree = std::none_of(goods.begin(), goods.end(), [slot](const Item* i) { return i->slot == slot; });
  if (item->InUse() || item->locked || moved.amount() < 1 || moved.price() < 1 || moved.price() > kMaxShopPrice ||
      slot < 1 || slot > inventory_.Size(to) || !slotFree)
    return kRefused;
  if (moved.amount() > item->Free()) return kTooMany;
  Item* placed = inventory_.Place(item->id, moved.amount(), to, changes_);
  if (!placed) return kRefused;
  // Set after Place, on the record it returns. Commit builds its records from the inventory as it
  // then stands, so the push carries the price and the slot.
  placed->price = moved.price();
  placed->slot = slot;
  return 0;
}

// Returns copies, because the inventory they come from ends with this call and pointers into it
// would not outlive it.
std::vector<DevFieldInventory::Item> DevFieldItems::ItemsIn(const DevFieldCall& call, int inven) {
  std::vector<Item> copies;
  if (!call.State()) return copies;
  const DevFieldItems items(call);
  for (const Item* item : items.inventory_.In(inven)) copies.push_back(*item);
  return copies;
}

// Books a sale on the seller's side: the sold count moves from the shop to the inventory for
// settling. It works on the seller's call, not the buyer's, and commits at once, so the caller
// must have settled everything that could still refuse the sale.
int DevFieldItems::SellFromShop(DevFieldCall& seller, std::int64_t id, std::int64_t count) {
  if (!seller.State()) return kRefused;
  DevFieldItems items(seller);
  Item* item = nullptr;
  if (const int held = items.Held(id, DevItemCatalog::kPrivateShop, &item)) return held;
  if (count < 1 || count > item->count) return kTooMany;
  Item* sold = items.inventory_.Place(id, count, DevItemCatalog::kPrivateShopCalculate, items.changes_);
  if (!sold) return kRefused;
  sold->slot = 0;
  items.Commit();
  return 0;
}

int DevFieldItems::Lock(const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res) {
  Item* item = nullptr;
  // A request that names no inventory means the bag.
  const int inven = req.inven_type() == 0 ? DevItemCatalog::kCharInven : req.inven_type();
  if (const int held = Held(req.id(), inven, &item)) return held;
  // Locking an item twice is not an error; the flag is just set again. Disassemble, the exchanges
  // and the move into the shop refuse a locked item.
  item->locked = req.action() == kLock;
  inventory_.Touch(*item, changes_);
  *res.add_update_items() = Record(inventory_.Catalog(), *item);
  return 0;
}

int DevFieldItems::IncreaseCapacity(const KVNF::cs_management_item_change_req& req,
                                    KVNF::sc_management_item_change_res& res) {
  // Only the bag and the storage grow, a step at a time, until the last.
  const int inven = req.inven_type();
  // The catalogue gives the next step from the present size; none is left after the last one or
  // for an inventory that does not grow.
  const DevItemCatalog::StorageStep* step = inventory_.Catalog().NextStep(inven, inventory_.Size(inven));
  if (!step) return kRefused;
  const int home = Home(step->coinType);
  // Checked in full before any coin is taken. Too few coins give the same code as asking for more
  // than a stack holds.
  if (inventory_.Total(step->coinType, home) < step->coinAmount) return kTooMany;
  // Taking a stack may remove its record: the takes are settled first.
  std::vector<std::pair<std::int64_t, std::int64_t>> takes;
  std::int64_t owed = step->coinAmount;
  for (const Item* coin : inventory_.In(home)) {
    if (owed == 0) break;
    if (coin->key != step->coinType) continue;
    // Spreads the cost over the stacks in their order. For a cost of 100 with stacks of 60 and 70,
    // it takes 60 from the first and 40 from the second.
    takes.emplace_back(coin->id, std::min(owed, coin->count));
    owed -= takes.back().second;
  }
  for (const auto& [id, count] : takes) inventory_.Take(id, count, changes_);
  inventory_.SetBoughtSize(inven, step->slotCount);
  res.set_inven_size(step->slotCount);
  return 0;
}

// Turns items into their parts. All items are taken before any part is added, so the places they
// free can hold the parts. A refusal at any point leaves the stored inventory as it was.
int DevFieldItems::Disassemble(const KVNF::cs_management_item_change_req& req,
                               KVNF::sc_management_item_change_res& res) {
  if (req.itemidamounts_size() == 0) return kRefused;
  const int inven = req.inven_type() == 0 ? DevItemCatalog::kCharInven : req.inven_type();
  std::vector<DevItemCatalog::Count> yield;
  for (const KVNF::ItemIdAmountParam& taken : req.itemidamounts()) {
    Item* item = nullptr;
    if (const int held = Held(taken.itemids(), inven, &item)) return held;
    const DevItemCatalog::Kind* kind = inventory_.Catalog().Find(item->key);
    if (taken.amount() < 1 || item->InUse() || item->locked || !kind || kind->parts.empty()) return kRefused;
    if (taken.amount() > item->Free()) return kTooMany;
    // The parts of one item times the number taken: 3 items with 2 of a part each yield 6. Parts
    // of the same key from different items are added and reported line by line.
    for (const DevItemCatalog::Count& part : kind->parts) yield.push_back({part.key, part.count * taken.amount()});
    // Taken inside the loop, so an id listed twice is checked the second time against what the
    // first left of it.
    inventory_.Take(item->id, taken.amount(), changes_);
  }
  for (const DevItemCatalog::Count& part : yield) {
    if (!inventory_.Add(part.key, part.count, Home(part.key), changes_)) return kFull;
    KVNF::ItemChange& gained = *res.add_item_update_list();
    gained.set_key(part.key);
    gained.set_count(part.count);
  }
  return 0;
}

// The form for costs given by key and count alone, with no particular records to give up.
int DevFieldItems::Exchange(DevFieldCall& call, const std::vector<DevItemCatalog::Count>& taken,
                            const std::vector<DevItemCatalog::Count>& made,
                            const std::function<void(const std::vector<KVNF::InvenItem>& made)>& answer) {
  return Exchange(call, {}, taken, made, answer);
}

// Takes the named records and the costs, then adds what is made, all or nothing. The callback runs
// only once everything has succeeded, and before Commit, so an answer sent from it reaches the
// client ahead of the item pushes. On any refusal it is not called.
int DevFieldItems::Exchange(DevFieldCall& call, const std::vector<std::int64_t>& takenIds,
                            const std::vector<DevItemCatalog::Count>& taken,
                            const std::vector<DevItemCatalog::Count>& made,
                            const std::function<void(const std::vector<KVNF::InvenItem>& made)>& answer) {
  if (!call.State()) return kRefused;
  DevFieldItems items(call);
  for (std::size_t i = 0; i < takenIds.size(); ++i) {
    const Item* held = items.inventory_.Find(takenIds[i]);
    // A whole record goes: none of its copies may stand on the land or be worn by a servant.
    if (!held || held->InUse() || held->locked || held->Free() < held->count ||
        std::count(takenIds.begin(), takenIds.begin() + i, takenIds[i]) > 0)
      return kNotHeld;
    items.inventory_.Take(held->id, held->count, items.changes_);
  }
  for (const DevItemCatalog::Count& cost : taken) {
    std::int64_t left = cost.count;
    std::vector<std::pair<std::int64_t, std::int64_t>> parts;  // taking may drop records: ids first
    for (const Item* held : items.inventory_.In(items.Home(cost.key))) {
      if (left <= 0) break;
      // Records in use or without free copies are passed over, so a cost is paid from the loose
      // stacks only.
      if (held->key != cost.key || held->InUse() || held->Free() < 1) continue;
      parts.emplace_back(held->id, std::min(left, held->Free()));
      left -= parts.back().second;
    }
    if (left > 0) return kTooMany;
    // Taken before the next cost is looked at, so two costs of the same key add up and cannot both
    // be paid with the same copies.
    for (const auto& [id, count] : parts) items.inventory_.Take(id, count, items.changes_);
  }
  std::vector<KVNF::InvenItem> records;
  for (const DevItemCatalog::Count& gain : made) {
    if (!items.inventory_.Add(gain.key, gain.count, items.Home(gain.key), items.changes_)) return kFull;
    // Describes the gain and not a stack: it has the key and the count gained but no item id,
    // since the gain may have joined a stack already held.
    KVNF::InvenItem& r = records.emplace_back();
    r.mutable_item()->set_key(gain.key);
    r.mutable_item()->set_count(gain.count);
    r.set_count_diff(gain.count);
    if (const DevItemCatalog::Kind* kind = items.inventory_.Catalog().Find(gain.key)) {
      r.set_filter(kind->filter);
      if (kind->owner != 0) r.set_owner_actorkey(kind->owner);
    }
  }
  answer(records);
  items.Commit();
  return 0;
}

// Gives earned items, or posts them when they do not fit. A return of kFull therefore means that
// the goods went to the post box: the caller must not give them again, and its callback has not
// been called. The text in what must not be null, as it serves for the log and the letter's title.
int DevFieldItems::Give(DevFieldCall& call, const std::vector<DevItemCatalog::Count>& earned, const char* what,
                        const std::function<void(const std::vector<KVNF::InvenItem>& made)>& answer) {
  std::vector<DevItemCatalog::Count> made;
  for (const DevItemCatalog::Count& item : earned) {
    // Entries without a count or outside the catalogue are dropped, so one bad entry does not hold
    // back the rest. If none is left, the result is a refusal.
    if (item.count < 1) continue;
    if (!call.Scenario().items.Find(item.key)) {
      engine::Log::Info(kDevFieldItemsTag, "{}: {} is no item of the catalogue", what, item.key);
      continue;
    }
    made.push_back(item);
  }
  if (made.empty()) return kRefused;
  const int given = Exchange(call, {}, made, [&](const std::vector<KVNF::InvenItem>& records) {
    if (answer) answer(records);
  });
  if (given == kFull) {
    std::string title = what;
    // The title is the log's text with a capital first letter: "quest rewards" becomes "Quest
    // rewards".
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    // The exchange stored nothing when it ran out of room, so the whole list is sent, including
    // items that would have fitted.
    DevFieldPostBox::Send(call, made, title);
    engine::Log::Info(kDevFieldItemsTag, "{} do not fit the bag of {}: sent to the post box", what, call.Session().characterId);
  } else if (given != 0) {
    engine::Log::Warning(kDevFieldItemsTag, "{} could not be given to {} ({})", what, call.Session().characterId, given);
  }
  return given;
}

// Uses up one copy of a given record. The callback must be set; it runs after the copy is taken
// and before Commit, so what it sends precedes the item push.
int DevFieldItems::TakeCopy(DevFieldCall& call, std::int64_t id, const std::function<void()>& answer) {
  if (!call.State()) return kRefused;
  DevFieldItems items(call);
  const Item* held = items.inventory_.Find(id);
  if (!held || held->InUse() || held->locked || held->Free() < 1) return kNotHeld;
  items.inventory_.Take(held->id, 1, items.changes_);
  answer();
  items.Commit();
  return 0;
}

// Returns the key of an item that could be given up from the inventory, or 0 if there is none. It
// applies the conditions of TakeCopy and also requires the right inventory.
int DevFieldItems::HeldKeyIn(const DevFieldCall& call, std::int64_t id, int inven) {
  if (!call.State()) return 0;
  const DevFieldItems items(call);
  const Item* held = items.inventory_.Find(id);
  return held && held->inven == inven && !held->InUse() && !held->locked && held->Free() > 0 ? held->key : 0;
}

// Takes off all the character wears in one go and reports the ids. The list is handed over only
// after Commit, so on a refusal the caller's vector is left as it was.
int DevFieldItems::TakeOffWorn(DevFieldCall& call, std::vector<std::int64_t>& takenOff) {
  if (!call.State()) return kRefused;
  DevFieldItems items(call);
  std::vector<std::int64_t> worn;
  for (const Item* item : items.inventory_.In(DevItemCatalog::kCharInven)) {
    if (item->equipped) worn.push_back(item->id);
  }
  if (worn.empty()) return kRefused;
  const int used = items.inventory_.Used(DevItemCatalog::kCharInven);
  // Checked for all pieces together: with 48 of 50 places used, three worn pieces would need 51
  // and none comes off.
  if (used + static_cast<int>(worn.size()) > items.inventory_.Size(DevItemCatalog::kCharInven)) return kFull;
  for (std::int64_t id : worn) {
    if (const int refused = items.TakeOff(id)) return refused;
  }
  items.Commit();
  takenOff = worn;
  return 0;
}

std::vector<KVNF::InvenItem> DevFieldItems::Records(const DevFieldCall& call, const std::vector<std::int64_t>& ids) {
  std::vector<KVNF::InvenItem> records;
  if (!call.State()) return records;
  const DevFieldItems items(call);
  // An id that is not held is skipped, so the result can be shorter than the list asked for and
  // must not be matched to it by position.
  for (std::int64_t id : ids) {
    if (const Item* item = items.inventory_.Find(id)) records.push_back(Record(items.inventory_.Catalog(), *item));
  }
  return records;
}

// Brings the placed counts of the housing items into line with the land. The map has to be
// complete: a held item missing from it is set to 0 copies placed.
void DevFieldItems::SetPlaced(const DevFieldCall& call, const std::map<std::int64_t, std::int64_t>& placed) {
  if (!call.State()) return;
  DevFieldItems items(call);
  bool changed = false;
  for (const Item* held : items.inventory_.In(DevItemCatalog::kHousing)) {
    Item* item = items.inventory_.Find(held->id);
    const auto it = placed.find(item->id);
    // No more copies can stand than are held: a map entry of 5 for a stack of 3 gives 3.
    const std::int64_t copies = it != placed.end() ? std::min(it->second, item->count) : 0;
    if (item->placed == copies) continue;
    item->placed = copies;
    items.inventory_.Touch(*item, items.changes_);
    changed = true;
  }
  // Without a difference nothing is stored or pushed, so it may be called again with the same map.
  if (changed) items.Commit();
}

// Reads a price from scenario data. A missing or malformed price, or one with a count below 1,
// gives an empty list, which Exchange treats as no cost.
std::vector<DevItemCatalog::Count> DevFieldItems::Price(const nlohmann::json& price) {
  const auto number = [&price](const char* name) {
    return price.is_object() && price.contains(name) && price.at(name).is_number_integer()
               ? price.at(name).get<std::int64_t>()
               : std::int64_t{0};
  };
  if (number("count") < 1) return {};
  return {{static_cast<int>(number("key")), number("count")}};
}

// Counts the copies of a key that could be spent, by the same test Exchange uses for its costs, so
// it can be asked beforehand whether a cost can be met.
std::int64_t DevFieldItems::Holding(const DevFieldCall& call, int key) {
  if (!call.State()) return 0;
  const DevFieldItems items(call);
  std::int64_t total = 0;
  for (const Item* held : items.inventory_.In(items.Home(key))) {
    if (held->key == key && !held->InUse()) total += held->Free();
  }
  return total;
}

// Fills the whole entry of a potion on a slot, building on its cooldown entry. The item must be on
// a quick slot, as the slot number is worked out from it. The current amount is this stack's, the
// total that of all stacks of the key in the bag.
void DevFieldItems::QuickSlotEntry(const Item& item, KVNF::PCControlItem& entry) const {
  CoolingEntry(item.key, entry);
  entry.set_id(item.id);
  entry.set_current_amount(static_cast<int>(std::min<std::int64_t>(item.count, INT32_MAX)));
  entry.set_total_amount(static_cast<int>(
      std::min<std::int64_t>(inventory_.Total(item.key, DevItemCatalog::kCharInven), INT32_MAX)));
  entry.set_slot(kFirstQuickSlot + item.quickSlot);
  entry.set_active(item.autoUse ? 1 : 0);
  entry.set_slotusecount(item.count);
}

// Reports the remaining time beside the full one: 2 seconds after a potion with a cooldown of
// 10000 ms is drunk, the duration is 8000 and the cooltime 10000. The state is set only while time
// remains.
void DevFieldItems::CoolingEntry(int key, KVNF::PCControlItem& entry) const {
  const DevItemCatalog::Kind* kind = inventory_.Catalog().Find(key);
  const std::int64_t left = std::max<std::int64_t>(0, inventory_.CoolingUntil(key) - DevFieldWorld::NowMs());
  entry.set_key(key);
  entry.set_duration(static_cast<int>(std::min<std::int64_t>(left, INT32_MAX)));
  entry.set_cooltime(kind ? kind->coolTimeMs : 0);
  if (left > 0) entry.set_state(kSlotCooling);
}

// Stores the working inventory and then tells the clients. It belongs at the end of a successful
// change, once per DevFieldItems: the gathered lists are not cleared here, so a second call would
// send them again.
void DevFieldItems::Commit() {
  inventory_.Keep(call_.Part(kFeature));
  DevFieldWorld& world = call_.World();
  world.MarkChanged();
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCControlUpdate& update = *push.add_controlupdate() = control_;
  for (const nlohmann::json& sub : Subscriptions(call_)) {
    const int inven = sub.at("inven").get<int>();
    KVNF::PCControlUpdateSubscribeItem entry;
    entry.set_inven_type(inven);
    entry.set_subscribe_id(sub.at("sub").get<int>());
    // Each subscription gets only the changes its query takes. The changed key is kept with the
    // change because a deleted record can no longer be looked up.
    for (const auto& [id, changed] : changes_[inven]) {
      if (!Takes(sub, inven, changed.key, inventory_.Catalog())) continue;
      const Item* item = inventory_.Find(id);
      // A record that is gone is reported as deleted whatever its last change was, for instance
      // when it was added and used up within one request.
      if (changed.change == Change::kDeleted || !item) {
        entry.add_deleted_items(id);
      } else {
        *(changed.change == Change::kAdded ? entry.add_added_items() : entry.add_update_items()) =
            Record(inventory_.Catalog(), *item);
      }
    }
    if (entry.added_items_size() + entry.update_items_size() + entry.deleted_items_size() > 0) {
      *update.mutable_update_subscribe()->add_item() = entry;
    }
  }
  // An empty update is not pushed, as when a piece already worn is put on again.
  if (update.ByteSizeLong() > 0) call_.Push(push);
  // The change of appearance goes out to the place and only for a session in the field; otherwise
  // the equipment is read from the stored items when the character's record is built.
  if (worn_.add_list_size() + worn_.del_list_size() == 0 || !call_.Session().inField) return;
  KVNF::sc_channel_update_push wear;
  wear.set_timestamp(push.timestamp());
  KVNF::PCUpdate& w = *wear.add_pcupdate() = worn_;
  w.set_id(call_.Session().characterId);
  world.SendToCapsule(call_.Session().Place(), wear);
}

// --------------------------------------------------- quick slots, kills

void DevFieldItems::OnQuickUse(DevFieldCall& call) {
  const KVNF::Command& used = call.Request<KVNF::cs_channel_action_req>().command();
  if (!call.State()) return;
  DevFieldItems items(call);
  // The command names the item by its sub id. There is no answer message for it: a success shows
  // through the pushes and a refusal is only logged.
  const int result = items.Use(used.sub_id(), std::max<std::int64_t>(used.value(), 1), nullptr);
  if (result == 0) {
    items.Commit();
  } else {
    engine::Log::Info(kDevFieldItemsTag, "quick slot use of item {} refused with {}", used.sub_id(), result);
  }
}

// Gives the drops listed for the monster killed. Each drop is tried by itself, so one that does
// not fit is lost while a later one may still join the bag.
void DevFieldItems::OnKill(DevFieldCall& call, std::int64_t target) {
  if (!call.State()) return;
  DevFieldItems items(call);
  for (const DevItemCatalog::Drop& drop : call.Scenario().items.drops) {
    if (drop.monster != target) continue;
    // Both are saved before each try, because an addition that fails may already have altered
    // them. Restoring the two together keeps the pushed changes true to the inventory that is
    // stored.
    DevFieldInventory before = items.inventory_;
    DevFieldInventory::Changes changed = items.changes_;
    if (!items.inventory_.Add(drop.key, drop.count, items.Home(drop.key), items.changes_)) {
      engine::Log::Info(kDevFieldItemsTag, "the bag of {} is full: the drop {} of {} is lost", call.Session().characterId, drop.key,
                        target);
      items.inventory_ = std::move(before);
      items.changes_ = std::move(changed);
      continue;
    }
    KVNF::ItemChange gained;
    gained.set_key(drop.key);
    gained.set_count(drop.count);
    items.gained_.push_back(gained);
  }
  if (items.gained_.empty()) return;
  items.Commit();
  // The drop's presentation: from the monster into the killer's bag.
  KVNF::sc_channel_command_push loot;
  // Pushed after Commit, so the item records are on their way before the presentation that names
  // the gains.
  loot.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCCommand& mine = *loot.add_pc();
  mine.set_id(call.Session().characterId);
  KVNF::Command& command = *mine.mutable_command();
  command.set_id(kCommandChangeItem);
  command.set_seq(call.World().NextSeq());
  command.set_target_id(target);
  command.set_item_drop(true);
  command.set_item_change_reason("monster_drop");
  for (const KVNF::ItemChange& g : items.gained_) *command.add_item_update_list() = g;
  call.Push(loot);
}

// Works from the stored items alone, since it is given a character's state and no call. It
// therefore shows only what has been kept, and any change must be committed before it is seen
// here. A state without an item list leaves the record's equipment untouched.
void DevFieldItems::Worn(DevFieldCharacter& state, KVNF::PC& record) {
  const nlohmann::json& part = state.Feature(kFeature);
  if (!part.contains("items") || !part.at("items").is_array()) return;
  record.clear_equipped();
  for (const nlohmann::json& item : part.at("items")) {
    if (!item.value("equipped", false)) continue;
    KVNF::Item& on = *record.add_equipped();
    on.set_id(item.at("id").get<std::int64_t>());
    on.set_key(item.at("key").get<int>());
    on.set_count(1);
  }
}

// ------------------------------------------------------ key-value data

void DevFieldItems::OnKeyValueList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_clientkeyvaluedata_list_req>();
  KVNF::sc_clientkeyvaluedata_list_res res;
  if (call.State()) {
    for (const nlohmann::json& body : call.Part(kFeature).value("keyValues", nlohmann::json::array())) {
      KVNF::ClientKeyValue_Pair pair;
      if (!ToPair(body, pair)) continue;
      // A request without keys asks for all pairs.
      const bool asked = req.keylist_size() == 0 || std::any_of(req.keylist().begin(), req.keylist().end(),
                                                                 [&pair](const auto& k) { return SameKey(k, pair.key()); });
      if (asked) *res.add_datalist() = pair;
    }
  }
  call.Answer(res);
}

void DevFieldItems::OnKeyValueUpdate(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_clientkeyvaluedata_update_list_req>();
  if (!call.State()) return;
  DevFieldItems items(call);
  // The pairs are edited in the working inventory and stored by Keep at the end. No item changes,
  // so no push is needed and Commit is not called.
  nlohmann::json& stored = items.inventory_.KeyValues();
  for (const KVNF::ClientKeyValue_Pair& pair : req.datalist()) {
    if (!Keepable(pair)) {
      engine::Log::Warning(kDevFieldItemsTag, "key-value update refused: pair \"{}\" is too long", pair.key().keystring());
      // Returning before Keep drops the pairs of this request that were already taken over, so an
      // update is kept whole or not at all.
      return;
    }
    // A pair whose key is already stored replaces the old one, even when the store is full; only
    // new keys count against the limit.
    auto same = std::find_if(stored.begin(), stored.end(), StoredUnder(pair.key()));
    if (same != stored.end()) {
      *same = nlohmann::json::parse(PairJson(pair));
    } else if (static_cast<int>(stored.size()) < DevFieldInventory::kMaxKeyValues) {
      stored.push_back(nlohmann::json::parse(PairJson(pair)));
    } else {
      engine::Log::Warning(kDevFieldItemsTag, "key-value update refused: {} pairs are kept", DevFieldInventory::kMaxKeyValues);
      return;
    }
  }
  items.inventory_.Keep(call.Part(kFeature));
}

void DevFieldItems::OnKeyValueDelete(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_clientkeyvaluedata_delete_list_req>();
  if (!call.State()) return;
  DevFieldItems items(call);
  nlohmann::json& stored = items.inventory_.KeyValues();
  for (const KVNF::ClientKeyValue_Key& key : req.keylist()) {
    // Keys that are not stored are passed over without complaint.
    stored.erase(std::remove_if(stored.begin(), stored.end(), StoredUnder(key)), stored.end());
  }
  items.inventory_.Keep(call.Part(kFeature));
}

// The stored key-value data follows the play start; a character without
// presets is sent an empty title list, so that the client makes its first.
void DevFieldItems::OnPlayStart(const DevFieldCall& call, google::protobuf::Message&) {
  if (!call.State()) return;
  KVNF::sc_clientkeyvaluedata_list_res list;
  bool titles = false;
  for (const nlohmann::json& body : call.Part(kFeature).value("keyValues", nlohmann::json::array())) {
    KVNF::ClientKeyValue_Pair& pair = *list.add_datalist();
    if (!ToPair(body, pair)) continue;
    titles |= pair.key().keystring() == kPresetTitles;
  }
  if (!titles) list.add_datalist()->mutable_key()->set_keystring(kPresetTitles);
  // Sent once the handler is done (the world's lock held until then), so
  // that it follows the play start's answer and the scenario's pushes.
  call.Push(list, 1);
}

}  // namespace devfield
