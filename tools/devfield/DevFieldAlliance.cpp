/*
 * Runs one alliance battle at a time, from the queue to the rewards. A join goes through
 * OnWaitting to Match, which splits the queue into two sides and moves the players; the first
 * relay start after that sets the stages going, and skills on occupation points reach Capture,
 * which ends the battle through Finish. Queue and battle live in the world's shared JSON, where an
 * empty battle object means that none runs. No timer drives the stages: records are built ahead
 * and sent with a delay, and the clock is compared with `playFromMs`.
 */
#include "tools/devfield/DevFieldAlliance.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/guild.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldFights.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kTag = "devfield.alliance";
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// A missing key and a value that is not an integer both give the fallback, so a setting of 1.5 or
// "3" counts as not set.
int Int(const nlohmann::json& s, const char* key, int fallback) {
  const auto it = s.find(key);
  return it != s.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Whole seconds, rounded down: 5,400,000 ms is 5400 s and gives "01:30:00".
std::string Clock(std::int64_t msOfDay) {
  const std::int64_t sec = msOfDay / 1000;
  return fmt::format("{:02}:{:02}:{:02}", sec / 3600, sec / 60 % 60, sec % 60);
}

// The timestamp is the moment the record is built, also when it is sent with a delay.
KVNF::sc_channel_update_push ControlPush() {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  return push;
}

// Appends to `out`; a reward without a count is given once, and a value that is no list adds
// nothing.
void FillItems(const nlohmann::json& list, google::protobuf::RepeatedPtrField<KVNF::InvenItem>& out) {
  if (!list.is_array()) return;
  for (const nlohmann::json& reward : list) {
    KVNF::Item& item = *out.Add()->mutable_item();
    item.set_key(Int(reward, "key", 0));
    item.set_count(Int(reward, "count", 1));
  }
}

// Every member of the battle, in side order.
std::vector<std::int64_t> Members(const nlohmann::json& battle) {
  std::vector<std::int64_t> out;
  // The ids are the keys of a JSON object, so they come in the order of their text: "10" stands
  // before "9".
  for (const auto& [id, member] : battle["members"].items()) out.push_back(std::stoll(id));
  return out;
}

// Gives 0, which is neither side, for a character that is not in the battle. The battle must hold
// "members", as a const lookup does not create it.
std::int64_t GroupOf(const nlohmann::json& battle, std::int64_t character) {
  const auto it = battle["members"].find(std::to_string(character));
  return it == battle["members"].end() ? 0 : it->value("group", std::int64_t{0});
}

}  // namespace

// Besides its two requests, the battle hooks into two answers made elsewhere: the relay start, to
// add windows and stage, and the channel action, to notice skills on points.
void DevFieldAlliance::Register(DevFieldRegistry& registry) {
  registry.Add("cs_alliance_battle_info_req", OnInfo);
  registry.Add("cs_alliance_battle_action_req", OnAction);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddAnswerPart("sc_channel_action_res", OnActionAnswer);
  registry.AddState(kFeature, [](const nlohmann::json& part, std::string* why) {
    // A count may be left out; one that is there must be an integer from 0 to kMaxCount.
    const auto count = [&](const char* name) {
      return !part.contains(name) || engine::Json::Integer(part.at(name), 0, kMaxCount).has_value();
    };
    // The object test has to stand beside the counts: a plain number or a list contains no names,
    // so both counts would pass for it.
    if (part.is_object() && count("battles") && count("wins")) return true;
    if (why) *why = "\"alliance\" needs an object whose battles and wins are counts";
    return false;
  });
}

const nlohmann::json& DevFieldAlliance::Setting(const DevFieldWorld& world) { return world.Scenario().alliance; }

// Returns the shared object that holds both "queue" and "battle", not the battle itself, and
// creates whichever is missing. Callers keep references into it, so what they change is seen by
// the next call.
nlohmann::json& DevFieldAlliance::Battle(DevFieldWorld& world) {
  nlohmann::json& shared = world.Shared(kFeature);
  if (!shared.contains("queue")) shared["queue"] = nlohmann::json::array();
  if (!shared.contains("battle")) shared["battle"] = nlohmann::json::object();
  return shared;
}

