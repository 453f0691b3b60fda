/*
 * Plays a maze floor as a chain of named timers on the character's session. An accepted entry
 * pushes the waiting room and the monsters and sets the battle timer; the battle's start sets the
 * first fall, a fall sets the next one or the clear, and the clear ends the run. The steps share
 * nothing but the run kept in the link part: the floor's id, the monsters still standing and the
 * interval. The check of an entry changes nothing, so it has to come before the start. Clearing
 * and leaving both empty the run.
 */
#include "tools/devfield/DevFieldMaze.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/util/json_util.h>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldServant.h"
#include "tools/devfield/DevFieldDungeon.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kFeature = "maze";
constexpr const char* kBattleTimer = "maze.battle";
constexpr const char* kFallTimer = "maze.fall";
constexpr const char* kClearTimer = "maze.clear";
// Leaving or entering again cancels exactly the timers listed here, so a new timer of the run must
// be added or it would fire after the run is gone.
constexpr const char* kMazeRunTimers[] = {kBattleTimer, kFallTimer, kClearTimer};
constexpr int kCommandDead = 1;
constexpr int kStateDead = 1;
// Longer than kFallMs, so the last monster has finished falling (300 ms) before the clear is
// pushed (500 ms).
constexpr int kClearAfterMs = 500;
constexpr int kFallMs = 300;

// A monster struck down by the servants: its hit points at 0 and its death.
KVNF::sc_channel_command_push Fall(std::int64_t id, std::int64_t seq) {
  KVNF::sc_channel_command_push death;
  death.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCCommand& dies = *death.add_pc();
  dies.set_id(id);
  dies.mutable_command()->set_id(kCommandDead);
  dies.mutable_command()->set_seq(seq);
  dies.mutable_command()->set_duration(kFallMs);
  KVNF::PCUpdate& down = *death.add_pcupdate();
  down.set_id(id);
  down.set_duration(kFallMs);
  down.add_hp(0);
  down.add_state(kStateDead);
  return death;
}

// The fields common to the states of a run; callers add what belongs to their own, such as the
// countdown, the play time or the result.
KVNF::PCControlInstanceDungeon State(int dungeonId, int status) {
  KVNF::PCControlInstanceDungeon state;
  state.set_dungeon_id(dungeonId);
  state.set_dungeontype(DevFieldMaze::kMazeType);
  state.set_status(status);
  state.set_pc_status(DevFieldMaze::kPlayerNormal);
  return state;
}

void PushState(const DevFieldCall& call, const KVNF::PCControlInstanceDungeon& state, int delayMs) {
  KVNF::sc_channel_update_push push;
  // The timestamp is moved on by the delay given to the push, so it names the time of sending and
  // not of queueing.
  push.set_timestamp(DevFieldWorld::NowMs() + delayMs);
  *push.add_controlupdate()->mutable_update_instance_dungeon() = state;
  call.Push(push, delayMs);
}

// Members missing from the floor fall back to defaults: no next floor, 15000 ms to leave and a
// rank of zeros. Challenge names that are not strings are passed over.
KVNF::PCControlInstanceDungeon Cleared(int dungeonId, const nlohmann::json& floor) {
  KVNF::PCControlInstanceDungeon state = State(dungeonId, DevFieldMaze::kStatusFinish);
  KVNF::PCControlInstanceDungeon_Result& end = *state.mutable_result();
  end.set_result(DevFieldMaze::kWin);
  end.set_open_next_dungeon_id(floor.value("next", 0));
  end.set_exit_duration(floor.value("exitMs", 15000));
  const nlohmann::json rank = floor.value("rank", nlohmann::json::object());
  KVNF::PCControlInstanceDungeon_PCRnakInfo& info = *end.mutable_pc_rank_info();
  info.set_prev_rank(rank.value("prev", 0));
  info.set_cur_rank(rank.value("cur", 0));
  info.set_cur_grade_value(rank.value("grade", 0.0f));
  for (const nlohmann::json& name : floor.value("challenges", nlohmann::json::array())) {
    if (name.is_string()) end.add_clear_challenge()->set_name(name.get<std::string>());
  }
  return state;
}

}  // namespace

