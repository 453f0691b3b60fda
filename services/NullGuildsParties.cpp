/*
 * Answers the guild and party calls when neither system exists. Every NullGuildsParties method
 * first notes the call on absent_, then returns a fixed neutral value or nothing. No argument is
 * read and no result depends on an earlier call, so PartyInit followed by HasPartyManager still
 * gives false.
 */
#include "services/NullGuildsParties.h"

GuildsPartiesFace& GuildsPartiesFace::Null() {
  // Built on the first call to Null() and shared by all callers after that. The language makes
  // this initialisation happen once even when threads race to it.
  static NullGuildsParties instance;
  return instance;
}

bool NullGuildsParties::HasPartyManager() {
  absent_.Note();
  return false;
}

std::int64_t NullGuildsParties::PartyInstanceID() {
  absent_.Note();
  // The same 0 comes back after PartyInit too, since the party passed there is not stored.
  return 0;
}

void NullGuildsParties::PartyInit(const KVNF::Party* /*party*/) { absent_.Note(); }

void NullGuildsParties::PartyUIInit() { absent_.Note(); }

bool NullGuildsParties::IsPartyMember(std::int64_t /*actorId*/) {
  absent_.Note();
  return false;
}

void NullGuildsParties::RemovePartyMemberFromHud(std::int64_t /*actorId*/) { absent_.Note(); }

// The comma operator runs Note() first, discards its result and returns the right-hand value.
// Swapping the two operands would return the wrong expression. Callers must check for null before
// they use the member.
KVNF::PartyMember* NullGuildsParties::GetPartyMember(std::int64_t /*id*/) { return absent_.Note(), nullptr; }

std::vector<const KVNF::PartyMember*> NullGuildsParties::GetPartyMembersWithoutMe() {
  return absent_.Note(), std::vector<const KVNF::PartyMember*>{};
}

bool NullGuildsParties::IsLeader(std::int64_t /*id*/) { return absent_.Note(), false; }

bool NullGuildsParties::IsAvailablePartyBan(std::int64_t /*id*/) { return absent_.Note(), false; }

bool NullGuildsParties::IsAvailablePartyLeave() { return absent_.Note(), false; }

bool NullGuildsParties::IsBoardWaiting() { return absent_.Note(), false; }

void NullGuildsParties::SendCancelPartyInvite(std::int64_t /*id*/) { absent_.Note(); }

void NullGuildsParties::SendPartyFollowerCheckPopup(const std::string& /*guid*/, std::int64_t /*subId*/) {
  absent_.Note();
}

void NullGuildsParties::UIShowPartyBan(std::int64_t /*id*/) { absent_.Note(); }

void NullGuildsParties::UIShowPartySecede() { absent_.Note(); }
bool NullGuildsParties::IsAvailableInviteParty(std::int64_t /*actorId*/) { return absent_.Note(), false; }
void NullGuildsParties::UIShowPartyInvitationPopup(const std::string& /*nickname*/, const std::string& /*guid*/,
                                                   std::int64_t /*actorId*/) {
  absent_.Note();
}

void NullGuildsParties::OpenPartyQuickMenu() { absent_.Note(); }

bool NullGuildsParties::HasJoinedGuild() {
  absent_.Note();
  return false;
}

std::string NullGuildsParties::JoinedGuildName() {
  absent_.Note();
  return {};
}

void NullGuildsParties::DisconnectGuildAgent() { absent_.Note(); }

void NullGuildsParties::ShowGuildChangePopup(const std::string& /*text*/) { absent_.Note(); }

void NullGuildsParties::SendSearchGuildJoinList(bool /*isShowThrobber*/) { absent_.Note(); }

void NullGuildsParties::OpenGuildManagementPanel() { absent_.Note(); }

bool NullGuildsParties::IsPartyInvitationPanelShown() { return absent_.Note(), false; }
