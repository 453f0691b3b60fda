/*
 * Answers the land windows by combining fixed land data from the scenario with three values kept
 * per character: the neighbours, the access setting and the skin in use. Those values are copied
 * from the scenario or a default on first use, and from then on the character's part is what
 * counts. An information request gets the base values plus the block of the tab it asks for. The
 * change request and the neighbour action edit the same part and mark the world changed when they
 * succeed, so the next information request shows the result.
 */
#include "tools/devfield/DevFieldPrivateLandInfo.h"

#include <algorithm>
#include <cstdint>

#include "net/connector/records/housing_exchange.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

constexpr int kTabInformation = 1;
constexpr int kTabAbility = 3;
constexpr int kTabLand = 4;
constexpr int kTabHeight = 5;
constexpr int kChangeSkin = 2;
constexpr int kChangeOpen = 1;
constexpr int kOpenPublic = 2;
constexpr int kOpenPrivate = 1;

const Json& DevFieldPrivateLandInfoLand(const DevFieldCall& call) { return DevFieldPrivateLand::Land(call); }

// The character's part, filled from the scenario on first use.
Json& State(const DevFieldCall& call) {
  Json& part = call.Part(DevFieldPrivateLandInfo::kFeature);
  if (!part.is_object()) part = Json::object();
  // Each member is filled separately, so a stored part that lacks one gains it without losing the
  // others. Once copied, an emptied neighbour list stays empty instead of returning to the
  // scenario's.
  if (!part.contains("neighbours")) part["neighbours"] = DevFieldPrivateLandInfoLand(call).value("neighbours", Json::array());
  if (!part.contains("open")) part["open"] = kOpenPublic;
  if (!part.contains("skinId")) part["skinId"] = DevFieldPrivateLandInfoLand(call).value("skinId", std::int64_t{0});
  return part;
}

// The pointer leads into the scenario's character list; null means the guid is unknown there.
const DevFieldScenario::Character* CharacterOf(const DevFieldCall& call, const std::string& guid) {
  for (const DevFieldScenario::Character& c : call.Scenario().characters) {
    if (c.guid == guid) return &c;
  }
  return nullptr;
}

void FillDefault(const DevFieldCall& call, KVNF::sc_housing_info_res& res) {
  const Json& land = DevFieldPrivateLandInfoLand(call);
  auto* d = res.mutable_default_info();
  const DevFieldScenario::Character* pc = call.Character();
  // A call without a character still gets an answer, with an empty guid and name.
  d->set_friend_guid(pc ? pc->guid : std::string());
  d->set_name(pc ? pc->name : std::string());
  d->set_level(land.value("level", 1));
  d->set_exp(land.value("exp", std::int64_t{0}));
  d->set_land_high(land.value("high", 0));
  // Access is the one value here that the character can change, so it is read from its part; the
  // others come from the land.
  d->set_housing_open(State(call).value("open", kOpenPublic));
  res.set_equipped_skin_item_key(land.value("skinItem", 0));
  res.set_housing_skin_key(land.value("skin", 0));
}

void FillInformation(const DevFieldCall& call, KVNF::sc_housing_info_res& res) {
  const Json& land = DevFieldPrivateLandInfoLand(call);
  auto* tab = res.mutable_info_tab();
  const Json medals = land.value("medals", Json::array({0, 0}));
  // A list shorter than two gives 0 for what is absent: [2] reads as 2 medals of 0.
  tab->set_sng_help_medal_cnt(medals.size() > 0 ? medals[0].get<std::int64_t>() : 0);
  tab->set_max_sng_help_medal_cnt(medals.size() > 1 ? medals[1].get<std::int64_t>() : 0);
  for (const Json& guid : State(call)["neighbours"]) {
    const DevFieldScenario::Character* c = CharacterOf(call, guid.get<std::string>());
    // A listed guid that the scenario does not know has no name to show, so it is left out of the
    // answer but stays in the list.
    if (!c) continue;
    auto* unit = tab->add_favorite_user();
    unit->set_friend_guid(c->guid);
    unit->set_name(c->name);
  }
}

void FillAbility(const DevFieldCall& call, KVNF::sc_housing_info_res& res) {
  const Json& land = DevFieldPrivateLandInfoLand(call);
  auto* tab = res.mutable_stats_tab();
  for (const Json& s : land.value("stats", Json::array())) {
    auto* stat = tab->mutable_pcstat()->add_detail_stat();
    stat->set_string_id(s.value("stat", 0));
    stat->set_fvalue(s.value("value", 0.0));
    stat->set_limit_fvalue(s.value("limit", 0.0));
  }
  for (const Json& s : land.value("itemStats", Json::array())) {
    auto* item = tab->add_item_stats();
    item->set_item_key(s.value("item", 0));
    item->set_item_use_count(s.value("count", std::int64_t{0}));
    // An item without "stat" is still listed with its count, just without a property, so the
    // client does not get an entry for stat 0.
    if (s.contains("stat")) {
      auto* property = item->add_propertys();
      property->set_string_id(s.value("stat", 0));
      property->set_fvalue(s.value("value", 0.0));
    }
  }
}

