#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/FaceSlot.h"

namespace KVNF {
class Party;
class PartyMember;
class PCControlWaittingEntry;
}

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// Guilds and parties. The party manager's re-initialisation when the play
// scene unloads follows the play scene through SceneLifecycle.
class GuildsPartiesFace {
 public:
  static constexpr std::string_view kFaceName = "guilds and parties";

  virtual ~GuildsPartiesFace() = default;

  static GuildsPartiesFace& Get() { return FaceSlot<GuildsPartiesFace>::Get(); }

  // ---- MirelPartyManager ----
  virtual bool HasPartyManager() = 0;
  virtual std::int64_t PartyInstanceID() = 0;
  virtual void PartyInit(const KVNF::Party* party) = 0;
  virtual void PartyUIInit() = 0;
  // MirelPartyManager.isPartyMember.
  virtual bool IsPartyMember(std::int64_t actorId) = 0;
  // The member's entry leaves the party HUD.
  virtual void RemovePartyMemberFromHud(std::int64_t actorId) = 0;
  // GetPartyMember: the stored copy of a member, none without one; it lives
  // until the party manager changes its member list.
  virtual KVNF::PartyMember* GetPartyMember(std::int64_t id) = 0;
  // GetPartyMembersWithoutMe: the stored members other than the player, in
  // join order (valid until the party manager changes its member list).
  virtual std::vector<const KVNF::PartyMember*> GetPartyMembersWithoutMe() = 0;
  // isLeader: the id leads the current party (false without a party).
  virtual bool IsLeader(std::int64_t id) = 0;
  // isAvailablePartyBan: in a party, not the player, the player leads and
  // the id is a member.
  virtual bool IsAvailablePartyBan(std::int64_t id) = 0;
  // isAvailablePartyLeave: the player is in a party.
  virtual bool IsAvailablePartyLeave() = 0;
  // IsBoardWaiting: the party board looks for members.
  virtual bool IsBoardWaiting() = 0;
  // Party commands: InviteRequestCancel for the id; FollowCheckPopup for the
  // guid and sub id.
  virtual void SendCancelPartyInvite(std::int64_t id) = 0;
  virtual void SendPartyFollowerCheckPopup(const std::string& guid, std::int64_t subId) = 0;
  // The kick confirmation of a member and the leave confirmation.
  virtual void UIShowPartyBan(std::int64_t id) = 0;
  virtual void UIShowPartySecede() = 0;
  // isAvailableInviteParty: the actor may be invited to the player's party;
  // UIShowPartyInvitationPopup: the invitation's confirmation for a player;
  // `onAnswer` (may be empty) hears true when the invitation was sent, false
  // when it was declined.
  virtual bool IsAvailableInviteParty(std::int64_t actorId) = 0;
  virtual void UIShowPartyInvitationPopup(const std::string& nickname, const std::string& guid, std::int64_t actorId,
                                          std::function<void(bool)> onAnswer) = 0;
  // UIPartyQuickMenu opened.
  virtual void OpenPartyQuickMenu() = 0;
  // UIPartyQuickMenu.SetLayout of the open menu (the HUD layout changed).
  virtual void SetPartyQuickMenuLayout(int index) = 0;
  // GetInviteRemainTime(guid): an invitation to the guid still runs, with
  // its elapsed and total seconds.
  virtual bool GetPartyInviteRemainTime(const std::string& guid, float& elapsed, float& total) = 0;
  // IsPartyMemberByGuid: the guid is in the player's party.
  virtual bool IsPartyMemberByGuid(const std::string& guid) = 0;
  // The party invitation buttons other screens carry: UIPartyRequestBtn of
  // list entries (ListEntry) or UIPartyRequestButton of the user info popup
  // (InfoPopup), built with their parts on `root`; the button to press
  // comes back.
  enum class PartyRequestButtonLook : int { ListEntry = 0, InfoPopup = 1 };
  virtual engine::Button* BuildPartyRequestButton(engine::SceneObject& root, PartyRequestButtonLook look) = 0;
  // SetStatus of the button built on `root`, in its own numbering (list
  // entry: PosibleParty 0, RequestingParty 1, MyParty 2, OffLine 3; info
  // popup: OffLine 0, PosibleParty 1, RequestingParty 2, MyParty 3), the
  // countdown running from `currentTime` to `targetTime` while requesting.
  virtual void SetPartyRequestButtonStatus(engine::SceneObject& root, int state, float currentTime,
                                           float targetTime) = 0;
  // EventPartyPush: heard at every party push; the handle removes it.
  virtual int AddPartyPushListener(std::function<void()> listener) = 0;
  virtual void RemovePartyPushListener(int handle) = 0;
  // MirelPartyManager.AddChangePartyStateEvent: heard at every change of
  // the party state; the handle removes it (RemoveChangePartyStateEvent).
  virtual int AddChangePartyStateListener(std::function<void()> listener) = 0;
  virtual void RemoveChangePartyStateListener(int handle) = 0;

