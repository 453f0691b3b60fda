/*
 * Drives the core through ClientCoreFace::Get(), as the session does, and checks the effect on the
 * core's own statics and scene objects, or sets those and reads them back through the face. The
 * fixture's port_ shows what was sent or connected, and backend_ shows scene loads and unloads.
 * The state under test is static and outlives a test body unless something resets it, so some
 * tests undo their changes at the end.
 */
#include "core/CoreSessionServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelClock.h"
#include "core/MirelCommon.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelPlayer.h"
#include "core/SceneLoader.h"
#include "core/UILoadingScreen.h"
#include "core/UIReconnect.h"
#include "core/testing/TestLobbyMain.h"
#include "core/testing/TestLoginScene.h"
#include "core/testing/BlankEcoSystem.h"
#include "core/testing/CoreSessionServicesTest.h"
#include "core/testing/RecordingSceneBackend.h"
#include "assets/InventoryIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetwork.h"
#include "services/testing/RecordingConnector.h"
#include "ui/framework/UIFadeInOut.h"

namespace {

using core_test::CoreSessionServicesTest;

TEST_F(CoreSessionServicesTest, TheLayersBelowReadTheHelpersClockFlagsAndContexts) {
  ClientCoreFace& face = ClientCoreFace::Get();
  // The clock stands at 2.5 seconds, so the first context is 2.5 * 1000 = 2500. It does not move
  // between the calls below, yet each takes the next number. An extra call in between would shift
  // the expected values.
  MirelClock::UpdateClock(2.5, 0.0f);
  EXPECT_FLOAT_EQ(face.RealtimeSinceStartup(), 2.5f);
  // One context rule and one sequence, whoever asks.
  EXPECT_EQ(face.GetGenerateContext(), 2500);
  EXPECT_EQ(MirelHelper::GetGenerateContext(), 2501);
  EXPECT_EQ(face.GetGenerateContext(), 2502);
  const DateTime noon = *DateTime::FromParts(2024, 3, 5, 12, 0, 0, 0, DateTime::Kind::Local);
  MirelClock::SetNow(noon);
  // Reads the calendar time just set, not the 2.5 seconds given to UpdateClock.
  EXPECT_EQ(face.NowTicks(), noon.Ticks());
  EXPECT_FALSE(face.isClosingApp());
  EXPECT_FALSE(face.isRestartApp());
  // The face only reads these two flags, so the test raises them through the helper.
  MirelHelper::SetIsClosingApp(true);
  MirelHelper::SetIsRestartApp(true);
  EXPECT_TRUE(face.isClosingApp());
  EXPECT_TRUE(face.isRestartApp());
}

TEST_F(CoreSessionServicesTest, TheSessionUsesAndWritesTheHelpersNetworkSetting) {
  MirelHelper::NetworkSetting.SID = "1.2.3.4";
  MirelHelper::NetworkSetting.GatewayServerIP = "10.0.0.7";
  MirelHelper::NetworkSetting.GatewayServerPort = 4100;
  MirelHelper::NetworkSetting.CommunityServerIP = "1.2.3.9";
  MirelHelper::NetworkSetting.IsLocalGateway = true;
  // A copy taken before the address changes, which is why the check after SetGatewayServerIP reads
  // the helper and not this value.
  const MirelNetworkSetting seen = ClientCoreFace::Get().NetworkSetting();
  EXPECT_EQ(seen.SID, "1.2.3.4");
  EXPECT_EQ(seen.GatewayServerPort, 4100);
  EXPECT_EQ(seen.CommunityServerIP, "1.2.3.9");
  EXPECT_TRUE(seen.IsLocalGateway);

  ClientCoreFace::Get().SetGatewayServerIP("127.0.0.1");
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerIP, "127.0.0.1");
  // The session connects where the helper says.
  MirelNetwork::Connect();
  // Stops the test when no call was recorded, since back() needs at least one element.
  ASSERT_FALSE(port_.calls.empty());
  // The address is the one just written and the port the 4100 set at the top. A connect that used
  // the earlier setting would show 10.0.0.7.
  EXPECT_EQ(port_.calls.back(), "Connect(127.0.0.1,4100)");
}

