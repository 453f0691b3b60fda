#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "features/party/model/PartyInviteTimerData.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"
#include "net/session/model/KVNFCopyClassPartyMember.h"

class MirelActor;

namespace Shortcut::Popup {
class UIPopupOpen;
}

// The client's picture of the player's party and every party request.
//
// State: the party's server id, its info record (leader and status values),
// its members in join order, its pending invitations with their countdowns,
// the members whose world-map position is interpolated and the dummy places
// the HUD's party list shows while the party waits on the party board. The
// relay start hands over the whole party (PartyInit, PartyUIInit); each
// party push may carry an update (PartyUpdate). The state is always applied;
// only the HUD calls wait for their views, so the state never falls out of
// step with the server's when a view is not loaded.
//
// Commands: invitations, their answers, leave, kick, follow and the
// withdrawal of an invitation travel as one party action request; the push
// handler applies the pushed commands, then the pushed update. Player names
// in chat lines and popups are shown as plain text.
//
// The party board: its list, join and cancel requests, and the waiting
// (matching) request. Each request kind keeps one pending callback.
//
// One instance for the run (Get), owned by the subsystem's face. Main
// thread only.
class MirelPartyManager : public SessionManager<MirelPartyManager> {
 public:
  enum class PartyCommandType : int {
    InviteRequest = 2,
    InviteAcceptFail = 3,
    InviteRefuse = 4,
    InviteAccept = 5,
    PartyLeave = 6,
    KickOut = 7,
    Follow = 8,
    FollowCancel = 9,
    FollowCheckPopup = 10,
    FieldTargetingCancel = 11,
    InviteRequestCancel = 12,
    AutoJoin = 13,
  };
  // The chat category of party lines.
  static constexpr int kChatParty = 2;
  // The party status of a party that waits on the party board.
  static constexpr int kStatusBoardWaiting = 1;
  // The party list's entry kinds (UIPartyMemberListItem).
  // The auto-play state that keeps to the actors around the player.
  static constexpr int kAIModeAutoSuppress = 2;

  MirelPartyManager();
  ~MirelPartyManager() override;

  static const MirelNetworkMethodTable<MirelPartyManager>& NetworkMethods();
  // Registers the push and answer handlers (again after a main scene start).
  void Start();

  // ---- state ----
  int PartyMemberMax = 3;
  const std::string party_alaram_popup_guid;

  std::int64_t PartyInstanceID() const { return _partyInstanceID; }
  void SetPartyInstanceID(std::int64_t id) { _partyInstanceID = id; }
  const KVNF::PartyInfo* PartyInfo() const { return _partyInfo.get(); }
  int AddedPartyMemberCnt() const { return _addedPartyMemberCnt; }
  int PartyDummyCount() const { return _partyDummyCount; }
  const std::vector<int>& PartyStatus() const { return _party_status; }

  // Empties the state: no party.
  void ResetParty();
  void PartyInit(const KVNF::Party* party);
  void PartyUIInit();
  void PartyExit();
  void PartyUpdate(const KVNF::PartyUpdate& update);
  void PartyUpdateToast(const KVNF::PartyUpdate& update);
  void AddPartyStatus(const google::protobuf::RepeatedField<std::int32_t>& list);
  void RemovePartyStatus(const google::protobuf::RepeatedField<std::int64_t>& list);
  void AddFullDummyMembers();
  void RemoveAllDummyMembers();
  static bool NeedDummyUpdate(const KVNF::PartyUpdate& update);

  // Membership-change subscribers (the world map).
  engine::EventToken AddChangePartyStateEvent(std::function<void()> callback);
  void RemoveChangePartyStateEvent(engine::EventToken token);
  void AllRemoveChangePartyStateEvent();
  void UpdateWorldmapPartyState();
  // Called after every party push (the invitation window and the board
  // window follow it while shown).
  engine::Event<> EventPartyPush;

  // ---- queries ----
  bool isPartyMember(std::int64_t instanceId) const;
  // False for the player's own controlled actor, whose entry the member map
  // holds while the player is in a party.
  bool isPartyMember(const MirelActor& actor) const;
  bool IsPartyMemberByGuid(const std::string& guid) const;
  bool isLeader(std::int64_t id) const;
  bool isMe(std::int64_t id) const;
  bool isAvailableInviteParty(std::int64_t targetId) const;
  bool isAvailablePartyBan(std::int64_t targetId) const;
  bool isAvailablePartyLeave() const { return _partyInfo != nullptr; }
  bool IsExistPartyMember() const { return !_partyMemberDic.empty(); }
  bool IsFullParty() const;
  bool IsBoardWaiting() const;
  KVNFCopyClass::PartyMember* GetPartyMember(std::int64_t instanceId) const;
  KVNFCopyClass::PartyMember* GetPartyMember(const std::string& guid) const;
  const std::vector<std::unique_ptr<KVNFCopyClass::PartyMember>>& GetPartyMembers() const { return _partyMemberList; }
  std::vector<KVNFCopyClass::PartyMember*> GetPartyMembersWithoutMe() const;
  std::vector<const KVNF::PartyInvited*> GetInvitePartyMembers() const;
  bool IsInvited(std::int64_t id) const { return _partyInvitedDic.count(id) > 0; }
  // Whether a member's world-map position is being interpolated.
  bool IsMoving(std::int64_t instanceId) const;
  // The member whose world-map position is being interpolated, none when
  // the member does not move.
  KVNFCopyClass::PartyMember* GetMovePartyMember(std::int64_t instanceId) const;
  bool GetInviteRemainTime(std::int64_t aid, PartyInviteTimerData& timer) const;
  bool GetInviteRemainTime(const std::string& guid, PartyInviteTimerData& timer) const;

  // ---- the moving members, each frame of the play scene ----
  void UpdateMovingMembers();

