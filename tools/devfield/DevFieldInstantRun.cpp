/*
 * Plays an instant dungeon run for one session, from the move into its capsule to the return to
 * the field. Begin writes the run's record into the session's link part and starts the time limit;
 * the relay start and play start hooks then show the dungeon and start the waves. From there kills
 * and named timers drive it: an emptied "alive" list leads to the next wave, the boss or the win.
 * Wins, falls and timeouts all meet in Finish, which starts the timer for Leave. The record's
 * "phase" tells a late callback whether it still has work, and its "dungeon" key marks that a run
 * exists.
 */
#include "tools/devfield/DevFieldInstantRun.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldDungeon.h"
#include "tools/devfield/DevFieldFights.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

constexpr const char* kDevFieldInstantRunTag = "devfield";
constexpr const char* kLimitTimer = "instantRun.limit";
constexpr const char* kWaveTimer = "instantRun.wave";
constexpr const char* kBossTimer = "instantRun.boss";
constexpr const char* kResultTimer = "instantRun.result";
constexpr const char* kExitTimer = "instantRun.exit";
constexpr const char* kStrikeTimer = "instantRun.strike";
// CancelRunTimers walks this list, so a new run timer must be added here or it outlives the run.
constexpr const char* kRunTimers[] = {kLimitTimer, kWaveTimer, kBossTimer, kResultTimer, kExitTimer, kStrikeTimer};
// The run's monsters' ids are the scenario's moved by this much per room,
// so that runs at the same time never share a monster.
constexpr std::int64_t kRoomIdStep = 1000000;
// How often the run's monsters strike the player unless its "attackMs" says.
constexpr int kDefaultAttackMs = 1000;
// The player's state in a run once it fell.
constexpr int kPlayerDead = 2;
// The player's command that starts the clear steps' reward box.
constexpr int kCommandItemChange = 27;
constexpr const char* kGaugeReward = "ttower_gauge_reward";
// Phases of a run.
constexpr const char* kEntering = "entering";
constexpr const char* kWaves = "waves";
constexpr const char* kBoss = "boss";
constexpr const char* kEnded = "ended";

// Coordinates missing from the scenario become 0.
void SetPosition(KVNF::Position& at, const Json& pos) {
  at.set_x(pos.value("x", 0.0f));
  at.set_y(pos.value("y", 0.0f));
  at.set_z(pos.value("z", 0.0f));
  at.set_degree(pos.value("degree", 0.0f));
}

// The form in which the run remembers where to return: a capsule and x, y, z, without the facing
// degree.
Json Place(const std::string& capsule, const float pos[3]) {
  return Json{{"capsule", capsule}, {"pos", Json::array({pos[0], pos[1], pos[2]})}};
}

// A monster of the run as the client gets it, with the hit points it has.
KVNF::PC MonsterRecord(const Json& monster, std::int64_t idShift) {
  KVNF::PC pc;
  // With a shift of 2000000 for room 2, the scenario's monster 5101 becomes 2005101.
  pc.set_id(monster.value("id", std::int64_t{0}) + idShift);
  pc.set_key(monster.value("key", 0));
  pc.set_name(monster.value("name", std::string()));
  pc.set_type(DevFieldInstantRun::kMonster);
  pc.set_level(monster.value("level", 1));
  pc.set_scale(1);
  pc.set_hp(monster.value("hp", std::int64_t{1}));
  pc.set_hp_max(monster.value("hp", std::int64_t{1}));
  SetPosition(*pc.mutable_pos()->mutable_current_pos(), monster.value("pos", Json::object()));
  return pc;
}

// The one duration serves as both length and timeout of the gauge. The ratio is 1 for a full boss
// and 0 for a dead one.
void PushBossStatus(const DevFieldCall& call, int status, int durationMs, float hpRatio) {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCControlTTowerDungeon_BossStatus& boss = *push.add_controlupdate()->mutable_update_ttower_boss_status();
  boss.set_status(status);
  boss.set_duration(durationMs);
  boss.set_timeout(durationMs);
  boss.set_hp_ratio(hpRatio);
  call.Push(push);
}