TEST_F(CoreSessionServicesTest, MainSceneOperationsReachTheLiveMainScene) {
  ClientCoreFace& core = ClientCoreFace::Get();
  // Without a main scene nothing happens.
  EXPECT_FALSE(core.HasMainScene());
  EXPECT_EQ(core.MainSceneRoutineHost(), nullptr);
  core.ShowReconnect();
  core.SendExitApp(4);
  // The exit request was dropped for want of a main scene, not sent.
  EXPECT_TRUE(port_.sent.empty());

  MirelMainScene* scene = AddMainScene();
  UIReconnect* reconnect = UIReconnect::Create(scene->sceneObject());
  // The scene shows the panel it has been given, so this comes before ShowReconnect.
  scene->SetReconnectPanel(reconnect);
  EXPECT_TRUE(core.HasMainScene());
  EXPECT_EQ(core.MainSceneRoutineHost(), scene);
  core.ShowReconnect();
  EXPECT_TRUE(reconnect->IsShow());
  // Showing the reconnect panel also sets the scene's loading timer going.
  EXPECT_TRUE(scene->IsLoadingTimer());
  core.HideReconnect();
  EXPECT_FALSE(reconnect->IsShow());
  core.SendExitApp(4);
  // Exactly one: the SendExitApp made before the scene existed was dropped, not kept and sent
  // later. The assert also guards the [0] on the next line.
  ASSERT_EQ(port_.SentOf<KVNF::cs_exit_req>().size(), 1u);
  EXPECT_EQ(port_.SentOf<KVNF::cs_exit_req>()[0]->reason(), 4);
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Play);
  core.GoToLoginAndSocialLogOut();
  EXPECT_TRUE(scene->isReturningToLogin());
  MirelMainScene::VersionsApp = 17;
  EXPECT_EQ(core.VersionsApp(), 17);
  // VersionsApp is static and outlives the scene, so it is put back to 0.
  MirelMainScene::VersionsApp = 0;
}

// The channel entry's music check asks the main scene's fade: it answers
// at once unless a black screen is meant to stay, and then once it goes.
TEST_F(CoreSessionServicesTest, TheMusicCheckWaitsForTheMainScenesFadeThatStaysBlack) {
  // Each answer is appended as it comes, so the vector shows the moment of an answer as well as
  // its value.
  std::vector<bool> answers;
  const auto check = [&] { ClientCoreFace::Get().CheckPlayMainBGM([&](bool play) { answers.push_back(play); }); };
  check();  // no main scene: at once
  MirelMainScene* scene = AddMainScene();
  scene->SetUIFadeInOut(UIFadeInOut::Create(scene->transform()));
  UIFadeInOut* fade = MirelHelper::GetUIFadeInOut();
  ASSERT_NE(fade, nullptr);
  check();  // no cut scene plays
  // Goes black at once (duration 0) and, with the last argument true, stays black. The check that
  // follows is the one held back.
  fade->FadeOut(nullptr, 0.0f, true);
  check();
  // Three frames pass and the third check still has no answer. The two present are true from the
  // call without a main scene and false from the idle fade.
  frames.Step(3);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  fade->FadeIn(nullptr, 0.2f);
  // No frame is stepped after FadeIn, so the held answer comes as the 0.2 second fade starts, not
  // when it ends.
  EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
}

TEST_F(CoreSessionServicesTest, SceneFlowFollowsTheSceneLoader) {
  ClientCoreFace& core = ClientCoreFace::Get();
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::SelectCharacter);
  EXPECT_EQ(core.CurGameMode(), MirelGameMode::SelectCharacter);
  EXPECT_FALSE(core.IsLoginMode());
  core.LoadPlayScene();
  // The current mode already reads Play when LoadPlayScene returns, although the backend here only
  // records the load.
  EXPECT_EQ(SceneLoader::CurGameMode(), MirelCommon::GameMode::Play);
  EXPECT_EQ(backend_.loads, std::vector<std::string>{"MirelPlayScene"});
  core.UnLoadScene(MirelGameMode::SelectCharacter);
  EXPECT_EQ(backend_.unloads, 1);
  // Mode Play stays: unloading leaves the current mode alone.
  EXPECT_EQ(core.CurGameMode(), MirelGameMode::Play);

  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Login);
  EXPECT_TRUE(core.IsLoginMode());
  // No login scene yet: neither login state.
  EXPECT_FALSE(core.IsLoginStartReadyState());
  EXPECT_FALSE(core.IsLoginSelectSocialState());
  auto* login = engine::SceneObject::Create("MirelLoginScene")->AddComponent<TestLoginScene>();
  MirelHelper::LoginScene = login;
  // Mode Login alone was not enough above: the state comes from the scene registered in
  // MirelHelper::LoginScene.
  EXPECT_TRUE(core.IsLoginSelectSocialState());
  // Raising startReady moves the login scene from one state to the other, so the two are not true
  // together.
  login->startReady = true;
  EXPECT_TRUE(core.IsLoginStartReadyState());
  EXPECT_FALSE(core.IsLoginSelectSocialState());
}

