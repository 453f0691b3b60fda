/*
 * Turns the server's dimension messages into the client's list and works out the current dimension
 * and its character slots. Start registers the handler and OnDestroy removes it; a list answer
 * rebuilds lstDimensionData through ToData and then runs the waiting refresh callback. A login
 * result sets the last used key separately. The lookups combine both: the hand choice comes first,
 * then the last used key, then the first listed entry.
 */
#include "core/MirelDimensionManager.h"

#include <algorithm>

#include "core/MirelDimensionSort.h"
#include "core/MirelHelper.h"
#include "data/rows/GameDimensionData.h"
#include "engine/core/Log.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DEZExtensions.h"

namespace {

constexpr const char* kMirelDimensionManagerTag = "MirelDimensionManager";

DimensionData::Culture CultureOf(const KVNF::Culture& c) { return {c.continent(), c.language()}; }

DimensionData ToData(const KVNF::DimensionInfo& info) {
  DimensionData d;
  d.key = info.key();
  d.icon = info.icon();
  KVNF::CompositeString title = info.title();
  d.title = DEZExtensions::toString(title);
  // A status outside 0 to 3 is pulled to the nearest end, so 7 becomes 3 and -1 becomes 0.
  d.status = static_cast<DimensionData::Status>(std::clamp(info.status(), 0, 3));
  d.population = info.population();
  if (GameDimensionData::ConstPtr row = GameDimensionData::Find(d.key)) d.startSlotIndex = row->startSlotIndex;
  if (d.startSlotIndex < 0) engine::Log::Warning(kMirelDimensionManagerTag, "dimension {} has no static row; its slots are refused", d.key);
  for (const auto& r : info.rank_pvp()) {
    d.lstRankerData.push_back({d.key, r.rank(), r.country(), r.guid(), r.icon(), r.name(), CultureOf(r.culture())});
  }
  for (const auto& c : info.culture()) d.lstCultureData.push_back({CultureOf(c.culture()), c.rank(), c.ratio()});
  return d;
}

}  // namespace

// Clears the two keys only; the list and the logged-in dimensions stay, so lookups then start from
// the first entry.
void MirelDimensionManager::Reset() {
  _selectedDimensionKey = 0;
  _lastLoginDimensionKeyByServer = 0;
}

bool MirelDimensionManager::IsLoginedDimension(int key) const {
  return std::find(_loginedDimensions.begin(), _loginedDimensions.end(), key) != _loginedDimensions.end();
}

// The pointer leads into lstDimensionData: the next list answer makes it dangle, and SetOrderSort
// can put another dimension in its place. Use it at once and don't keep it.
const DimensionData* MirelDimensionManager::GetDimensionByKey(int key) const {
  for (const DimensionData& d : lstDimensionData) {
    if (d.key == key) return &d;
  }
  return nullptr;
}

const DimensionData* MirelDimensionManager::GetDimensionByIndex(int index) const {
  if (index < 0 || index >= DimensionCount()) return nullptr;
  return &lstDimensionData[static_cast<std::size_t>(index)];
}

const DimensionData* MirelDimensionManager::GetSelectedDimensionData() const {
  const int key = _selectedDimensionKey >= 1 ? _selectedDimensionKey : _lastLoginDimensionKeyByServer;
  if (const DimensionData* d = GetDimensionByKey(key)) return d;
  return lstDimensionData.empty() ? nullptr : &lstDimensionData.front();
}

// Unlike GetSelectedDimensionData, this does not check that the key is listed: with 2 and 3 listed
// and 9 chosen, it returns 9 while the data is that of 2.
int MirelDimensionManager::GetSelectedDimensionKey() const {
  if (_selectedDimensionKey > 0) return _selectedDimensionKey;
  if (_lastLoginDimensionKeyByServer > 0) return _lastLoginDimensionKeyByServer;
  return lstDimensionData.empty() ? 0 : lstDimensionData.front().key;
}

int MirelDimensionManager::GetAbsoluteSlotIndex(int slotIndex) const {
  const DimensionData* d = GetSelectedDimensionData();
  if (!d || d->startSlotIndex < 0) return -1;
  // Each block holds three slots: slot 1 in block 2 gives 1 + 2 * 3 = 7.
  return slotIndex + d->startSlotIndex * MAX_CHARACTER_SLOT;
}

