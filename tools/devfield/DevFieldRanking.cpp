/*
 * Answers the ranking requests from the scenario's characters and the scores kept in their state.
 * No list is stored: for a page or a guild search, Ranking gathers one row per character and sorts
 * the rows, and InfoOf turns a row into the record of a player or a guild. Register binds the
 * request names to the handlers and the state check to the feature's name, so it has to run before
 * a request can arrive. The code here reads scores and never writes them.
 */
#include "tools/devfield/DevFieldRanking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "net/connector/records/guild.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldPvp.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

// One row of a ranking before it becomes a record. Guild rankings use the same row: the
// character's id then serves as the guild key.
struct RankingEntry {
  std::int64_t id;
  std::string name;
  long long score;
  std::int64_t team;
  int weaponType;
};

// The content type of a rank key of this server.
int ContentTypeOf(int rankKey) { return rankKey == 11001 ? 11 : 1; }

// Decides in InfoOf whether a record carries guild_info or user_info, so a new guild rank key has
// to be added here too.
bool IsGuildRanking(int rankKey) { return rankKey == 101 || rankKey == DevFieldRanking::kAllianceRankKey; }

// The alliance team of the scenario character at that place.
std::int64_t TeamAt(std::size_t index) { return index % 2 == 0 ? 1 : 2; }

// The team follows the character's place in the scenario, not its rank, so a changed score never
// moves it to the other team. A character outside the scenario gets 0, which is neither team.
std::int64_t TeamOf(DevFieldWorld& world, std::int64_t character) {
  const auto& characters = world.Scenario().characters;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i].id == character) return TeamAt(i);
  }
  return 0;
}

// Any missing step gives the fallback: no state, no ranking part, no scores, or no integer under
// the key. The registered state check looks only at the shape of "scores", so the type of the
// value has to be tested here. With {"scores": {"100": 300}}, key 100 gives 300 and key 101 the
// fallback.
long long ScoreOf(DevFieldWorld& world, std::int64_t character, int rankKey, long long fallback) {
  DevFieldCharacter* state = world.State().Find(character);
  if (!state) return fallback;
  const auto it = state->features.find(DevFieldRanking::kFeature);
  if (it == state->features.end() || !it->contains("scores")) return fallback;
  const nlohmann::json& scores = it->at("scores");
  const std::string key = std::to_string(rankKey);
  return scores.contains(key) && scores.at(key).is_number_integer() ? scores.at(key).get<long long>() : fallback;
}

std::vector<RankingEntry> Ranking(DevFieldWorld& world, int rankKey) {
  std::vector<RankingEntry> list;
  const auto& characters = world.Scenario().characters;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Earlier characters get the higher fallback: with three characters it is 300, 200 and 100.
    const long long fallback = 100LL * static_cast<long long>(characters.size() - i);
    list.push_back({characters[i].id, characters[i].name, ScoreOf(world, characters[i].id, rankKey, fallback), TeamAt(i),
                    characters[i].weaponType});
  }
  // The stable sort keeps scenario order among equal scores, so tied characters do not swap places
  // between requests.
  std::stable_sort(list.begin(), list.end(), [](const RankingEntry& a, const RankingEntry& b) { return a.score > b.score; });
  return list;
}

// The rank is written as given; the callers pass positions counted from 0 in the whole ranking.
KVNF::RankingInfo InfoOf(const RankingEntry& entry, int rankKey, std::int64_t rank) {
  KVNF::RankingInfo info;
  info.set_rank(rank);
  info.set_name(IsGuildRanking(rankKey) ? entry.name + "'s guild" : entry.name);
  info.set_score(entry.score);
  info.set_gap_rank_type(1);
  if (IsGuildRanking(rankKey)) {
    info.mutable_guild_info()->set_key(entry.id);
    info.mutable_guild_info()->set_dimension(1);
    // Only the alliance ranking carries a team; the plain guild ranking 101 leaves alliance_info
    // unset.
    if (rankKey == DevFieldRanking::kAllianceRankKey) info.mutable_alliance_info()->set_group_id(entry.team);
  } else {
    KVNF::RankExtraInfo_User& user = *info.mutable_user_info();
    user.set_aid(entry.id);
    user.set_char_id(static_cast<int>(entry.id));
    user.set_level(1);
    user.set_dimension(1);
    user.set_weapontype(entry.weaponType);
  }
  return info;
}

// The alliance ranking's teams: the asker's and each team's total.
void AddAllianceTeams(KVNF::sc_rank_list_res& res, const std::vector<RankingEntry>& ranking, std::int64_t myTeam) {
  res.set_my_alliance_team(myTeam);
  // Both teams are written, in this order, even when one has no entry; its total is then 0.
  for (std::int64_t team : {1, 2}) {
    long long total = 0;
    // The sum runs over the whole ranking, not over the page that was asked for.
    for (const RankingEntry& entry : ranking) total += entry.team == team ? entry.score : 0;
    KVNF::RankingTeamTotal& teamTotal = *res.add_team_total();
    teamTotal.set_team_id(team);
    teamTotal.set_score(total);
  }
}

// One place's reward: the buff for the first place, then the items.
void FillReward(KVNF::RewardByRank& reward, int rank) {
  reward.set_rank(rank);
  reward.set_content_grade(1);
  reward.add_rewardkeys(rank);
  if (rank == 1) reward.add_skills()->add_bufflist(DevFieldRanking::kRewardBuff);
  for (int key : DevFieldRanking::kRewardItems) {
    KVNF::Item& item = *reward.add_itemlist()->mutable_item();
    item.set_key(key);
    // The first place gets 3 of each item, the second 2, the third 1. A rank above 3 would give
    // zero or less, so the caller's loop ends at 3.
    item.set_count(4 - rank);
  }
}

}  // namespace

