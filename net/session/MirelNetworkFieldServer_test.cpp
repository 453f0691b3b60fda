// The field session: the drain and its event reactions, the disconnect
// watch, and the re-login by sign-in type.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelSessionSettings.h"
#include "net/session/NetworkFieldReturnMapDataList.h"
#include "net/session/NetworkLoginReturnLogin.h"
#include "net/session/testing/FakeSocialService.h"
#include "net/session/testing/RecordingSessionPlatform.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingClientCore.h"

namespace {

using E = AGENTEVENT;
using S = AGENTSTATUS;

// Tests push agent events or records into the port, and nothing reacts until a frame is stepped.
// The results are then read from the calls and records the port kept, the services log and the
// static state of the session.
class FieldServerTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    hub = engine::SceneObject::Create("hub")->AddComponent<MirelNetwork>();
    hub->CreateServer();
    // Creating the server may leave entries in both logs. Clearing them afterwards lets each test
    // compare against only what it caused itself.
    port.calls.clear();
    services.ClearLog();
    services.core.mainScene = true;
  }

  void Open() {
    port.Push(AGENTTYPE::FIELD, E::TUNNEL_OPENED, S::TUNNEL_OPENED);
    Frame();
  }
  // Only the tunnel closes here: the status stays CONNECTED, which differs from a DISCONNECTED
  // event.
  void Lose() {
    port.Push(AGENTTYPE::FIELD, E::TUNNEL_CLOSED, S::CONNECTED);
    Frame();
  }
  // Steps frames of a third of a second (the longest frame the clock gives).
  void Seconds(double seconds) {
    // Time passes in many short frames rather than one jump, so Seconds(20) runs about 60 frames
    // and the watch has to add up its waiting time.
    frames.SetFrameDelta(1.0 / 3.0);
    frames.StepSeconds(seconds);
  }
  // Attaches a sign-in service in place of the previous one. Its user id and token are the values
  // the re-login tests look for, and the returned pointer lets a test make it fail or count its
  // logins.
  std::shared_ptr<FakeSocialService> Service(SOCIAL_LOGIN_TYPE type) {
    auto s = std::make_shared<FakeSocialService>(type, "user-1", "tok");
    services.platform.attached = s;
    return s;
  }

  MirelNetwork* hub = nullptr;
};

// All three events are drained in one frame and each one reports its status. Afterwards the watch
// is running although the agent is connected, because only the opened tunnel ends the wait.
TEST_F(FieldServerTest, FirstConnectArmsAndDisarmsTheWatch) {
  port.Push(AGENTTYPE::FIELD, E::CREATED, S::NONE);
  port.Push(AGENTTYPE::FIELD, E::START_CONNECT, S::CONNECTING);
  port.Push(AGENTTYPE::FIELD, E::CONNECTED, S::CONNECTED);
  // Setting the address after the events were pushed is early enough: Connect is called when
  // CREATED is drained, not when it is pushed.
  services.core.networkSetting.GatewayServerIP = "127.0.0.1";
  services.core.networkSetting.GatewayServerPort = 4000;
  Frame();
  EXPECT_EQ(port.calls, std::vector<std::string>{"Connect(127.0.0.1,4000)"});
  EXPECT_TRUE(MirelNetworkFieldServer::IsDisconnectTimer);
  EXPECT_TRUE(MirelNetwork::IsConnect);
  EXPECT_EQ(services.Count("SetAgentStatus"), 3u);
  // The service must be attached before the tunnel opens, as the opening signs in by its type.
  // NONE needs no social sign-in and goes straight to the game login with type 0.
  Service(SOCIAL_LOGIN_TYPE::NONE);
  Open();
  EXPECT_FALSE(MirelNetworkFieldServer::IsDisconnectTimer);
  EXPECT_TRUE(services.Has("LoginToGameServer(0,true)"));
}

TEST_F(FieldServerTest, ALossInPlayShowsTheReconnectScreenAndAReopenReSignsIn) {
  services.core.gameMode = MirelGameMode::Play;
  Open();
  // Attached only after the first opening, so the single login counted below belongs to the
  // reopening.
  auto facebook = Service(SOCIAL_LOGIN_TYPE::FACEBOOK);
  services.ClearLog();
  Lose();
  EXPECT_TRUE(services.Has("ShowReconnect()"));
  // Well inside the wait, so the session must still be held open for a reconnect.
  Seconds(20);
  EXPECT_EQ(services.Count("DisconnectedGame"), 0u);
  Open();
  EXPECT_EQ(facebook->logins, 1);
  EXPECT_TRUE(services.Has("LoginToGameServer(1,true)"));
  EXPECT_FALSE(MirelNetworkFieldServer::IsDisconnectTimer);
}

