/*
 * Keeps the player's friend, request, recommendation and search lists in step with the server and
 * tells the open screens about changes. A list request leaves a callback under its action number,
 * and the answer with that action takes it out and runs it, usually into OnRespondFriendList,
 * which merges the entries and refreshes the panel or popup. Friend actions are not applied to the
 * lists in full: most of them ask for the visible tab again. List records are borrowed from
 * lstSlotPool and go back there when they leave a list.
 */
#include "features/chat/friends/MirelFriendListManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "features/chat/friends/UIFindUserPopup.h"
#include "features/chat/friends/UIFriendListPanel.h"
#include "features/chat/friends/UIFriendSimplelInfoPopup.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kTag = "MirelFriendListManager";

}  // namespace

MirelFriendListManager::MirelFriendListManager() = default;

MirelFriendListManager::~MirelFriendListManager() = default;

const MirelNetworkMethodTable<MirelFriendListManager>& MirelFriendListManager::NetworkMethods() {
  // A local static, built on the first call and shared by the later ones.
  static const MirelNetworkMethodTable<MirelFriendListManager> table = {
      MIREL_NETWORK_METHOD(MirelFriendListManager, On_sc_friend_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelFriendListManager, On_sc_friend_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelFriendListManager, On_sc_char_online_status_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelFriendListManager::Start() {
  // A second Start keeps the existing pool and its records and only runs Init again.
  if (!lstSlotPool)
    lstSlotPool = std::make_unique<MirelObjectPool<Slot>>(
        kPoolBatch, [] { return std::make_shared<KVNFCopyClass::LoginPCSlot>(); });
  Init();
}

MirelFriendListManager::SlotList* MirelFriendListManager::GetList(FriendListTabType tab) {
  switch (tab) {
    case FriendListTabType::FriendList: return &lstFriends;
    case FriendListTabType::RecommandList: return &lstRecommand;
    case FriendListTabType::SendRequest: return &lstSendRequest;
    case FriendListTabType::ReceiveRequest: return &lstReceiveRequest;
    // Max and unknown values give null, so callers have to check the result.
    default: return nullptr;
  }
}

bool MirelFriendListManager::GetBookMarkedGuid(const std::string& guid) const {
  return !lstBookMarkedGuids.empty() &&
         std::find(lstBookMarkedGuids.begin(), lstBookMarkedGuids.end(), guid) != lstBookMarkedGuids.end();
}

void MirelFriendListManager::AddBookMarkedGuid(const std::string& guid) {
  // A guid is added once at most, which is why RemoveBookMarkedGuid can stop after the first
  // match.
  if (!GetBookMarkedGuid(guid)) lstBookMarkedGuids.push_back(guid);
}

void MirelFriendListManager::RemoveBookMarkedGuid(const std::string& guid) {
  auto it = std::find(lstBookMarkedGuids.begin(), lstBookMarkedGuids.end(), guid);
  if (it != lstBookMarkedGuids.end()) lstBookMarkedGuids.erase(it);
}

// Takes the locations that have 1 among their types and returns whether there were any. The old
// positions are dropped at the first such entry, not before: with types {2}, {1,3}, {1} the list
// is cleared at the second entry and ends with two positions, while a batch of {2} alone leaves
// the old ones in place and returns false.
bool MirelFriendListManager::UpdateFriendPosition(
    const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& locations) {
  bool taken = false;
  for (const KVNF::LocationInfo& location : locations) {
    if (std::find(location.types().begin(), location.types().end(), 1) == location.types().end()) continue;
    if (!taken) lstFriendPosition.clear();
    taken = true;
    MirelCommunityLocationInfo info;
    info.type = 1;
    info.floor = location.floor();
    info.guid = location.friend_guid();
    info.cuid = location.cuid();
    info.nickName = location.nickname();
    info.stageType = static_cast<StageType>(location.stage_type());
    // The protobuf accessor would return a default message for an absent position, so absence is
    // passed on as null instead.
    info.capsulePos = DEZExtensions::toVector3(location.has_cpos() ? &location.cpos() : nullptr);
    info.localPos = DEZExtensions::toVector3(location.has_local_pos() ? &location.local_pos() : nullptr);
    lstFriendPosition.push_back(std::move(info));
  }
  return taken;
}

// Empties the five lists and hands their records back for reuse. Bookmarks, friend positions and
// waiting callbacks are left alone.
void MirelFriendListManager::Clear() {
  for (SlotList* list : {&lstFriends, &lstSendRequest, &lstReceiveRequest, &lstRecommand, &lstFindFriends}) {
    if (lstSlotPool)
      for (Slot& record : *list) lstSlotPool->push(std::move(record));
    list->clear();
  }
}

void MirelFriendListManager::RemoveRecord(SlotList& list, const Slot& record) {
  // Compares the pointers, not the guids, so only this very record is removed. It is moved out
  // before the erase, which would otherwise release it instead of leaving it for the pool.
  auto it = std::find(list.begin(), list.end(), record);
  if (it == list.end()) return;
  Slot taken = std::move(*it);
  list.erase(it);
  if (lstSlotPool) lstSlotPool->push(std::move(taken));
}

int MirelFriendListManager::ListActionOf(FriendListTabType tab) {
  switch (tab) {
    case FriendListTabType::RecommandList: return kListRecommand;
    case FriendListTabType::SendRequest: return kListSendRequest;
    case FriendListTabType::ReceiveRequest: return kListReceiveRequest;
    // Max falls back to the friend list here, whereas GetList gives null for it.
    default: return kListFriends;
  }
}

void MirelFriendListManager::SendFriendListReq(FriendListTabType tab) {
  const int action = ListActionOf(tab);
  // Stored before sending, so the callback is in place when the answer comes. There is one place
  // per action: a second request with the same action replaces the callback of the first.
  onFriendListReqCallback[action] = [this](const KVNF::sc_friend_list_res& res) { OnRespondFriendList(res); };
  MirelNetworkFieldServer::SendFriendListReq(action, "");
}

void MirelFriendListManager::SendFriendListReq(int action, const std::string& nickName) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  onFriendListReqCallback[action] = [this](const KVNF::sc_friend_list_res& res) { OnRespondFriendList(res); };
  MirelNetworkFieldServer::SendFriendListReq(action, nickName);
}

void MirelFriendListManager::OnRequestFindUser(int action, const std::string& nickName, ListCallback callback) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  // The caller's callback receives the raw answer. It takes the place of OnRespondFriendList, so
  // nothing is merged into the lists here unless the callback does it.
  onFriendListReqCallback[action] = std::move(callback);
  MirelNetworkFieldServer::SendInCapsuleUserReq(action, std::string(StringHelpers::Trim(nickName)));
}

void MirelFriendListManager::OnRequestInCapsuleUser(int action, ListCallback callback) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  onFriendListReqCallback[action] = std::move(callback);
  MirelNetworkFieldServer::SendInCapsuleUserReq(action, "");
}