// The clear steps of the boss's death: its tower gauge record, then the
// player's reward event that opens the reward box.
void PushClearStep(const DevFieldCall& call, const Json& step) {
  // A run without a "clearStep" arrives here as null and shows no reward box.
  if (!step.is_object()) return;
  KVNF::sc_channel_update_push gauge;
  gauge.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCControlUpdate& update = *gauge.add_controlupdate();
  // A record that does not parse stops both pushes, so the reward event is never sent without its
  // gauge. The run itself goes on to its result.
  if (!google::protobuf::util::JsonStringToMessage(step.dump(), update.mutable_ttower_reward()).ok()) {
    engine::Log::Warning(kDevFieldInstantRunTag, "the run's \"clearStep\" is not a tower gauge record");
    return;
  }
  update.set_ttower_reward_change(1);
  call.Push(gauge);
  KVNF::sc_channel_command_push event;
  event.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCCommand& mine = *event.add_pc();
  mine.set_id(call.Session().characterId);
  mine.mutable_command()->set_id(kCommandItemChange);
  mine.mutable_command()->set_seq(call.World().NextSeq());
  mine.mutable_command()->set_item_change_reason(kGaugeReward);
  call.Push(event);
}

// The player goes to a capsule (in a room of its own, or the shared one
// for an empty room), after the answer that caused it.
void MoveTo(DevFieldCall& call, const std::string& capsule, const std::string& room, const Json& pos) {
  // Entries missing from a short or empty array stay 0.
  float at[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 3 && i < pos.size(); ++i) at[i] = pos[i].get<float>();
  call.World().MoveTo(call.Session(), capsule, room, at, 1);
}

// The lowest room number no other session's run holds now: a room is free
// again once its run has ended.
int FreeRoom(DevFieldCall& call) {
  // Rooms are counted across the runs of all dungeons, not per dungeon, which keeps the shifted
  // monster ids apart everywhere. With 0, 1 and 3 taken the answer is 2. A finished run still
  // holds its room until Leave clears the record.
  std::set<int> taken;
  for (const DevFieldSession* s : call.World().Sessions()) {
    // The caller's own record is about to be replaced, so it must not block a room.
    if (s->id == call.Session().id) continue;
    const auto part = s->link.find(DevFieldInstantRun::kFeature);
    if (part != s->link.end() && part->is_object() && part->contains("dungeon")) taken.insert(part->value("room", 0));
  }
  int room = 0;
  while (taken.count(room) > 0) ++room;
  return room;
}

// Never negative, even when asked after the deadline.
std::int64_t LeftMs(const Json& run) {
  return std::max<std::int64_t>(run.value("deadlineMs", std::int64_t{0}) - DevFieldWorld::NowMs(), 0);
}

}  // namespace

// OnRelayStart casts its answer to the relay start message without a check, so it must stay
// registered under exactly that name.
void DevFieldInstantRun::Register(DevFieldRegistry& registry) {
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddAnswerPart("sc_channel_playstart_res", OnPlayStart);
  registry.AddKill(OnKill);
}

// A reference into the session's link part: what one callback writes here, the next one reads.
Json& DevFieldInstantRun::Run(const DevFieldCall& call) { return call.LinkPart(kFeature); }

std::string DevFieldInstantRun::RoomName(const DevFieldCall& call) {
  return "run" + std::to_string(Run(call).value("room", 0));
}

std::int64_t DevFieldInstantRun::IdShift(const DevFieldCall& call) { return Run(call).value("room", 0) * kRoomIdStep; }

bool DevFieldInstantRun::InRun(const DevFieldCall& call) { return Run(call).contains("dungeon"); }