  // ---- GameGuildManager ----
  virtual bool HasJoinedGuild() = 0;
  virtual std::string JoinedGuildName() = 0;
  virtual void DisconnectGuildAgent() = 0;
  // The modal popup of a guild change; the confirm redraws the guild
  // management panel when it is shown.
  virtual void ShowGuildChangePopup(const std::string& text) = 0;
  // GameGuildManager.SendSearchGuildJoinList(none, isShowThrobber): the
  // joined list refreshed, with the busy indicator when asked.
  virtual void SendSearchGuildJoinList(bool isShowThrobber) = 0;

  // UIContentsTopbar.PushContents<UIGuildManagementPanel>(), no arguments.
  virtual void OpenGuildManagementPanel() = 0;
  // A guild's details: the guild asked for, then, when it is found, the
  // guild management panel pushed as a child content on that guild; its
  // close pops it again.
  virtual void ShowGuildDetailInfo(std::int64_t guildID) = 0;
  // The guild common popup in its guild-name search mode, moved under
  // parent as its last child and shown; nothing while it is shown already.
  // onInput hears the typed name on confirm (true) and nothing on cancel
  // (false); on confirm it answers whether the popup closes.
  virtual void ShowGuildSearchPopup(engine::Transform* parent,
                                    std::function<bool(bool confirmed, const std::string& name)> onInput) = 0;

  // UIPartyInvitationPanel.IsShow of the default panel (none: not shown).
  virtual bool IsPartyInvitationPanelShown() = 0;

  // MirelPartyManager.SendPartyMatching(id, type, action): the waiting
  // action (cs_waitting_action_req) of a queue id, waiting type and action
  // (REQUEST 1, CANCEL 2, JOIN 3) on the field agent.
  virtual void SendPartyMatching(const std::string& id, int type, int action) = 0;
  // BaseUIView<UIPartyMatchingPanel>.SetViewForUIType: every matching
  // panel shown or hidden, and one opened later the same way.
  virtual void SetPartyMatchingViewForUIType(bool shown) = 0;
  // UIPartyMatchingPanel.Subscribe while the panel is open: the listener
  // hears each change of the panel's waiting entry with its state (1
  // added, 2 updated, 3 to 5 deleted for reasons 1 to 3, 100 for another)
  // and, with a current entry, hears it at once. 0, hearing nothing, while
  // the panel is not open.
  using PartyMatchingListener = std::function<void(const KVNF::PCControlWaittingEntry& entry, int state)>;
  virtual std::uint64_t SubscribePartyMatching(PartyMatchingListener listener) = 0;
  // The subscription ends; nothing while the panel is not open.
  virtual void UnsubscribePartyMatching(std::uint64_t token) = 0;
  // MirelPartyManager.UIShowFollowSelectPopup(guid, none): the popup to
  // follow the party member, or to stop following.
  virtual void UIShowFollowSelectPopup(const std::string& guid) = 0;
  // The same popup; its answer (true to follow or stop, false to refuse)
  // reaches `onAnswer`.
  virtual void UIShowFollowSelectPopup(const std::string& guid, std::function<void(bool)> onAnswer) = 0;
};
