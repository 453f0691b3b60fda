// The community sessions: the drain, the statuses, the scope logins and
// the login answers.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "net/connector/records/community.pb.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkCommunityServer.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingStrings.h"

namespace {

using E = AGENTEVENT;

// Runs a real hub and community session against a recording connector and recording services.
// Tests push events or records into port, call Frame to have them drained, then inspect statuses,
// sent records and recorded calls.
class CommunityTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    hub = engine::SceneObject::Create("hub")->AddComponent<MirelNetwork>();
    hub->CreateServer();
    // Forgets the calls made by CreateServer, so the tests count only their own.
    port.calls.clear();
    services.core.networkSetting.CommunityServerIP = "2.1.2.0";
    services.core.playerId = 501;
    services.core.playerCountry = "KR";
  }
  MirelCommunityServerConnectControl& control() { return *MirelCommunityServerConnectControl::getDefault(); }
  NetworkAgentStatus Status(AGENTTYPE a) { return MirelNetwork::IsAgentStatus(a); }
  // Queues a login answer on the agent without opening its tunnel first. Its messages are numbered
  // from 1, so a count of 3 gives seq 1, 2 and 3.
  void Answer(AGENTTYPE agent, int result, std::int64_t key = 0, int messages = 0) {
    KVNC::sc_community_login_res res;
    res.set_result(result);
    res.mutable_info()->set_serverkey(key);
    for (int i = 0; i < messages; ++i) res.add_messages()->set_seq(i + 1);
    port.PushRecord(agent, res);
  }

  MirelNetwork* hub = nullptr;
};

// Follows one scope through its whole cycle: the party id 900 becomes the serverkey of the login,
// and closing the tunnel brings the status back to Disconnect.
TEST_F(CommunityTest, AScopeOpensLogsInAndIsLogined) {
  services.parties.partyInstanceID = 900;
  control().Connect(AGENTTYPE::C_PARTY);
  EXPECT_EQ(port.calls, std::vector<std::string>{"OpenTunnel(C_PARTY,2.1.2.0,true)"});
  port.Push(AGENTTYPE::C_PARTY, E::TUNNEL_START_OPEN);
  Frame();
  EXPECT_EQ(Status(AGENTTYPE::C_PARTY), NetworkAgentStatus::OpenTunnel);
  control().Connect(AGENTTYPE::C_PARTY);  // only from Disconnect
  // Still the one call from before: the second Connect was ignored while the status was
  // OpenTunnel.
  EXPECT_EQ(port.calls.size(), 1u);
  port.Push(AGENTTYPE::C_PARTY, E::TUNNEL_OPENED);
  Frame();
  EXPECT_EQ(Status(AGENTTYPE::C_PARTY), NetworkAgentStatus::Logging);
  const auto logins = port.SentOf<KVNC::cs_community_login_req>(AGENTTYPE::C_PARTY);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0]->info().ShortDebugString(), "id: 501 type: 2 serverkey: 900 countryCode: \"KR\"");
  EXPECT_FALSE(logins[0]->has_session_key());
  Answer(AGENTTYPE::C_PARTY, 0);
  Frame();
  EXPECT_EQ(Status(AGENTTYPE::C_PARTY), NetworkAgentStatus::Logined);
  port.Push(AGENTTYPE::C_PARTY, E::TUNNEL_CLOSED);
  Frame();
  EXPECT_EQ(Status(AGENTTYPE::C_PARTY), NetworkAgentStatus::Disconnect);
}

TEST_F(CommunityTest, ATunnelOpenedOutsideOpenTunnelSendsNoLogin) {
  port.Push(AGENTTYPE::C_CHANNEL, E::TUNNEL_START_OPEN);
  Frame();
  // Comes between the start and the end of the opening, so the TUNNEL_OPENED that follows no
  // longer meets the OpenTunnel status a login needs.
  control().Clear();
  port.Push(AGENTTYPE::C_CHANNEL, E::TUNNEL_OPENED);
  Frame();
  EXPECT_TRUE(port.SentOf<KVNC::cs_community_login_req>(AGENTTYPE::C_CHANNEL).empty());
  EXPECT_EQ(port.calls.size(), 5u);  // the five tunnels closed, defaults forgotten
  EXPECT_EQ(port.calls.front(), "CloseTunnel(C_CHANNEL,true)");
}