DevFieldAlliance::Window DevFieldAlliance::WindowAt(std::int64_t nowMs, int fromMin, int toMin) {
  // Midnight UTC of the current day. The start is kept from falling before it: at 00:10 a
  // `fromMin` of -30 gives "00:00:00".
  const std::int64_t day = nowMs - nowMs % kDayMs;
  const std::int64_t start = std::max<std::int64_t>(day, nowMs + fromMin * 60000LL);
  const std::int64_t end = nowMs + toMin * 60000LL;
  Window w;
  w.wday = static_cast<int>((day / kDayMs + 4) % 7);  // 1970-01-01 was a Thursday
  w.start = Clock(start - day);
  // An end on or after the next midnight is written as 24:00:00, so that the window stays within
  // one weekday: at 23:00 a `toMin` of 90 would be 00:30 and is cut. The end is also kept from
  // lying before the start.
  w.end = end >= day + kDayMs ? "24:00:00" : Clock(std::max<std::int64_t>(start, end) - day);
  return w;
}

// The bounds are minutes relative to now, so no clock is needed: -30 to 90 is open at every call,
// while 5 to 60 never opens. A bound that is missing counts as 0.
bool DevFieldAlliance::IsOpen(const DevFieldWorld& world) {
  for (const nlohmann::json& w : Setting(world).value("windows", nlohmann::json::array())) {
    if (Int(w, "fromMin", 0) <= 0 && Int(w, "toMin", 0) >= 0) return true;
  }
  return false;
}

// ---- the schedule and the rewards ----

void DevFieldAlliance::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto* res = dynamic_cast<KVNF::sc_channel_relaystart_res*>(&answer);
  if (!res) return;
  const std::int64_t now = DevFieldWorld::NowMs();
  for (const nlohmann::json& w : Setting(call.World()).value("windows", nlohmann::json::array())) {
    const Window window = WindowAt(now, Int(w, "fromMin", 0), Int(w, "toMin", 0));
    KVNF::AllianceBattleInfo_Time& time = *res->mutable_control()->add_alliancebattle_timeinfos();
    time.set_wday(window.wday);
    time.set_starttime(window.start);
    time.set_endtime(window.end);
    time.set_play_count(Int(w, "playCount", 1));
    time.set_table_index(Int(w, "tableIndex", 0));
  }
  // A member of a running battle enters it with the battle's stage; the
  // first one in starts the stages.
  DevFieldWorld& world = call.World();
  nlohmann::json& battle = Battle(world)["battle"];
  const std::int64_t self = call.Session().characterId;
  // The status is tested first because an empty battle has no "members" for GroupOf to look in.
  if (battle.value("status", kNone) == kNone || GroupOf(battle, self) == 0) return;
  for (KVNF::PC& pc : *res->mutable_pc()) {
    if (pc.id() == self) pc.set_alliance_group_id(GroupOf(battle, self));
  }
  // Only the first member to arrive finds kWait, as StartStages sets the status to kPlay. Later
  // members fall through to the code below and do not start the stages again.
  if (battle.value("status", kNone) == kWait) {
    FillStage(world, self, kWait, 0, *res->mutable_control()->mutable_alliance_battle());
    StartStages(world);
    return;
  }
  const std::int64_t playFrom = battle.value("playFromMs", now);
  const std::int64_t playMs = Int(Setting(world), "playSec", 600) * 1000LL;
  // The status is kPlay from the first entry on, so the clock tells the countdown from play. With
  // a wait of 1 s, a countdown of 3 s and 600 s of play, a member entering 2 s after the first
  // still gets kWait, and one entering after 64 s gets 540,000 ms left.
  const bool playing = now >= playFrom;
  FillStage(world, self, playing ? kPlay : kWait, playing ? std::max<std::int64_t>(0, playMs - (now - playFrom)) : 0,
            *res->mutable_control()->mutable_alliance_battle());
}

void DevFieldAlliance::OnInfo(DevFieldCall& call) {
  const nlohmann::json& rewards = Setting(call.World()).value("rewards", nlohmann::json::object());
  KVNF::sc_alliance_battle_info_res res;
  res.set_result(0);
  FillItems(rewards.value("win", nlohmann::json::array()), *res.mutable_reward_list());
  FillItems(rewards.value("draw", nlohmann::json::array()), *res.mutable_reward_list_draw());
  FillItems(rewards.value("lose", nlohmann::json::array()), *res.mutable_reward_list_defeat());
  call.Answer(res);
}