// Looks the setup up in the scenario on each call by the run's dungeon id. With no such dungeon or
// no "run" object it gives a shared empty object, so callers fall back on the defaults they pass
// to value().
const Json& DevFieldInstantRun::Setup(const DevFieldCall& call) {
  static const Json kNone = Json::object();
  const Json* dungeon = DevFieldDungeon::DungeonOf(call, Run(call).value("dungeon", 0));
  if (!dungeon) return kNone;
  const auto it = dungeon->find("run");
  return it != dungeon->end() && it->is_object() ? *it : kNone;
}

// Without a character state nothing starts and no room is taken.
void DevFieldInstantRun::Begin(DevFieldCall& call, int dungeonId, int dungeonType, const Json& run) {
  DevFieldCharacter* state = call.State();
  if (!state) return;
  const std::int64_t now = DevFieldWorld::NowMs();
  // At least 1 ms, so that a zero or negative limit still gives a valid timer.
  const int limitMs = std::max(run.value("timeLimitMs", 600000), 1);
  // The way back is read before MoveTo changes the place. A character without a stored place goes
  // back to the session's capsule.
  const std::string here = state->Placed() ? state->capsule : call.Session().capsule;
  const int room = FreeRoom(call);
  Json& mine = Run(call);
  // The whole record is replaced, so nothing of an earlier run stays. It must be written before
  // MoveTo below, because RoomName reads "room" from it.
  mine = Json{{"dungeon", dungeonId},     {"type", dungeonType},          {"phase", kEntering},
              {"wave", 0},                {"alive", Json::array()},       {"startMs", now},
              {"deadlineMs", now + limitMs}, {"return", Place(here, state->pos)}, {"room", room}};
  const std::string capsule = run.value("capsule", std::string());
  const Json arrival = run.value("arrival", Json::object());
  MoveTo(call, capsule, RoomName(call),
         Json::array({arrival.value("x", 0.0f), arrival.value("y", 0.0f), arrival.value("z", 0.0f)}));
  // This timer ends the run; "deadlineMs" in the record only serves to tell the client the time
  // left.
  call.World().StartTimer(call.Session(), kLimitTimer, limitMs, TimeUp);
  engine::Log::Info(kDevFieldInstantRunTag, "{} enters dungeon {} in {} (room {}) for {} ms", call.Session().characterId, dungeonId,
                    capsule, room, limitMs);
}

// In the dungeon's capsule the character's stored place stays the field's,
// and the relay start carries the running dungeon.
void DevFieldInstantRun::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  if (!InRun(call)) return;
  const Json& run = Run(call);
  // A relay start in another capsule, such as one before the player has arrived, is left as it is.
  if (call.Session().capsule != Setup(call).value("capsule", std::string())) return;
  // Puts the return place back over the dungeon's, so the saved character never points into a room
  // that lasts only as long as its run.
  if (DevFieldCharacter* state = call.State()) {
    const Json& back = run.at("return");
    state->capsule = back.value("capsule", std::string());
    for (int i = 0; i < 3; ++i) state->pos[i] = back.at("pos")[i].get<float>();
    call.World().MarkChanged();
  }
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  // The room name sets apart the instances of one capsule. It is appended to the answer's cuid,
  // which must therefore be filled in before this hook runs.
  res.set_ciid(res.cuid() + "-" + RoomName(call));
  KVNF::PCControlInstanceDungeon& dungeon = *res.mutable_control()->mutable_instance_dungeon();
  dungeon.set_dungeon_id(run.value("dungeon", 0));
  dungeon.set_dungeontype(run.value("type", 1));
  dungeon.set_status(kStatusStart);
  dungeon.set_pc_status(kPlayerNormal);
  // Whole seconds, rounded down: 1999 ms left shows as 1.
  dungeon.set_remain_sec(LeftMs(run) / 1000);
}

