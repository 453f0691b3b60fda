#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "features/pvp/model/PvpTypes.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"

// Where the player stands in the arena's flow: the PvP state with its
// subscribers, whether the current capsule is a PvP map, stadium or
// waiting room, the last pushed PvP control record with the player's
// grade, the last stage-control action that succeeded, and two request
// paths (the ranking-system list, the best records). The server decides
// every transition; the client follows its replies and pushes.
//
// The state, the capsule flags, the grade and the last action are the
// run's own (static) and outlive a manager; the manager exists from the
// main scene's start (Init) and registers its reply handlers then. What it
// asks of the arena's HUD goes through the HUD link the subsystem sets.
// Main thread only.
class MirelPvpManager : public SessionManager<MirelPvpManager> {
 public:
  using PvpState = UI::PVP::PvpState;
  using ControlType = UI::PVP::ControlType;
  using StateCallback = std::function<void(PvpState)>;

  // What the manager and the stage-control reply ask of the PvP HUD.
  struct HudLink {
    std::function<void(int stadiumKey)> open;  // open it (or find it open) and give it the stadium
    std::function<void()> closeAll;            // close every HUD, with its animation
    // The retryOn of the open HUD's current PvP type; none without a HUD or type.
    std::function<std::optional<int>()> currentRetryOn;
    // The key of the open HUD's current PvP type; none without a HUD or type.
    std::function<std::optional<int>()> currentPvpTypeKey;
  };

  MirelPvpManager();
  ~MirelPvpManager() override;

  static const MirelNetworkMethodTable<MirelPvpManager>& NetworkMethods();

  static void SetHudLink(HudLink link);

  // ---- the run's state ----
  static PvpState CurrentState() { return _pvpState; }
  // Ignores the current state again and None while entering; otherwise
  // stores it and tells every subscriber in order.
  static void SetPvpState(PvpState state);
  // The callback is told the current state at once.
  static engine::EventToken SubscribePvpState(StateCallback callback);
  static void UnsubscribePvpState(engine::EventToken token);
  static bool IsPvpMap() { return _isPvpMap; }
  static bool IsPvpRoom() { return _isPvpRoom; }
  static bool IsWaitRoom() { return _isWaitRoom; }
  static int Rank() { return _rank; }
  static void SetRank(int rank) { _rank = rank; }
  static ControlType LastControlType() { return _controlType; }
  static void SetControlType(ControlType type) { _controlType = type; }
  // The last pushed control record; null before the first.
  static const KVNF::PCControlPvp* PCControlPvp() { return _pcControlPvp ? &*_pcControlPvp : nullptr; }
  static bool HudCurrentRetryOnIsZero();
  static std::optional<int> HudCurrentPvpTypeKey();

  // Every relay start, once the map pieces are known: the capsule flags
  // of the loaded capsule; outside a PvP map the state goes back to None
  // quietly and the HUD closes.
  static void OnRelayStartRes();
  // Back to a new run (tests).
  static void ResetState();

  // ---- the manager's requests ----
  void UpdatePCControlPvp(const KVNF::PCControlPvp* record);
  void SendPvpRank(std::function<void()> callback);
  void SendPvpRankOfBest(int pvp_type, std::function<void(const KVNF::sc_pvp_best_rank_res&)> callback);
  // The first ranking of the content type that covers the grade; null
  // before any list came.
  const KVNF::RankingSystemInfo* GetRankingSystemInfo(int content_type, int content_grade) const;
  const std::vector<KVNF::RankingSystemInfo>& RankingSystemList() const { return _lstRankingSystemInfo; }

  void On_sc_ranking_system_list_res(AGENTTYPE agent, std::int64_t context,
                                     const KVNF::sc_ranking_system_list_res& reply);
  void On_sc_pvp_best_rank_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_pvp_best_rank_res& reply);

 protected:
  void OnShutdown() override;

 private:
  static engine::Event<PvpState>& Subscribers();
  static HudLink& Hud();

  std::vector<KVNF::RankingSystemInfo> _lstRankingSystemInfo;
  ReplySlot<> _rankingSystemListResEvent;
  ReplySlot<const KVNF::sc_pvp_best_rank_res&> _rankRecord;

  static inline PvpState _pvpState = PvpState::None;
  static inline bool _isPvpMap = false, _isPvpRoom = false, _isWaitRoom = false;
  static inline int _rank = 0;
  static inline ControlType _controlType = ControlType::None;
  static inline std::optional<KVNF::PCControlPvp> _pcControlPvp;
};