void DevFieldMaze::Register(DevFieldRegistry& registry) { (void)registry; }

// The pointer leads into the scenario's own JSON, so it must not outlive it. The shape is checked
// first because at() throws on a missing member.
const nlohmann::json* DevFieldMaze::Floor(const DevFieldCall& call, int dungeonId) {
  const nlohmann::json& dungeons = call.Scenario().dungeons;
  const auto maze = dungeons.find("maze");
  if (maze == dungeons.end() || !maze->is_object() || !maze->contains("floors") || !maze->at("floors").is_array()) {
    return nullptr;
  }
  for (const nlohmann::json& floor : maze->at("floors")) {
    if (floor.is_object() && floor.value("id", 0) == dungeonId) return &floor;
  }
  return nullptr;
}

// Searches the links backwards: if floor 4001 has "next" 4002, asking for 4002 gives 4001, while
// asking for 4001 gives 0 when no floor leads to it.
int DevFieldMaze::PreviousFloor(const DevFieldCall& call, int dungeonId) {
  for (const nlohmann::json& floor : call.Scenario().dungeons.value("maze", nlohmann::json::object())
                                          .value("floors", nlohmann::json::array())) {
    if (floor.is_object() && floor.value("next", 0) == dungeonId) return floor.value("id", 0);
  }
  return 0;
}

// The floor before cleared, and one to four distinct servants of the character's own.
int DevFieldMaze::EntryRefusal(const DevFieldCall& call, const KVNF::cs_instance_dungeon_control_req& req) {
  // A dungeon that is no maze floor is none of this check's business, so it raises no objection.
  if (!Floor(call, req.dungeon_id())) return 0;
  const int previous = PreviousFloor(call, req.dungeon_id());
  const std::vector<int> cleared = DevFieldDungeon::Cleared(call);
  if (previous != 0 && std::find(cleared.begin(), cleared.end(), previous) == cleared.end()) {
    return DevFieldDungeon::kClearLowDungeon;
  }
  std::set<int> chosen;
  for (const int key : req.select_stones()) {
    // A 0 is an empty slot: it neither counts as a servant nor as a duplicate.
    if (key == 0) continue;
    // insert() reports false for a key already chosen, so 40001 twice is refused and not counted
    // as one servant.
    if (!DevFieldServant::Owns(call, key) || !chosen.insert(key).second) return kChooseStonesCount;
  }
  if (chosen.empty() || static_cast<int>(chosen.size()) > kSlotCount) return kChooseStonesCount;
  return 0;
}

// The run is kept on the character's link: the floor, the monsters still
// standing and the fall interval.
void DevFieldMaze::Start(DevFieldCall& call, const KVNF::cs_instance_dungeon_control_req& req) {
  const nlohmann::json* floor = Floor(call, req.dungeon_id());
  if (!floor) return;
  // Timers of an earlier run would otherwise go on and strike down the monsters of this one, as
  // they read the same link part.
  CancelRunTimers(call);
  const int countdown = std::max(0, floor->value("countdownSec", 5));
  KVNF::PCControlInstanceDungeon waiting = State(req.dungeon_id(), kStatusLoadingWait);
  waiting.set_pc_status_remain_sec(countdown);
  // The delays keep the order: waiting room after 1 ms, monsters after 2 ms, battle after the
  // countdown plus 2 ms, so 5 seconds give 5002.
  PushState(call, waiting, 1);
  KVNF::sc_channel_add_push add;
  nlohmann::json left = nlohmann::json::array();
  for (const nlohmann::json& monster : floor->value("monsters", nlohmann::json::array())) {
    KVNF::PC pc;
    // A record that does not parse is left out of both the push and the list of those to fall.
    if (!google::protobuf::util::JsonStringToMessage(monster.dump(), &pc).ok()) continue;
    // Setting the hit points anew also heals a monster struck down in an earlier run. Without a
    // maximum, the record's own hit points count as full.
    call.World().MonsterHp(pc.id()) = pc.hp_max() > 0 ? pc.hp_max() : pc.hp();
    pc.set_hp(call.World().MonsterHp(pc.id()));
    call.World().PlaceMonster(pc);
    *add.add_pc() = pc;
    left.push_back(pc.id());
  }
  call.Push(add, 2);
  call.LinkPart(kFeature) = nlohmann::json{{"dungeon", req.dungeon_id()},
                                           {"left", left},
                                           {"everyMs", std::max(1, floor->value("fallEveryMs", 1500))}};
  call.World().StartTimer(call.Session(), kBattleTimer, countdown * 1000 + 2, StartBattle);
}