int MirelDimensionManager::GetSlotIndexByDimensionKey(int dimensionKey, int slotIndex) const {
  const DimensionData* d = GetDimensionByKey(dimensionKey);
  if (!d || d->startSlotIndex < 0) {
    engine::Log::Warning(kMirelDimensionManagerTag, "no slots known for dimension {}", dimensionKey);
    return -1;
  }
  return slotIndex + d->startSlotIndex * MAX_CHARACTER_SLOT;
}

void MirelDimensionManager::SetLastLoginDimensionByServer(const KVNF::LoginResult* loginResult) {
  _lastLoginDimensionKeyByServer = 0;
  if (!loginResult || !loginResult->has_login_slots() || loginResult->login_slots().slot_size() == 0) return;
  std::vector<const KVNF::LoginPCSlot*> slots;
  for (const auto& slot : loginResult->login_slots().slot()) slots.push_back(&slot);
  // Newest access first; slots with equal times keep their message order. The pointers lead into
  // loginResult and are dropped at the end of the call.
  std::stable_sort(slots.begin(), slots.end(),
                   [](const auto* a, const auto* b) { return a->lastaccesstime() > b->lastaccesstime(); });
  _lastLoginDimensionKeyByServer = slots.front()->create_data().dimension();
  for (const auto* slot : slots) {
    const int key = slot->create_data().dimension();
    if (!IsLoginedDimension(key)) _loginedDimensions.push_back(key);
  }
  // A last used dimension that has no row or is not on display becomes 0; the next newest slot is
  // not tried. It still counts as logged in.
  GameDimensionData::ConstPtr row = GameDimensionData::Find(_lastLoginDimensionKeyByServer);
  if (!row || !row->isDisPlayOn()) _lastLoginDimensionKeyByServer = 0;
}

void MirelDimensionManager::SendRefreshDimensionData(bool bPvP, std::function<void()> onCompleted) {
  // The callback is in place before the request goes out, so no answer can come ahead of it.
  OnCompletedRefreshDimensions.Wait(std::move(onCompleted));
  KVNF::cs_dimension_info_req req;
  req.set_context(MirelHelper::GetGenerateContext());
  req.set_bpvp(bPvP);
  req.set_bpopulation(true);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelDimensionManager::SendDimensionDetailData(int season, int key,
                                                    std::function<void(const KVNF::sc_dimension_info_res&)> onCompleted,
                                                    bool reqUnionInfo, bool reqPvpInfo, bool reqPopulationInfo) {
  OnCompletedDetailDimension.Wait(std::move(onCompleted));
  KVNF::cs_dimension_info_req req;
  req.set_context(MirelHelper::GetGenerateContext());
  req.add_dimension(key);
  req.set_pvp_season(season);
  req.set_union_season(season);
  req.set_show_detail(true);
  req.set_bunion(reqUnionInfo);
  req.set_bpvp(reqPvpInfo);
  req.set_bpopulation(reqPopulationInfo);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelDimensionManager::SetOrderSort() { MirelDimensionSort::SetOrder(lstDimensionData); }

const MirelNetworkMethodTable<MirelDimensionManager>& MirelDimensionManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelDimensionManager> table = {
      MIREL_NETWORK_METHOD(MirelDimensionManager, On_sc_dimension_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelDimensionManager::Start() { MirelNetwork::AssignMethod(this); }

void MirelDimensionManager::OnDestroy() {
  // Unregistered before the base class teardown, so that no answer is handed to a destroyed
  // manager.
  MirelNetwork::RemoveMethod(this);
  Singleton<MirelDimensionManager>::OnDestroy();
}

void MirelDimensionManager::On_sc_dimension_info_res(const KVNF::sc_dimension_info_res& res) {
  // The flag in the answer, not the order of the requests, decides which callback runs.
  if (res.show_detail()) {
    // A detail answer: for its caller only; the list stays whole.
    OnCompletedDetailDimension.Answer(res);
    return;
  }
  // The whole list is replaced, so the order and marks from SetOrderSort are lost until it runs
  // again. The callback comes last and sees the new list; an empty answer leaves IsLoaded false.
  lstDimensionData.clear();
  for (const auto& info : res.dimension_info()) lstDimensionData.push_back(ToData(info));
  OnCompletedRefreshDimensions.Answer();
}
