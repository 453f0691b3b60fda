#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "services/GuildsPartiesFace.h"
#include "services/testing/RecordingDouble.h"

// Records the guild and party calls and answers from its fields (provide it with ScopedFace).
class RecordingGuildsParties : public GuildsPartiesFace, public RecordingDouble {
 public:
  bool HasPartyManager() override { return hasPartyManager; }
  std::int64_t PartyInstanceID() override { return partyInstanceID; }
  void PartyInit(const KVNF::Party* party) override { Note("PartyInit", party != nullptr); }
  void PartyUIInit() override { Note("PartyUIInit"); }
  bool IsPartyMember(std::int64_t actorId) override { return partyMembers.count(actorId) > 0; }
  void RemovePartyMemberFromHud(std::int64_t actorId) override { Note("RemovePartyMemberFromHud", actorId); }
  bool HasJoinedGuild() override { return hasJoinedGuild; }
  std::string JoinedGuildName() override { return joinedGuildName; }
  void DisconnectGuildAgent() override { Note("DisconnectGuildAgent"); }
  void ShowGuildChangePopup(const std::string& text) override { Note("ShowGuildChangePopup", text); }
  void SendSearchGuildJoinList(bool isShowThrobber) override { Note("SendSearchGuildJoinList", isShowThrobber); }

  // The answers of the queries.
  bool hasPartyManager = false;
  std::int64_t partyInstanceID = 0;
  bool hasJoinedGuild = false;
  std::string joinedGuildName;
  std::set<std::int64_t> partyMembers;
};
