/*
 * Pairs searching characters into duels and turns each duel's end into points, grades and a
 * ranking. Standings live in each character's own state, while the queue and the match records
 * live in the world's shared state. Stage control drives the flow: a search pairs two characters,
 * and StartMatch writes one record for each side, which MayStrike and OnKill then look up by the
 * acting character. A kill and a quit both end in Finish, which moves the points and marks the
 * records finished. The remaining handlers answer from the same standings.
 */
#include "tools/devfield/DevFieldPvp.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldPvpTag = "devfield.pvp";

// A copy of one character's id and points, so that sorting the ranking never touches the stored
// state.
struct Entry {
  std::int64_t id;
  int point;
};

// Every character with a standing, highest points first.
std::vector<Entry> Ranking(DevFieldWorld& world) {
  std::vector<Entry> list;
  for (const auto& [id, state] : world.State().All()) {
    const auto it = state.features.find(DevFieldPvp::kFeature);
    // A character without a stored rating is left out rather than listed at the starting points;
    // Standing has to run for it before it can appear.
    if (it == state.features.end() || !it->contains("point")) continue;
    list.push_back({id, it->at("point").get<int>()});
  }
  // The stable sort keeps characters with equal points in the order All() gave them, so ties do
  // not swap places between two requests over unchanged state.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.point > b.point; });
  return list;
}

// The rank is the position in the sorted list, counted from 0, while the grade and the streak come
// from the standing and go into the separate PvP part.
KVNF::RankingInfo InfoOf(DevFieldWorld& world, const Entry& entry, std::int64_t rank, int grade, int streak) {
  KVNF::RankingInfo info;
  info.set_rank(rank);
  info.set_name(world.CharacterName(entry.id));
  info.set_score(entry.point);
  KVNF::RankExtraInfo_User& user = *info.mutable_user_info();
  user.set_aid(entry.id);
  user.set_char_id(static_cast<int>(entry.id));
  user.set_level(1);
  info.mutable_user_pvp()->set_rank_grade(grade);
  info.mutable_user_pvp()->set_repeat_win_count(streak);
  return info;
}

KVNF::sc_channel_update_push ControlPush(const KVNF::PCControlPvp& pvp) {
  KVNF::sc_channel_update_push push;
  // The time is taken when the push is built, so one sent with a delay carries the moment it was
  // scheduled.
  push.set_timestamp(DevFieldWorld::NowMs());
  *push.add_controlupdate()->mutable_update_pvp() = pvp;
  return push;
}

// Builds the part shared by all control records; the callers add players, remaining time and
// result. The defaults matter for the empty object Standing returns for an unknown character: it
// reads as grade 1 with 1000 points.
KVNF::PCControlPvp Record(const nlohmann::json& standing, int status) {
  KVNF::PCControlPvp pvp;
  pvp.set_status(status);
  pvp.set_stadium_key(DevFieldPvp::kStadium);
  pvp.set_pvp_type(DevFieldPvp::kPvpType);
  pvp.set_rank(standing.value("rank", 1));
  pvp.set_point(static_cast<float>(standing.value("point", DevFieldPvp::kStartPoint)));
  return pvp;
}

}  // namespace

void DevFieldPvp::Register(DevFieldRegistry& registry) {
  registry.Add("cs_pvp_stage_info_req", OnStageInfo);
  registry.Add("cs_pvp_stage_control_req", OnStageControl);
  registry.Add("cs_pvp_best_rank_req", OnBestRank);
  registry.Add("cs_pvp_rank_reward_req", OnRankReward);
  registry.Add("cs_pvp_extra_rank_list_req", OnExtraRankList);
  registry.AddKill(OnKill);
  registry.AddStrikeCheck(MayStrike);
  // Checks a "pvp" part on its own: a missing count passes, but one that is present must be an
  // integer from 0 to kMaxCount. {"wins": 3} is accepted and {"point": -5} is refused. The upper
  // bound keeps the values within int, which the arithmetic in Finish and the reads in Ranking
  // rely on.
  registry.AddState(kFeature, [](const nlohmann::json& part, std::string* why) {
    const auto count = [&](const char* name) {
      return !part.contains(name) || engine::Json::Integer(part.at(name), 0, kMaxCount).has_value();
    };
    if (part.is_object() && count("point") && count("rank") && count("best") && count("wins") && count("streak")) {
      return true;
    }
    // The caller may pass no place for the reason, hence the null check.
    if (why) *why = "\"pvp\" needs an object whose point, rank, best, wins and streak are counts";
    return false;
  });
}

