/*
 * Keeps the client's place in the arena flow in step with the server. Pushed control records and
 * relay starts change the static state; SetPvpState passes changes on to the subscribers, while a
 * relay start outside a PvP map resets the state without telling them. The HUD is reached only
 * through optional callbacks, so each one is tested before it is called. The two request paths
 * park a callback in a reply slot, and the matching handler stores the data before it answers that
 * slot.
 */
#include "features/pvp/model/MirelPvpManager.h"

#include <algorithm>
#include <utility>

#include "features/pvp/model/MirelPvpDataContext.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/NetworkRankReturnRankInformation.h"
#include "services/WorldFace.h"
#include "ui/framework/UIViewState.h"

namespace {

// Covers the waiting rooms as well as the stadiums; IsPvpRoomType takes only the stadiums, and the
// difference between the two gives the waiting-room flag.
bool IsPvpMapType(int type) {
  return type == static_cast<int>(CapsuleExType::PVP) || type == static_cast<int>(CapsuleExType::PVP_AI) ||
         type == static_cast<int>(CapsuleExType::PVP_WATING) || type == static_cast<int>(CapsuleExType::PVP_WATING_AI);
}

bool IsPvpRoomType(int type) {
  return type == static_cast<int>(CapsuleExType::PVP) || type == static_cast<int>(CapsuleExType::PVP_AI);
}

}  // namespace