void DevFieldMaze::StartBattle(DevFieldCall& call) {
  const nlohmann::json& run = call.LinkPart(kFeature);
  const int dungeonId = run.value("dungeon", 0);
  // The floor is looked up again by its id, as the run keeps no pointer into the scenario. If it
  // is not found, no further timer is set and the run stops here.
  const nlohmann::json* floor = Floor(call, dungeonId);
  if (!floor) return;
  KVNF::PCControlInstanceDungeon battle = State(dungeonId, kStatusStart);
  battle.set_remain_sec(floor->value("playSec", 300));
  PushState(call, battle, 0);
  // The chosen servants fight the floor: one monster falls every while.
  call.World().StartTimer(call.Session(), kFallTimer, run.value("everyMs", 1500), FallNext);
}

void DevFieldMaze::FallNext(DevFieldCall& call) {
  nlohmann::json& run = call.LinkPart(kFeature);
  nlohmann::json& left = run["left"];
  // Reached by a floor that had no monsters from the start, which is cleared without a fall.
  // Indexing a missing "left" yields null, hence the test for an array.
  if (!left.is_array() || left.empty()) {
    call.World().StartTimer(call.Session(), kClearTimer, kClearAfterMs, Clear);
    return;
  }
  const std::int64_t id = left.front().get<std::int64_t>();
  left.erase(left.begin());
  call.World().MonsterHp(id) = 0;
  call.Push(Fall(id, call.World().NextSeq()));
  // With 3101 and 3102 standing, the first call fells 3101 and sets the next fall; the second
  // fells 3102, finds the list empty and sets the clear.
  if (left.empty()) {
    call.World().StartTimer(call.Session(), kClearTimer, kClearAfterMs, Clear);
  } else {
    call.World().StartTimer(call.Session(), kFallTimer, run.value("everyMs", 1500), FallNext);
  }
}

void DevFieldMaze::Clear(DevFieldCall& call) {
  // The id must be read before the next line empties the run. Once emptied, a later Leave reports
  // that no run was going.
  const int dungeonId = call.LinkPart(kFeature).value("dungeon", 0);
  call.LinkPart(kFeature) = nlohmann::json::object();
  const nlohmann::json* floor = Floor(call, dungeonId);
  if (!floor) return;
  // This mark is what EntryRefusal looks for when the character asks for the next floor.
  DevFieldDungeon::MarkCleared(call, dungeonId);
  call.World().MarkChanged();
  PushState(call, Cleared(dungeonId, *floor), 0);
}

bool DevFieldMaze::Leave(DevFieldCall& call) {
  nlohmann::json& run = call.LinkPart(kFeature);
  // Decided before the run is emptied below. value() throws on anything but an object, so the kind
  // is tested first.
  const bool going = run.is_object() && run.value("dungeon", 0) != 0;
  CancelRunTimers(call);
  run = nlohmann::json::object();
  return going;
}

void DevFieldMaze::CancelRunTimers(const DevFieldCall& call) {
  for (const char* name : kMazeRunTimers) call.World().CancelTimer(call.Session().characterId, name);
}

}  // namespace devfield