void DevFieldAlliance::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_alliance_battle_action_req>();
  KVNF::sc_alliance_battle_action_res res;
  res.set_action(req.action());
  res.set_result(0);
  call.Answer(res);
  // Other actions are answered with success and change nothing.
  if (req.action() != kActionExit) return;
  nlohmann::json& battle = Battle(call.World())["battle"];
  if (!battle.contains("members")) return;
  // A member that leaves is no longer in the list that PushStage and Finish walk, so it gets no
  // more stages, no reward and no counted battle. The score its side has gained stays.
  battle["members"].erase(std::to_string(call.Session().characterId));
  // The last one out ends the battle without a result.
  if (battle["members"].empty()) battle = nlohmann::json::object();
}

// ---- the queue ----

void DevFieldAlliance::OnWaitting(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_waitting_action_req>();
  // Other kinds of waiting are left without an answer from here.
  if (req.type() != kWaittingType) return;
  DevFieldWorld& world = call.World();
  nlohmann::json& queue = Battle(world)["queue"];
  const std::int64_t self = call.Session().characterId;
  KVNF::sc_waitting_action_res res;
  res.set_context(req.context());
  res.set_id(req.id());
  res.set_type(req.type());
  res.set_action(req.action());
  const bool joining = req.action() == kRequest;
  // Only a join can be refused, for want of a selected character or of an open window; leaving
  // works at any time.
  res.set_result(joining && (!call.Session().Selected() || !IsOpen(world)) ? kNotOpen : 0);
  call.Answer(res);
  if (res.result() != 0) return;
  // Taken out before either branch, so a leave is done here and a second join does not queue the
  // character twice: with 7 and 9 waiting, a new join of 7 gives 9, 7.
  queue.erase(std::remove(queue.begin(), queue.end(), self), queue.end());
  KVNF::sc_channel_update_push push = ControlPush();
  KVNF::PCControlUpdate& update = *push.add_controlupdate();
  // Whatever is not kRequest counts as leaving.
  if (!joining) {
    update.add_delete_waitting()->set_waitting_id(req.id());
    call.Push(push, 1);
    return;
  }
  queue.push_back(self);
  // The id of the latest join is kept, and Match names the waiting entry of every matched player
  // by it. Adding the key leaves the `queue` reference valid.
  Battle(world)["queueId"] = req.id();
  KVNF::PCControlWaittingEntry& entry = *update.add_update_waitting();
  entry.set_waitting_id(req.id());
  entry.set_type(kWaittingType);
  entry.set_status(0);
  // The searching entry has to go out before Match, which may turn it into an entering one within
  // this same call.
  call.Push(push, 1);
  Match(call);
}

void DevFieldAlliance::Match(DevFieldCall& call) {
  DevFieldWorld& world = call.World();
  nlohmann::json& shared = Battle(world);
  nlohmann::json& queue = shared["queue"];
  const nlohmann::json& s = Setting(world);
  // At least one player is needed even when the setting is 0 or less, so an empty queue never
  // makes a battle.
  if (static_cast<int>(queue.size()) < std::max(1, Int(s, "minPlayers", 1))) return;
  // While a battle is on, the queue stays as it is; it is looked at again when the next join
  // comes.
  if (shared["battle"].value("status", kNone) != kNone) return;
  // Score, points and members are keyed by numbers written as text, since JSON object keys are
  // strings; "1" and "2" are the two groups.
  nlohmann::json battle = {{"status", kWait}, {"points", nlohmann::json::object()},
                           {"score", {{"1", 0}, {"2", 0}}}, {"members", nlohmann::json::object()}};
  int order = 0;
  for (const nlohmann::json& id : queue) {
    // Sides alternate in queue order: 7, 9, 12 puts 7 and 12 in blue and 9 in red. A lone player
    // is blue and faces an empty side.
    const std::int64_t group = order++ % 2 == 0 ? kBlueGroup : kRedGroup;
    battle["members"][std::to_string(id.get<std::int64_t>())] = {{"group", group}, {"occupied", 0}};
  }
  queue = nlohmann::json::array();
  shared["battle"] = battle;
  engine::Log::Info(kTag, "{} players matched", order);
  const int enterMs = Int(s, "enterMs", 2000);
  const std::string queueId = shared.value("queueId", std::string("ALLIANCE#0"));
  for (const std::int64_t member : Members(shared["battle"])) {
    DevFieldSession* session = world.SessionOfCharacter(member);
    // A member without a session keeps its place and its side, but is told nothing and not moved.
    if (!session) continue;
    const std::int64_t group = GroupOf(shared["battle"], member);
    KVNF::sc_channel_update_push entering = ControlPush();
    KVNF::PCControlUpdate& update = *entering.add_controlupdate();
    KVNF::PCControlWaittingEntry& entry = *update.add_update_waitting();
    entry.set_waitting_id(queueId);
    entry.set_type(kWaittingType);
    entry.set_status(1);
    entry.set_duration(0);
    entry.set_expire_duration(enterMs);
    KVNF::PCControlAllianceBattle_Waitting& info = *update.mutable_alliance_battle_waitting_info();
    info.set_max_count(Int(s, "maxCount", 20));
    info.set_war_my_group_id(group);
    info.set_war_enemy_group_id(group == kBlueGroup ? kRedGroup : kBlueGroup);
    int mine = 0, theirs = 0;
    for (const std::int64_t other : Members(shared["battle"])) (GroupOf(shared["battle"], other) == group ? mine : theirs)++;
    info.set_my_group_member_count(mine);
    info.set_enemy_group_member_count(theirs);
    for (const std::int64_t g : {kBlueGroup, kRedGroup}) {
      KVNF::AllianceBattle_MemberStatus& count = *info.add_counts();
      count.set_group_id(g);
      count.set_member_count(g == group ? mine : theirs);
    }
    world.Send(session->id, entering, 1);
    KVNF::sc_channel_update_push entered = ControlPush();
    entered.add_controlupdate()->add_delete_waitting()->set_waitting_id(queueId);
    // Removing the waiting entry is delayed by the same enterMs as the move below, so the player
    // sees itself entering until then.
    world.Send(session->id, entered, enterMs);
    // The member enters the battle where it stands: its relay start there
    // brings the battle's stage with the points that win.
    if (const DevFieldCharacter* state = world.State().Find(member)) {
      world.MoveTo(*session, session->capsule, session->room, state->pos, enterMs);
    }
  }
  // The stages run from the first relay start into the battle.
  shared["battle"]["status"] = kWait;
}

