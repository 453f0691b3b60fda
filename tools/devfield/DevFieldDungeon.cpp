/*
 * Serves the dungeon requests of the field server from the scenario's JSON, which is searched
 * again for each request. Register binds the handlers; those that list dungeons share the lookups
 * for groups, cleared ids and openness, so the menu, the locked list and an entry judge a dungeon
 * by the same rule. An entry runs through a chain of refusals, pays its ticket last, is answered,
 * and then has its effects started by PushRunState and DevFieldMaze. The list of cleared ids is
 * the state this code writes itself, and it replaces the scenario's list once it exists.
 */
#include "tools/devfield/DevFieldDungeon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldInstantRun.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldMaze.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

// Yields an empty array when the group has no usable list, so callers can loop or ask empty()
// without a null check. That array is static because a reference to it leaves the function.
const nlohmann::json& Dungeons(const nlohmann::json& group) {
  static const nlohmann::json none = nlohmann::json::array();
  const auto it = group.find("dungeons");
  return it != group.end() && it->is_array() ? *it : none;
}

// The player's combat power: the relay start's, as the scenario gives it.
int BattlePower(const DevFieldCall& call) {
  // A missing answer, a missing control member or a power that is not an integer gives 0, so the
  // info request is still answered.
  const nlohmann::json& answers = call.Scenario().answers;
  const auto relay = answers.find("sc_channel_relaystart_res");
  if (relay == answers.end() || !relay->contains("control")) return 0;
  const nlohmann::json& power = relay->at("control").value("battle_power", nlohmann::json(0));
  return power.is_number_integer() ? power.get<int>() : 0;
}

// The dungeon's entry in the scenario; null when unknown.
const nlohmann::json* DungeonEntry(const nlohmann::json& group, int dungeonId) {
  // The pointer leads into the scenario's own JSON: the caller does not own it, and it holds only
  // while that JSON stays unchanged. The first match wins.
  for (const nlohmann::json& dungeon : Dungeons(group)) {
    if (dungeon.value("id", 0) == dungeonId) return &dungeon;
  }
  return nullptr;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Key 0, which is also the default, means that entry costs nothing.
int EntranceKey(const nlohmann::json& group) { return group.value("entranceKey", 0); }
// The floor of 1 keeps a group with a ticket key from being free: an entranceCount of 0 or -5 is
// read as 1.
std::int64_t EntranceCount(const nlohmann::json& group) {
  return std::max<std::int64_t>(group.value("entranceCount", std::int64_t{1}), 1);
}

void FillInfo(KVNF::InstanceDungeonInfo& info, const nlohmann::json& group, const nlohmann::json& dungeon, bool clear) {
  if (EntranceKey(group) != 0) {
    info.set_entrance_key(EntranceKey(group));
    // The record's count has 32 bits but the price has 64, so the shown number is capped: a price
    // of 1000000000000 is sent as 2147483647, while TakeEntrance asks for the full amount.
    info.set_entrance_count(static_cast<std::int32_t>(std::min<std::int64_t>(EntranceCount(group), INT32_MAX)));
  }
  info.set_dungeon_id(dungeon.value("id", 0));
  info.set_level(dungeon.value("level", 1));
  info.set_dungeon_name(dungeon.value("name", ""));
  info.set_min_lv(dungeon.value("minLv", -1));
  info.set_recommand_power(dungeon.value("power", 0));
  info.set_play_time(dungeon.value("playTime", 0));
  info.set_max_user(dungeon.value("maxUser", 1));
  info.set_clear(clear);
}

}  // namespace

void DevFieldDungeon::PushDungeonState(const DevFieldCall& call, const KVNF::PCControlInstanceDungeon& state) {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  *push.add_controlupdate()->mutable_update_instance_dungeon() = state;
  // After the answer that caused it.
  call.Push(push, 1);
}

