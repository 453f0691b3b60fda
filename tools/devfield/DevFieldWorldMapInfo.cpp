/*
 * Answers questions about tower floors, hands out a floor's reward, and lists the drops of a
 * monster or a drop group. Floors are read from the sample world's sc_ttowermap_info_res answer,
 * while the character's own state part holds just the keys of the floors whose reward was taken.
 * OnAction adds such a key inside the item exchange, and both OnAction and FillTowerInfo consult
 * it through IsTaken, so a ready reward turns into a taken one without the sample changing.
 * Register binds the two requests handled here and the check of the state part; FillTowerInfo is
 * left for a caller to use with its own request and answer.
 */
#include "tools/devfield/DevFieldWorldMapInfo.h"

#include <set>
#include <vector>

#include "engine/io/Json.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLandCrops.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorldMap.h"

namespace devfield {

namespace {

// The tower of a stage id "<kind>_<dimension>_<tower>_<floor>"; 0 when it names none.
int TowerOf(const std::string& suid) {
  // Takes the text between the last two underscores: in "stage_0_101_2" they stand at 7 and 11,
  // which leaves "101". An underscore at position 0 ends the search early, since last - 1 would
  // wrap around and search the whole string again.
  const std::size_t last = suid.rfind('_');
  if (last == std::string::npos || last == 0) return 0;
  const std::size_t before = suid.rfind('_', last - 1);
  if (before == std::string::npos) return 0;
  // stoi throws on text without leading digits and on numbers too large for an int; both count as
  // naming no tower.
  try {
    return std::stoi(suid.substr(before + 1, last - before - 1));
  } catch (const std::exception&) {
    return 0;
  }
}

template <class Entry>
bool Asked(const KVNF::cs_ttowermap_info_req& req, const Entry& entry) {
  // Both ends of the range belong to it, so 2 to 3 covers two floors, and a begin above the end
  // matches none. A template, because base entries and monster entries are separate message types
  // that share these two fields.
  return TowerOf(entry.floor_suid()) == req.ttowerkey() && entry.floor() >= req.floor_range_begin() &&
         entry.floor() <= req.floor_range_end();
}

}  // namespace

void DevFieldWorldMapInfo::Register(DevFieldRegistry& registry) {
  registry.Add("cs_ttowermap_action_req", OnAction);
  registry.Add("cs_drop_info_req", OnDropInfo);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldWorldMapInfo::CheckState(const nlohmann::json& part, std::string* why) {
  if (part.is_null()) return true;
  // An object without "taken" passes as an empty list. The entries themselves are not checked
  // here, which is why IsTaken tests each for being a string.
  if (part.is_object() && part.value("taken", nlohmann::json::array()).is_array()) return true;
  if (why) *why = "the world map part is not one: " + engine::Json::Excerpt(part);
  return false;
}

// The separator keeps pairs apart: tower 10 floor 12 gives "10_12" and tower 101 floor 2 gives
// "101_2". Keys already stored in a character's part depend on this form.
std::string DevFieldWorldMapInfo::FloorKey(int towerKey, int floor) {
  return std::to_string(towerKey) + "_" + std::to_string(floor);
}

bool DevFieldWorldMapInfo::IsTaken(const DevFieldCall& call, int towerKey, int floor) {
  const nlohmann::json& part = call.Part(kFeature);
  // The part is null until something is stored in it, so its type is tested before its members are
  // read.
  if (!part.is_object() || !part.contains("taken")) return false;
  for (const nlohmann::json& key : part.at("taken")) {
    if (key.is_string() && key.get<std::string>() == FloorKey(towerKey, floor)) return true;
  }
  return false;
}

void DevFieldWorldMapInfo::FillTowerInfo(const DevFieldCall& call, const KVNF::cs_ttowermap_info_req& req,
                                         KVNF::sc_ttowermap_info_res& res) {
  KVNF::sc_ttowermap_info_res sample;
  call.Fill(sample);
  // Copied per entry, because the status may be rewritten before the entry goes into the answer.
  for (KVNF::TTowerInfo_UnitBase base : sample.base_list()) {
    if (!Asked(req, base)) continue;
    // Just a ready reward can become taken; a floor with another status in the sample keeps that
    // status.
    if (base.reward_status() == kReady && IsTaken(call, req.ttowerkey(), base.floor())) base.set_reward_status(kTaken);
    if (req.info_type() == kBase) *res.add_base_list() = base;
    if (req.info_type() != kRewardStatus) continue;
    KVNF::TTowerInfo_UnitRewardStatus& status = *res.add_rewardstatus_list();
    status.set_floor(base.floor());
    status.set_reward_status(base.reward_status());
  }
  if (req.info_type() != kMonsters) return;
  for (const KVNF::TTowerInfo_UnitMonsterInfo& monsters : sample.monster_list()) {
    if (Asked(req, monsters)) *res.add_monster_list() = monsters;
  }
}

void DevFieldWorldMapInfo::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ttowermap_action_req>();
  KVNF::sc_ttowermap_action_res res;
  res.set_ttowerkey(req.ttowerkey());
  res.set_floor(req.floor());
  res.set_action(req.action());
  res.set_value(req.value());
  // Stands as the answer for every early way out; the exchange callback below is what turns it
  // into 0.
  res.set_result(kNoReward);
  KVNF::sc_ttowermap_info_res sample;
  call.Fill(sample);
  const KVNF::TTowerInfo_UnitBase* waiting = nullptr;
  for (const KVNF::TTowerInfo_UnitBase& base : sample.base_list()) {
    if (TowerOf(base.floor_suid()) == req.ttowerkey() && base.floor() == req.floor() &&
        base.reward_status() == kReady && !IsTaken(call, req.ttowerkey(), req.floor())) {
      // Points into sample, which therefore has to live until the reward items have been read.
      waiting = &base;
    }
  }
  if (req.action() != kTakeReward || !waiting || !call.State()) {
    call.Answer(res);
    return;
  }
  std::vector<DevItemCatalog::Count> made;
  for (const KVNF::InvenItem& reward : waiting->reward_items()) made.push_back({reward.item().key(), reward.item().count()});
  // Nothing is paid, so the list of costs is empty. The floor is marked and the answer sent inside
  // the callback, which ties the mark to the exchange that gives the items.
  const int result = DevFieldItems::Exchange(call, {}, made, [&](const std::vector<KVNF::InvenItem>&) {
    nlohmann::json& part = call.Part(kFeature);
    if (!part.is_object()) part = nlohmann::json::object();
    // On a fresh object "taken" starts as null, and push_back turns null into an array.
    part["taken"].push_back(FloorKey(req.ttowerkey(), req.floor()));
    res.set_result(0);
    call.Answer(res);
  });
  // On 0 the callback has already answered, so going on would send a second answer.
  if (result == 0) return;
  res.set_result(result == DevFieldItems::kFull ? kFull : kNoReward);
  call.Answer(res);
}

void DevFieldWorldMapInfo::OnDropInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_drop_info_req>();
  KVNF::sc_drop_info_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_dropgroup_key(req.dropgroup_key());
  res.set_suid(req.suid());
  res.set_actor_key(req.actor_key());
  res.set_dropgroup_key_simple(req.dropgroup_key_simple());
  if (req.action() == kByDropGroup) {
    for (const DevItemCatalog::Count& gain : DevFieldPrivateLandCrops::HarvestOfDrop(call, req.dropgroup_key_simple())) {
      KVNF::ItemList& item = *res.add_items_simple();
      item.set_itemkey(gain.key);
      item.set_itemcount(gain.count);
    }
  }
  if (req.action() == kByMonster) {
    // Drops are listed by monster id but the request names a key, so the ids of the sample actors
    // with that key are gathered first. An unknown key leaves the set empty and the answer without
    // items.
    std::set<long long> ids;
    for (const nlohmann::json& actor : DevFieldWorldMap::SampleActors(call)) {
      if (actor.value("key", 0) == req.actor_key()) ids.insert(actor.value("id", 0LL));
    }
    std::int64_t id = 0;
    for (const DevItemCatalog::Drop& drop : call.Scenario().items.drops) {
      if (!ids.count(drop.monster)) continue;
      DevFieldInventory::Item item;
      // Counts down from -1, so the shown items have distinct ids that are all negative.
      item.id = --id;  // a shown drop is no item of anyone's
      item.key = drop.key;
      item.count = drop.count;
      *res.add_items() = DevFieldItems::RecordOf(call.Scenario().items, item);
    }
  }
  call.Answer(res);
}

}  // namespace devfield
