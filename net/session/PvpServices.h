#pragma once

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class AllianceBattleInfo_Time;
class PCControlAllianceBattle;
class PCControlAllianceBattle_Waitting;
class PCControlPvp;
class PCControlRankingStatus;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// What the session uses of PvP and rankings: the PK target, the PvP manager,
// the alliance battle and the ranking manager.
class PvpServices : public SessionServiceBase {
 public:
  static PvpServices& Get() { return SessionServiceSlot<PvpServices>::Get(); }
  static void Install(PvpServices* s) { SessionServiceSlot<PvpServices>::Install(s); }

  // MirelPK.PKTarget = none.
  virtual void ClearPKTarget() { Note("ClearPKTarget"); }

  virtual bool HasPvpManager() { return false; }
  // MirelPvpManager._isPvpMap.
  virtual bool IsPvpMap() { return false; }
  virtual void OnPvpRelayStartRes() { Note("OnPvpRelayStartRes"); }
  virtual void UpdatePCControlPvp(const KVNF::PCControlPvp* pvp) { Note("UpdatePCControlPvp", pvp != nullptr); }

  // MirelAllianceBattle.
  virtual void OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) {
    (void)battle;
    Note("OnPrePCControlAllianceBattle");
  }
  virtual void OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) {
    (void)battle;
    Note("OnPCControlAllianceBattle");
  }
  virtual void OnAllianceBattleInfo_Time(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& list,
                                         bool isHousing) {
    (void)list;
    Note("OnAllianceBattleInfo_Time", isHousing);
  }
  virtual void OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& info) {
    (void)info;
    Note("OnAllianceBallteWaittingInfo");
  }
  virtual void OnAllianceRelayStartRes() { Note("OnAllianceRelayStartRes"); }

  // RankingManager.SetData.
  virtual void SetRankingData(const KVNF::PCControlRankingStatus& status) {
    (void)status;
    Note("SetRankingData");
  }
};
