#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/chat/friends/FriendListTabType.h"
#include "features/chat/friends/MirelCommunityLocationInfo.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"
#include "net/session/model/KVNFCopyClassLoginPCSlot.h"
#include "util/MirelObjectPool.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace KVNF {
class LocationInfo;
}

// The client's copy of the player's social lists: the friends, the
// received and sent friend requests, the recommended users and the users
// found by a nickname search, with the bookmarked friends' guids and the
// friends' last map positions. It sends the friend list, friend action and
// online-status requests, merges their answers into its lists, shows the
// result messages and refreshes the friend screens that exist (the friend
// panel, the find-user popup, the user info popup).
//
// One instance lives for the run (its owner makes it; Get finds it, none
// while there is none). Records of the lists come from a pool and go back
// to it when they leave a list; a list answer updates the records of known
// guids in place. A list answer goes to the callback waiting for its list
// action (the answer repeats the request's action), so requests of
// different lists never take each other's answers; a second request of the
// same action replaces the first one's callback. Main thread only.
class MirelFriendListManager : public SessionManager<MirelFriendListManager> {
 public:
  using Slot = std::shared_ptr<KVNFCopyClass::LoginPCSlot>;
  using SlotList = std::vector<Slot>;
  using ListCallback = std::function<void(const KVNF::sc_friend_list_res&)>;
  using OnlineStatusCallback = std::function<void(const KVNF::sc_char_online_status_info_res&)>;

  static constexpr int kPoolBatch = 50;
  static constexpr float kIndicatorSeconds = 30.0f;
  // List actions.
  static constexpr int kListFriends = 0, kListReceiveRequest = 1, kListSendRequest = 2, kListFindUser = 3,
                       kListRecommand = 4, kListInCapsule = 5;
  // Friend actions.
  static constexpr int kActionRequest = 1, kActionAccept = 2, kActionDelete = 3, kActionCancel = 4,
                       kActionReject = 5, kActionBookmark = 6, kActionRenewRecommand = 7, kActionVisitHousing = 8;
  static constexpr int kOnline = 1;

  MirelFriendListManager();
  ~MirelFriendListManager() override;

  static const MirelNetworkMethodTable<MirelFriendListManager>& NetworkMethods();
  // Makes the record pool and registers the answer handlers.
  void Start();

  SlotList& FriendsList() { return lstFriends; }
  SlotList& ReceiveRequestList() { return lstReceiveRequest; }
  SlotList& SendRequestList() { return lstSendRequest; }
  SlotList& RecommandList() { return lstRecommand; }
  SlotList& FindFriendsList() { return lstFindFriends; }
  // The list of a tab; none for Max.
  SlotList* GetList(FriendListTabType tab);

  bool GetBookMarkedGuid(const std::string& guid) const;
  void AddBookMarkedGuid(const std::string& guid);
  void RemoveBookMarkedGuid(const std::string& guid);
  const std::vector<std::string>& BookMarkedGuids() const { return lstBookMarkedGuids; }

  // The friends among the location entries (types holding 1) replace the
  // positions; false, keeping the old ones, when there is none.
  bool UpdateFriendPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& locations);
  const std::vector<MirelCommunityLocationInfo>& GetFriendListPosition() const { return lstFriendPosition; }

  // Every record of the five lists back to the pool; bookmarks and
  // positions stay.
  void Clear();
  // Removes one record from a list (back to the pool).
  void RemoveRecord(SlotList& list, const Slot& record);

  // The list of a tab, merged into the manager's list; no busy indicator.
  void SendFriendListReq(FriendListTabType tab);
  // A list action with a nickname, merged like the above, under the busy
  // indicator.
  void SendFriendListReq(int action, const std::string& nickName);
  // A search (or the users of the capsule) whose answer only reaches the
  // caller's callback; the lists do not change.
  void OnRequestFindUser(int action, const std::string& nickName, ListCallback callback);
  void OnRequestInCapsuleUser(int action, ListCallback callback);
  void SendUserOnlineStatus(const std::string& guid, OnlineStatusCallback callback);

  // ---- answers (the field agent) ----
  void On_sc_friend_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_friend_list_res& res);
  void On_sc_friend_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_friend_action_res& res);
  void On_sc_char_online_status_info_res(AGENTTYPE agent, std::int64_t context,
                                         const KVNF::sc_char_online_status_info_res& res);
  // The manager's own list callback: the answer merged into its list.
  void OnRespondFriendList(const KVNF::sc_friend_list_res& res);

  // The order of every list the manager sorts: online first, then the
  // latest access first.
  static bool OnlineThenLatest(const Slot& a, const Slot& b);
  // The tab of a list action (-1: none) and the list action of a tab.
  static int ListActionOf(FriendListTabType tab);
  // The message key of a failed friend action's result ("" for none).
  static std::string FailureMessageKey(int result);
  int PoolCount() const { return lstSlotPool ? lstSlotPool->Count() : 0; }

 private:
  SlotList* TargetList(int action);
  void Merge(SlotList& target, const KVNF::sc_friend_list_res& res);
  Slot TakeRecord();
  void OnActionSucceeded(const KVNF::sc_friend_action_res& res);
  void ToggleBookmark(const std::string& guid);
  static void ShowMessage(const std::string& key);
  static void RefreshTab(FriendListTabType tab);

  SlotList lstFriends;
  SlotList lstSendRequest;
  SlotList lstReceiveRequest;
  SlotList lstRecommand;
  SlotList lstFindFriends;
  std::vector<std::string> lstBookMarkedGuids;
  std::vector<MirelCommunityLocationInfo> lstFriendPosition;
  std::unique_ptr<MirelObjectPool<Slot>> lstSlotPool;
  std::map<int, ListCallback> onFriendListReqCallback;
  ReplySlot<const KVNF::sc_char_online_status_info_res&> OnCharOnlineStatusInfoRes;
};
