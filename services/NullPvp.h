/*
 * Declares the PvP object that PvpFace::Null() returns. Handlers for server messages, requests,
 * panels and queries share one absent_ and no battle state, so the handlers may be called in any
 * order, even when no battle has started.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/PvpFace.h"

// No PvP: no PvP manager, no PvP or alliance map.
class NullPvp final : public PvpFace {
 public:
  void ClearPKTarget() override;
  bool HasPvpManager() override;
  bool IsPvpMap() override;
  void OnPvpRelayStartRes() override;
  void UpdatePCControlPvp(const KVNF::PCControlPvp* pvp) override;
  bool IsAllianceMap() override;
  // Both action requests send nothing, so the caller must not wait for a reply.
  void SendReturnPVPAction(int controlType, int matchingType) override;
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
  // The status is not kept, so TryGetRankingStatus() goes on returning false.
  void SetRankingData(const KVNF::PCControlRankingStatus& status) override;
  bool TryGetRankingStatus(int rankingType, RankingStatus& out) override;

  bool IsPvpRoom() override;
  bool IsPvpStart() override;
  // An optional and not a plain number, so no actor id has to be set aside to mean no target.
  std::optional<std::int64_t> PKTargetId() override;
  void SetPKTarget(std::int64_t actorId) override;
  void OpenPvPPanel(const std::string& pvpTypeKey) override;
  void OpenRankingPanel() override;

  bool ReleasePvPInfoPopup() override;
  bool ReleasePvPRankingPopup() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