// Every member of the result may be left out: an empty object gives result 1, an exit duration of
// 10000, zero points and no challenges or rewards. The rewards are only listed in the state here;
// putting them into an inventory is not part of this step.
KVNF::PCControlInstanceDungeon DevFieldDungeon::RunEnd(int dungeonId, int dungeonType, const nlohmann::json& result) {
  KVNF::PCControlInstanceDungeon state;
  state.set_dungeon_id(dungeonId);
  state.set_dungeontype(dungeonType);
  state.set_status(DevFieldDungeon::kStatusFinish);
  state.set_pc_status(DevFieldDungeon::kPlayerNormal);
  KVNF::PCControlInstanceDungeon_Result& end = *state.mutable_result();
  end.set_result(result.value("result", 1));
  end.set_exit_duration(result.value("exitMs", 10000));
  end.set_clear_time(result.value("clearTime", 0));
  end.set_total_challenge_point(result.value("totalPoint", 0));
  end.set_gain_challenge_point(result.value("gainPoint", 0));
  end.set_max_challenge_point(result.value("maxPoint", 0));
  for (const nlohmann::json& name : result.value("challenges", nlohmann::json::array())) {
    KVNF::PCControlInstanceDungeon_Challenge& challenge = *end.add_clear_challenge();
    // Each challenge has to be a JSON string, because get throws on another type.
    challenge.set_name(name.get<std::string>());
    challenge.set_new_(true);
  }
  for (const nlohmann::json& reward : result.value("rewards", nlohmann::json::array())) {
    KVNF::Item& item = *end.add_add_list()->mutable_item();
    item.set_key(reward.value("key", 0));
    item.set_count(reward.value("count", 1));
  }
  return state;
}

const nlohmann::json* DevFieldDungeon::DungeonOf(const DevFieldCall& call, int dungeonId) {
  const nlohmann::json* group = GroupOf(call, dungeonId);
  return group ? DungeonEntry(*group, dungeonId) : nullptr;
}

// Starts from Cleared, so the first new clear carries the scenario's ids along: with 1011 from the
// scenario, marking 1012 stores both. A dungeon already cleared returns early and writes nothing.
void DevFieldDungeon::MarkCleared(const DevFieldCall& call, int dungeonId) {
  std::vector<int> ids = Cleared(call);
  if (Contains(ids, dungeonId)) return;
  ids.push_back(dungeonId);
  // Once this member exists, Cleared reads it instead of the scenario, which is why the whole list
  // is stored and not just the new id.
  call.Part(kFeature)["cleared"] = ids;
}

void DevFieldDungeon::Register(DevFieldRegistry& registry) {
  // Each handler reads its request as the record type of the same name, so a name and its handler
  // must stay paired.
  registry.Add("cs_instance_dungeon_list_req", OnList);
  registry.Add("cs_instance_dungeon_info_req", OnInfo);
  registry.Add("cs_instance_dungeon_control_req", OnControl);
  registry.Add("cs_instance_dungeon_recommand_req", OnRecommend);
  registry.Add("cs_instance_dungeon_lockked_info_req", OnLockedInfo);
  registry.AddState(kFeature, CheckState);
}

// The dungeons the character has cleared: {"cleared": [ids]}, or empty
// (a request that only read the part).
bool DevFieldDungeon::CheckState(const nlohmann::json& part, std::string* why) {
  if (part.is_null()) return true;
  // The bounds are those of a 32-bit int, the type Cleared converts to, so an id accepted here is
  // not cut short when it is read back.
  const auto isId = [](const nlohmann::json& id) { return engine::Json::Integer(id, INT32_MIN, INT32_MAX).has_value(); };
  bool good = part.is_object();
  if (good) {
    for (const auto& [key, value] : part.items()) {
      // One unknown key or one bad id fails the whole part. An empty object passes, as there is
      // nothing to loop over.
      good = good && key == "cleared" && value.is_array() && std::all_of(value.begin(), value.end(), isId);
    }
  }
  if (!good && why) *why = "the dungeons part is not one: " + engine::Json::Excerpt(part);
  return good;
}

const nlohmann::json& DevFieldDungeon::Groups(const DevFieldCall& call) {
  static const nlohmann::json none = nlohmann::json::array();
  const nlohmann::json& dungeons = call.Scenario().dungeons;
  const auto it = dungeons.find("groups");
  return it != dungeons.end() && it->is_array() ? *it : none;
}

std::vector<int> DevFieldDungeon::Cleared(const DevFieldCall& call) {
  const nlohmann::json& part = call.Part(kFeature);
  // The presence of the member decides, not its content: a character with an own empty list has
  // cleared nothing, even when the scenario names some.
  const nlohmann::json& source =
      part.contains("cleared") ? part.at("cleared") : call.Scenario().dungeons.value("cleared", nlohmann::json::array());
  std::vector<int> ids;
  if (!source.is_array()) return ids;
  for (const nlohmann::json& id : source) {
    if (id.is_number_integer()) ids.push_back(id.get<int>());
  }
  return ids;
}

// Searches every group, so an id should stand in one group only; a second group with the same id
// would not be reached.
const nlohmann::json* DevFieldDungeon::GroupOf(const DevFieldCall& call, int dungeonId) {
  for (const nlohmann::json& group : Groups(call)) {
    for (const nlohmann::json& dungeon : Dungeons(group)) {
      if (dungeon.value("id", 0) == dungeonId) return &group;
    }
  }
  return nullptr;
}