TEST_F(CoreSessionServicesTest, StateAndPlayerValuesAreTheCoresOwn) {
  ClientCoreFace& core = ClientCoreFace::Get();
  // Values set on the helper are read through the face, and further down values set through the
  // face are read from the helper or the player. Both directions must meet in the same storage, so
  // a cached copy in between would fail.
  MirelHelper::ExitReason = 6;
  MirelHelper::IsPlayingAds = true;
  MirelHelper::isRecheckVersion = true;
  MirelHelper::gaid = "g";
  EXPECT_EQ(core.ExitReason(), 6);
  EXPECT_TRUE(core.IsPlayingAds());
  EXPECT_TRUE(core.isRecheckVersion());
  EXPECT_EQ(core.gaid(), "g");
  core.SetCharacterIdText("Hero#2");
  EXPECT_EQ(MirelHelper::characterIdText, "Hero#2");
  core.SetAgentStatus(AGENTSTATUS::TUNNEL_OPENED);
  EXPECT_EQ(MirelHelper::AgentStatus, static_cast<int>(AGENTSTATUS::TUNNEL_OPENED));

  core.SetWorldChatServerKey(55);
  EXPECT_EQ(MirelPlayer::worldChatServerKey, 55);
  // Raised directly on MirelPlayer, as the face can only read and clear it.
  MirelPlayer::tryChangeWorldChatServerKey = true;
  EXPECT_TRUE(core.TryChangeWorldChatServerKey());
  core.ClearTryChangeWorldChatServerKey();
  EXPECT_FALSE(MirelPlayer::tryChangeWorldChatServerKey);
  core.SetPlayerFloor(12);
  EXPECT_EQ(MirelPlayer::floor, 12);

  // The static data's install folder and mode, and its language changes.
  MirelHelper::SetInstallAssetBundlePath("/data/install");
  MirelHelper::SetIsLauncherMode(true);
  EXPECT_EQ(core.InstallAssetBundlePath(), "/data/install");
  EXPECT_TRUE(core.isLauncherMode());
  core.SetCurrentLanguageType(2);
  EXPECT_EQ(MirelHelper::CurrentLanguageType, 2);

  // The lobby's select progress is cleared when there is a lobby.
  core.ClearLobbySelectPCProgress();
  auto* lobby = engine::SceneObject::Create("Lobby")->AddComponent<TestLobbyMain>();
  MirelHelper::lobbyMain = lobby;
  // Raised by hand first, or the false expected below would prove nothing.
  lobby->isSelectPCProgress = true;
  core.ClearLobbySelectPCProgress();
  EXPECT_FALSE(lobby->isSelectPCProgress);
}

TEST_F(CoreSessionServicesTest, EcoSystemChangesReachTheHelpersListeners) {
  ClientCoreFace& core = ClientCoreFace::Get();
  EXPECT_FALSE(core.HasEcoSystemListeners());
  int raised = 0;
  // Keep the token: it is the only handle this test has for removing the listener.
  auto token = MirelHelper::EventChangeEcoSystem.Add([&](const KVNF::EcoSystem&) { ++raised; });
  EXPECT_TRUE(core.HasEcoSystemListeners());
  core.RaiseChangeEcoSystem(core_test::BlankEcoSystem());
  EXPECT_EQ(raised, 1);
  // The event is static and the listener refers to the local variable raised, so it must be gone
  // before this test returns.
  MirelHelper::EventChangeEcoSystem.Remove(token);
  EXPECT_FALSE(core.HasEcoSystemListeners());
}