// The waves start once the player plays in the dungeon.
void DevFieldInstantRun::OnPlayStart(const DevFieldCall& call, google::protobuf::Message&) {
  if (!InRun(call)) return;
  Json& run = Run(call);
  // Only the first play start in the dungeon counts; a repeated one would otherwise start the
  // waves again.
  if (run.value("phase", std::string()) != kEntering) return;
  if (call.Session().capsule != Setup(call).value("capsule", std::string())) return;
  run["phase"] = kWaves;
  call.World().StartTimer(call.Session(), kWaveTimer, Setup(call).value("waveMs", 500), SpawnWave);
}

// Brings the wave at index "wave", which OnKill moves on. With two waves, indexes 0 and 1 spawn
// and index 2 goes on to the boss; an entry that is not an array does the same.
void DevFieldInstantRun::SpawnWave(DevFieldCall& call) {
  Json& run = Run(call);
  const Json waves = Setup(call).value("waves", Json::array());
  const std::size_t index = run.value("wave", 0);
  if (index >= waves.size() || !waves[index].is_array()) {
    BossComes(call);
    return;
  }
  KVNF::sc_channel_add_push add;
  add.set_timestamp(DevFieldWorld::NowMs());
  Json alive = Json::array();
  for (const Json& monster : waves[index]) {
    const KVNF::PC pc = MonsterRecord(monster, IdShift(call));
    // The world learns of each monster before the push shows it to the client, so a strike at it
    // finds its hit points.
    call.World().AddMonster(pc.id(), pc.hp());
    call.World().PlaceMonster(pc);
    *add.add_pc() = pc;
    // The shifted id is kept, since OnKill and Strikes compare against ids in that form.
    alive.push_back(pc.id());
  }
  run["alive"] = alive;
  call.Push(add);
  StartStrikes(call);
  engine::Log::Info(kDevFieldInstantRunTag, "dungeon {} wave {}: {} monsters", run.value("dungeon", 0), index + 1, alive.size());
}

// The boss's appearance counted down on the boss gauge.
void DevFieldInstantRun::BossComes(DevFieldCall& call) {
  const Json& boss = Setup(call).value("boss", Json::object());
  // The phase changes before the boss stands there: "alive" is empty during the countdown, and the
  // next list to be emptied is the boss's.
  Run(call)["phase"] = kBoss;
  const int appearMs = std::max(boss.value("appearMs", 2000), 0);
  PushBossStatus(call, kBossAppear, appearMs, 1.0f);
  call.World().StartTimer(call.Session(), kBossTimer, appearMs, SpawnBoss);
}

void DevFieldInstantRun::SpawnBoss(DevFieldCall& call) {
  const Json& boss = Setup(call).value("boss", Json::object());
  const KVNF::PC pc = MonsterRecord(boss, IdShift(call));
  call.World().AddMonster(pc.id(), pc.hp());
  call.World().PlaceMonster(pc);
  // The boss is the only entry, so its death alone empties the list and ends the fight.
  Run(call)["alive"] = Json::array({pc.id()});
  KVNF::sc_channel_add_push add;
  add.set_timestamp(DevFieldWorld::NowMs());
  *add.add_pc() = pc;
  call.Push(add);
  PushBossStatus(call, kBossOpen, 0, 1.0f);
  StartStrikes(call);
  engine::Log::Info(kDevFieldInstantRunTag, "dungeon {}: the boss {} comes", Run(call).value("dungeon", 0), pc.id());
}