// Counts the group's own entries, so ids cleared in other groups open nothing here.
int DevFieldDungeon::ClearedIn(const DevFieldCall& call, const nlohmann::json& group) {
  const std::vector<int> cleared = Cleared(call);
  int count = 0;
  for (const nlohmann::json& dungeon : Dungeons(group)) {
    if (Contains(cleared, dungeon.value("id", 0))) ++count;
  }
  return count;
}

// Only the number of clears matters, not which levels they were. With one dungeon cleared the
// limit is 2: level 2 is open and level 3 is closed. Level 1 is open from the start, and cleared
// dungeons can be entered again.
bool DevFieldDungeon::IsOpen(const DevFieldCall& call, const nlohmann::json& group, int level) {
  return level <= ClearedIn(call, group) + 1;
}

void DevFieldDungeon::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_instance_dungeon_list_req>();
  const std::vector<int> cleared = Cleared(call);
  KVNF::sc_instance_dungeon_list_res res;
  res.set_group_page(req.group_page());
  res.set_skip_group_infos(req.skip_group_infos());
  res.set_result(0);
  for (const nlohmann::json& group : Groups(call)) {
    if (group.value("page", 1) != req.group_page()) continue;
    const int type = group.value("type", 0);
    res.add_opend_group_type(type);
    KVNF::InstanceDungeonSelectMenuInfo& menu = *res.add_opened_groups();
    menu.set_opend_group_type(type);
    menu.set_entrance_key(EntranceKey(group));
    // The type and ticket key are already set, so a request that skips the infos still learns
    // which groups the page has.
    if (req.skip_group_infos()) continue;
    for (const nlohmann::json& dungeon : Dungeons(group)) {
      KVNF::InstanceDungeonSelectMenuGroupInfo& info = *menu.add_group_infos();
      info.set_group_key(group.value("index", 0));
      info.set_dungeon_id(dungeon.value("id", 0));
      info.set_dungeon_level(dungeon.value("level", 1));
      info.set_clear(Contains(cleared, info.dungeon_id()));
      // The field tells closed, not open, hence the turned values: 0 for open, 1 for closed.
      info.set_is_closed(IsOpen(call, group, info.dungeon_level()) ? 0 : 1);
    }
  }
  call.Answer(res);
}

void DevFieldDungeon::OnInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_instance_dungeon_info_req>();
  const std::vector<int> cleared = Cleared(call);
  KVNF::sc_instance_dungeon_info_res res;
  res.set_group_key(req.group_key());
  *res.mutable_dungeon_id_list() = req.dungeon_id_list();
  res.set_fp(BattlePower(call));
  for (const nlohmann::json& group : Groups(call)) {
    // Key 0 is the unset value of the request and also what a group without an index reads as, so
    // it must not select a group.
    const bool wholeGroup = req.group_key() != 0 && group.value("index", 0) == req.group_key();
    for (const nlohmann::json& dungeon : Dungeons(group)) {
      const int id = dungeon.value("id", 0);
      const bool listed = std::find(req.dungeon_id_list().begin(), req.dungeon_id_list().end(), id) !=
                          req.dungeon_id_list().end();
      // The two conditions share one test, so a dungeon that is both listed and in the asked group
      // is added once.
      if (wholeGroup || listed) FillInfo(*res.add_instancedungeon(), group, dungeon, Contains(cleared, id));
    }
  }
  call.Answer(res);
}

// Without a character state the level counts as 0, which still passes a dungeon without a minLv (0
// is not below -1) but fails one with minLv 1. A level equal to minLv is enough.
bool DevFieldDungeon::BelowMinLevel(const DevFieldCall& call, const nlohmann::json& dungeon) {
  const int level = call.State() ? call.State()->level : 0;
  return level < dungeon.value("minLv", -1);
}

int DevFieldDungeon::TakeEntrance(DevFieldCall& call, const nlohmann::json& group) {
  const int key = EntranceKey(group);
  if (key == 0) return 0;
  // The exchange takes the ticket and gives nothing back. Whatever nonzero code it returns reaches
  // the client as kNeedItem.
  const int taken = DevFieldItems::Exchange(call, {{key, EntranceCount(group)}}, {}, [](const std::vector<KVNF::InvenItem>&) {});
  return taken == 0 ? 0 : kNeedItem;
}