void MirelFriendListManager::SendUserOnlineStatus(const std::string& guid, OnlineStatusCallback callback) {
  OnCharOnlineStatusInfoRes.Wait(std::move(callback));
  KVNF::cs_char_online_status_info_req req;
  req.set_context(0);
  req.set_guid(guid);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelFriendListManager::On_sc_friend_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_friend_list_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  auto it = onFriendListReqCallback.find(res.action());
  if (it == onFriendListReqCallback.end()) return;
  // The callback is moved out and its entry erased before it runs. It may send a new request with
  // the same action, and erasing afterwards would throw away the callback just stored for that
  // one. An answer nobody waits for is dropped.
  ListCallback callback = std::move(it->second);
  onFriendListReqCallback.erase(it);
  if (callback) callback(res);
}

MirelFriendListManager::SlotList* MirelFriendListManager::TargetList(int action) {
  switch (action) {
    case kListFriends: return &lstFriends;
    case kListReceiveRequest: return &lstReceiveRequest;
    case kListSendRequest: return &lstSendRequest;
    case kListFindUser: return &lstFindFriends;
    case kListRecommand: return &lstRecommand;
    default: return nullptr;
  }
}

// The lists and bookmarks are brought up to date before the panel and popup read them. An action
// without a list skips the merge but still refreshes a visible panel.
void MirelFriendListManager::OnRespondFriendList(const KVNF::sc_friend_list_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  SlotList* target = TargetList(res.action());
  if (res.action() == kListFriends) lstBookMarkedGuids.assign(res.bookmarked_guids().begin(), res.bookmarked_guids().end());
  if (UIFriendListPanel* panel = UIFriendListPanel::GetDefault())
    panel->PlayRefreshTimer(0.0f, static_cast<float>(res.recommand_timeout()) / 1000.0f);
  if (target) Merge(*target, res);
  if (UIFriendListPanel* panel = UIFriendListPanel::GetDefault(); panel && panel->IsShow()) panel->UpdateUI();
  if (res.action() == kListFindUser)
    if (UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault()) popup->SetData(lstFindFriends);
}

