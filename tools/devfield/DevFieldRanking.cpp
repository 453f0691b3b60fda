#include "tools/devfield/DevFieldRanking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "net/connector/records/pvp_ranking.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldPvp.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

struct Entry {
  std::int64_t id;
  std::string name;
  long long score;
};

// The content type of a rank key of this server.
int ContentTypeOf(int rankKey) { return rankKey == 11001 ? 11 : 1; }

long long ScoreOf(DevFieldWorld& world, std::int64_t character, int rankKey, long long fallback) {
  DevFieldCharacter* state = world.State().Find(character);
  if (!state) return fallback;
  const auto it = state->features.find(DevFieldRanking::kFeature);
  if (it == state->features.end() || !it->contains("scores")) return fallback;
  const nlohmann::json& scores = it->at("scores");
  const std::string key = std::to_string(rankKey);
  return scores.contains(key) && scores.at(key).is_number_integer() ? scores.at(key).get<long long>() : fallback;
}

std::vector<Entry> Ranking(DevFieldWorld& world, int rankKey) {
  std::vector<Entry> list;
  const auto& characters = world.Scenario().characters;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const long long fallback = 100LL * static_cast<long long>(characters.size() - i);
    list.push_back({characters[i].id, characters[i].name, ScoreOf(world, characters[i].id, rankKey, fallback)});
  }
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
  return list;
}

KVNF::RankingInfo InfoOf(const Entry& entry, int rankKey, std::int64_t rank) {
  KVNF::RankingInfo info;
  info.set_rank(rank);
  info.set_name(rankKey == 101 ? entry.name + "'s guild" : entry.name);
  info.set_score(entry.score);
  info.set_gap_rank_type(1);
  if (rankKey == 101) {
    info.mutable_guild_info()->set_key(entry.id);
    info.mutable_guild_info()->set_dimension(1);
  } else {
    KVNF::RankExtraInfo_User& user = *info.mutable_user_info();
    user.set_aid(entry.id);
    user.set_char_id(static_cast<int>(entry.id));
    user.set_level(1);
    user.set_dimension(1);
  }
  return info;
}

}  // namespace

void DevFieldRanking::Register(DevFieldRegistry& registry) {
  registry.Add("cs_ranking_system_list_req", OnRankingSystemList);
  registry.Add("cs_rank_list_req", OnRankList);
  registry.Add("cs_ranking_rewardinfo_req", OnRewardInfo);
  registry.Add("cs_rank_list_guildname_search_req", OnGuildNameSearch);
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
  if (known && (req.season() == 0 || req.season() == kSeason)) {
    const std::vector<Entry> ranking = Ranking(call.World(), req.rankkey());
    KVNF::Ranking_GetRankRangeResult& page = *res.mutable_range_result();
    for (std::size_t i = 0; i < ranking.size(); ++i) {
      const auto rank = static_cast<std::int64_t>(i);
      const KVNF::RankingInfo info = InfoOf(ranking[i], req.rankkey(), rank);
      if (rank >= req.startrank() && rank <= req.endrank()) *page.add_range_info() = info;
      if (ranking[i].id == call.Session().characterId) *res.mutable_single_result()->mutable_single_info() = info;
    }
  }
  call.Answer(res);
}

void DevFieldRanking::OnRewardInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ranking_rewardinfo_req>();
  KVNF::sc_ranking_rewardinfo_res res;
  res.set_contentype(req.contentype());
  res.set_season(req.season());
  KVNF::RankingRewardInfo& rewards = *res.mutable_rewardinfo();
  rewards.set_ranktype(req.contentype());
  rewards.set_season(req.season());
  for (int rank = 1; rank <= 3; ++rank) {
    KVNF::RewardByRank& reward = *rewards.add_rankreward();
    reward.set_rank(rank);
    reward.set_content_grade(1);
    reward.add_rewardkeys(rank);
  }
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
  const std::vector<Entry> ranking = Ranking(call.World(), 101);
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    const KVNF::RankingInfo info = InfoOf(ranking[i], 101, static_cast<std::int64_t>(i));
    if (info.name().find(req.search_name()) != std::string::npos) *found.add_range_info() = info;
  }
  res.set_result(found.range_info_size() > 0 ? 0 : 1);
  call.Answer(res);
}

}  // namespace devfield
