#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/connector/records/shared_content.pb.h"
#include "services/PvpFace.h"
#include "services/testing/RecordingDouble.h"

// Records the PvP calls and answers from its fields (provide it with ScopedFace).
class RecordingPvp : public PvpFace, public RecordingDouble {
 public:
  RecordingPvp();
  ~RecordingPvp() override;

  void ClearPKTarget() override;
  bool HasPvpManager() override;
  bool IsPvpMap() override;
  void OnPvpRelayStartRes() override;
  void UpdatePCControlPvp(const KVNF::PCControlPvp* pvp) override;
  bool IsAllianceMap() override;
  void SendReturnPVPAction(int controlType, int matchingType) override;
  void SendPvpStageControl(int stadiumKey, int controlType, int matchingType) override;
  void SendAllianceBattbleActionReq(int action) override;
  int GetTeamColor(std::int64_t groupId) override;
  std::vector<const MirelActor*> occupancyActors;
  void OnPCAllianceBattleOcupancyActorStatus(MirelActor& actor,
                                             const KVNF::PCAllianceBattleOcupancyActorStatus&) override;
  void OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) override;
  void OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) override;
  void OnAllianceBattleInfo_Time(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& /*list*/,
                                 bool isHousing) override;
  void OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& /*info*/) override;
  void OnAllianceRelayStartRes() override;
  void SetRankingData(const KVNF::PCControlRankingStatus& /*status*/) override;
  void UpdateLevelRankingCacheData() override { Note("UpdateLevelRankingCacheData"); }
  // TryGetRankingStatus answers with these by ranking type.
  bool TryGetRankingStatus(int rankingType, RankingStatus& out) override;
  std::map<int, RankingStatus> rankingStatuses;
  // SendRankingRewardInfoReq keeps its callback here (the test answers it)
  // and notes it with the season, content type and reward type;
  // GetRankingRewardByRank answers from these by reward type.
  void SendRankingRewardInfoReq(int season, int contentType, int rewardType, std::function<void()> onResult) override;
  const std::vector<KVNF::RewardByRank>* GetRankingRewardByRank(int rewardType) override;
  std::function<void()> rankingRewardAnswer;
  std::map<int, std::vector<KVNF::RewardByRank>> rankingRewards;

  // The answers of the queries.
  bool hasPvpManager = false;
  bool isPvpMap = false;
  bool isAllianceMap = false;
  std::map<std::int64_t, int> teamColors;  // GetTeamColor's answers by group id
  bool IsPvpRoom() override;
  bool IsPvpStart() override;
  std::optional<std::int64_t> PKTargetId() override;
  void SetPKTarget(std::int64_t actorId) override;
  bool isPvpRoom = false, isPvpStart = false;
  std::optional<std::int64_t> pkTarget;
  void OpenPvPPanel(const std::string& pvpTypeKey) override;
  void OpenRankingPanel() override;
  // The popups' default instances: a release takes one away.
  bool ReleasePvPInfoPopup() override;
  bool ReleasePvPRankingPopup() override;
  bool pvpInfoPopup = false;
  bool pvpRankingPopup = false;
};