// The checks fall at 179, 181 and 361 seconds after the loss and expect 0, 1 and 2 endings. The
// wait therefore runs out between 179 and 181 seconds, and then starts over instead of ending for
// good.
TEST_F(FieldServerTest, ALossWithoutReopenEndsAfterTheWaitAndRepeats) {
  services.core.gameMode = MirelGameMode::Play;
  Open();
  Lose();
  Seconds(179);
  EXPECT_EQ(services.Count("DisconnectedGame"), 0u);
  Seconds(2);
  EXPECT_EQ(services.Count("DisconnectedGame"), 1u);
  EXPECT_TRUE(services.Has("SetCharacterIdText()"));
  EXPECT_TRUE(services.Has("HideReconnect()"));
  Seconds(180);
  EXPECT_EQ(services.Count("DisconnectedGame"), 2u);
}

// In the login flow the watch does not count at all: after 300 seconds the tick is still 0. Once
// the start-ready state is set, a single frame is enough to end the session, with no wait.
TEST_F(FieldServerTest, TheLoginFlowGoesBackAtOnceOnlyInItsStartReadyState) {
  services.core.loginMode = true;
  Lose();
  Seconds(300);
  EXPECT_EQ(services.Count("DisconnectedGame"), 0u);
  EXPECT_EQ(MirelNetworkFieldServer::checkDisconnectTick, 0.0f);
  services.core.loginStartReady = true;
  Frame();
  EXPECT_EQ(services.Count("DisconnectedGame"), 1u);
  EXPECT_TRUE(services.Has("StopIndicator()"));
}

TEST_F(FieldServerTest, AnEventDrainedAfterTheServerEndedTheSessionIsDropped) {
  // A non-zero exit reason marks the session as ended by the server. CREATED would normally lead
  // to a Connect call, but here its status is reported and the reaction is dropped.
  services.core.exitReason = 3;
  port.Push(AGENTTYPE::FIELD, E::CREATED, S::NONE);
  port.Push(AGENTTYPE::FIELD, E::CREATED, S::NONE);
  Frame();
  EXPECT_TRUE(port.calls.empty());
  // The drain also stops for this frame after the dropped event. Without an exit reason several
  // events are drained in one frame, as in the first connect test.
  EXPECT_EQ(services.Count("SetAgentStatus"), 1u);  // the second waits for the next frame
  Frame();
  EXPECT_EQ(services.Count("SetAgentStatus"), 2u);
  EXPECT_TRUE(port.calls.empty());
}

TEST_F(FieldServerTest, DisconnectedEventsAndTheClosingAppStopTheDrain) {
  // Both events are queued before the frame, so the connection flag must follow the later one and
  // end up false.
  port.Push(AGENTTYPE::FIELD, E::CONNECTED, S::CONNECTED);
  port.Push(AGENTTYPE::FIELD, E::DISCONNECTED, S::DISCONNECTED);
  Frame();
  EXPECT_FALSE(MirelNetwork::IsConnect);
  EXPECT_TRUE(services.Has("SetLoginStateNotConnected()"));
  // With a version recheck pending, a new CREATED event must not start another connection.
  services.core.recheckVersion = true;
  port.Push(AGENTTYPE::FIELD, E::CREATED, S::NONE);
  Frame();
  EXPECT_TRUE(port.calls.empty());
}

// An answer lost with the session never reaches a later request's callback.
TEST_F(FieldServerTest, ALostSessionDropsPendingAnswerCallbacks) {
  using MapData = Network::Field::ReturnMapDataList;
  // Both ways to lose a session are tried: a plain disconnect, and a tunnel that opens again
  // without a disconnect event before it.
  struct Case {
    const char* name;
    E event;
    S status;
  };
  const Case cases[] = {{"disconnected", E::DISCONNECTED, S::DISCONNECTED},
                        {"tunnel reopened", E::TUNNEL_OPENED, S::TUNNEL_OPENED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    KVNF::cs_mapdata_list_req req;
    // The prefixes tell the two callbacks apart. If the first one survived the loss and received
    // the answer, the list would hold \"lost:7\".
    ASSERT_TRUE(MapData::Send(&req, [&](const KVNF::sc_mapdata_list_res& r) {
      calls.push_back("lost:" + std::to_string(r.context()));
    }));
    port.Push(AGENTTYPE::FIELD, c.event, c.status);
    Frame();
    EXPECT_EQ(MapData::PendingCallbacks(), 0u);
    // Opens the tunnel after the disconnect so that the second request belongs to a new session.
    // In the reopened case it is one more opening with nothing pending.
    port.Push(AGENTTYPE::FIELD, E::TUNNEL_OPENED, S::TUNNEL_OPENED);
    Frame();
    ASSERT_TRUE(MapData::Send(&req, [&](const KVNF::sc_mapdata_list_res& r) {
      calls.push_back("new:" + std::to_string(r.context()));
    }));
    KVNF::sc_mapdata_list_res answer;
    answer.set_context(7);
    port.PushRecord(AGENTTYPE::FIELD, answer);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"new:7"}));
    EXPECT_EQ(MapData::PendingCallbacks(), 0u);
  }
  // Pending callbacks are kept statically, so they are emptied here to keep them from reaching
  // other tests.
  MapData::ClearCallbacks();
}

