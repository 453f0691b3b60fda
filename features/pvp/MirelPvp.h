#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <string>

#include "features/pvp/model/MirelPvpManager.h"
#include "features/rankings/MirelRankings.h"
#include "services/PvpFace.h"
#include "services/SceneLifecycle.h"

// PvP as the other subsystems reach it: the PK areas and target (MirelPK,
// checked on each play-scene frame while no field entry is
// being asked for), the PvP manager with its state, capsule flags and
// pushed control record (made with the face, its reply handlers registered
// when the main scene starts), the arena's request modules and its HUD
// (opened by the manager for each pushed control record), and the arena's
// window with its ranking list, information popup, reward table and
// all-ranking popup.
//
// The alliance battle (its controller made on first use, updated on each
// play-scene frame) with its views, and the rankings with their window.
// Main thread only.
class MirelPvp final : public PvpFace {
 public:
  MirelPvp();
  ~MirelPvp() override;
  MirelPvp(const MirelPvp&) = delete;
  MirelPvp& operator=(const MirelPvp&) = delete;

  MirelPvpManager& Manager() { return manager_; }

  // ---- PK ----
  void ClearPKTarget() override;
  std::optional<std::int64_t> PKTargetId() override;
  void SetPKTarget(std::int64_t actorId) override;

  // ---- the PvP manager ----
  bool HasPvpManager() override { return manager_.IsInit(); }
  bool IsPvpMap() override { return MirelPvpManager::IsPvpMap(); }
  bool IsPvpRoom() override { return MirelPvpManager::IsPvpRoom(); }
  bool IsPvpStart() override { return MirelPvpManager::CurrentState() == UI::PVP::PvpState::PvpStart; }
  void OnPvpRelayStartRes() override { MirelPvpManager::OnRelayStartRes(); }
  void UpdatePCControlPvp(const KVNF::PCControlPvp* pvp) override { manager_.UpdatePCControlPvp(pvp); }
  void SendReturnPVPAction(int controlType, int matchingType) override;
  void SendPvpStageControl(int stadiumKey, int controlType, int matchingType) override;

  // ---- the arena's screens ----
  void OpenPvPPanel(const std::string& pvpTypeKey) override;
  bool ReleasePvPInfoPopup() override;
  bool ReleasePvPRankingPopup() override;

  // ---- the alliance battle ----
  bool IsAllianceMap() override;
  void SendAllianceBattbleActionReq(int action) override;
  int GetTeamColor(std::int64_t groupId) override;
  void OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) override;
  void OnPCAllianceBattleOcupancyActorStatus(MirelActor& actor,
                                             const KVNF::PCAllianceBattleOcupancyActorStatus& status) override;
  void OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) override;
  void OnAllianceBattleInfo_Time(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& list,
                                 bool isHousing) override;
  void OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& info) override;
  void OnAllianceRelayStartRes() override;

  // ---- the rankings ----
  void SetRankingData(const KVNF::PCControlRankingStatus& status) override { rankings_.SetRankingData(status); }
  void UpdateLevelRankingCacheData() override { rankings_.Manager().UpdateLevelRankingCacheData(); }
  bool TryGetRankingStatus(int rankingType, RankingStatus& out) override {
    return rankings_.TryGetRankingStatus(rankingType, out);
  }
  void OpenRankingPanel() override { rankings_.OpenRankingPanel(); }
  void SendRankingRewardInfoReq(int season, int contentType, int rewardType, std::function<void()> onResult) override {
    rankings_.Manager().SendRewardInfoReq(season, contentType, rewardType, std::move(onResult));
  }
  const std::vector<KVNF::RewardByRank>* GetRankingRewardByRank(int rewardType) override {
    return rankings_.Manager().GetRewardByRank(rewardType);
  }

 private:
  MirelPvpManager manager_;
  MirelRankings rankings_;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