void DevFieldAlliance::StartStages(DevFieldWorld& world) {
  nlohmann::json& battle = Battle(world)["battle"];
  const nlohmann::json& s = Setting(world);
  const int waitMs = Int(s, "waitMs", 1000);
  const int countdownMs = Int(s, "countdownMs", 3000);
  // Both stages are queued now with their own delays: with a wait of 1000 and a countdown of 3000,
  // the countdown goes out after 1 s with 3000 ms left, and play after 4 s with its full time.
  PushStage(world, kCountdown, countdownMs, waitMs);
  PushStage(world, kPlay, Int(s, "playSec", 600) * 1000LL, waitMs + countdownMs);
  // Set at once, although play begins later, so that the next relay start does not run the stages
  // again. `playFromMs` holds the real beginning and must match the delay of the play stage above.
  battle["status"] = kPlay;
  battle["playFromMs"] = DevFieldWorld::NowMs() + waitMs + countdownMs;
}

// The same battle gives each side a mirrored record, so it has to be filled per member. `member`
// must have a side: a group of 0 would take blue as its enemy.
void DevFieldAlliance::FillStage(DevFieldWorld& world, std::int64_t member, int status, std::int64_t remainMs,
                                 KVNF::PCControlAllianceBattle& stage) {
  const nlohmann::json& battle = Battle(world)["battle"];
  const std::int64_t group = GroupOf(battle, member);
  const std::int64_t enemy = group == kBlueGroup ? kRedGroup : kBlueGroup;
  int mine = 0, theirs = 0;
  for (const std::int64_t other : Members(battle)) (GroupOf(battle, other) == group ? mine : theirs)++;
  stage.set_status(status);
  stage.set_remained_time(remainMs);
  stage.set_enemy_group_id(enemy);
  stage.set_my_team_count(mine);
  stage.set_enemy_team_count(theirs);
  stage.set_my_team_point(battle["score"].value(std::to_string(group), 0));
  stage.set_enemy_team_point(battle["score"].value(std::to_string(enemy), 0));
  stage.set_max_point(Int(Setting(world), "maxPoint", 100));
}