void DevFieldDungeon::OnControl(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_instance_dungeon_control_req>();
  KVNF::sc_instance_dungeon_control_res res;
  res.set_context(req.context());
  res.set_control_type(req.control_type());
  res.set_dungeon_id(req.dungeon_id());
  res.set_param(req.param());
  res.set_result(0);
  if (req.control_type() == kEnter) {
    const nlohmann::json* group = GroupOf(call, req.dungeon_id());
    const nlohmann::json* dungeon = group ? DungeonEntry(*group, req.dungeon_id()) : nullptr;
    const int level = dungeon ? dungeon->value("level", 1) : 1;
    // This test comes first because it guards the dereferences below: a group is found only
    // through a dungeon with this id, so when group is set, dungeon is too.
    if (!group || DevFieldInstantRun::InRun(call)) {
      res.set_result(kInvalidState);
    } else if (BelowMinLevel(call, *dungeon)) {
      res.set_result(kLevelMin);
    } else if (!IsOpen(call, *group, level)) {
      res.set_result(kClearLowDungeon);
    } else if (const int maze = DevFieldMaze::EntryRefusal(call, req)) {
      // A nonzero refusal is itself the result code for the client.
      res.set_result(maze);
    } else {
      // Paying stands last in the chain, so an entry refused for another reason costs no ticket.
      res.set_result(TakeEntrance(call, *group));
    }
  }
  call.Answer(res);
  // The answer goes out first even on a refusal; returning here keeps a refused entry from
  // starting anything.
  if (res.result() != 0) return;
  PushRunState(call, req);
  if (req.control_type() == kEnter) DevFieldMaze::Start(call, req);
}

// An entry to a dungeon whose scenario entry asks for a result plays the
// run to that result at once; leaving takes the player out of it.
void DevFieldDungeon::PushRunState(DevFieldCall& call, const KVNF::cs_instance_dungeon_control_req& req) {
  // An instant run is left through its own path and must be asked for first, or the exit below
  // would treat it as a maze and push an empty state.
  if (req.control_type() == kExit && DevFieldInstantRun::InRun(call)) {
    DevFieldInstantRun::Leave(call);
    return;
  }
  if (req.control_type() == kExit) {
    DevFieldMaze::Leave(call);
    // The default state has dungeon id 0 and no result, which tells the client that it is in no
    // dungeon.
    PushDungeonState(call, KVNF::PCControlInstanceDungeon());
    return;
  }
  if (req.control_type() != kEnter) return;
  const nlohmann::json* group = GroupOf(call, req.dungeon_id());
  const nlohmann::json* dungeon = group ? DungeonEntry(*group, req.dungeon_id()) : nullptr;
  // A run takes precedence: an entry with both a run and a result is played and does not end at
  // once.
  if (dungeon && dungeon->contains("run") && dungeon->at("run").is_object()) {
    DevFieldInstantRun::Begin(call, req.dungeon_id(), group->value("type", 1), dungeon->at("run"));
    return;
  }
  if (!dungeon || !dungeon->contains("result")) return;
  PushDungeonState(call, RunEnd(req.dungeon_id(), group->value("type", 1), dungeon->at("result")));
}

void DevFieldDungeon::OnRecommend(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_instance_dungeon_recommand_req>();
  KVNF::sc_instance_dungeon_recommand_res res;
  res.set_context(req.context());
  res.set_group_type(req.group_type());
  // Stays 1 unless a group is found, so an unknown type is answered as a failure.
  res.set_result(1);
  for (const nlohmann::json& group : Groups(call)) {
    // Groups without dungeons are passed over because front() below needs at least one element.
    if (group.value("type", 0) != req.group_type() || Dungeons(group).empty()) continue;
    res.set_result(0);
    res.set_group_id(group.value("index", 0));
    res.set_dungeon_id(Dungeons(group).front().value("id", 0));
    break;
  }
  call.Answer(res);
}

void DevFieldDungeon::OnLockedInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_instance_dungeon_lockked_info_req>();
  KVNF::sc_instance_dungeon_lockked_info_res res;
  res.set_context(req.context());
  res.set_group_type(req.group_type());
  // Open dungeons are listed as well, with is_closed 0. A type without groups gives an empty list.
  for (const nlohmann::json& group : Groups(call)) {
    if (group.value("type", 0) != req.group_type()) continue;
    for (const nlohmann::json& dungeon : Dungeons(group)) {
      KVNF::InstanceDungeonLockedInfo& info = *res.add_info();
      info.set_dungeon_id(dungeon.value("id", 0));
      info.set_is_closed(IsOpen(call, group, dungeon.value("level", 1)) ? 0 : 1);
    }
  }
  call.Answer(res);
}

}  // namespace devfield
