/*
 * Puts the party manager into a known state before a test and supplies the records it is fed.
 * SetUp fixes the player, clock and strings and then starts the manager; the builders make party
 * messages, which Push hands to the manager's handler. What the manager sends is read back from
 * the connector double through SentCommands.
 */
#include "features/party/model/testing/MirelPartyManagerTest.h"

#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "ui/framework/UIPopupManager.h"
#include "util/MirelPlayerState.h"

MirelPartyManagerTest::MirelPartyManagerTest() = default;
MirelPartyManagerTest::~MirelPartyManagerTest() = default;

void MirelPartyManagerTest::SetUp() {
  EngineTest::SetUp();
  MirelPlayer::instanceId = kMe;
  MirelPlayerState::SetInstanceId(kMe);
  core.characterId = "1001@dev";
  // A fixed clock makes time-based results exact: an invitation made now is stamped 10.
  MirelClock::SetRealtimeSinceStartup(10.0f);
  UIPopupManager::Reset();
  strings.texts = {{"party_err_msg_03", "{0} left"},
                   {"chat_ui_party_out", "{0} is out"},
                   {"party_system_partyBanOther", "{0} was kicked"},
                   {"party_system_invite", "Invite {0}?"},
                   {"System_party_match_11", "Joined {0}'s party"}};
  // Started last, so the manager finds the player id, clock and strings already in place.
  manager.Start();
}

void MirelPartyManagerTest::TearDown() {
  // These ids are static and outlive the fixture, so they are put back for the next test.
  MirelPlayer::instanceId = -1;
  MirelPlayerState::SetInstanceId(-1);
  EngineTest::TearDown();
}

KVNF::PartyMember MirelPartyManagerTest::Member(std::int64_t id, const std::string& name) {
  KVNF::PartyMember m;
  m.set_id(id);
  m.set_name(name);
  m.set_guid("guid" + std::to_string(id));
  m.set_hp(80);
  m.set_hp_max(100);
  return m;
}

KVNF::PartyInvited MirelPartyManagerTest::Invited(std::int64_t id, int timeoutMs) {
  KVNF::PartyInvited i;
  i.set_id(id);
  // Differs from the account id on purpose of the arithmetic: 5000 gives 0 and 5001 gives 1.
  i.set_char_id(static_cast<int>(id % 1000));
  i.set_name("inv" + std::to_string(id));
  i.set_timeout(timeoutMs);
  return i;
}

KVNF::Party MirelPartyManagerTest::Party(std::int64_t id, std::int64_t leader, std::vector<KVNF::PartyMember> members) {
  KVNF::Party p;
  p.set_id(id);
  p.mutable_info()->set_leader_id(leader);
  for (const KVNF::PartyMember& m : members) *p.add_members() = m;
  return p;
}

KVNF::PartyCommand MirelPartyManagerTest::Command(Type type, std::int64_t value, std::int64_t owner) {
  KVNF::PartyCommand c;
  c.set_id(static_cast<int>(type));
  c.set_value(value);
  c.set_owner_aid(owner);
  return c;
}

void MirelPartyManagerTest::Push(const KVNF::PartyUpdate& update, std::vector<KVNF::PartyCommand> commands) {
  KVNF::sc_party_command_push push;
  for (const KVNF::PartyCommand& c : commands) *push.add_pc() = c;
  *push.mutable_partyupdate() = update;
  // Calls the handler directly, so delivery does not pass through the connector double.
  manager.On_sc_party_command_push(AGENTTYPE::FIELD, 0, push);
}

std::vector<KVNF::PartyCommand> MirelPartyManagerTest::SentCommands() const {
  std::vector<KVNF::PartyCommand> out;
  for (const KVNF::cs_party_action_req* req : connector.SentOf<KVNF::cs_party_action_req>()) {
    // Copied out, so the result does not depend on the recorded requests staying alive.
    out.push_back(req->command());
  }
  return out;
}

void MirelPartyManagerTest::InParty() {
  const KVNF::Party party = Party(77, kMe, {Member(kMe, "Me"), Member(kPeer, "Peer")});
  manager.PartyInit(&party);
}