int DevFieldPvp::GradeOf(int point) {
  // Ratings below the start count as 0 above it, so losing points never gives a grade under 1.
  // With 1250 points, 250 are above the start and 1 + 250 / 100 gives grade 3; 1199 gives 2.
  const int above = std::max(0, point - kStartPoint);
  return std::min(kMaxGrade, 1 + above / kGradeStep);
}

// Creates the queue and the match table on first use, so callers can index both without checking.
// Matches are keyed by the character id as a string, since JSON object keys are strings.
nlohmann::json& DevFieldPvp::Arena(DevFieldCall& call) {
  nlohmann::json& arena = call.World().Shared(kFeature);
  if (!arena.contains("queue")) arena["queue"] = nlohmann::json::array();
  if (!arena.contains("matches")) arena["matches"] = nlohmann::json::object();
  return arena;
}

// Returns a reference into the character's state, so what Finish writes through it is kept. The
// presence of "point" marks a standing as set up; a part without it is replaced whole by the
// starting values.
nlohmann::json& DevFieldPvp::Standing(DevFieldWorld& world, std::int64_t character) {
  static nlohmann::json none;
  DevFieldCharacter* state = world.State().Find(character);
  // An unknown character gets a shared placeholder that is emptied on each such call. Readers must
  // therefore supply defaults, and anything written to it is lost.
  if (!state) return none = nlohmann::json::object();
  nlohmann::json& part = state->Feature(kFeature);
  if (!part.contains("point")) {
    part = {{"point", kStartPoint}, {"rank", GradeOf(kStartPoint)}, {"best", kStartPoint}, {"wins", 0},
            {"streak", 0}};
    // Setting up a standing changes the state even when the request only reads, so the change is
    // marked here and not left to the caller.
    world.MarkChanged();
  }
  return part;
}

// ---- the stage ----

void DevFieldPvp::OnStageInfo(DevFieldCall& call) {
  const nlohmann::json& standing = Standing(call.World(), call.Session().characterId);
  KVNF::sc_pvp_stage_info_res res;
  res.set_pvp_type(call.Request<KVNF::cs_pvp_stage_info_req>().pvp_type());
  res.set_pvp_status(1);
  const int rank = standing.value("rank", 1);
  res.set_rank(rank);
  res.set_point(static_cast<float>(standing.value("point", kStartPoint)));
  // The bounds follow from the grade: grade 2 runs from 1100 to 1200, the same steps GradeOf uses.
  res.set_point_min(static_cast<float>(kStartPoint + (rank - 1) * kGradeStep));
  res.set_point_max(static_cast<float>(kStartPoint + rank * kGradeStep));
  res.set_remain_sec(kSeasonSec);
  res.set_total_sec(2 * kSeasonSec);
  res.set_current_season(1);
  KVNF::PvpStageTicketCount& ticket = *res.add_ticket_counts();
  ticket.set_stadium_key(kStadium);
  ticket.set_item_count(5);
  KVNF::PvpStageOpenTime& open = *ticket.add_open_time();
  open.set_starttime(0);
  open.set_endtime(235959);
  ticket.set_remained_sec(24 * 3600);
  ticket.set_next_is_open(false);
  call.Answer(res);
}

