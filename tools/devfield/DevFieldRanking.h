#pragma once

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The rankings of the field server, by category: the ranking-system list
// (the arena's ranking and the season rankings of players, guilds and
// character levels), one list per rank key of every scenario character
// with its score, highest first, positions from 0, the asker's own entry
// beside each page, and the reward table of a content's season. Scores are
// kept per character ("ranking": {"scores": {"100": 300}}); a character
// without one scores by its place in the scenario. The arena's own
// ranking key is answered by the arena (DevFieldPvp). The alliance ranking
// sets the characters' guilds in two alliance teams (the first, third ...
// character's guild in team 1, the others in team 2) with their totals;
// the alliance groups answer with the asker's team. Each place's reward
// carries a buff for the first place and items of the sample world.
class DevFieldRanking {
 public:
  static constexpr const char* kFeature = "ranking";
  static constexpr int kSeason = 1;
  static constexpr long long kSeasonSec = 7 * 24 * 3600;
  static constexpr int kAllianceRankKey = 5001;
  static constexpr int kRankKeys[] = {100, 101, 11001, kAllianceRankKey};
  static constexpr int kRewardBuff = 2101;
  static constexpr int kRewardItems[] = {5001, 2101};

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnRankingSystemList(DevFieldCall& call);
  static void OnRankList(DevFieldCall& call);
  static void OnRewardInfo(DevFieldCall& call);
  static void OnGuildNameSearch(DevFieldCall& call);
  static void OnAllianceInfo(DevFieldCall& call);
};

}  // namespace devfield
