// The session layer walks the main road against the loopback gateway and
// the scripted field server: login, character select, channel enter with
// its wait, relay start with the actors and the control record, play start
// and the pushes after it. Frames run on the manual clock; between frames
// the test waits a little for the network, with caps on both.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/SceneObject.h"
#include "net/connector/DEZConnector.h"
#include "net/connector/DEZConnectorFacade.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelPacketChannelEnter.h"
#include "net/session/MirelPacketRelayStart.h"
#include "net/session/MirelSessionSettings.h"
#include "net/session/testing/FakeSocialService.h"
#include "net/session/testing/RecordingSessionPlatform.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingWorld.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using FS = MirelNetworkFieldServer;
using devfield::DevFieldFault;

constexpr std::int64_t kCharacterId = 1001;

// The neighbours of the road, as far as it needs them: the capsule entry
// loads the listed capsules at once and ends with the relay-start check;
// the play scene is ready once loaded; the own character's actor becomes
// the control actor; the spawn manager fades the play scene in at once.
class RoadServices : public RecordingServices {
 public:
  RoadServices() {
    actors.onFinishProcessRelayStartRes = [] { MirelPacketRelayStart::getDefault()->OnFadeInPlayScene(); };
    world.onExcute = [this](const MirelEntryCapsuleParam& param) {
      world.loadedCapsules.insert(param.capsuleID);
      core.actorCapsulesLoaded.insert(param.capsuleID);
      world.mustHaveLoaded = true;
      actors.validationCapsule = true;
      world.prevEntryType = param.type;
      MirelEnterPacketContext::getDefault()->SetloadedCapsuleGUID(param.capsuleID);
      MirelPacketRelayStart::getDefault()->SendCheckRelayStartReq(true, true);
    };
    core.onLoadPlayScene = [this] {
      core.gameMode = MirelGameMode::Play;
      core.playScene = true;
      core.playSceneReady = true;
    };
    core.onRelaystartAddActor = [this](const KVNF::PC& pc) {
      if (pc.id() == kCharacterId) {
        actors.SetControlActor(pc.id());
      } else {
        actors.AddActor(pc.id());
      }
    };
  }
};

// The main scene's and the lobby's handlers of the road's answers.
class RoadMainScene : public engine::Behaviour {
 public:
  void On_sc_login_res(AGENTTYPE, std::int64_t, const KVNF::sc_login_res& res) {
    FS::_ON_SC_LOGIN_RESULT_CALLBACK.Answer(res.result() == 0);
    if (res.result() != 0) return;
    MirelEnterPacketContext::getDefault()->SetIsSendedInitSubscribe(false);
    if (services->core.gameMode == MirelGameMode::Login) {
      services->core.gameMode = MirelGameMode::SelectCharacter;
      FS::SendLoginSelectPC(res.login_id(), 1, nullptr);  // the lobby picks the first slot
    }
  }
  void On_sc_login_select_pc_res(AGENTTYPE, std::int64_t, const KVNF::sc_login_select_pc_res& res) {
    if (res.result() == 0) MirelPacketChannelEnter::SendChannelEnter(1, 0, "", 0, std::nullopt);
  }
  void On_sc_channel_enter_res(AGENTTYPE, std::int64_t, const KVNF::sc_channel_enter_res& res) {
    MirelPacketChannelEnter::getDefault()->ProcessPacket(res, MirelEnterPacketContext::getDefaultShared());
  }
  void On_sc_channel_relaystart_res(AGENTTYPE, std::int64_t, const KVNF::sc_channel_relaystart_res& res) {
    MirelPacketRelayStart::getDefault()->ProcessPacket(res);
  }
  void On_sc_channel_playstart_res(AGENTTYPE, std::int64_t, const KVNF::sc_channel_playstart_res&) {
    ++playStarts;
    MirelEnterPacketContext::getDefault()->OnPlayStartRes();
  }
  static const MirelNetworkMethodTable<RoadMainScene>& NetworkMethods();

  RecordingServices* services = nullptr;
  int playStarts = 0;
};