void DevFieldPvp::OnStageControl(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_pvp_stage_control_req>();
  KVNF::sc_pvp_stage_control_res res;
  res.set_context(req.context());
  res.set_result(kSuccess);
  res.set_control_type(req.control_type());
  res.set_matching_type(req.matching_type());
  res.set_stadium_key(req.stadium_key());
  nlohmann::json& arena = Arena(call);
  const std::string self = std::to_string(call.Session().characterId);
  if (!call.Session().Selected()) res.set_result(kInvalidState);
  else if (req.control_type() == kMatchSearch && arena["matches"].contains(self)) res.set_result(kInvalidState);
  call.Answer(res);
  // The answer has gone out by now, and a refused request must not touch the queue or the matches.
  if (res.result() != kSuccess) return;
  switch (req.control_type()) {
    case kMatchSearch: Search(call); break;
    case kMatchSearchCancel: {
      nlohmann::json& queue = arena["queue"];
      // Removing an id that is not queued changes nothing, so cancelling twice or without a search
      // does no harm.
      queue.erase(std::remove(queue.begin(), queue.end(), call.Session().characterId), queue.end());
      break;
    }
    case kQuit: Quit(call); break;
    case kGoToWaitRoom:
      // The waiting room is where the character stands: its record of no match.
      call.Push(ControlPush(Record(Standing(call.World(), call.Session().characterId), kNone)), 1);
      break;
    default: break;
  }
}

// Queues the character and pairs it with the earliest queued one that still has a session. If
// there is none, it stays queued and a later search by someone else finds it.
void DevFieldPvp::Search(DevFieldCall& call) {
  nlohmann::json& queue = Arena(call)["queue"];
  const std::int64_t self = call.Session().characterId;
  Standing(call.World(), self);
  // A repeated search keeps the character's first place in the queue instead of adding a second
  // entry.
  if (std::find(queue.begin(), queue.end(), self) == queue.end()) queue.push_back(self);
  // The first other character still connected meets this one.
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    const std::int64_t other = it->get<std::int64_t>();
    // Characters without a session are passed over but not removed, so they can be matched again
    // if they are connected at a later search.
    if (other == self || !call.World().SessionOfCharacter(other)) continue;
    // The id was copied out above because erasing invalidates the iterator, which is also why the
    // loop returns right after the match starts.
    queue.erase(std::remove(queue.begin(), queue.end(), other), queue.end());
    queue.erase(std::remove(queue.begin(), queue.end(), self), queue.end());
    StartMatch(call, other, self);
    return;
  }
}

// Both records share one time window. If the match is made at 10000 ms, the fight runs from 13000
// to 193000.
void DevFieldPvp::StartMatch(DevFieldCall& call, std::int64_t home, std::int64_t away) {
  DevFieldWorld& world = call.World();
  nlohmann::json& matches = Arena(call)["matches"];
  const std::int64_t startsAt = DevFieldWorld::NowMs() + kCountdownMs;
  const std::int64_t endsAt = startsAt + std::int64_t{kFightSec} * 1000;
  for (const auto& [mine, theirs] : {std::pair{home, away}, std::pair{away, home}}) {
    // Each side gets its own record naming the other, so a strike, a kill or a quit needs just one
    // lookup by the acting character.
    matches[std::to_string(mine)] = {{"other", theirs}, {"finished", false}, {"startsAt", startsAt}, {"endsAt", endsAt}};
  }
  engine::Log::Info(kDevFieldPvpTag, "{} meets {}", home, away);
  for (const auto& [mine, theirs] : {std::pair{home, away}, std::pair{away, home}}) {
    const DevFieldSession* session = world.SessionOfCharacter(mine);
    if (!session) continue;
    KVNF::PCControlPvp wait = Record(Standing(world, mine), kWait);
    wait.set_remain_sec(kCountdownMs / 1000);
    // Each player sees itself as home and the opponent as away, whichever of them searched first.
    wait.add_home_players(mine);
    wait.add_away_players(theirs);
    KVNF::PCControlPvp fight = wait;
    fight.set_status(kStart);
    fight.set_remain_sec(kFightSec);
    // After the search's answer, then once the count is down.
    world.Send(session->id, ControlPush(wait), 1);
    // Both pushes are scheduled now; the start record is a copy of the waiting one with a new
    // status and time.
    world.Send(session->id, ControlPush(fight), kCountdownMs);
  }
}