// The records are filled during this call and only their sending waits, so they show the points
// and players of now. This lets Finish empty the battle right after its pushes.
void DevFieldAlliance::PushStage(DevFieldWorld& world, int status, std::int64_t remainMs, int delayMs) {
  nlohmann::json& battle = Battle(world)["battle"];
  const nlohmann::json& s = Setting(world);
  for (const std::int64_t member : Members(battle)) {
    const DevFieldSession* session = world.SessionOfCharacter(member);
    if (!session) continue;
    KVNF::sc_channel_update_push push = ControlPush();
    KVNF::PCControlAllianceBattle& stage = *push.add_controlupdate()->mutable_update_alliance_battle();
    FillStage(world, member, status, remainMs, stage);
    if (status == kFinish) {
      const int my = stage.my_team_point(), their = stage.enemy_team_point();
      KVNF::PCControlAllianceBattle_Result& result = *stage.mutable_result();
      // Seen from the receiver's side: 1 is a win, 2 a loss, 3 a draw. At 100 to 50 for blue, blue
      // members get 1 and red members 2.
      result.set_result(my > their ? 1 : my < their ? 2 : 3);
      const char* kind = my > their ? "win" : my < their ? "lose" : "draw";
      // This only shows the rewards in the result; Reward is what gives them.
      FillItems(s.value("rewards", nlohmann::json::object()).value(kind, nlohmann::json::array()),
                *result.mutable_reward_list());
      for (const std::int64_t other : Members(battle)) {
        KVNF::PCControlAllianceBattle_PlayerResult& player = *result.add_player_list();
        player.set_aid(other);
        player.set_name(world.CharacterName(other));
        player.set_group_id(GroupOf(battle, other));
        const int occupied = battle["members"][std::to_string(other)].value("occupied", 0);
        player.set_ocupancy_count(occupied);
        // A player's own share, from the points it took itself: two captures at 50 each make 100.
        player.set_total_point(occupied * Int(s, "capturePoint", 50));
      }
    }
    world.Send(session->id, push, delayMs);
  }
}

// ---- the occupation points ----

void DevFieldAlliance::OnActionAnswer(const DevFieldCall& call, google::protobuf::Message& /*answer*/) {
  // The capture is read from the request, not from the answer, and only a skill aimed at a listed
  // point counts.
  const auto* req = dynamic_cast<const KVNF::cs_channel_action_req*>(&call.RequestRecord());
  if (!req || req->command().id() != DevFieldFights::kSkill) return;
  const std::int64_t target = req->command().target_id();
  const nlohmann::json& points = Setting(call.World()).value("points", nlohmann::json::array());
  if (std::find(points.begin(), points.end(), target) == points.end()) return;
  Capture(call, target);
}

void DevFieldAlliance::Capture(const DevFieldCall& call, std::int64_t point) {
  DevFieldWorld& world = call.World();
  nlohmann::json& battle = Battle(world)["battle"];
  const std::int64_t self = call.Session().characterId;
  const std::int64_t group = GroupOf(battle, self);
  if (battle.value("status", kNone) != kPlay || group == 0) return;
  // During the wait and the countdown the status is already kPlay, so this clock test is what
  // holds captures back.
  if (DevFieldWorld::NowMs() < battle.value("playFromMs", std::int64_t{0})) return;  // not playing yet
  nlohmann::json& held = battle["points"][std::to_string(point)];
  if (!held.is_object()) held = nlohmann::json::object();
  // A side gains nothing from a point it already owns, but it can take one from the other side.
  if (held.value("owner", std::int64_t{0}) == group || held.value("taking", false)) return;
  const nlohmann::json& s = Setting(world);
  const int captureMs = Int(s, "captureMs", 2000);
  held["taking"] = false;
  // Owner, count and score are booked at once, while players see the point held only after
  // captureMs. A capture by the other side in between therefore already finds the new owner.
  held["owner"] = group;
  battle["members"][std::to_string(self)]["occupied"] = battle["members"][std::to_string(self)].value("occupied", 0) + 1;
  const std::string side = std::to_string(group);
  // Points are earned per capture and are not taken from the side that loses the point.
  battle["score"][side] = battle["score"].value(side, 0) + Int(s, "capturePoint", 50);
  engine::Log::Info(kTag, "{} takes point {} for group {}", self, point, group);
  // Two records go to every member in the field: capturing right away with no time stayed, and
  // held after captureMs with the full time and the new owner.
  for (const int status : {kPointTaking, kPointHeld}) {
    KVNF::sc_channel_update_push push = ControlPush();
    KVNF::PCUpdate& update = *push.add_pcupdate();
    update.set_id(point);
    KVNF::PCAllianceBattleOcupancyActorStatus& st = *update.add_alliancebattle_status();
    st.set_ocupancy_status(status);
    st.set_ing_group_id(group);
    st.set_stay_total_time(captureMs);
    st.set_stay_time(status == kPointHeld ? captureMs : 0);
    if (status == kPointHeld) {
      st.set_owner_group_id(group);
      st.set_owner_group_aid(self);
    }
    for (const std::int64_t member : Members(battle)) {
      if (const DevFieldSession* session = world.SessionOfCharacter(member))
        world.Send(session->id, push, status == kPointHeld ? captureMs : 1);
    }
  }
  const std::int64_t playMs = Int(s, "playSec", 600) * 1000LL;
  const std::int64_t elapsed = DevFieldWorld::NowMs() - battle.value("playFromMs", DevFieldWorld::NowMs());
  // Brings the new score to the players together with the held status; the time left is kept from
  // going below 0.
  PushStage(world, kPlay, std::max<std::int64_t>(0, playMs - elapsed), captureMs);
  // Starting from true is sound because the list holds at least the point just taken. With 5001 as
  // the only point, the first capture ends the battle, even at 50 of 100 points.
  bool allHeld = true;
  for (const nlohmann::json& p : s.value("points", nlohmann::json::array()))
    allHeld &= battle["points"].value(std::to_string(p.get<std::int64_t>()), nlohmann::json::object()).value(
                   "owner", std::int64_t{0}) == group;
  // The extra 1500 ms lets the held status and the new score arrive before the result: with a
  // captureMs of 2000 the result follows after 3.5 s.
  if (allHeld || battle["score"].value(side, 0) >= Int(s, "maxPoint", 100)) Finish(call, captureMs + 1500);
}

