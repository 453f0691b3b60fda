#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/rankings/model/RankingListData.h"
#include "features/rankings/model/RankingRewardListData.h"
#include "net/connector/records/guild.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"

namespace KVNF {
class PCControlRankingStatus;
}

// The client's store of what the server tells about rankings: the
// ranking-system list, the entries of each ranking list (one season at a
// time) with the player's own entry, the reward tables by rank, the last
// guild-name search, the pushed status of each rank type and a record of
// character names with their level ranks. Screens send through its
// request operations with a callback and read its stores when the callback
// runs. One instance, made with the PvP face and initialised when the main
// scene starts; main thread only.
class RankingManager : public SessionManager<RankingManager> {
 public:
  enum RankKeyType : int {
    Season_Individual = 100,
    Season_Guild = 101,
    Season_Dimension = 102,
    Ordeal_Clear_Total = 3001,
    Ordeal_Season_Individual = 4001,
    Ordeal_Season_Guild_New = 4004,
    // The guilds of the two alliance teams of the season's alliance battle.
    Alliance_Season_Guild = 5001,
    Instant_Maze_Season_Individual = 6001,
    Equip_Item_Level_Individual = 10001,
    Equip_Item_Level_Guild = 10002,
    Character_Level_Individual = 11001,
  };
  enum RewardType : int { Season = 0, Ordeal_Season = 1, Ordeal_Clear_Guild = 2, Ordeal_Clear_Dimension = 3,
                          Instant_Maze = 4 };
  enum TYPE_RANKING_CONTENT : int {
    TYPE_RANKING_CONTENT_NONE = 0,
    TYPE_RANKING_CONTENT_UNIONSCORE = 1,
    TYPE_RANKING_CONTENT_PVP_RAID = 2,
    TYPE_RANKING_CONTENT_PVP_ALL = 3,
    TYPE_RANKING_CONTENT_CLEARTIME = 4,
    TYPE_RANKING_CONTENT_ORDEAL = 5,
    TYPE_RANKING_CONTENT_CLEARTIME_GUILD = 6,
    TYPE_RANKING_CONTENT_PVP_RAID_AI = 7,
    TYPE_RANKING_CONTENT_INFINITY = 8,
    TYPE_RANKING_CONTENT_ITEM_LEVEL = 9,
    TYPE_RANKING_CONTENT_ITEM_LEVEL_GUILD = 10,
    TYPE_RANKING_CONTENT_CHARACTER_LEVEL = 11,
    MAX = 12,
  };
  enum TYPE_RANKSYSTEM_STATUS : int {
    TYPE_RANKSYSTEM_STATUS_NONE = -1,
    TYPE_RANKSYSTEM_STATUS_PRE_INIT = 1,
    TYPE_RANKSYSTEM_STATUS_ONGOINNG = 2,
    TYPE_RANKSYSTEM_STATUS_END_CONFIRMING = 3,
    TYPE_RANKSYSTEM_STATUS_END_CONFIRM_COMPLETE = 4,
    TYPE_RANKSYSTEM_STATUS_MAINTENANCE = 5,
  };
  // The clear-time content type, whose rewards come with the clear ranking.
  static constexpr int CONTENT_TYPE = 4;
  enum PacketStatusFlag : int { None = 0, BestClearRank = 1, MyClearRank = 2, RewardRank = 4, Alliance_My = 8,
                                Alliance_Other = 16 };
  // The context of the level-ranking record's requests.
  static constexpr std::int64_t kLevelRankingContext = 11;

  struct RankingStatusData {
    int _rank_status = 0;
    float _remaind_time = 0;
    float _remaindStartupTime = 0;
  };

  using Callback = std::function<void()>;
  using SearchCallback = std::function<void(const std::vector<KVNF::RankingInfo>*)>;

  RankingManager();
  ~RankingManager() override;

  static const MirelNetworkMethodTable<RankingManager>& NetworkMethods();

  // ---- requests ----
  void SendRankingSystemInfList(Callback onResult);
  void SendRankingListReq(int rankKey, int season, std::int64_t allyTeam, int reqCount, int content_grade,
                          Callback onResult, std::int64_t context);
  void UpdateLevelRankingCacheData();
  void SendRewardInfoReq(int season, int contentType, int rewardType, Callback onResult);
  void SendRankGuildNameSearchReq(int rankkey, int season, const std::string& name, SearchCallback onResult);
  // The alliance groups of the guilds; the callback runs on the answer.
  void SendAllianceInfoReq(Callback onResult);