void DevFieldPvp::Quit(DevFieldCall& call) {
  DevFieldWorld& world = call.World();
  nlohmann::json& matches = Arena(call)["matches"];
  const std::int64_t self = call.Session().characterId;
  const std::string key = std::to_string(self);
  // An unfinished match counts as given up, even during the countdown. Once it is finished,
  // quitting costs no further points.
  if (matches.contains(key) && !matches[key].value("finished", false)) {
    Finish(call, matches[key].at("other").get<std::int64_t>(), self, true);
  }
  // Erased after Finish, which still has to mark this record. The opponent's record stays, marked
  // finished, until that side quits too.
  matches.erase(key);
  call.Push(ControlPush(Record(Standing(world, self), kNone)), 1);
}

// ---- the fight's end ----

void DevFieldPvp::OnKill(DevFieldCall& killer, std::int64_t target) {
  nlohmann::json& matches = Arena(killer)["matches"];
  const std::int64_t self = killer.Session().characterId;
  const auto it = matches.find(std::to_string(self));
  // Only the fall of the recorded opponent decides the match. The finished check keeps a later
  // kill of the same character from scoring again.
  if (it == matches.end() || it->value("finished", false) || it->at("other").get<std::int64_t>() != target) return;
  Finish(killer, self, target, false);
}

bool DevFieldPvp::MayStrike(DevFieldCall& call, std::int64_t attacker, std::int64_t target) {
  const nlohmann::json& matches = Arena(call)["matches"];
  const auto it = matches.find(std::to_string(attacker));
  // Anyone who is not the attacker's recorded opponent is outside the match, so the arena puts no
  // limit on that strike.
  if (it == matches.end() || it->value("other", std::int64_t{0}) != target) return true;  // the open field's rules
  const std::int64_t now = DevFieldWorld::NowMs();
  // The start time is included and the end time is not: a strike exactly at endsAt is refused.
  return !it->value("finished", false) && now >= it->value("startsAt", std::int64_t{0}) &&
         now < it->value("endsAt", std::int64_t{0});
}

// Settles the match for both sides in one pass. Points, grade and counts are stored before the
// session lookup, so a player who has disconnected still wins or loses them and misses only the
// pushes.
void DevFieldPvp::Finish(DevFieldCall& call, std::int64_t winner, std::int64_t loser, bool givenUp) {
  DevFieldWorld& world = call.World();
  nlohmann::json& matches = Arena(call)["matches"];
  engine::Log::Info(kDevFieldPvpTag, "{} wins against {}", winner, loser);
  for (const std::int64_t who : {winner, loser}) {
    const bool won = who == winner;
    nlohmann::json& standing = Standing(world, who);
    const int before = standing.value("point", kStartPoint);
    // The cap is applied before adding, so the sum cannot pass kMaxCount. A loser stops at 0: from
    // 5 points the result is 0, and the change reported below is -5, not -10.
    const int after = won ? std::min(before, kMaxCount - kWinPoint) + kWinPoint : std::max(0, before - kLosePoint);
    // Read before the new grade overwrites it, for the rank change below. A win at 1090 points
    // gives 1110, moving grade 1 to 2 and reporting a change of 1.
    const int rankBefore = standing.value("rank", 1);
    standing["point"] = after;
    standing["rank"] = GradeOf(after);
    // A loss leaves the best points as they were.
    standing["best"] = std::max(standing.value("best", after), after);
    standing["wins"] = std::min(standing.value("wins", 0), kMaxCount - 1) + (won ? 1 : 0);
    standing["streak"] = won ? std::min(standing.value("streak", 0), kMaxCount - 1) + 1 : 0;
    if (matches.contains(std::to_string(who))) matches[std::to_string(who)]["finished"] = true;
    const DevFieldSession* session = world.SessionOfCharacter(who);
    if (!session) continue;
    KVNF::PCControlPvp end = Record(standing, kFinish);
    end.add_home_players(who);
    end.add_away_players(won ? loser : winner);
    KVNF::PCControlPvp_Result& result = *end.mutable_result();
    result.set_result(won ? 1 : 2);
    result.set_exit_duration(kExitSec);
    result.set_add_point(static_cast<float>(after - before));
    result.set_total_point(static_cast<float>(after));
    result.set_rank(GradeOf(after));
    result.set_rank_change(GradeOf(after) - rankBefore);
    result.set_is_give_up(givenUp && !won ? 1 : 0);
    world.Send(session->id, ControlPush(end), 1);
    // The record of no match is scheduled here, so it arrives after the exit time without a
    // request from the client.
    world.Send(session->id, ControlPush(Record(standing, kNone)), kExitSec * 1000);
  }
  world.MarkChanged();
}