// Walks through three rounds: no control actor, an actor without guild or dimension keys, and
// finally both. The first two must send nothing.
TEST_F(CommunityTest, GuildAndDimensionLoginsNeedAControlActorAndAKey) {
  for (AGENTTYPE agent : {AGENTTYPE::C_GUILD, AGENTTYPE::C_DIMENSION}) {
    MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::OpenTunnel);
    control().OnOpenTunnel(agent);
  }
  services.actors.SetControlActor(0);
  for (AGENTTYPE agent : {AGENTTYPE::C_GUILD, AGENTTYPE::C_DIMENSION}) control().OnOpenTunnel(agent);
  EXPECT_TRUE(port.sent.empty());
  // A held-back login does not use up the status, which is why the same agents can log in further
  // down without reopening.
  EXPECT_EQ(Status(AGENTTYPE::C_GUILD), NetworkAgentStatus::OpenTunnel);
  services.actors.guildId = 44;
  services.actors.dimension = 3;
  // The chat's sequence map is not keyed by login type throughout: the guild login of type 3 reads
  // entry 3 and gets 17, while the dimension login of type 5 reads entry 6 and gets 2.
  services.chat.lastChatSeq = {{3, 17}, {6, 2}};
  for (AGENTTYPE agent : {AGENTTYPE::C_GUILD, AGENTTYPE::C_DIMENSION}) control().OnOpenTunnel(agent);
  EXPECT_EQ(port.SentOf<KVNC::cs_community_login_req>(AGENTTYPE::C_GUILD).at(0)->info().ShortDebugString(),
            "id: 501 type: 3 serverkey: 44 countryCode: \"KR\" last_seq: 17");
  EXPECT_EQ(port.SentOf<KVNC::cs_community_login_req>(AGENTTYPE::C_DIMENSION).at(0)->info().ShortDebugString(),
            "id: 501 type: 5 serverkey: 3 countryCode: \"KR\" last_seq: 2");
  // The alliance login goes even with a zero key.
  services.chat.allianceSubType = "war";
  // Called directly, without the alliance agent having been set to OpenTunnel. No sequence is
  // stored for it, so last_seq is 0.
  control().SendAllianceChatLogin();
  EXPECT_EQ(port.SentOf<KVNC::cs_community_login_req>(AGENTTYPE::C_ALLIANCE).at(0)->info().ShortDebugString(),
            "id: 501 type: 7 sub_type: \"war\" serverkey: 0 countryCode: \"KR\" last_seq: 0");
}

TEST_F(CommunityTest, TheChannelAnswerStoresTheKeyAndShowsAChangeOnce) {
  services.chat.checkInstantiation = true;
  services.strings.texts["systemMsg_change_channel"] = "channel {0} now";
  services.strings.texts["chatUI_worldstance"] = "world {0}";
  services.core.tryChangeWorldKey = true;
  // The stored key has to differ from the answered 7, or the change notice would not appear.
  services.core.SetWorldChatServerKey(1);
  Answer(AGENTTYPE::C_CHANNEL, 0, 7);
  Answer(AGENTTYPE::C_CHANNEL, 0, 7);
  Answer(AGENTTYPE::C_CHANNEL, 2, 9);  // a failed answer changes nothing
  // One frame handles all three answers, since the drain empties an agent before moving on.
  Frame();
  // The first answer clears the change request, so the notice and the channel box come once, while
  // the chat line comes with both successful answers.
  EXPECT_EQ(services.Count("ShowMessageBox(channel 7 now,true)"), 1u);
  EXPECT_EQ(services.Count("ShowChattingChannelBoxAndSpeakList"), 1u);
  EXPECT_EQ(services.Count("PushLocalSystemMessage(5,world 7)"), 2u);
  // The key 9 of the refused answer was not stored.
  EXPECT_EQ(services.core.WorldChatServerKey(), 7);
  EXPECT_EQ(Status(AGENTTYPE::C_CHANNEL), NetworkAgentStatus::Logined);
}

TEST_F(CommunityTest, GuildAnswersPushTheirMessagesInOrder) {
  Answer(AGENTTYPE::C_GUILD, 0, 44, 3);
  Answer(AGENTTYPE::C_ALLIANCE, 0, 1, 2);
  Frame();
  // Three rather than five: the alliance answer carries two messages, but they are not pushed.
  EXPECT_EQ(services.Count("PushCommunityMessage"), 3u);
  EXPECT_EQ(Status(AGENTTYPE::C_GUILD), NetworkAgentStatus::Logined);
  EXPECT_EQ(Status(AGENTTYPE::C_ALLIANCE), NetworkAgentStatus::Logined);
}

}  // namespace