const MirelNetworkMethodTable<RoadMainScene>& RoadMainScene::NetworkMethods() {
  static const MirelNetworkMethodTable<RoadMainScene> table = {
      MIREL_NETWORK_METHOD(RoadMainScene, On_sc_login_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RoadMainScene, On_sc_login_select_pc_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RoadMainScene, On_sc_channel_enter_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RoadMainScene, On_sc_channel_relaystart_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(RoadMainScene, On_sc_channel_playstart_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

class MainRoadTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    services.Uninstall();
    road.Install();
    road.core.routineHost = host;
    FaceSlot<ConnectorFace>::Provide(&connector);  // the real connector
    std::string error;
    ASSERT_TRUE(field.LoadScenario(DEVFIELD_SCENARIOS "/main_road.json", &error)) << error;
    ASSERT_TRUE(gw.Start(&error)) << error;
    field.Attach(gw);

    MirelSessionSettings::SetDevelopLoginEnabled(true);
    road.core.gameMode = MirelGameMode::Login;
    road.platform.loginManagerSends = true;
    road.platform.attached = std::make_shared<FakeSocialService>(SOCIAL_LOGIN_TYPE::NONE, "dev");
    road.world.capsuleManager = true;
    road.world.dayControl = true;
    road.core.mainScene = true;
    MirelNetworkSetting& setting = road.core.networkSetting;
    setting.SID = "1.1.1.5";
    setting.GatewayServerIP = "127.0.0.1";
    setting.GatewayServerPort = gw.Port();
    setting.CommunityServerIP = "2.1.2.0";

    engine::SceneObject* mainScene = host->sceneObject();
    scene = mainScene->AddComponent<RoadMainScene>();
    scene->services = &road;
    MirelNetwork::AssignMethod(scene);
    hub = mainScene->AddComponent<MirelNetwork>();
    hub->CreateServer();
  }

  void TearDown() override {
    DEZConnector::Destroy();
    field.Detach();
    gw.Stop();
    SessionTestFixture::TearDown();
  }

  // Steps frames until done, waiting a millisecond between frames for the
  // network; fails after the cap.
  bool Pump(const std::function<bool()>& done, int maxMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Keeps the road running for a while (nothing more is expected).
  void Settle(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool Played() const { return scene->playStarts >= 1; }

  RoadServices road;
  DEZConnectorFacade connector;
  devgateway::DevGateway gw;
  devfield::DevFieldServer field;
  RoadMainScene* scene = nullptr;
  MirelNetwork* hub = nullptr;
};

TEST_F(MainRoadTest, TheFieldEntryRoadSendsEachRequestOnceInOrder) {
  ASSERT_TRUE(Pump([&] { return Played(); })) << ::testing::PrintToString(field.RequestNames());
  Settle(60);
  EXPECT_EQ(field.RequestNames(),
            (std::vector<std::string>{"cs_login_req", "cs_login_select_pc_req", "cs_channel_enter_req",
                                      "cs_channel_relaystart_req", "cs_channel_playstart_req"}));
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  EXPECT_EQ(context.Seq(), 1);
  EXPECT_EQ(context.SendedRelayStartSeq(), 1);
  EXPECT_EQ(context.SendedPlayStartSeq(), 1);
  EXPECT_EQ(context.currentLoadCapsuleGUID(), "cap1");
  EXPECT_EQ(context.currentLaodCapsuleCIID(), "cap1-instance-1");
  EXPECT_EQ(context.recallTagId, "town");
  EXPECT_TRUE(MirelNetwork::IsConnect);

  // The entry: from character select a first-enter teleport into the play
  // scene, with both listed capsules required.
  ASSERT_EQ(road.world.entries.size(), 1u);
  EXPECT_EQ(road.world.entries[0].type, MirelCapsuleEntryType::TelePort);
  EXPECT_TRUE(road.world.entries[0].isFirstEnter);
  EXPECT_TRUE(road.Has("SetMustHasCapsules(2)"));
  // The actors: the own character first, then the neighbour; then the
  // control record, then the fade-in that sent play start.
  EXPECT_EQ(road.Only({"Relaystart_Res_AddActor", "SetBattlePowerValue", "OnFinishProcessRelayStartRes"}),
            (std::vector<std::string>{"Relaystart_Res_AddActor(1001,cap1,false)",
                                      "Relaystart_Res_AddActor(2001,cap1,false)", "SetBattlePowerValue(1500)",
                                      "OnFinishProcessRelayStartRes()"}));
  // The field's sound and weather came after the play-start answer.
  ASSERT_TRUE(Pump([&] { return road.Has("PlayCapsuleBGM()"); }, 1000));
  EXPECT_TRUE(road.Has("SetBGMLayerParameter(1,Hour,12.5)"));
  EXPECT_TRUE(road.Has("PlayWeather(2,0,0,0.3,600)"));
  EXPECT_FALSE(context.IsWaitEcoSystemSound);
  // The pushes after play start reached the player sources.
  ASSERT_TRUE(Pump([&] { return road.Count("SetOtherPCUpdates") >= 1; }, 1000));
  EXPECT_GE(road.Count("SetOtherPCs(true)"), 2u);  // relay start and the add push
}

TEST_F(MainRoadTest, ASecondEntryGoesOnceForItsOwnSequenceNumber) {
  ASSERT_TRUE(Pump([&] { return Played(); }));
  // A second entry in play, into the capsule the player stands in (the
  // field takes a portal only from a character standing at it).
  MirelPacketChannelEnter::SendChannelEnter(1, 0, "", 0, std::string("cap1"));
  ASSERT_TRUE(Pump([&] { return scene->playStarts >= 2; }));
  Settle(60);
  std::vector<std::int64_t> relaySeqs, playSeqs;
  for (const devfield::DevFieldRequest& r : field.Requests()) {
    if (r.name == "cs_channel_relaystart_req") relaySeqs.push_back(r.text.find("seq: 2") != std::string::npos ? 2 : 1);
    if (r.name == "cs_channel_playstart_req") playSeqs.push_back(r.text.find("seq: 2") != std::string::npos ? 2 : 1);
  }
  EXPECT_EQ(relaySeqs, (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(playSeqs, (std::vector<std::int64_t>{1, 2}));
  ASSERT_EQ(road.world.entries.size(), 2u);
  EXPECT_FALSE(road.world.entries[1].isFirstEnter);
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->Seq(), 2);
}

TEST_F(MainRoadTest, AFailedChannelEnterInCharacterSelectGoesBackToLogin) {
  field.SetFault("cs_channel_enter_req", DevFieldFault{DevFieldFault::Kind::kFail, 7, 0, 1});
  ASSERT_TRUE(Pump([&] { return road.Has("GoToLoginAndSocialLogOut()"); }));
  EXPECT_TRUE(road.Has("ShowMessageBox([ENTER_PACKET] FAIL CODE 2 - result 7,true)"));
  Settle(60);
  EXPECT_EQ(field.Count("cs_channel_relaystart_req"), 0u);
  EXPECT_TRUE(road.world.entries.empty());
}

TEST_F(MainRoadTest, ADelayedRelayStartAnswerIsWaitedFor) {
  field.SetFault("cs_channel_relaystart_req", DevFieldFault{DevFieldFault::Kind::kDelay, 0, 150, 1});
  ASSERT_TRUE(Pump([&] { return field.Count("cs_channel_relaystart_req") == 1; }));
  Settle(60);
  EXPECT_EQ(field.Count("cs_channel_playstart_req"), 0u);
  ASSERT_TRUE(Pump([&] { return Played(); }));
  EXPECT_EQ(field.Count("cs_channel_relaystart_req"), 1u);
  EXPECT_EQ(field.Count("cs_channel_playstart_req"), 1u);
}

TEST_F(MainRoadTest, ALostLinkInPlayShowsTheReconnectScreenAndLogsInAgain) {
  CreateOption fast;
  fast.heartbeat = 50;
  fast.heartbeatTimeout = 400;
  fast.connectTimeout = 200;
  fast.trace = 0;
  DEZConnector::SetOption(fast);
  ASSERT_TRUE(Pump([&] { return Played(); }));
  road.ClearLog();
  gw.DropLink();
  ASSERT_TRUE(Pump([&] { return road.Has("ShowReconnect()"); }));
  ASSERT_TRUE(Pump([&] { return field.Count("cs_login_req") >= 2; }, 4000));
  EXPECT_TRUE(road.Has("LoginToGameServer(0,true)"));
  ASSERT_TRUE(Pump([&] { return !MirelNetworkFieldServer::IsDisconnectTimer; }));
  EXPECT_EQ(road.Count("DisconnectedGame"), 0u);
}

}  // namespace