void FillSkins(const DevFieldCall& call, KVNF::sc_housing_info_res& res) {
  const std::int64_t equipped = State(call).value("skinId", std::int64_t{0});
  for (const Json& s : DevFieldPrivateLandInfoLand(call).value("skins", Json::array())) {
    auto* item = res.add_skin_items();
    item->mutable_item()->set_id(s.value("id", std::int64_t{0}));
    item->mutable_item()->set_key(s.value("item", 0));
    // The mark is worked out from the character's skinId: with skins 500 and 501 and skinId 501,
    // the second one is marked.
    item->set_equipped(item->item().id() == equipped);
  }
}

void FillHeights(const DevFieldCall& call, KVNF::sc_housing_info_res& res) {
  auto* tab = res.mutable_stage_high_tab();
  tab->set_equiped_high_key(DevFieldPrivateLandInfoLand(call).value("highKey", 1));
  for (const Json& h : DevFieldPrivateLandInfoLand(call).value("heights", Json::array())) {
    auto* slot = tab->add_high_slot_info();
    slot->set_high_key(h.value("key", 0));
    slot->set_land_high(h.value("high", 0));
  }
}

// Guards the skin change, so that skinId cannot be set to an id missing from the land's "skins".
bool IsOwnedSkin(const DevFieldCall& call, std::int64_t id) {
  const Json skins = DevFieldPrivateLandInfoLand(call).value("skins", Json::array());
  return std::any_of(skins.begin(), skins.end(), [id](const Json& s) { return s.value("id", std::int64_t{0}) == id; });
}

}  // namespace

void DevFieldPrivateLandInfo::Register(DevFieldRegistry& registry) {
  registry.Add("cs_housing_info_req", OnInfo);
  registry.Add("cs_housing_info_change_req", OnInfoChange);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldPrivateLandInfo::CheckState(const Json& part, std::string* why) {
  // The entries are not looked at, but each must be a string, because FillInformation reads them
  // with get<std::string>, which throws on another type.
  const bool ok = part.is_object() && (!part.contains("neighbours") || part.at("neighbours").is_array());
  if (!ok && why) *why = "\"privatelandinfo\" is an object whose \"neighbours\" is an array";
  return ok;
}

void DevFieldPrivateLandInfo::OnInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_housing_info_req>();
  KVNF::sc_housing_info_res res;
  res.set_info_tab_type(req.info_tab_type());
  // Filled for each request, so a tab type that none of the checks below match still gets the base
  // values and result 0.
  FillDefault(call, res);
  if (req.info_tab_type() == kTabInformation) FillInformation(call, res);
  if (req.info_tab_type() == kTabAbility) FillAbility(call, res);
  if (req.info_tab_type() == kTabLand) FillSkins(call, res);
  if (req.info_tab_type() == kTabHeight) FillHeights(call, res);
  res.set_result(0);
  call.Answer(res);
}

void DevFieldPrivateLandInfo::OnInfoChange(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_housing_info_change_req>();
  KVNF::sc_housing_info_change_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  Json& state = State(call);
  // Refusal is the starting point, so an unknown action, an access value other than 1 or 2, and a
  // skin that is not owned all end as 1 with the state untouched.
  int result = kResultRefused;
  if (req.action() == kChangeOpen &&
      (req.housing_open_option() == kOpenPublic || req.housing_open_option() == kOpenPrivate)) {
    state["open"] = req.housing_open_option();
    result = 0;
    call.World().MarkChanged();
  }
  if (req.action() == kChangeSkin && IsOwnedSkin(call, req.target_skin_item_id())) {
    state["skinId"] = req.target_skin_item_id();
    result = 0;
    call.World().MarkChanged();
  }
  // Read back after the change, so the answer tells the client what is in force now. After a
  // refused switch to skin 700 it still names the old skin.
  res.set_target_skin_item_id(state.value("skinId", std::int64_t{0}));
  res.set_housing_open_option(state.value("open", kOpenPublic));
  res.set_result(result);
  call.Answer(res);
}

// Returns the result and sends nothing; the caller puts it into the housing answer. Every action
// other than remove is handled as an add, so callers must pass just the two neighbour actions.
int DevFieldPrivateLandInfo::OnNeighbourAction(DevFieldCall& call, int action, const std::string& guid) {
  Json& neighbours = State(call)["neighbours"];
  // Searched once for both branches: a remove needs the guid to be listed, an add needs it not to
  // be.
  const auto listed = std::find(neighbours.begin(), neighbours.end(), Json(guid));
  if (action == kActionNeighbourRemove) {
    if (listed == neighbours.end()) return kResultRefused;
    neighbours.erase(listed);
  } else {
    const DevFieldScenario::Character* self = call.Character();
    // These refusals come before the size check, so adding a guid that is already listed to a full
    // list gives 1 and not 13.
    if (listed != neighbours.end() || !CharacterOf(call, guid) || (self && self->guid == guid))
      return kResultRefused;
    // With 19 neighbours one more fits; with 20 the add is refused.
    if (neighbours.size() >= kMaxNeighbours) return kResultNeighboursFull;
    neighbours.push_back(guid);
  }
  // Reached by accepted changes alone, as each refusal returns earlier.
  call.World().MarkChanged();
  return 0;
}

}  // namespace devfield