void DevFieldAlliance::Reward(const DevFieldCall& call, std::int64_t member, const char* kind) {
  DevFieldSession* session = call.World().SessionOfCharacter(member);
  // A member that is not in the field gets no items, though Finish still counts the battle for it
  // if its state is found.
  if (!session) return;
  std::vector<DevItemCatalog::Count> made;
  const nlohmann::json rewards = Setting(call.World()).value("rewards", nlohmann::json::object());
  for (const nlohmann::json& reward : rewards.value(kind, nlohmann::json::array())) {
    made.push_back({Int(reward, "key", 0), Int(reward, "count", 1)});
  }
  // Give works on a call, so one is made for the member's own session around the capturer's
  // request. Its answer handler does nothing, as the member has asked for nothing.
  DevFieldCall theirs(call.World(), *session, call.RequestRecord(), [](google::protobuf::Message&) {});
  DevFieldItems::Give(theirs, made, "the battle's rewards");
}

void DevFieldAlliance::Finish(const DevFieldCall& call, int delayMs) {
  DevFieldWorld& world = call.World();
  nlohmann::json& battle = Battle(world)["battle"];
  const int finishSec = Int(Setting(world), "finishSec", 10);
  // Both pushes must be made while the battle still has its members and score. With a delay of
  // 3500 and a finishSec of 10, the result shows after 3.5 s and the stage is cleared after 13.5
  // s.
  PushStage(world, kFinish, finishSec * 1000LL, delayMs);
  PushStage(world, kNone, 0, delayMs + finishSec * 1000);
  const std::string blue = std::to_string(kBlueGroup), red = std::to_string(kRedGroup);
  const int bluePoints = battle["score"].value(blue, 0), redPoints = battle["score"].value(red, 0);
  for (const std::int64_t member : Members(battle)) {
    DevFieldCharacter* state = world.State().Find(member);
    if (!state) continue;
    nlohmann::json& part = state->Feature(kFeature);
    // Capped before adding, so the count stops at kMaxCount and stays within what the check in
    // Register accepts.
    part["battles"] = std::min(part.value("battles", 0), kMaxCount - 1) + 1;
    const int mine = GroupOf(battle, member) == kBlueGroup ? bluePoints : redPoints;
    const int theirs = GroupOf(battle, member) == kBlueGroup ? redPoints : bluePoints;
    part["wins"] = std::min(part.value("wins", 0), kMaxCount - 1) + (mine > theirs ? 1 : 0);
    // The rewards are given now, ahead of the delayed result record.
    Reward(call, member, mine > theirs ? "win" : mine < theirs ? "lose" : "draw");
  }
  world.MarkChanged();
  engine::Log::Info(kTag, "the battle ends {} to {}", bluePoints, redPoints);
  // Emptied last, as the pushes and the loop above read it. From here the status reads as kNone,
  // and the next join can be matched into a new battle.
  battle = nlohmann::json::object();
}

}  // namespace devfield
