#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/pvp_ranking.pb.h"
#include "util/DateTime.h"

// The arena's data that the window, the ranking views and the HUD show:
// the season standing of the selected PvP type, the player's best records,
// and the last ranking and extra (friends, guild) ranking lists. Each
// record is overwritten only by its own reply and keeps copies of the
// reply's entries. Made on first use and kept for the run; main thread
// only.
class MirelPvpDataContext {
 public:
  // The selected PvP type's stage information.
  struct PvPData {
    int pvp_type = 0;
    int pvp_status = 0;  // 1 the season runs, 2 checking, 3 calculating results
    std::optional<KVNF::PvpStageTicketCount> ticket_count;
    int rank = 0;
    float point = 0, point_min = 0, point_max = 0;
    float realtimeSinceStartup = 0;
    std::int64_t remain_sec = 0, total_sec = 0;
    DateTime start_time, end_time;

    void SetData(const KVNF::sc_pvp_stage_info_res& reply);
    // Seconds left in the season now: remain_sec less the whole seconds
    // gone on the realtime clock since the reply.
    std::int64_t RemainSeconds() const;
    // "<period> : <start> ~ <end>", dates in the localised year, month and
    // day pattern.
    std::string GetSeasonDuration() const;
  };

  struct PvPBestRecord {
    int season = 0, pvp_type = 0;
    float curBestPoint = 0;
    int curBestRank = 0;
    float prevBestPoint = 0;
    int prevBestRank = 0;

    void SetRecords(const KVNF::sc_pvp_best_rank_res& reply);
  };

  struct PVPRanking {
    int season = 0, rankkey = 0;
    std::int64_t startRank = 0, endRank = 0;
    std::optional<KVNF::RankingInfo> myRankingInfo;
    std::optional<std::vector<KVNF::RankingInfo>> rankingList;
    int last_season = 0;
    std::int64_t remain_time = 0;
    int status = 0;

    void SetRankingList(const KVNF::sc_rank_list_res& reply);
    // The entry is the player's own: the same account and character.
    bool IsMyRanking(const KVNF::RankingInfo& info) const;
  };

  struct PVPExtraRanking {
    int season = 0, pvp_type = 0, rank_type = 0;
    std::optional<std::vector<KVNF::RankingInfo>> extra_rankingList;

    void SetExtraRankingList(const KVNF::sc_pvp_extra_rank_list_res& reply);
  };

  static MirelPvpDataContext& Instance();
  // Back to the state of a new run (tests).
  static void Reset();

  PvPData pvpData;
  PvPBestRecord bestRecord;
  PVPRanking ranking;
  PVPExtraRanking extraRanking;

  // The date pattern of the season texts, the localised words quoted so
  // that their letters never read as date fields.
  static std::string SeasonDatePattern(const std::string& year, const std::string& month, const std::string& day);
};