void DevFieldRanking::Register(DevFieldRegistry& registry) {
  registry.Add("cs_ranking_system_list_req", OnRankingSystemList);
  registry.Add("cs_rank_list_req", OnRankList);
  registry.Add("cs_ranking_rewardinfo_req", OnRewardInfo);
  registry.Add("cs_rank_list_guildname_search_req", OnGuildNameSearch);
  registry.Add("cs_alliance_info_req", OnAllianceInfo);
  // A part without "scores" is accepted, since ScoreOf has a fallback for it. The reason is
  // written only if the caller passed a place for it.
  registry.AddState(kFeature, [](const nlohmann::json& part, std::string* why) {
    if (part.is_object() && (!part.contains("scores") || part.at("scores").is_object())) return true;
    if (why) *why = "\"ranking\" needs an object with an object \"scores\"";
    return false;
  });
}

void DevFieldRanking::OnRankingSystemList(DevFieldCall& call) {
  KVNF::sc_ranking_system_list_res res;
  KVNF::RankingSystemInfo& arena = *res.add_list();
  arena.set_key(DevFieldPvp::kRankKey);
  arena.set_content_type(DevFieldPvp::kContentType);
  // The arena lists 16 grades, 0 to 15; the season rankings below have grade 0 alone.
  for (int grade = 0; grade <= 15; ++grade) arena.add_content_grade(grade);
  for (int key : kRankKeys) {
    KVNF::RankingSystemInfo& info = *res.add_list();
    info.set_key(key);
    info.set_content_type(ContentTypeOf(key));
    info.add_content_grade(0);
  }
  call.Answer(res);
}

void DevFieldRanking::OnRankList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_rank_list_req>();
  // The arena answers its own key completely, so this has to return before a second answer is
  // built.
  if (req.rankkey() == DevFieldPvp::kRankKey) {
    DevFieldPvp::AnswerRankList(call);
    return;
  }
  KVNF::sc_rank_list_res res;
  res.set_context(req.context());
  res.set_rankkey(req.rankkey());
  res.set_season(kSeason);
  res.set_last_season(kSeason);
  res.set_startrank(req.startrank());
  res.set_endrank(req.endrank());
  const bool known = std::find(std::begin(kRankKeys), std::end(kRankKeys), req.rankkey()) != std::end(kRankKeys);
  res.set_status(known ? 2 : 1);
  res.set_remain_time(known ? kSeasonSec : 0);
  // Season 0, which is also what an unset field reads as, means the current season. Any other
  // season of a known key gets the header fields without entries.
  if (known && (req.season() == 0 || req.season() == kSeason)) {
    const std::vector<RankingEntry> ranking = Ranking(call.World(), req.rankkey());
    KVNF::Ranking_GetRankRangeResult& page = *res.mutable_range_result();
    for (std::size_t i = 0; i < ranking.size(); ++i) {
      const auto rank = static_cast<std::int64_t>(i);
      const KVNF::RankingInfo info = InfoOf(ranking[i], req.rankkey(), rank);
      // Both ends are included and count from 0, so 0 to 29 asks for up to 30 places.
      if (rank >= req.startrank() && rank <= req.endrank()) *page.add_range_info() = info;
      // Tested apart from the range, so the asker's own entry is sent even when its place lies
      // outside the page.
      if (ranking[i].id == call.Session().characterId) *res.mutable_single_result()->mutable_single_info() = info;
    }
    if (req.rankkey() == kAllianceRankKey) {
      AddAllianceTeams(res, ranking, TeamOf(call.World(), call.Session().characterId));
    }
  }
  call.Answer(res);
}

// Content type and season are echoed unchecked, and the three rewards are the same for all of
// them. Places count from 1 here, unlike the positions in a ranking.
void DevFieldRanking::OnRewardInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ranking_rewardinfo_req>();
  KVNF::sc_ranking_rewardinfo_res res;
  res.set_contentype(req.contentype());
  res.set_season(req.season());
  KVNF::RankingRewardInfo& rewards = *res.mutable_rewardinfo();
  rewards.set_ranktype(req.contentype());
  rewards.set_season(req.season());
  for (int rank = 1; rank <= 3; ++rank) FillReward(*rewards.add_rankreward(), rank);
  call.Answer(res);
}

void DevFieldRanking::OnGuildNameSearch(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_rank_list_guildname_search_req>();
  KVNF::sc_rank_list_guildname_search_res res;
  res.set_context(req.context());
  res.set_rankkey(req.rankkey());
  res.set_season(req.season());
  res.set_search_name(req.search_name());
  KVNF::Ranking_GetRankRangeResult& found = *res.mutable_range_result();
  // The search runs over ranking 101 whatever key the request names; that key is only echoed.
  const std::vector<RankingEntry> ranking = Ranking(call.World(), 101);
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    const KVNF::RankingInfo info = InfoOf(ranking[i], 101, static_cast<std::int64_t>(i));
    // A case-sensitive match anywhere in the name. Since InfoOf adds "'s guild" to each name, the
    // text "guild" finds every entry. A match keeps its position in the full ranking.
    if (info.name().find(req.search_name()) != std::string::npos) *found.add_range_info() = info;
  }
  res.set_result(found.range_info_size() > 0 ? 0 : 1);
  call.Answer(res);
}

void DevFieldRanking::OnAllianceInfo(DevFieldCall& call) {
  KVNF::sc_alliance_info_res res;
  res.set_result(0);
  // The same lookup as in the alliance ranking, so the two answers agree on the asker's team.
  res.set_my_group_id(TeamOf(call.World(), call.Session().characterId));
  call.Answer(res);
}

}  // namespace devfield
