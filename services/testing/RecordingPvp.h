#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/PvpFace.h"
#include "services/testing/RecordingDouble.h"

// Records the PvP calls and answers from its fields (provide it with ScopedFace).
class RecordingPvp : public PvpFace, public RecordingDouble {
 public:
  void ClearPKTarget() override { Note("ClearPKTarget"); }
  bool HasPvpManager() override { return hasPvpManager; }
  bool IsPvpMap() override { return isPvpMap; }
  void OnPvpRelayStartRes() override { Note("OnPvpRelayStartRes"); }
  void UpdatePCControlPvp(const KVNF::PCControlPvp* pvp) override { Note("UpdatePCControlPvp", pvp != nullptr); }
  bool IsAllianceMap() override { return isAllianceMap; }
  void SendReturnPVPAction(int controlType, int matchingType) override {
    Note("SendReturnPVPAction", controlType, matchingType);
  }
  void SendAllianceBattbleActionReq(int action) override { Note("SendAllianceBattbleActionReq", action); }
  int GetTeamColor(std::int64_t groupId) override {
    const auto it = teamColors.find(groupId);
    return it == teamColors.end() ? 0 : it->second;
  }
  std::vector<const MirelActor*> occupancyActors;
  void OnPCAllianceBattleOcupancyActorStatus(MirelActor& actor,
                                             const KVNF::PCAllianceBattleOcupancyActorStatus&) override {
    Note("OnPCAllianceBattleOcupancyActorStatus");
    occupancyActors.push_back(&actor);
  }
  void OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) override {
    Note("OnPrePCControlAllianceBattle");
  }
  void OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& /*battle*/) override {
    Note("OnPCControlAllianceBattle");
  }
  void OnAllianceBattleInfo_Time(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& /*list*/,
                                 bool isHousing) override {
    Note("OnAllianceBattleInfo_Time", isHousing);
  }
  void OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& /*info*/) override {
    Note("OnAllianceBallteWaittingInfo");
  }
  void OnAllianceRelayStartRes() override { Note("OnAllianceRelayStartRes"); }
  void SetRankingData(const KVNF::PCControlRankingStatus& /*status*/) override { Note("SetRankingData"); }

  // The answers of the queries.
  bool hasPvpManager = false;
  bool isPvpMap = false;
  bool isAllianceMap = false;
  std::map<std::int64_t, int> teamColors;  // GetTeamColor's answers by group id
  bool IsPvpRoom() override { return isPvpRoom; }
  bool IsPvpStart() override { return isPvpStart; }
  std::optional<std::int64_t> PKTargetId() override { return pkTarget; }
  void SetPKTarget(std::int64_t actorId) override {
    Note("SetPKTarget", actorId);
    pkTarget = actorId;
  }
  bool isPvpRoom = false, isPvpStart = false;
  std::optional<std::int64_t> pkTarget;
  void OpenPvPPanel(const std::string& pvpTypeKey) override { Note("OpenPvPPanel", pvpTypeKey); }
  void OpenRankingPanel() override { Note("OpenRankingPanel"); }
  // The popups' default instances: a release takes one away.
  bool ReleasePvPInfoPopup() override {
    Note("ReleasePvPInfoPopup");
    return std::exchange(pvpInfoPopup, false);
  }
  bool ReleasePvPRankingPopup() override {
    Note("ReleasePvPRankingPopup");
    return std::exchange(pvpRankingPopup, false);
  }
  bool pvpInfoPopup = false;
  bool pvpRankingPopup = false;
};