TEST_F(CoreSessionServicesTest, TheRecordHelpersReadTheCoresCharacterTextAndSelectedDimension) {
  ClientCoreFace& core = ClientCoreFace::Get();
  // No dimension is selected yet, so both queries give their fallback of 0.
  EXPECT_EQ(core.GetSelectedDimensionKey(), 0);
  EXPECT_EQ(core.GetSelectedDimensionStartSlotIndex(), 0);

  MirelHelper::characterIdText = "1001";
  DimensionData dimension;
  dimension.key = 7;
  dimension.startSlotIndex = 21;
  // The entry goes into the list before its key is selected. Selection is by key (7), not by
  // position in the list (0), and the start slot is a third number (21), so a mix-up of the three
  // would show.
  MirelDimensionManager::Instance()->lstDimensionData.push_back(dimension);
  MirelDimensionManager::Instance()->SetSelectedDimensionKey(7);
  EXPECT_EQ(core.characterIdText(), "1001");
  EXPECT_EQ(core.GetSelectedDimensionKey(), 7);
  EXPECT_EQ(core.GetSelectedDimensionStartSlotIndex(), 21);
  // Undoes the static text and the dimension manager's state for the tests that follow.
  MirelHelper::characterIdText.clear();
  MirelDimensionManager::ClearVariablesSingleton();
}

TEST_F(CoreSessionServicesTest, TheAssetLayerReadsTheCoresPlatformVersionsAndTimeUrls) {
  ClientCoreFace& core = ClientCoreFace::Get();
  // Compared with the helper's own answer instead of a fixed text, so the test holds on whatever
  // platform runs it.
  EXPECT_EQ(core.GetTargetByRuntimePlatform(), MirelHelper::GetTargetByRuntimePlatform());
  // Has to come before CurrentVersion is set below, as it checks the case of no record.
  EXPECT_EQ(core.CurrentVersionAssetUrl(), std::nullopt);
  versions record;
  record.asset_url = "http://127.0.0.1:8080/cdn";
  MirelHelper::CurrentVersion = record;
  EXPECT_EQ(core.CurrentVersionAssetUrl(), std::optional<std::string>("http://127.0.0.1:8080/cdn"));
  const std::string url = core.GetCurrentTimeURL("http://127.0.0.1:8080/patch.json");
  // What follows the question mark depends on the time, so only the unchanged front part and the
  // presence of something after it are checked.
  EXPECT_TRUE(url.starts_with("http://127.0.0.1:8080/patch.json?")) << url;
  EXPECT_GT(url.size(), std::string("http://127.0.0.1:8080/patch.json?").size());
}

TEST_F(CoreSessionServicesTest, TheRelayStartFillsTheIconCacheOnlyBehindTheMainScenesLoadingScreen) {
  KVNF::InvenItemQueryResult character;
  character.set_inven_type(2);
  character.add_item()->mutable_item()->set_id(10);
  const std::vector<KVNF::InvenItemQueryResult> results{character};
  ClientCoreFace& core = ClientCoreFace::Get();

  // No main scene, then a main scene whose loading screen is hidden.
  InventoryIconCache::SetRelayStartRes(results);
  // The results were ignored, not kept for later, so the test passes them again at each stage.
  EXPECT_FALSE(InventoryIconCache::IsInit());
  MirelMainScene* scene = AddMainScene();
  engine::SceneObject* object = engine::SceneObject::Create("UILoadingScreen", scene->transform());
  UILoadingScreen* screen = object->AddComponent<UILoadingScreen>();
  object->SetActive(false);
  // The main scene exists by now, so this false comes from the loading screen itself.
  EXPECT_FALSE(core.IsLoadingScreenShowing());
  InventoryIconCache::SetRelayStartRes(results);
  EXPECT_FALSE(InventoryIconCache::IsInit());

  // The screen covers the game while the channel is entered.
  screen->FadeOut(nullptr);
  // FadeOut and FadeIn speak of the game, not of the screen: FadeOut brings the loading screen up,
  // and FadeIn takes it away. It counts as showing as soon as FadeOut is called, with no frame
  // stepped.
  EXPECT_TRUE(core.IsLoadingScreenShowing());
  InventoryIconCache::SetRelayStartRes(results);
  EXPECT_TRUE(InventoryIconCache::IsInit());
  // The cache is static, so it is emptied for later tests.
  InventoryIconCache::Clear();
}

}  // namespace
