#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "features/guilds/MirelGuilds.h"
#include "features/party/model/MirelPartyManager.h"
#include "services/GuildsPartiesFace.h"
#include "services/SceneLifecycle.h"

// Guilds and parties as the other subsystems reach them: the party manager
// (its state, commands, invitations, following and the party board
// requests), for the run, and the party screens' templates. Its handlers
// register when the main scene starts; the play scene opens the matching
// panel (hidden), its unload empties the party state, and each of its
// frames moves the members shown on the world map.
// The guild operations go to the guild manager and its windows
// (features/guilds).
// Main thread only.
class MirelGuildsParties final : public GuildsPartiesFace {
 public:
  MirelGuildsParties();

  MirelPartyManager& PartyManager() { return party_; }

  // ---- the party manager ----
  bool HasPartyManager() override { return true; }
  std::int64_t PartyInstanceID() override { return party_.PartyInstanceID(); }
  void PartyInit(const KVNF::Party* party) override { party_.PartyInit(party); }
  void PartyUIInit() override { party_.PartyUIInit(); }
  bool IsPartyMember(std::int64_t actorId) override { return party_.isPartyMember(actorId); }
  void RemovePartyMemberFromHud(std::int64_t actorId) override;
  KVNF::PartyMember* GetPartyMember(std::int64_t id) override;
  std::vector<const KVNF::PartyMember*> GetPartyMembersWithoutMe() override;
  bool IsLeader(std::int64_t id) override { return party_.isLeader(id); }
  bool IsAvailablePartyBan(std::int64_t id) override { return party_.isAvailablePartyBan(id); }
  bool IsAvailablePartyLeave() override { return party_.isAvailablePartyLeave(); }
  bool IsBoardWaiting() override { return party_.IsBoardWaiting(); }
  void SendCancelPartyInvite(std::int64_t id) override { party_.SendCancelPartyInvite(id); }
  void SendPartyFollowerCheckPopup(const std::string& guid, std::int64_t subId) override {
    party_.SendPartyFollowerCheckPopup(guid, subId);
  }
  void UIShowPartyBan(std::int64_t id) override { party_.UIShowPartyBan(id); }
  void UIShowPartySecede() override { party_.UIShowPartySecede(); }
  bool IsAvailableInviteParty(std::int64_t actorId) override { return party_.isAvailableInviteParty(actorId); }
  void UIShowPartyInvitationPopup(const std::string& nickname, const std::string& guid, std::int64_t actorId,
                                  std::function<void(bool)> onAnswer) override {
    party_.UIShowPartyInvitationPopup(nickname, guid, actorId, std::move(onAnswer));
  }
  // The party menu (its create, board, area and quick join buttons).
  void OpenPartyQuickMenu() override;
  void SetPartyQuickMenuLayout(int index) override;
  bool GetPartyInviteRemainTime(const std::string& guid, float& elapsed, float& total) override;
  bool IsPartyMemberByGuid(const std::string& guid) override { return party_.IsPartyMemberByGuid(guid); }
  engine::Button* BuildPartyRequestButton(engine::SceneObject& root, PartyRequestButtonLook look) override;
  void SetPartyRequestButtonStatus(engine::SceneObject& root, int state, float currentTime, float targetTime) override;
  int AddPartyPushListener(std::function<void()> listener) override;
  void RemovePartyPushListener(int handle) override;
  int AddChangePartyStateListener(std::function<void()> listener) override;
  void RemoveChangePartyStateListener(int handle) override;
  // The invitation window exists and is shown.
  bool IsPartyInvitationPanelShown() override;
  void SendPartyMatching(const std::string& id, int type, int action) override {
    party_.SendPartyMatching(id, type, action);
  }
  void UIShowFollowSelectPopup(const std::string& guid) override { party_.UIShowFollowSelectPopup(guid, nullptr); }
  void UIShowFollowSelectPopup(const std::string& guid, std::function<void(bool)> onAnswer) override {
    party_.UIShowFollowSelectPopup(guid, std::move(onAnswer));
  }
  void SetPartyMatchingViewForUIType(bool shown) override;
  std::uint64_t SubscribePartyMatching(PartyMatchingListener listener) override;
  void UnsubscribePartyMatching(std::uint64_t token) override;

  // ---- the guild manager and its windows ----
  bool HasJoinedGuild() override { return guilds_.HasJoinedGuild(); }
  std::string JoinedGuildName() override { return guilds_.JoinedGuildName(); }
  void DisconnectGuildAgent() override { guilds_.DisconnectGuildAgent(); }
  void ShowGuildChangePopup(const std::string& text) override { guilds_.ShowGuildChangePopup(text); }
  void SendSearchGuildJoinList(bool isShowThrobber) override { guilds_.SendSearchGuildJoinList(isShowThrobber); }
  void OpenGuildManagementPanel() override { guilds_.OpenGuildManagementPanel(); }
  void ShowGuildDetailInfo(std::int64_t guildID) override { guilds_.ShowGuildDetailInfo(guildID); }
  void ShowGuildSearchPopup(engine::Transform* parent,
                            std::function<bool(bool confirmed, const std::string& name)> onInput) override {
    guilds_.ShowGuildSearchPopup(parent, std::move(onInput));
  }

 private:
  MirelPartyManager party_;
  MirelGuilds guilds_;
  std::map<int, engine::EventToken> partyPushListeners_;
  int lastPartyPushListener_ = 0;
  std::map<int, engine::EventToken> partyStateListeners_;
  int lastPartyStateListener_ = 0;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