// Takes a kill off the "alive" list and, once that is empty, moves the run on: to the next wave,
// or after the boss to the result.
void DevFieldInstantRun::OnKill(DevFieldCall& call, std::int64_t target) {
  if (!InRun(call)) return;
  Json& run = Run(call);
  Json& alive = run["alive"];
  const auto it = std::find(alive.begin(), alive.end(), Json(target));
  // Kills of monsters outside this run end here, and so does a second report of the same kill, as
  // its id is already gone.
  if (it == alive.end()) return;
  alive.erase(it);
  call.World().RemoveMonster(target);
  if (!alive.empty()) return;
  if (run.value("phase", std::string()) == kBoss) {
    // Ended at once, though the result comes "resultMs" later: together with cancelling the limit,
    // this keeps a timeout or a strike from turning the win into a loss during the pause.
    run["phase"] = kEnded;
    call.World().CancelTimer(call.Session().characterId, kLimitTimer);
    PushBossStatus(call, kBossDead, 0, 0.0f);
    PushClearStep(call, Setup(call).value("clearStep", Json()));
    call.World().StartTimer(call.Session(), kResultTimer, Setup(call).value("resultMs", 1500), Clear);
    return;
  }
  run["wave"] = run.value("wave", 0) + 1;
  call.World().StartTimer(call.Session(), kWaveTimer, Setup(call).value("waveMs", 500), SpawnWave);
}

// Arms a single round; Strikes arms the next one itself. An interval below 1 ms is raised to 1.
void DevFieldInstantRun::StartStrikes(DevFieldCall& call) {
  call.World().StartTimer(call.Session(), kStrikeTimer, std::max(Setup(call).value("attackMs", kDefaultAttackMs), 1),
                          Strikes);
}

// Every living monster of the run whose row has an "attack" strikes the
// player with it; a player brought down ends the run as lost.
void DevFieldInstantRun::Strikes(DevFieldCall& call) {
  Json& run = Run(call);
  const std::string phase = run.value("phase", std::string());
  // Returning without arming again is what stops the strikes once the run has ended.
  if (phase != kWaves && phase != kBoss) return;
  const Json& setup = Setup(call);
  // The record holds only ids, so the attack values are looked up again in the rows of all waves
  // and the boss, and those not alive now are skipped.
  std::vector<Json> rows;
  for (const Json& wave : setup.value("waves", Json::array())) {
    if (wave.is_array()) rows.insert(rows.end(), wave.begin(), wave.end());
  }
  rows.push_back(setup.value("boss", Json::object()));
  // A copy, so the loop does not depend on the record staying unchanged while strikes land.
  const Json alive = run.value("alive", Json::array());
  for (const Json& row : rows) {
    const std::int64_t id = row.value("id", std::int64_t{0}) + IdShift(call);
    const std::int64_t attack = row.value("attack", std::int64_t{0});
    if (attack <= 0 || std::find(alive.begin(), alive.end(), Json(id)) == alive.end()) continue;
    // A result of 0 is taken as the player being down. Returning right after Fall matters: Finish
    // has cancelled the run's timers, and arming strikes again would undo that.
    if (DevFieldFights::Strike(call, id, call.Session().characterId, attack, row.value("attackHitMs", 300)) == 0) {
      Fall(call);
      return;
    }
  }
  StartStrikes(call);
}

void DevFieldInstantRun::Fall(DevFieldCall& call) {
  engine::Log::Info(kDevFieldInstantRunTag, "dungeon {}: {} fell", Run(call).value("dungeon", 0), call.Session().characterId);
  Finish(call, kDefeat, Json::array(), Setup(call).value("failExitMs", 10000), kPlayerDead);
}

void DevFieldInstantRun::Clear(DevFieldCall& call) {
  const Json result = Setup(call).value("result", Json::object());
  const int dungeonId = Run(call).value("dungeon", 0);
  // Marked before Finish, so the dungeon counts as cleared whether or not the rewards can be
  // given.
  DevFieldDungeon::MarkCleared(call, dungeonId);
  Finish(call, kWin, result.value("rewards", Json::array()), result.value("exitMs", 10000));
}

void DevFieldInstantRun::TimeUp(DevFieldCall& call) {
  Json& run = Run(call);
  // Covers a limit that fires although the boss is already dead or the player has fallen.
  if (run.value("phase", std::string()) == kEnded) return;
  engine::Log::Info(kDevFieldInstantRunTag, "dungeon {}: the time is up", run.value("dungeon", 0));
  Finish(call, kDefeat, Json::array(), Setup(call).value("failExitMs", 10000));
}

