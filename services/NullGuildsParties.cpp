#include "services/NullGuildsParties.h"

GuildsPartiesFace& GuildsPartiesFace::Null() {
  static NullGuildsParties instance;
  return instance;
}

bool NullGuildsParties::HasPartyManager() {
  absent_.Note();
  return false;
}

std::int64_t NullGuildsParties::PartyInstanceID() {
  absent_.Note();
  return 0;
}

void NullGuildsParties::PartyInit(const KVNF::Party* /*party*/) { absent_.Note(); }

void NullGuildsParties::PartyUIInit() { absent_.Note(); }

bool NullGuildsParties::IsPartyMember(std::int64_t /*actorId*/) {
  absent_.Note();
  return false;
}

void NullGuildsParties::RemovePartyMemberFromHud(std::int64_t /*actorId*/) { absent_.Note(); }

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
