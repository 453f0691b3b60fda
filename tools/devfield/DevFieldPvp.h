#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;
class DevFieldWorld;

// The PvP arena of the field server. Its state per character ("pvp"):
// the rating points, the grade and the best points of the season,
//
//   {"point": 1000, "rank": 1, "best": 1000, "wins": 0, "streak": 0}
//
// and for the run (never saved) the queue of characters searching for a
// match and the matches under way. A stage-control search queues the
// character; once two are queued they are matched where they stand: each
// is pushed the match's control record, counting down (kCountdownMs) to
// the fight's start, then fighting (kFightSec) — the fight's damage goes
// through the field's own skill hits. The first to fall loses (a quit
// during the match gives up): the two strike each other only from the
// fight's start to its end (not while counted down, nor once finished or
// its time is over); both are pushed the finished record with
// the result, the points won or lost and the new grade, and the arena's
// ranking list (every character's points, highest first, positions from
// 0) changes with them. A quit after the end, or the end of the exit time,
// pushes the record of no match. The stage information, the ranking-system
// list, rank lists of the arena, the best records and the reward table of
// grades answer from the same state.
class DevFieldPvp {
 public:
  static constexpr const char* kFeature = "pvp";
  static constexpr int kPvpType = 1;          // the arena's PvP type key
  static constexpr int kStadium = 1;          // its stadium
  static constexpr int kContentType = 2;      // its ranking's content type
  static constexpr int kRankKey = 201;        // its ranking's key
  static constexpr int kStartPoint = 1000;
  static constexpr int kWinPoint = 20, kLosePoint = 10;
  static constexpr int kGradeStep = 100;      // points a grade above the start
  static constexpr int kMaxGrade = 3;
  // The highest point, win or streak count a standing keeps.
  static constexpr int kMaxCount = 1'000'000'000;
  static constexpr int kCountdownMs = 3000;
  static constexpr int kFightSec = 180;
  static constexpr int kExitSec = 10;
  static constexpr std::int64_t kSeasonSec = 7 * 24 * 3600;
  // Stage-control actions and results.
  static constexpr int kGoToWaitRoom = 1, kQuit = 2, kMatchSearch = 3, kMatchSearchCancel = 4;
  static constexpr int kSuccess = 0, kInvalidState = 4;
  // Control record statuses.
  static constexpr int kNone = 0, kWait = 1, kStart = 2, kFinish = 3;

  static void Register(DevFieldRegistry& registry);

  // The grade of a rating.
  static int GradeOf(int point);
  // The ranking-system list and the rank lists are answered by the
  // rankings (DevFieldRanking), which hand the arena's own key here.
  static void AnswerRankList(DevFieldCall& call) { OnRankList(call); }

 private:
  static void OnStageInfo(DevFieldCall& call);
  static void OnStageControl(DevFieldCall& call);
  static void OnRankList(DevFieldCall& call);
  static void OnBestRank(DevFieldCall& call);
  static void OnRankReward(DevFieldCall& call);
  static void OnExtraRankList(DevFieldCall& call);
  static void OnKill(DevFieldCall& killer, std::int64_t target);
  // Opponents of a match strike each other only while it is fought.
  static bool MayStrike(DevFieldCall& call, std::int64_t attacker, std::int64_t target);

  static void Search(DevFieldCall& call);
  static void Quit(DevFieldCall& call);
  static void StartMatch(DevFieldCall& call, std::int64_t home, std::int64_t away);
  static void Finish(DevFieldCall& call, std::int64_t winner, std::int64_t loser, bool givenUp);
  static nlohmann::json& Arena(DevFieldCall& call);
  static nlohmann::json& Standing(DevFieldWorld& world, std::int64_t character);
};

}  // namespace devfield