TEST_F(FieldServerTest, ReloginBySignInType) {
  struct Case {
    SOCIAL_LOGIN_TYPE type;
    bool signsInAgain;
    // Either an entry of the services log or \"cs_login_req:\" with a login type. The second form
    // means the re-login sends the request itself, which is checked on the port.
    const char* expect;  // what follows a successful sign-in
  };
  MirelSessionSettings::SetDevelopLoginEnabled(true);
  for (const Case& c : {Case{SOCIAL_LOGIN_TYPE::NONE, false, "LoginToGameServer(0,true)"},
                        Case{SOCIAL_LOGIN_TYPE::PLAYGAMES, true, "LoginToGameServer(2,true)"},
                        Case{SOCIAL_LOGIN_TYPE::GOOGLE, true, "LoginToGameServer(8,true)"},
                        Case{SOCIAL_LOGIN_TYPE::APPLE, true, "LoginToGameServer(9,true)"},
                        Case{SOCIAL_LOGIN_TYPE::GAMECENTER, true, "cs_login_req:3"},
                        Case{SOCIAL_LOGIN_TYPE::STEAM, true, "cs_login_req:10"}}) {
    services.ClearLog();
    port.sent.clear();
    auto service = Service(c.type);
    hub->fieldServer()->ReConnect();
    // NONE is the one type that must go on without asking the service to sign in.
    EXPECT_EQ(service->logins, c.signsInAgain ? 1 : 0) << static_cast<int>(c.type);
    const std::string expect = c.expect;
    // The prefix decides where to look. Game Center and Steam must send exactly one request with
    // the service's token and user id, while the other types hand over to LoginToGameServer.
    if (expect.starts_with("cs_login_req")) {
      const auto sent = port.SentOf<KVNF::cs_login_req>();
      ASSERT_EQ(sent.size(), 1u) << static_cast<int>(c.type);
      EXPECT_EQ("cs_login_req:" + std::to_string(sent[0]->login().login_type()), expect);
      EXPECT_EQ(sent[0]->login().session_key(), "tok");
      EXPECT_EQ(sent[0]->login().login_id(), "user-1");
    } else {
      EXPECT_TRUE(services.Has(expect)) << expect;
    }
  }
}

TEST_F(FieldServerTest, AReloginThatCannotSucceedEndsAtOnce) {
  // A failed sign-in, and a guest (which has no game login to send again).
  auto google = Service(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->succeed = false;
  hub->fieldServer()->ReConnect();
  EXPECT_TRUE(services.Has("SetLoginedSocialType(0)"));
  EXPECT_TRUE(services.Has("SendExitApp(4)"));
  // Drops the entries of the failed Google sign-in, which would otherwise satisfy the guest check.
  services.ClearLog();
  Service(SOCIAL_LOGIN_TYPE::GUEST);
  hub->fieldServer()->ReConnect();
  // Filtering by these three names also checks the order and what is absent: the stored type is
  // reset before the exit, and no game login is tried.
  EXPECT_EQ(services.Only({"LoginToGameServer", "SetLoginedSocialType", "SendExitApp"}),
            (std::vector<std::string>{"SetLoginedSocialType(0)", "SendExitApp(4)"}));
}

// Three causes block the re-login in turn: no attached service, a session the server ended, and
// the open choice of a sign-in type. The log is not cleared in between, so each count of 0 covers
// the earlier calls too.
TEST_F(FieldServerTest, NoReloginWithoutServiceOrAfterTheServerEnded) {
  hub->fieldServer()->ReConnect();
  EXPECT_EQ(services.Count("LoginToGameServer"), 0u);
  Service(SOCIAL_LOGIN_TYPE::NONE);
  // In the lobby the character selection progress is cleared even though no login follows.
  services.core.lobbyMain = true;
  services.core.exitReason = 1;
  hub->fieldServer()->ReConnect();
  EXPECT_TRUE(services.Has("ClearLobbySelectPCProgress()"));
  EXPECT_EQ(services.Count("LoginToGameServer"), 0u);
  // Reset so that the exit reason cannot be what stops the third call.
  services.core.exitReason = 0;
  services.core.loginSelectSocial = true;
  hub->fieldServer()->ReConnect();
  EXPECT_EQ(services.Count("LoginToGameServer"), 0u);
}

// A pushed record reaches its static subscribers in the next frame, and exactly once.
TEST_F(FieldServerTest, ReceivedRecordsAreDispatched) {
  int seen = 0;
  const auto sub = Network::Login::ReturnLogin::SubscribeReceive([&](const KVNF::sc_login_res&) { ++seen; });
  port.PushRecord(AGENTTYPE::FIELD, KVNF::sc_login_res());
  Frame();
  EXPECT_EQ(seen, 1);
  // The handler refers to the local `seen`, and the subscription is static. Left in place, it
  // would outlive the variable it writes to.
  Network::Login::ReturnLogin::UnsubscribeReceive(sub);
}

}  // namespace