// ---- the rankings ----

void DevFieldPvp::OnRankList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_rank_list_req>();
  DevFieldWorld& world = call.World();
  KVNF::sc_rank_list_res res;
  res.set_context(req.context());
  res.set_rankkey(req.rankkey());
  res.set_season(1);
  res.set_startrank(req.startrank());
  res.set_endrank(req.endrank());
  res.set_separator(std::max(1, req.separator()));
  res.add_separator_list(1);
  res.set_status(req.rankkey() == kRankKey ? 2 : 0);
  if (req.rankkey() == kRankKey) {
    // Called for its side effect: it sets up the asker's standing, so the asker is in the ranking
    // built next even before a first match.
    Standing(world, call.Session().characterId);
    const std::vector<Entry> ranking = Ranking(world);
    KVNF::Ranking_GetRankRangeResult& page = *res.mutable_range_result();
    for (std::size_t i = 0; i < ranking.size(); ++i) {
      const nlohmann::json& standing = Standing(world, ranking[i].id);
      const KVNF::RankingInfo info = InfoOf(world, ranking[i], static_cast<std::int64_t>(i),
                                            standing.value("rank", 1), standing.value("streak", 0));
      const auto rank = static_cast<std::int64_t>(i);
      // An end below the start means no upper limit. Start 0 and end 99 give the first hundred
      // positions.
      if (rank >= req.startrank() && (req.endrank() < req.startrank() || rank <= req.endrank())) {
        *page.add_range_info() = info;
      }
      // The asker's own entry is filled in even when it lies outside the requested range.
      if (ranking[i].id == call.Session().characterId) *res.mutable_single_result()->mutable_single_info() = info;
    }
  }
  call.Answer(res);
}

void DevFieldPvp::OnBestRank(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_pvp_best_rank_req>();
  const nlohmann::json& standing = Standing(call.World(), call.Session().characterId);
  KVNF::sc_pvp_best_rank_res res;
  res.set_context(req.context());
  res.set_pvp_type(req.pvp_type());
  res.set_season(1);
  KVNF::Pvp_Rank& best = *res.add_infos();
  best.set_season(1);
  best.set_point(static_cast<float>(standing.value("best", kStartPoint)));
  // The grade comes from the best points, not from the current grade: a best of 1210 still shows
  // grade 3 after a drop to 1190, which is grade 2.
  best.set_rank(GradeOf(standing.value("best", kStartPoint)));
  call.Answer(res);
}

void DevFieldPvp::OnRankReward(DevFieldCall& call) {
  KVNF::sc_pvp_rank_reward_res res;
  res.set_pvp_type(call.Request<KVNF::cs_pvp_rank_reward_req>().pvp_type());
  // One reward per grade, with the grade number itself as the reward key.
  for (int grade = 1; grade <= kMaxGrade; ++grade) {
    KVNF::PvpRankReward& reward = *res.add_rewards();
    reward.set_rank(grade);
    reward.set_first_reward_key(grade);
  }
  call.Answer(res);
}

void DevFieldPvp::OnExtraRankList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_pvp_extra_rank_list_req>();
  KVNF::sc_pvp_extra_rank_list_res res;
  res.set_pvp_type(req.pvp_type());
  res.set_rank_type(req.rank_type());
  res.set_season(req.season());
  res.set_rank_status(2);
  // The call alone puts an empty result into the answer, so the client finds the field present
  // with no entries.
  res.mutable_result_info();
  call.Answer(res);
}

}  // namespace devfield
