#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/FaceSlot.h"

class MirelActor;

namespace KVNF {
class AllianceBattleInfo_Time;
class PCAllianceBattleOcupancyActorStatus;
class PCControlAllianceBattle;
class PCControlAllianceBattle_Waitting;
class PCControlPvp;
class PCControlRankingStatus;
class RewardByRank;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// PvP and rankings: the PK target, the PvP manager, the alliance battle
// and the ranking manager. The alliance battle's update, its alarm and its
// matching follow the play scene through SceneLifecycle.
class PvpFace {
 public:
  static constexpr std::string_view kFaceName = "pvp";

  virtual ~PvpFace() = default;

  static PvpFace& Get() { return FaceSlot<PvpFace>::Get(); }

  // MirelPK.PKTarget = none.
  virtual void ClearPKTarget() = 0;

  // ---- MirelPvpManager ----
  virtual bool HasPvpManager() = 0;
  // MirelPvpManager._isPvpMap.
  virtual bool IsPvpMap() = 0;
  virtual void OnPvpRelayStartRes() = 0;
  virtual void UpdatePCControlPvp(const KVNF::PCControlPvp* pvp) = 0;

  // ---- MirelAllianceBattle ----
  virtual bool IsAllianceMap() = 0;
  // ReturnPVPAction.Send(stadium key of the PvP HUD's current PvP type,
  // controlType, matchingType) with no reply callback; control type 2 quits.
  virtual void SendReturnPVPAction(int controlType, int matchingType) = 0;
  // ReturnPVPAction.Send(stadiumKey, controlType, matchingType) with no
  // reply callback; control type 4 cancels a match search.
  virtual void SendPvpStageControl(int stadiumKey, int controlType, int matchingType) = 0;
  // MirelAllianceBattle.SendAllianceBattbleActionReq(action); EXIT is 2.
  virtual void SendAllianceBattbleActionReq(int action) = 0;
  // MirelAllianceBattle.GetTeamColor(groupId): 0 without a local player,
  // else 1 or 2 by the order of the two groups' ids (the same on both
  // sides).
  virtual int GetTeamColor(std::int64_t groupId) = 0;
  virtual void OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) = 0;
  // MirelAllianceBattle.OnPCAllianceBattleOcupancyActorStatus(actor,
  // status): a capture point's occupation state, from its spawn or update.
  virtual void OnPCAllianceBattleOcupancyActorStatus(MirelActor& actor,
                                                     const KVNF::PCAllianceBattleOcupancyActorStatus& status) = 0;
  virtual void OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& battle) = 0;
  virtual void OnAllianceBattleInfo_Time(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& list,
                                         bool isHousing) = 0;
  virtual void OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& info) = 0;
  virtual void OnAllianceRelayStartRes() = 0;

  // RankingManager.SetData.
  virtual void SetRankingData(const KVNF::PCControlRankingStatus& status) = 0;
  // RankingManager.UpdateLevelRankingCacheData: the level ranking asked again.
  virtual void UpdateLevelRankingCacheData() = 0;
  // RankingManager.TryGetRankingStatus(rankingType): the ranking's status,
  // its status text and the seconds until it changes; false without one.
  struct RankingStatus {
    int status = 0;
    std::string statusText;
    std::int64_t remainSeconds = 0;
  };
  virtual bool TryGetRankingStatus(int rankingType, RankingStatus& out) = 0;
  // RankingManager.SendRewardInfoReq(season, contentType, rewardType,
  // onResult): answered at once from the cache when it holds the reward
  // type of that season, else asked of the field server; `onResult` runs
  // on the answer. GetRewardByRank(rewardType): the bands cached for a
  // reward type; none without them.
  virtual void SendRankingRewardInfoReq(int season, int contentType, int rewardType,
                                        std::function<void()> onResult) = 0;
  virtual const std::vector<KVNF::RewardByRank>* GetRankingRewardByRank(int rewardType) = 0;

  // MirelPvpManager._isPvpRoom: the capsule is a PvP room (not a waiting room).
  virtual bool IsPvpRoom() = 0;
  virtual bool IsPvpStart() = 0;
  // MirelPK.PKTarget: the PK target's id while it lives; setting one that
  // the local player may attack switches PK mode on.
  virtual std::optional<std::int64_t> PKTargetId() = 0;
  virtual void SetPKTarget(std::int64_t actorId) = 0;

  // UIContentsTopbar.PushContents<UIPvPPanel>(), then UIPvPPanel.Set with
  // the PvP type row of the key (GamePvpTypeData.Get).
  virtual void OpenPvPPanel(const std::string& pvpTypeKey) = 0;
  // UIContentsTopbar.PushContents<UIRankingPanel>(), no arguments.
  virtual void OpenRankingPanel() = 0;

  // UIPvPInfoPopup.ReleaseDefault and UIPvPRankingPopup.ReleaseDefault: the
  // popup's default instance goes; true when there was one.
  virtual bool ReleasePvPInfoPopup() = 0;
  virtual bool ReleasePvPRankingPopup() = 0;
};
