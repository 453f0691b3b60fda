#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "features/pvp/alliance/AlliOcupancyStatusControl.h"
#include "features/pvp/alliance/AllianceBattleInfo_Time.h"
#include "features/pvp/alliance/PCControlAlliBattleControl.h"
#include "net/connector/records/guild.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "util/Default.h"

namespace KVNF {
class AllianceBattleInfo_Time;
class PCAllianceBattleOcupancyActorStatus;
class PCControlAllianceBattle;
class PCControlAllianceBattle_Waitting;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// The alliance battle as the client follows it: a timed war of two
// alliance groups on a war map, run by the server. The controller keeps
// the schedule, the score and the occupation points, follows the stage
// pushes (waiting, countdown, play, finish) and every relay start, opens
// and closes the battle's views, and sends the leave and information
// requests (its reply handlers are registered with the first request).
// Sides: the larger group id is red (colour 2), the smaller blue (1); 0
// is unknown. Lazily made, lives for the run. Main thread only.
class MirelAllianceBattle : public Default<MirelAllianceBattle>, public MirelNetworkLifetime {
 public:
  using InfoCallback = std::function<void(const KVNF::sc_alliance_battle_info_res&)>;
  static constexpr float kResultSeconds = 4.0f;
  static constexpr int kAllianceWarCapsule = 13;

  MirelAllianceBattle();
  ~MirelAllianceBattle() override;

  static MirelAllianceBattle& Instance() { return *getDefault(); }
  static const MirelNetworkMethodTable<MirelAllianceBattle>& NetworkMethods();

  // ---- requests ----
  void SendAllianceBattbleActionReq(int action);
  void SendAllianceBattleInfoReq(InfoCallback callback);
  void Init();

  // ---- replies ----
  void On_sc_alliance_battle_action_res(AGENTTYPE agent, std::int64_t context,
                                        const KVNF::sc_alliance_battle_action_res& reply);
  void On_sc_alliance_battle_info_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_alliance_battle_info_res& reply);
  // The text of a refused action.
  static std::string ActionResultText(int result);

  // ---- pushes ----
  void OnPrePCControlAllianceBattle(const KVNF::PCControlAllianceBattle& record);
  void OnPCControlAllianceBattle(const KVNF::PCControlAllianceBattle& record);
  void OnAllianceBattleInfo_Time(const google::protobuf::RepeatedPtrField<KVNF::AllianceBattleInfo_Time>& list,
                                 bool isHousing);
  void OnAllianceBallteWaittingInfo(const KVNF::PCControlAllianceBattle_Waitting& info);
  void OnRelayStartRes();
  void OnPCAllianceBattleOcupancyActorStatus(std::int64_t actorId,
                                             const KVNF::PCAllianceBattleOcupancyActorStatus& status);
  void ManualUpdate(float deltaTime);

  // ---- queries ----
  int GetTeamColor(std::int64_t groupId) const;
  bool IsMyTeam(std::int64_t groupId) const;
  bool IsAllianceMap() const { return _isAllianceMap; }
  void SetIsAllianceMap(bool value) { _isAllianceMap = value; }
  const KVNF::sc_alliance_battle_info_res* Info_Res() const { return _infoRes ? &*_infoRes : nullptr; }
  PCControlAlliBattleControl& PCControlAliCtrl() { return _pcControlAliCtrl; }
  AllianceBattleInfo_Time& TimeInfo() { return _battleInfoTime; }
  AlliOcupancyStatusControl& OcupancyStatusCtrl() { return _ocupancyStatusCtrl; }
  bool IsNetworkCombine() const { return _isNetworkCombine; }
  const std::string& ResultTimerHash() const { return _resultTimerHash; }
  // May the schedule's alarm show in the current capsule?
  bool MayShowAlarm() const;

 protected:
  void OnDestroy() override;

 private:
  void ShowCountdown(const KVNF::PCControlAllianceBattle& record);
  void ShowResult(const KVNF::PCControlAllianceBattle& record);
  void Recount();
  void ShowWaittingSide(std::int64_t groupId, int count, int maxCount);

  PCControlAlliBattleControl _pcControlAliCtrl;
  AlliOcupancyStatusControl _ocupancyStatusCtrl;
  AllianceBattleInfo_Time _battleInfoTime;
  bool _isNetworkCombine = false;
  std::string _resultTimerHash;
  InfoCallback _onReceiveInfoRes;
  int _blueTeamOcupancyCount = -1;
  int _redTeamOcupancyCount = -1;
  bool _isMinimapHide = false;
  std::optional<KVNF::sc_alliance_battle_info_res> _infoRes;
  bool _isAllianceMap = false;
};