  // ---- commands ----
  void SendPartyJoinRequest(const std::string& nickName, const std::string& guid);
  void SendPartyInviteAccept(const KVNF::PartyCommand& received);
  void SendPartyInviteRefuse(const KVNF::PartyCommand& received);
  void SendPartySecedeRequest();
  void SendPartyBan(std::int64_t instanceID);
  void SendPartyFollower(const std::string& guid, std::int64_t sub_id);
  void SendPartyFollowerCheckPopup(const std::string& guid, std::int64_t sub_id);
  void SendPartyFollowCancel(const std::string& guid);
  void SendCancelPartyInvite(std::int64_t instanceID);
  void SendPartyAction(const KVNF::PartyCommand& command);
  void SetSuccesFollow() {}
  void SetSuccessFollowCancel() {}

  void On_sc_party_command_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_party_command_push& push);
  void ProcessPartyCommand(const KVNF::PartyCommand& command);

  // ---- confirmation popups ----
  void UIShowPartyInvitationPopup(std::int64_t actorInstanceID);
  void UIShowPartyInvitationPopup(const std::string& nickName, const std::string& guid, std::int64_t aid,
                                  std::function<void(bool)> callback);
  void UIShowCurrentMaxUserPopup();
  void UIShowAlreadyInvitedUserPopup();
  void UIShowInvitedErrorLeaderPopup();
  void UIShowPartyInvitationResponsePopup(const KVNF::PartyCommand& command);
  void UIShowPartyBan(std::int64_t instanceID);
  void UIShowPartySecede();
  void UIShowFollowSelectPopup(const std::string& guid, std::function<void(bool)> callback);
  // The follow question UIShowFollowSelectPopup opens (stop following when
  // the player follows that member already); none without both members.
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> FollowQuestion(const std::string& guid,
                                                               std::function<void(bool)> callback);

  // ---- the party board and matching ----
  using BoardListCallback = ReplySlot<const KVNF::sc_partyboard_list_res&>::Callback;
  using BoardJoinCallback = ReplySlot<const KVNF::sc_partyboard_join_res&>::Callback;
  void SendPartyBoardListReq(const KVNF::cs_partyboard_list_req& req, BoardListCallback callback);
  // Nothing without an entry (the pending callback stays).
  void SendPartyBoardJoinReq(const KVNF::PartyBoardInfo* info, BoardJoinCallback callback);
  void SendPartyBoardCancel();
  // Waiting kinds: QUEST 1, WORLD_MAP 2, INSTANCE_DUNGEON 3, PVP 4,
  // PARTY_BOARD 5, ALLIANCE_WAR 6; actions: REQUEST 1, CANCEL 2, JOIN 3.
  void SendPartyMatching(const std::string& id, int type, int action);
  void On_sc_partyboard_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_partyboard_list_res& res);
  void On_sc_partyboard_join_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_partyboard_join_res& res);
  // The top-message key of a refused invitation and of a board join result
  // (none for a result without a text).
  static std::string RefuseReasonKey(std::int64_t value);
  static std::string BoardJoinResultKey(std::int32_t result);
  // A join from the party board that the server granted; the board window
  // observes it while shown and closes.
  engine::Event<> EventBoardJoined;

 private:
  struct MoveData {
    float remainMoveTime = 0;
    float originMoveTime = 0;
    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    float startupRealTime = 0;
  };

  static std::string InviteGuid(const KVNF::PartyInvited& invited);
  std::int64_t Me() const;
  void AddInvitation(const KVNF::PartyInvited& invited, bool replaceRecord);
  void RemoveInvitation(std::int64_t id);
  KVNFCopyClass::PartyMember* AddMember(const KVNF::PartyMember& member);
  void RemoveMember(std::int64_t id);
  void ApplyAddedMembers(const KVNF::PartyUpdate& update);
  void ApplyMemberUpdates(const KVNF::PartyUpdate& update);
  void ApplyMoves(const KVNF::PartyUpdate& update);
  void ShowMyPartyMarks(const KVNF::PartyMember& me);
  static void SetPartyNickname(std::int64_t actorId, bool value);
  void ProcessPartyLeave(const KVNF::PartyCommand& command);
  void ProcessKickOut(const KVNF::PartyCommand& command);
  static void TopMessage(const std::string& text, int layer);
  static void MessageBox(const std::string& text);
  static void PartyChat(const std::string& text);
  void ConfirmInvite(const std::string& nickName, std::function<void()> onConfirm, std::function<void()> onCancel);
  void FollowConfirmed(const std::string& guid, const KVNFCopyClass::PartyMember& target,
                       const std::function<void(bool)>& callback);

  std::int64_t _partyInstanceID = -1;
  std::unique_ptr<KVNF::PartyInfo> _partyInfo;
  int _addedPartyMemberCnt = 0;
  std::map<std::int64_t, KVNF::PartyInvited> _partyInvitedDic;
  std::map<std::int64_t, PartyInviteTimerData> _partyInviteTimerDic;
  std::map<std::string, PartyInviteTimerData> _partyInviteTimerGuidDic;
  std::map<std::int64_t, KVNFCopyClass::PartyMember*> _partyMemberDic;
  std::vector<std::unique_ptr<KVNFCopyClass::PartyMember>> _partyMemberList;
  int _partyDummyCount = 0;
  // The moving members in the order they started, with their moves.
  std::vector<std::pair<std::int64_t, MoveData>> _partyMoveMemberList;
  std::vector<int> _party_status;
  engine::Event<> _changePartyStateEvent;
  ReplySlot<const KVNF::sc_partyboard_list_res&> _onRecvPartyBoardListReqEvent;
  ReplySlot<const KVNF::sc_partyboard_join_res&> _onPartyJoin;
};