MirelFriendListManager::Slot MirelFriendListManager::TakeRecord() {
  // Covers a list answer that arrives before Start has been called.
  if (!lstSlotPool) Start();
  return lstSlotPool->pop();
}

// Makes target hold the users of the answer while keeping the record objects of those already in
// it. With A and B in the list and B and C in the answer, B is updated in place, C gets a record
// from the pool, A goes back to the pool, and the rest is sorted. A guid that appears twice in the
// answer finds its own first record and overwrites it, so no row is doubled.
void MirelFriendListManager::Merge(SlotList& target, const KVNF::sc_friend_list_res& res) {
  if (res.result_size() == 0) {
    for (Slot& record : target) lstSlotPool->push(std::move(record));
    target.clear();
    return;
  }
  for (const KVNF::LoginPCSlot& entry : res.result()) {
    auto known = std::find_if(target.begin(), target.end(),
                              [&](const Slot& r) { return r->record().guid() == entry.guid(); });
    Slot record = known != target.end() ? *known : TakeRecord();
    try {
      record->CopyEx(entry);
    } catch (const std::invalid_argument&) {
      // A slot without its creation data or summary cannot be shown.
      engine::Log::Warning(kTag, "a list entry without creation data or summary was left out");
      // Only a record just taken from the pool goes back. A known one is still in target, and
      // returning it would let the pool hand it out a second time.
      if (known == target.end()) lstSlotPool->push(std::move(record));
      continue;
    }
    if (known == target.end()) target.push_back(std::move(record));
  }
  // Runs from the end, so an erase moves only entries that were already checked.
  for (auto i = static_cast<int>(target.size()) - 1; i >= 0; --i) {
    // This refers to text inside the record, so it must not be read after the record has been
    // moved to the pool below.
    const std::string& guid = target[i]->record().guid();
    const bool listed = std::any_of(res.result().begin(), res.result().end(),
                                    [&](const KVNF::LoginPCSlot& entry) { return entry.guid() == guid; });
    if (listed) continue;
    lstSlotPool->push(std::move(target[i]));
    target.erase(target.begin() + i);
  }
  // Stable, so users with equal status and time keep their order and rows do not swap places at a
  // refresh.
  std::stable_sort(target.begin(), target.end(), OnlineThenLatest);
}

// Online users come first, and within each group the latest access: online at 50, offline at 900
// and online at 70 become 70, 50, 900. Equal records give false both ways, as the sort requires.
bool MirelFriendListManager::OnlineThenLatest(const Slot& a, const Slot& b) {
  const bool aOnline = a->record().extra().online_status() == kOnline;
  const bool bOnline = b->record().extra().online_status() == kOnline;
  if (aOnline != bOnline) return aOnline;
  return a->record().lastaccesstime() > b->record().lastaccesstime();
}

void MirelFriendListManager::On_sc_friend_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_friend_action_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  if (res.result() != 0) {
    ShowMessage(FailureMessageKey(res.result()));
    return;
  }
  OnActionSucceeded(res);
  // An open info popup asks for its user again, because the relation behind its friend button may
  // have changed.
  if (UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault()) popup->RequestUpdate();
}