const MirelNetworkMethodTable<MirelPvpManager>& MirelPvpManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelPvpManager> table = {
      MIREL_NETWORK_METHOD(MirelPvpManager, On_sc_ranking_system_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelPvpManager, On_sc_pvp_best_rank_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

MirelPvpManager::MirelPvpManager() = default;

MirelPvpManager::~MirelPvpManager() { Shutdown(); }

// Drops the callbacks still waiting for a reply; the static state stays, since it outlives the
// manager.
void MirelPvpManager::OnShutdown() {
  _rankingSystemListResEvent.Clear();
  _rankRecord.Clear();
}

MirelPvpManager::HudLink& MirelPvpManager::Hud() {
  static HudLink link;
  return link;
}

void MirelPvpManager::SetHudLink(HudLink link) { Hud() = std::move(link); }

bool MirelPvpManager::HudCurrentRetryOnIsZero() {
  // A missing link and a missing value both give false, so only a retryOn that is really 0 counts.
  if (!Hud().currentRetryOn) return false;
  const std::optional<int> retryOn = Hud().currentRetryOn();
  return retryOn && *retryOn == 0;
}

std::optional<int> MirelPvpManager::HudCurrentPvpTypeKey() {
  if (!Hud().currentPvpTypeKey) return std::nullopt;
  return Hud().currentPvpTypeKey();
}

// ---- the state ----

engine::Event<MirelPvpManager::PvpState>& MirelPvpManager::Subscribers() {
  static engine::Event<PvpState> subscribers;
  return subscribers;
}

void MirelPvpManager::SetPvpState(PvpState state) {
  if (state == _pvpState) return;
  // While entering, a None is dropped, so a pushed status 0 cannot undo the entry; any other state
  // still gets through.
  if (_pvpState == PvpState::PvpEnterWait && state == PvpState::None) return;
  _pvpState = state;
  Subscribers().Invoke(state);
}

engine::EventToken MirelPvpManager::SubscribePvpState(StateCallback callback) {
  if (!callback) return {};
  // Added as a copy, so the callback can still be called here; only the new subscriber hears the
  // current state.
  const engine::EventToken token = Subscribers().Add(callback);
  callback(_pvpState);
  return token;
}

void MirelPvpManager::UnsubscribePvpState(engine::EventToken token) { Subscribers().Remove(token); }

void MirelPvpManager::OnRelayStartRes() {
  // Cleared first, so a capsule without a record counts as outside PvP.
  _isPvpMap = _isPvpRoom = _isWaitRoom = false;
  const std::string& capsule = MirelEnterPacketContext::getDefault()->loadedCapsuleGUID();
  if (const std::optional<MirelCapsuleRecord> record = WorldFace::Get().FindCapsuleRecord(capsule)) {
    const int type = record->capsuleExType;
    _isPvpMap = IsPvpMapType(type);
    _isPvpRoom = IsPvpRoomType(type);
    _isWaitRoom = _isPvpMap && !_isPvpRoom;
    UI::Util::UIViewState::SetIsPvpPlay(_isPvpRoom);
  }
  if (_isPvpMap) return;
  // Written directly, because SetPvpState would refuse None while entering and would tell the
  // subscribers.
  _pvpState = PvpState::None;
  if (Hud().closeAll) Hud().closeAll();
}

void MirelPvpManager::ResetState() {
  _pvpState = PvpState::None;
  _isPvpMap = _isPvpRoom = _isWaitRoom = false;
  _rank = 0;
  _controlType = ControlType::None;
  _pcControlPvp.reset();
  // Subscribers and the HUD link go too, so both must be set again after a reset.
  Subscribers().Clear();
  Hud() = HudLink{};
}

// ---- the pushed control record ----

void MirelPvpManager::UpdatePCControlPvp(const KVNF::PCControlPvp* record) {
  if (!record) return;
  _pcControlPvp = *record;
  _rank = record->rank();
  // The HUD is opened before the state changes, and on every push, even when the status brings no
  // change.
  if (Hud().open) Hud().open(record->stadium_key());
  PvpState next = _pvpState;
  switch (record->status()) {
    case 0: next = PvpState::None; break;
    case 1: next = PvpState::PvpStartWait; break;
    case 2: next = PvpState::PvpStart; break;
    case 3: next = PvpState::PvpFinish; break;
    // An unknown status keeps the current state: a 4 after a 2 stays at PvpStart.
    default: break;
  }
  SetPvpState(next);
  if (_pvpState == PvpState::PvpFinish) _controlType = ControlType::None;
}

// ---- the ranking-system list ----

void MirelPvpManager::SendPvpRank(std::function<void()> callback) {
  const KVNF::cs_ranking_system_list_req req;
  Network::Rank::ReturnRankInformation::Send(&req, {});
  _rankingSystemListResEvent.Wait(std::move(callback));
  // A list already held answers the callback just parked, so the wait must come first; the request
  // sent above still refreshes the list.
  if (!_lstRankingSystemInfo.empty()) _rankingSystemListResEvent.Answer();
}

void MirelPvpManager::On_sc_ranking_system_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                    const KVNF::sc_ranking_system_list_res& reply) {
  _lstRankingSystemInfo.assign(reply.list().begin(), reply.list().end());
  _rankingSystemListResEvent.Answer();
}

const KVNF::RankingSystemInfo* MirelPvpManager::GetRankingSystemInfo(int content_type, int content_grade) const {
  for (const KVNF::RankingSystemInfo& info : _lstRankingSystemInfo) {
    if (info.content_type() != content_type) continue;
    const auto& grades = info.content_grade();
    // The pointer leads into the stored list and holds only until the next list reply replaces it.
    if (std::find(grades.begin(), grades.end(), content_grade) != grades.end()) return &info;
  }
  return nullptr;
}

// ---- the best records ----

void MirelPvpManager::SendPvpRankOfBest(int pvp_type,
                                        std::function<void(const KVNF::sc_pvp_best_rank_res&)> callback) {
  _rankRecord.Wait(std::move(callback));
  KVNF::cs_pvp_best_rank_req req;
  req.set_pvp_type(pvp_type);
  req.set_season(0);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelPvpManager::On_sc_pvp_best_rank_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                              const KVNF::sc_pvp_best_rank_res& reply) {
  // Stored before the answer, so the callback already finds the new record in the data context.
  MirelPvpDataContext::Instance().bestRecord.SetRecords(reply);
  _rankRecord.Answer(reply);
}
