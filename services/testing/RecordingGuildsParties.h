#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/connector/records/shared_content.pb.h"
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
  KVNF::PartyMember* GetPartyMember(std::int64_t id) override {
    auto it = storedMembers.find(id);
    return it == storedMembers.end() ? nullptr : it->second;
  }
  std::vector<const KVNF::PartyMember*> GetPartyMembersWithoutMe() override {
    std::vector<const KVNF::PartyMember*> members;
    for (const KVNF::PartyMember& m : membersWithoutMe) members.push_back(&m);
    return members;
  }
  bool IsLeader(std::int64_t id) override { return id != 0 && id == leaderId; }
  bool IsAvailablePartyBan(std::int64_t id) override { return banAllowed.count(id) > 0; }
  bool IsAvailablePartyLeave() override { return inParty; }
  bool IsBoardWaiting() override { return boardWaiting; }
  void SendCancelPartyInvite(std::int64_t id) override { Note("SendCancelPartyInvite", id); }
  void SendPartyFollowerCheckPopup(const std::string& guid, std::int64_t subId) override {
    Note("SendPartyFollowerCheckPopup", guid, subId);
  }
  void UIShowPartyBan(std::int64_t id) override { Note("UIShowPartyBan", id); }
  void UIShowPartySecede() override { Note("UIShowPartySecede"); }
  void OpenPartyQuickMenu() override { Note("OpenPartyQuickMenu"); }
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
  // The stored member copies (owned by the test), the leader, the members
  // the player may kick, party and board state.
  std::map<std::int64_t, KVNF::PartyMember*> storedMembers;
  std::int64_t leaderId = 0;
  std::set<std::int64_t> banAllowed;
  bool inParty = false;
  bool boardWaiting = false;
  std::vector<KVNF::PartyMember> membersWithoutMe;
  void OpenGuildManagementPanel() override { Note("OpenGuildManagementPanel"); }
  bool IsPartyInvitationPanelShown() override { return partyInvitationPanelShown; }
  bool partyInvitationPanelShown = false;
};