void MirelFriendListManager::OnActionSucceeded(const KVNF::sc_friend_action_res& res) {
  UIFriendListPanel* panel = UIFriendListPanel::GetDefault();
  const bool shown = panel && panel->IsShow();
  switch (res.action()) {
    case kActionRequest:
      ShowMessage("UI_friend_add_successful");
      if (shown) {
        // The recommendation is marked as requested (1, SendRequest) in the local record, so its
        // row changes at once without a new recommendation list.
        for (Slot& record : lstRecommand)
          if (record->record().guid() == res.guid()) record->record().mutable_extra()->set_friend_status(1);
        panel->UpdateUI();
      }
      RefreshTab(FriendListTabType::SendRequest);
      break;
    case kActionAccept:
      ShowMessage("UI_friend_list_successful");
      RefreshTab(FriendListTabType::ReceiveRequest);
      break;
    case kActionDelete:
      ShowMessage("UI_friend_del_successful");
      RefreshTab(FriendListTabType::FriendList);
      break;
    case kActionCancel:
      ShowMessage("UI_friend_add_cancel");
      RefreshTab(FriendListTabType::SendRequest);
      break;
    case kActionReject:
      ShowMessage("UI_friend_add_rejection");
      RefreshTab(FriendListTabType::ReceiveRequest);
      break;
    case kActionBookmark:
      // Changed in the local list whether or not the panel is open; the panel is only told when it
      // shows.
      ToggleBookmark(res.guid());
      if (shown) panel->OnChangeFriendFavoriteData();
      break;
    case kActionRenewRecommand:
      RefreshTab(FriendListTabType::RecommandList);
      break;
    default:
      break;
  }
}

void MirelFriendListManager::ToggleBookmark(const std::string& guid) {
  // The answer names just the guid, so the direction comes from the local list: present means
  // remove, absent means add.
  if (GetBookMarkedGuid(guid)) {
    RemoveBookMarkedGuid(guid);
    HudFace::Get().OpenTopMessageByKey("sysmsg_favorites_cancel");
  } else {
    AddBookMarkedGuid(guid);
    HudFace::Get().OpenTopMessageByKey("sysmsg_favorites_register");
  }
}

void MirelFriendListManager::RefreshTab(FriendListTabType tab) {
  UIFriendListPanel* panel = UIFriendListPanel::GetDefault();
  // Only the tab in view is requested again; a refresh for another tab does nothing.
  if (!panel || !panel->IsShow() || panel->SelectedTabType() != tab) return;
  if (MirelFriendListManager* manager = Get()) manager->SendFriendListReq(tab);
}

void MirelFriendListManager::On_sc_char_online_status_info_res(AGENTTYPE, std::int64_t,
                                                               const KVNF::sc_char_online_status_info_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  // Passes the answer on to what SendUserOnlineStatus left waiting.
  OnCharOnlineStatusInfoRes.Answer(res);
}

// Several codes share a message, for example 4, 6 and 9. A code without a case, such as 11, gives
// an empty key, for which ShowMessage opens nothing.
std::string MirelFriendListManager::FailureMessageKey(int result) {
  switch (result) {
    case 1: case 16: return "housing_sysmsg_23";
    case 2: return "systemMsg_Fail2";
    case 3: return "systemMsg_Fail3";
    case 4: case 6: case 9: return "systemMsg_Fail4";
    case 5: return "housing_sysmsg_makepasscode";
    case 7: return "housing_sysmsg_37";
    case 8: return "housing_sysmsg_38";
    case 10: return "housing_sysmsg_39";
    case 12: return "housing_sysmsg_41";
    case 13: return "housing_sysmsg_not_able";
    case 17: return "Friend_add_err_00";
    case 18: return "Friend_recommend_request_err_02";
    default: return "";
  }
}

void MirelFriendListManager::ShowMessage(const std::string& key) {
  // A key that has no text is skipped too, so no blank window opens. The window is given the key,
  // not the text looked up here.
  if (key.empty() || StringsFace::Text(key).empty()) return;
  UIFrameworkFace::Get().OpenTextPopupWindow(key);
}
