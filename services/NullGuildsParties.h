/*
 * Declares the GuildsPartiesFace implementation used when there are no guilds or parties. The
 * methods share one member, absent_, and keep nothing else between calls, so they can be called in
 * any order.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/GuildsPartiesFace.h"

// No guilds and parties: no party manager, no guild, nobody is a party member.
class NullGuildsParties final : public GuildsPartiesFace {
 public:
  // A pure virtual method added to the face must be overridden here as well; otherwise this class
  // becomes abstract and the static instance in Null() no longer compiles.
  bool HasPartyManager() override;
  std::int64_t PartyInstanceID() override;
  void PartyInit(const KVNF::Party* party) override;
  void PartyUIInit() override;
  bool IsPartyMember(std::int64_t actorId) override;
  void RemovePartyMemberFromHud(std::int64_t actorId) override;
  KVNF::PartyMember* GetPartyMember(std::int64_t id) override;
  // Returned by value, so the caller owns the empty vector and can loop over it without a null
  // check, unlike the pointer from GetPartyMember.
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
  void UIShowPartyInvitationPopup(const std::string& nickname, const std::string& guid, std::int64_t actorId) override;
  void OpenPartyQuickMenu() override;
  bool HasJoinedGuild() override;
  std::string JoinedGuildName() override;
  void DisconnectGuildAgent() override;
  void ShowGuildChangePopup(const std::string& text) override;
  void SendSearchGuildJoinList(bool isShowThrobber) override;
  void OpenGuildManagementPanel() override;

  bool IsPartyInvitationPanelShown() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