  // ---- replies ----
  void On_sc_ranking_system_list_res(AGENTTYPE agent, std::int64_t context,
                                     const KVNF::sc_ranking_system_list_res& reply);
  void On_sc_rank_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_rank_list_res& reply);
  void On_sc_ranking_rewardinfo_res(AGENTTYPE agent, std::int64_t context,
                                    const KVNF::sc_ranking_rewardinfo_res& reply);
  void On_sc_rank_list_guildname_search_res(AGENTTYPE agent, std::int64_t context,
                                            const KVNF::sc_rank_list_guildname_search_res& reply);
  void On_sc_alliance_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_alliance_info_res& reply);

  // ---- queries ----
  const std::vector<KVNF::RankingInfo>* GetRankingDataList(int rankKey, std::int64_t alliance_team = 0) const;
  const KVNF::RankingInfo* GetMyRankingData(int rankKey) const;
  const std::vector<KVNF::RewardByRank>* GetRewardByRank(int rewardType) const;
  const std::vector<KVNF::RewardByRank>* GetAllianceRewardByRank(int rewardType) const;
  const std::optional<RankingListData>& GetCurRankingListData() const { return _curRankingListData; }
  int GetCurRankingSeason() const;
  int GetRankingLastSeason() const;
  int GetCurSeasonStatus() const;
  std::int64_t GetSeasonRemainTime() const;
  int GetRewardSeason() const;
  int GetRewardContentType() const;
  const std::vector<KVNF::RankingInfo>* GetSearchDataList() const;
  // The 0-based level rank last seen for the name; none when the name was
  // never seen (first place is 0, so "not seen" is told apart).
  std::optional<std::int64_t> GetPreLevelRanking(const std::string& name) const;
  std::vector<int> GetRankingKeyList(int contentType) const;
  const std::vector<KVNF::RankingSystemInfo>& RankingSystemInfoList() const { return _rankingSystemInfoList; }

  // The ranking-system list in the server's order, as the last reply
  // carried it (kept by the list's protocol module).
  static bool ExistsRankInformation();
  static const KVNF::RankingSystemInfo* GetRankInformation(int content_type, int grade);
  static void RefreshRankInformation(std::vector<KVNF::RankingSystemInfo> list);

  // ---- pushed status ----
  void SetData(const KVNF::PCControlRankingStatus& status);
  // The status of the rank type with its text and the seconds left; false
  // while nothing was pushed for it.
  bool TryGetRankingStatus(int rank_type, int& rankStatus, std::string& rankStatusStr, float& remainTime) const;
  bool IsRemaindTime(int rank_type) const;

  void ClearCallbackEvent();
  void ClearRankingList() { _seasonRankingListDic.clear(); }

 protected:
  void OnShutdown() override;

 private:
  void StoreRange(int rankKey, const KVNF::Ranking_GetRankRangeResult& range);
  using RewardTables = std::map<int, std::vector<KVNF::RewardByRank>>;
  static void StoreRewards(RewardTables& tables, const std::shared_ptr<RankingRewardListData::Group>& group,
                           int rewardType, bool byGrade);
  bool RewardsStored(int season, int contentType, int rewardType) const;
  void RaiseRewardFlag(PacketStatusFlag flag);
  const RankingStatusData* Slot(int rank_type) const;

  std::vector<KVNF::RankingSystemInfo> _rankingSystemInfoList;
  ReplySlot<> EventRankingSystemInfoListRes;
  std::map<int, std::vector<KVNF::RankingInfo>> _seasonRankingListDic;
  std::map<int, std::optional<KVNF::RankingInfo>> _seasonMyRankingDic;
  int res_last_data_season = -1;
  std::optional<RankingListData> _curRankingListData;
  ReplySlot<> EventRankListRes;
  std::map<int, std::vector<KVNF::RewardByRank>> _rewardRankingListDic;
  std::map<int, std::vector<KVNF::RewardByRank>> _allianceRewardRankingListDic;
  KVNF::cs_ranking_rewardinfo_req _ranking_rewardinfo_req;
  std::optional<RankingRewardListData> _rankingRewardListData;
  Callback EventRankRewardListRes;
  bool _awaitingRewardInfo = false, _awaitingClearRank = false;
  int _clearRankFlagForReward = None;
  KVNF::cs_rank_list_guildname_search_req _rank_guildname_search_req;
  std::vector<KVNF::RankingInfo> _rankGuildNameSearchList;
  SearchCallback EventRankGuildNameSearch;
  ReplySlot<> EventAllianceInfoRes;
  std::array<RankingStatusData, MAX> _rankingStatusDatas{};
  std::map<std::string, std::int64_t> _levelRankingRecord;
};