// The end of the run as the player sees it; the player is taken out after
// the exit time unless it leaves first.
void DevFieldInstantRun::Finish(DevFieldCall& call, int result, const Json& rewards, int exitMs, int playerStatus) {
  Json& run = Run(call);
  run["phase"] = kEnded;
  // Must come before the exit timer is started below, because that timer is among those cancelled.
  CancelRunTimers(call);
  // After a loss monsters may still stand in the room; after a win the list is already empty.
  for (const Json& id : run.value("alive", Json::array())) call.World().RemoveMonster(id.get<std::int64_t>());
  run["alive"] = Json::array();
  // Starts from the scenario's "result", so fields not overwritten below, such as "totalPoint",
  // reach the client as written there.
  Json end = Setup(call).value("result", Json::object());
  end["result"] = result;
  end["exitMs"] = exitMs;
  // Whole seconds since Begin: 95400 ms gives 95.
  end["clearTime"] = (DevFieldWorld::NowMs() - run.value("startMs", std::int64_t{0})) / 1000;
  // The scenario's reward list is left out here; the records passed to push fill the result's add
  // list instead.
  end["rewards"] = Json::array();
  if (result != kWin) {
    end.erase("challenges");
    end["gainPoint"] = 0;
  }
  std::vector<DevItemCatalog::Count> made;
  // A reward without a "count" is given once.
  for (const Json& reward : rewards) made.push_back({reward.value("key", 0), reward.value("count", std::int64_t{1})});
  KVNF::PCControlInstanceDungeon state =
      DevFieldDungeon::RunEnd(run.value("dungeon", 0), run.value("type", 1), end);
  state.set_pc_status(playerStatus);
  const auto push = [&](const std::vector<KVNF::InvenItem>& records) {
    for (const KVNF::InvenItem& record : records) *state.mutable_result()->add_add_list() = record;
    DevFieldDungeon::PushDungeonState(call, state);
  };
  // If the rewards are refused, the end is still pushed, just without items, so the player sees
  // the result either way.
  if (DevFieldItems::Give(call, made, "the dungeon's rewards", push) != 0) push({});
  call.World().StartTimer(call.Session(), kExitTimer, std::max(exitMs, 0), Leave);
}

// Reached by the exit timer or by the player's own wish. Whichever comes second finds no run and
// does nothing.
void DevFieldInstantRun::Leave(DevFieldCall& call) {
  if (!InRun(call)) return;
  CancelRunTimers(call);
  // A copy, because the record is emptied below while its return place is still needed.
  Json run = Run(call);
  for (const Json& id : run.value("alive", Json::array())) call.World().RemoveMonster(id.get<std::int64_t>());
  // Clearing the record frees the room and ends InRun before the move, so the relay start back in
  // the field is not treated as part of the run.
  call.LinkPart(kFeature) = Json::object();
  // An empty dungeon state replaces the run's on the client.
  DevFieldDungeon::PushDungeonState(call, KVNF::PCControlInstanceDungeon());
  // A player who fell in the run rises in the field.
  if (DevFieldCharacter* state = call.State(); state && state->hp <= 0) {
    state->hp = state->hpMax;
    call.World().MarkChanged();
  }
  const Json& back = run.at("return");
  MoveTo(call, back.value("capsule", std::string()), std::string(), back.value("pos", Json::array()));
  engine::Log::Info(kDevFieldInstantRunTag, "{} leaves dungeon {}", call.Session().characterId, run.value("dungeon", 0));
}

// Timers are cancelled by character id and name, so this covers the run's timers whichever of them
// are pending.
void DevFieldInstantRun::CancelRunTimers(const DevFieldCall& call) {
  for (const char* name : kRunTimers) call.World().CancelTimer(call.Session().characterId, name);
}

}  // namespace devfield
