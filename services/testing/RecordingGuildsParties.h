#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/connector/records/shared_content.pb.h"
#include "services/GuildsPartiesFace.h"
#include "services/testing/RecordingDouble.h"

// Records the guild and party calls and answers from its fields (provide it with ScopedFace).
class RecordingGuildsParties : public GuildsPartiesFace, public RecordingDouble {
 public:
  RecordingGuildsParties();
  ~RecordingGuildsParties() override;

  bool HasPartyManager() override;
  std::int64_t PartyInstanceID() override;
  void PartyInit(const KVNF::Party* party) override;
  void PartyUIInit() override;
  bool IsPartyMember(std::int64_t actorId) override;
  void RemovePartyMemberFromHud(std::int64_t actorId) override;
  KVNF::PartyMember* GetPartyMember(std::int64_t id) override;
  std::vector<const KVNF::PartyMember*> GetPartyMembersWithoutMe() override;
  bool IsLeader(std::int64_t id) override;
  bool IsAvailablePartyBan(std::int64_t id) override;
  bool IsAvailablePartyLeave() override;
  bool IsBoardWaiting() override;
  void SendCancelPartyInvite(std::int64_t id) override;
  void SendPartyFollowerCheckPopup(const std::string& guid, std::int64_t subId) override;
  void UIShowPartyBan(std::int64_t id) override;
  void UIShowPartySecede() override;
  bool IsAvailableInviteParty(std::int64_t actorId) override;
  void UIShowPartyInvitationPopup(const std::string& nickname, const std::string& guid, std::int64_t actorId,
                                  std::function<void(bool)> onAnswer) override;
  // The answer callback of the last invitation popup.
  std::function<void(bool)> invitationAnswer;
  void OpenPartyQuickMenu() override;
  void SetPartyQuickMenuLayout(int index) override;
  bool GetPartyInviteRemainTime(const std::string& guid, float& elapsed, float& total) override;
  bool IsPartyMemberByGuid(const std::string& guid) override { return partyGuids.count(guid) > 0; }
  // A plain button under the root; the states set are noted and kept by root.
  engine::Button* BuildPartyRequestButton(engine::SceneObject& root, PartyRequestButtonLook look) override;
  void SetPartyRequestButtonStatus(engine::SceneObject& root, int state, float currentTime, float targetTime) override;
  std::map<const engine::SceneObject*, int> partyRequestStates;
  int AddPartyPushListener(std::function<void()> listener) override;
  void RemovePartyPushListener(int handle) override { partyPushListeners.erase(handle); }
  // Running invitations by guid (elapsed, total seconds), the party's
  // guids and the party-push listeners (RaisePartyPush calls them).
  std::map<std::string, std::pair<float, float>> inviteRemainTimes;
  std::set<std::string> partyGuids;
  std::map<int, std::function<void()>> partyPushListeners;
  int lastPartyPushHandle = 0;
  void RaisePartyPush();
  // The party-state listeners (RaisePartyStateChange calls them).
  int AddChangePartyStateListener(std::function<void()> listener) override;
  void RemoveChangePartyStateListener(int handle) override { partyStateListeners.erase(handle); }
  std::map<int, std::function<void()>> partyStateListeners;
  void RaisePartyStateChange();
  bool HasJoinedGuild() override;
  std::string JoinedGuildName() override;
  void DisconnectGuildAgent() override;
  void ShowGuildChangePopup(const std::string& text) override;
  void SendSearchGuildJoinList(bool isShowThrobber) override;

  // The answers of the queries.
  bool hasPartyManager = false;
  std::int64_t partyInstanceID = 0;
  bool hasJoinedGuild = false;
  bool availableInviteParty = false;
  std::string joinedGuildName;
  std::set<std::int64_t> partyMembers;
  // The stored member copies (owned by the test), the leader, the members
  // the player may kick, party and board state.
  std::map<std::int64_t, KVNF::PartyMember*> storedMembers;
  std::int64_t leaderId = 0;
  std::set<std::int64_t> banAllowed;
  bool inParty = false;
  bool boardWaiting = false;
  std::vector<KVNF::PartyMember> membersWithoutMe;
  void OpenGuildManagementPanel() override;
  void ShowGuildDetailInfo(std::int64_t guildID) override;
  void ShowGuildSearchPopup(engine::Transform* parent,
                            std::function<bool(bool confirmed, const std::string& name)> onInput) override;
  // The last search popup's input listener.
  std::function<bool(bool confirmed, const std::string& name)> guildSearchInput;
  bool IsPartyInvitationPanelShown() override;
  bool partyInvitationPanelShown = false;
  void SendPartyMatching(const std::string& id, int type, int action) override;
  void UIShowFollowSelectPopup(const std::string& guid) override;
  // Noted like the plain form; the answer callback is kept for the test.
  void UIShowFollowSelectPopup(const std::string& guid, std::function<void(bool)> onAnswer) override;
  std::function<void(bool)> followAnswer;
  void SetPartyMatchingViewForUIType(bool shown) override;
  // The matching subscriptions, by token (from 1), when `partyMatchingOpen`.
  std::uint64_t SubscribePartyMatching(PartyMatchingListener listener) override;
  void UnsubscribePartyMatching(std::uint64_t token) override;
  bool partyMatchingOpen = true;
  std::map<std::uint64_t, PartyMatchingListener> partyMatchingListeners;
  std::uint64_t nextPartyMatchingToken = 1;
};
