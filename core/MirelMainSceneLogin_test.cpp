/*
 * Plays login answers through MirelMainScene and checks the popups, scene changes, downloads and
 * answers to the pending request that follow. The fixture completes the real start-up, so a test
 * begins in login mode with a login scene and a waiting request callback. Tests then feed
 * On_sc_login_res directly, step the frames where a timer is involved, and press popup buttons by
 * calling the recorded callbacks. Much of the state is static, which makes the resets in SetUp and
 * TearDown part of the contract.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/session/testing/FakeSocialService.h"
#include "core/testing/TestLoginScene.h"
#include "services/AssetsFace.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "core/UIReconnect.h"
#include "core/testing/MainSceneTestBed.h"
#include "core/MirelCommon.h"
#include "core/MirelDimensionSort.h"
#include "core/MirelHelper.h"
#include "core/testing/TestLobbyMain.h"
#include "core/MirelMainScene.h"
#include "core/MirelMainSceneContext.h"
#include "core/MirelPlayer.h"
#include "core/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/testing/RecordingConnector.h"
#include "net/session/testing/RecordingServices.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingPlatform.h"
#include "services/StringsFace.h"
#include "util/MirelTimerEvent.h"

namespace {

using GameMode = MirelCommon::GameMode;

// Loads scenes through the engine's own scene manager and notes their names, so tests can ask
// which scene was opened last. Both load paths finish within the call.
class BuilderBackend final : public SceneLoader::Backend {
 public:
  SceneInstance LoadScene(std::string_view name) override {
    loaded.emplace_back(name);
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
    return SceneInstance{engine::SceneManager::GetSceneByName(name)};
  }
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override {
    // Reports the result synchronously, so a test can check the new game mode directly after the
    // call that caused the change.
    onResult(LoadScene(name));
  }
  void UnloadScene(SceneInstance scene) override {
    // An empty instance has no scene to unload and is skipped.
    if (!scene.IsEmpty()) engine::SceneManager::UnloadScene(scene.Scene.Get());
  }
  std::vector<std::string> loaded;
};

// Texts with their arguments visible.
class Strings final : public StringsFace {
 public:
  std::string Find2(std::string_view key) override {
    // This one text carries placeholders so that the split of the remaining time shows up in the
    // popup. Other keys come back as "T:" plus the key, which lets tests check which text was
    // asked for.
    if (key == "comn_FailMsg_gameexit") return "{0}d {1}h {2}m {3}s";
    return "T:" + std::string(key);
  }
};

// Bundles the recorders and the started main scene. Tests that need other conditions change the
// game mode, the signed-in services or the login scene after SetUp.
class MainSceneLoginTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    MirelPlayer::ResetForTests();
    SceneLoader::Reset();
    MirelMainSceneContext::Default().Reset();
    for (const char* name : {"MirelLoginScene", "MirelSelectCharacterScene", "MirelPlayScene"}) {
      // The builders create empty scenes, so the login scene and lobby components have to be added
      // by hand. The names must be registered before the start-up loads the first of them.
      engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
    }
    SceneLoader::SetBackend(&backend_);
    // These faces are registered by plain address, so TearDown has to withdraw them before the
    // members are destroyed.
    FaceSlot<WorldFace>::Provide(&world_);
    FaceSlot<StringsFace>::Provide(&strings_);
    // A signed-in service is needed for a successful login to get past the check in
    // OnSuccessedLoginRes3.
    signIn_.socialServices[SOCIAL_LOGIN_TYPE::NONE] = std::make_shared<FakeSocialService>(SOCIAL_LOGIN_TYPE::NONE, "dev");
    scene_ = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
    // The start-up runs over several frames; stepping until it is finished keeps its own calls
    // from mixing with those of the test.
    frames.StepUntil([this] { return scene_->startupFinished(); });
    // The start-up has switched to login mode and loaded the login scene.
    login_ = services_.AddLoginScene();
    // Collects the outcome of the login request. The callback is used up by its first answer, so
    // one login adds at most one entry.
    MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.Wait([this](bool ok) { loginAnswers_.push_back(ok); });
    // Drops what the start-up recorded, so that the counts in the tests begin at zero.
    services_.ui.calls.clear();
  }
  void TearDown() override {
    MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.Clear();
    // This event is static and would otherwise carry a callback set during one test into the next.
    MirelMainScene::OnUILobbyMainStartEvent = nullptr;
    MirelDimensionSort::recommandDimensionData = {};
    MirelMainSceneContext::Default().Reset();
    FaceSlot<StringsFace>::Provide(nullptr);
    FaceSlot<WorldFace>::Provide(nullptr);
    SceneLoader::SetBackend(nullptr);
    SceneLoader::Reset();
    MirelTimerEvent::Clear();
    MirelPlayer::ResetForTests();
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }

  // Builds an answer with user, culture and start-up data, even for failing results. The mere
  // presence of resumeinfo turns it into a resume.
  static KVNF::sc_login_res Answer(int result, bool resume = false) {
    KVNF::sc_login_res res;
    res.set_result(result);
    res.set_login_type(static_cast<int>(SOCIAL_LOGIN_TYPE::GOOGLE));
    KVNF::User& user = *res.mutable_login_result()->mutable_userinfo();
    user.set_id(4242);
    user.set_culture_country("KR");
    user.set_culture_language("Ko");
    if (resume) res.mutable_login_result()->mutable_resumeinfo();
    res.mutable_init_data()->set_admob_ad_id("ad-unit");
    res.mutable_init_data()->set_tuto_done(true);
    return res;
  }
  // Expects exactly one popup and returns a reference into the recorder's list, which becomes
  // invalid once that list is cleared.
  const UIFrameworkFace::MessageBox& OnlyPopup() {
    EXPECT_EQ(services_.popups().size(), 1u);
    return services_.popups().back();
  }

  BuilderBackend backend_;
  MainSceneTestBed services_;
  // Refers into services_, so services_ has to be declared first; platform_ depends on signIn_ in
  // the same way.
  RecordingConnector& port_ = services_.port;
  RecordingWorld world_;
  RecordingPlatform signIn_;
  ScopedFace<PlatformFace> signInFace_{&signIn_};
  RecordingPlatform& platform_ = signIn_;  // the device: platform, links, quits
  RecordingCashShop shop_;
  ScopedFace<CashShopFace> shopFace_{&shop_};
  Strings strings_;
  MirelMainScene* scene_ = nullptr;
  TestLoginScene* login_ = nullptr;
  std::vector<bool> loginAnswers_;
};

// Follows a plain login in its two halves. The answer alone resolves the request and shows the
// start menu; player data, start-up data and the lobby come only with OnDefferedLoginProcess,
// which works from the answer stored in the context.
TEST_F(MainSceneLoginTest, ALoginInLoginModeWaitsForTheStartButtonThenOpensTheLobby) {
  ASSERT_EQ(SceneLoader::CurGameMode(), GameMode::Login);
  scene_->On_sc_login_res(Answer(0));
  EXPECT_EQ(loginAnswers_, std::vector<bool>{true});
  // The callback was taken out when it was answered, so a second answer would find none waiting.
  EXPECT_FALSE(MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.IsWaiting());
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 1);
  EXPECT_EQ(login_->Count("StopLoginProcess"), 1);
  EXPECT_EQ(login_->Count("OnShowStartMenu"), 1);
  // Nothing more until the start button.
  EXPECT_EQ(MirelPlayer::instanceId, -1);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Login);

  scene_->OnDefferedLoginProcess();
  EXPECT_EQ(MirelHelper::AdMob_AdId, "ad-unit");
  EXPECT_TRUE(MirelHelper::isTutorialDone);
  EXPECT_EQ(shop_.Count("EnsureCashShopManager"), 1);
  EXPECT_EQ(MirelDimensionSort::recommandDimensionData.country, "kr");
  EXPECT_EQ(MirelDimensionSort::recommandDimensionData.language, "ko");
  // The lobby: character select loaded, login scene gone, and the lobby
  // gets the login result once it has started.
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::SelectCharacter);
  EXPECT_EQ(backend_.loaded.back(), "MirelSelectCharacterScene");
  EXPECT_EQ(MirelHelper::LoginScene.Get(), nullptr);
  ASSERT_TRUE(MirelMainScene::OnUILobbyMainStartEvent);
  TestLobbyMain* lobby = services_.AddLobby();
  // The lobby is added first and the event called afterwards, because the result is delivered only
  // to a lobby that exists.
  MirelMainScene::OnUILobbyMainStartEvent();
  EXPECT_EQ(lobby->loginResultUserIds, std::vector<std::int64_t>{4242});
  // Character select is not a channel enter; that preparation belongs to the resume road.
  EXPECT_EQ(world_.Count("OnPrepareChannelEnter"), 0);
}

TEST_F(MainSceneLoginTest, AResumeInLoginModeEntersTheFieldAfterTwoSeconds) {
  scene_->On_sc_login_res(Answer(0, true));
  EXPECT_EQ(login_->Count("OnShowStartMenu"), 0);
  // A resume keeps the login scene's process going until it enters.
  EXPECT_EQ(login_->Count("StopLoginProcess"), 0);
  // 1.5 seconds lie within the wait of 2 seconds. The next step of 0.6 brings the total to 2.1, so
  // the entry has to happen between the two checks.
  frames.StepSeconds(1.5);
  EXPECT_EQ(world_.Count("OnPrepareChannelEnter"), 0);
  frames.StepSeconds(0.6);
  EXPECT_EQ(world_.Count("OnPrepareChannelEnter"), 1);
  EXPECT_EQ(MirelPlayer::instanceId, 4242);
  EXPECT_EQ(login_->Count("StopLoginProcess"), 1);
}

// The second answer comes one second into the wait. The two further seconds would be enough for
// the old timer to fire, so an unchanged instance id shows that it was really stopped.
TEST_F(MainSceneLoginTest, ANewLoginAnswerStopsThePendingResume) {
  scene_->On_sc_login_res(Answer(0, true));
  frames.StepSeconds(1.0);
  scene_->On_sc_login_res(Answer(5));  // a failure within the wait
  frames.StepSeconds(2.0);
  EXPECT_EQ(world_.Count("OnPrepareChannelEnter"), 0);
  EXPECT_EQ(MirelPlayer::instanceId, -1);
}

TEST_F(MainSceneLoginTest, OutsideLoginModeTheRoadGoesOnAtOnce) {
  // A re-login in the field resumes there.
  SceneLoader::SetCurGameMode(GameMode::Play);
  bool posted = false;
  // Noted through a callback to show that the post-login callbacks have run by the time the answer
  // handler returns, without stepping a frame.
  MirelHelper::OnPostLoginResPacketCallbacks.push_back([&] { posted = true; });
  scene_->On_sc_login_res(Answer(0, true));
  EXPECT_EQ(world_.Count("OnPrepareChannelEnter"), 1);
  EXPECT_TRUE(posted);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Play);
}

// The result itself is a success, yet with no service signed in the road turns back before the
// lobby, although present, is given the login result.
TEST_F(MainSceneLoginTest, WithoutTheSignedInServiceTheRoadReturnsToLogin) {
  SceneLoader::SetCurGameMode(GameMode::SelectCharacter);
  signIn_.socialServices.clear();
  TestLobbyMain* lobby = services_.AddLobby();
  engine::testing::LogCapture log;
  scene_->On_sc_login_res(Answer(0));
  EXPECT_TRUE(log.Contains("FOUND NOT LOGINED SOCIAL SERVICE"));
  EXPECT_TRUE(scene_->isReturningToLogin());
  EXPECT_TRUE(lobby->loginResultUserIds.empty());
}

// The popup depends on the sign-in type of the answer. Services for the types are registered
// beforehand, so a missing popup for GUEST or FACEBOOK comes from the type and not from a missing
// service.
TEST_F(MainSceneLoginTest, AWithdrawnAccountOffersTheCancelBySignInType) {
  struct Case {
    SOCIAL_LOGIN_TYPE type;
    bool popup;
  };
  for (int type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}) {
    const auto t = static_cast<SOCIAL_LOGIN_TYPE>(type);
    auto service = std::make_shared<FakeSocialService>(t, "user");
    // Confirming the popup signs in again; holding back that sign-in's answer lets the test look
    // at the state in between.
    service->answerAtOnce = false;  // the sign-in stays under way
    signIn_.socialServices[t] = service;
  }
  for (const Case& c : {Case{SOCIAL_LOGIN_TYPE::GOOGLE, true}, Case{SOCIAL_LOGIN_TYPE::STEAM, true},
                        Case{SOCIAL_LOGIN_TYPE::NONE, true}, Case{SOCIAL_LOGIN_TYPE::GUEST, false},
                        Case{SOCIAL_LOGIN_TYPE::FACEBOOK, false}}) {
    services_.popups().clear();
    KVNF::sc_login_res res = Answer(131094);
    res.set_login_type(static_cast<int>(c.type));
    // The sum is spelled out by unit so that the expected text can be read from it: 2 days, 3
    // hours, 4 minutes, 5 seconds.
    res.set_remained_sec(2 * 86400 + 3 * 3600 + 4 * 60 + 5);
    scene_->On_sc_login_res(res);
    ASSERT_EQ(services_.popups().size(), c.popup ? 1u : 0u) << static_cast<int>(c.type);
  }
  services_.popups().clear();
  scene_->On_sc_login_res(Answer(131097));
  KVNF::sc_login_res res = Answer(131097);
  res.set_remained_sec(2 * 86400 + 3 * 3600 + 4 * 60 + 5);
  services_.popups().clear();
  scene_->On_sc_login_res(res);
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.text, "2d 3h 4m 5s");
  EXPECT_EQ(popup.guid, scene_->DisconnectPopup_guid());
  EXPECT_TRUE(popup.replaceSameGroup);
  EXPECT_FALSE(popup.closeButton);
  // Opening the popup leaves the login request pending; it is answered only when the player
  // cancels.
  EXPECT_TRUE(loginAnswers_.empty());
  popup.onConfirm();
  EXPECT_EQ(services_.ui.Count("StartIndicator"), 1);
  // The confirm goes through the service matching the answer's login type, here GOOGLE, and starts
  // one sign-in there.
  EXPECT_EQ(std::static_pointer_cast<FakeSocialService>(signIn_.socialServices[SOCIAL_LOGIN_TYPE::GOOGLE])->logins, 1);
  ASSERT_TRUE(popup.onCancel);
  popup.onCancel();
  EXPECT_EQ(loginAnswers_, std::vector<bool>{false});
}

// The answer names GOOGLE while the fixture has registered just the developer sign-in, so the
// service check fails before a popup is built.
TEST_F(MainSceneLoginTest, AWithdrawnAccountWithoutItsServiceReturnsToLogin) {
  SceneLoader::SetCurGameMode(GameMode::SelectCharacter);
  scene_->On_sc_login_res(Answer(131094));
  EXPECT_TRUE(services_.popups().empty());
  EXPECT_TRUE(scene_->isReturningToLogin());
}

TEST_F(MainSceneLoginTest, ABlockedAccountOffersTheContactPageOnlyWhenGiven) {
  // The reconnect panel is shown beforehand to prove that a failed answer hides it before the
  // popup appears.
  UIReconnect* reconnect = UIReconnect::Create(scene_->sceneObject());
  scene_->SetReconnectPanel(reconnect);
  reconnect->Show();
  scene_->On_sc_login_res(Answer(131096));
  EXPECT_FALSE(reconnect->IsShow());
  EXPECT_EQ(OnlyPopup().text, "T:popUp_blockdesc");
  // Without a reason string there is no page to open, so the popup has no cancel callback.
  EXPECT_FALSE(OnlyPopup().onCancel);

  // Both strings produce the same button. The scheme is checked only when the button is pressed,
  // so the difference shows in what the platform was asked to open.
  for (const std::string url : {"https://help.example.com/blocked", "intent://evil#Intent;end"}) {
    services_.popups().clear();
    KVNF::sc_login_res res = Answer(131096);
    res.set_reason_str(url);
    scene_->On_sc_login_res(res);
    const auto& popup = OnlyPopup();
    EXPECT_EQ(popup.cancelText, "T:popUP_btn_contact");
    popup.onCancel();
  }
  // Only the web page was handed to the platform.
  EXPECT_EQ(platform_.openedUrls, std::vector<std::string>{"https://help.example.com/blocked"});
}

// In login mode the login scene shows the failure itself. The request stays unanswered until the
// confirm, which also brings back the sign-in buttons.
TEST_F(MainSceneLoginTest, OtherFailuresInLoginModeShowTheLoginScenesPopup) {
  engine::testing::LogCapture log;
  scene_->On_sc_login_res(Answer(77));
  EXPECT_TRUE(log.Contains("[QX] LoginError. err result : 77"));
  EXPECT_EQ(login_->Count("ShowPopup:FAILED CONNECT TO FIELD SERVER"), 1);
  EXPECT_TRUE(loginAnswers_.empty());
  ASSERT_TRUE(login_->popupConfirm);
  login_->popupConfirm();
  EXPECT_EQ(loginAnswers_, std::vector<bool>{false});
  EXPECT_EQ(login_->Count("ShowSocialLoginButtons:10"), 1);
}

// Outside login mode the order is reversed: the request has its answer while the popup is still
// open, and the confirm only starts the return to login.
TEST_F(MainSceneLoginTest, OtherFailuresOutsideLoginModeReturnToLogin) {
  SceneLoader::SetCurGameMode(GameMode::SelectCharacter);
  scene_->On_sc_login_res(Answer(77));
  EXPECT_EQ(loginAnswers_, std::vector<bool>{false});
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.text, "T:UI_loginDisconnect");
  EXPECT_EQ(popup.guid, scene_->DisconnectPopup_guid());
  EXPECT_TRUE(popup.replaceSameGroup) << "the disconnect popup goes in front of the boxes of its group";
  popup.onConfirm();
  EXPECT_TRUE(scene_->isReturningToLogin());
}

// Runs the download popup with both endings. Completed leads to the lobby, failed leads back to
// login. The game mode stays at Login while the popup is open, which shows that the lobby waits
// for it.
TEST_F(MainSceneLoginTest, SplitDownloadRunsBeforeTheLobby) {
  // Both flags are set to switch on split download mode; the tutorial flag comes from the answer
  // and lets the popup appear.
  MirelHelper::isSplitDownloadRegion = true;
  MirelHelper::isLauncherSplitDownload = true;
  scene_->On_sc_login_res(Answer(0));
  scene_->OnDefferedLoginProcess();
  EXPECT_EQ(services_.assets.Count("ForceAllStop"), 0);  // nothing was running
  EXPECT_EQ(services_.assets.downloadState, AssetsFace::DownloadState::Check);
  ASSERT_TRUE(services_.assets.downloadPopupClose);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::Login);
  services_.assets.downloadPopupClose(true);
  EXPECT_EQ(services_.assets.Count("CloseAllDownloadPopups"), 1);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::SelectCharacter);

  // A network error in the download goes back to login.
  SceneLoader::SetCurGameMode(GameMode::Login);
  // The first half left login mode and its scene behind, so both are restored before the road is
  // taken again with the stored answer.
  login_ = services_.AddLoginScene();
  services_.assets.downloadState = AssetsFace::DownloadState::Download;
  scene_->OnDefferedLoginProcess();
  EXPECT_EQ(services_.assets.Count("ForceAllStop"), 1);  // the running download stops for the check
  ASSERT_TRUE(services_.assets.downloadPopupClose);
  services_.assets.downloadPopupClose(false);
  EXPECT_TRUE(scene_->isReturningToLogin());
}

TEST_F(MainSceneLoginTest, SplitDownloadWithoutTheLoginSceneRestartsAnUnfinishedDownload) {
  MirelHelper::isSplitDownloadRegion = true;
  MirelHelper::isLauncherSplitDownload = true;
  // Removing the login scene selects the branch that doesn't wait for the download: it is
  // restarted without a popup and the lobby opens in the same call.
  MirelHelper::LoginScene = nullptr;
  KVNF::LoginResult result;
  result.mutable_userinfo()->set_id(7);
  scene_->CheckSplitDownload(result);
  EXPECT_EQ(services_.assets.Count("RestartDownload"), 1);
  EXPECT_EQ(services_.assets.Count("ShowDownloadPopup"), 0);
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::SelectCharacter);

  // A completed download must not be started again, so the restart count stays at 1.
  services_.assets.downloadState = AssetsFace::DownloadState::All_Completed;
  scene_->CheckSplitDownload(result);
  EXPECT_EQ(services_.assets.Count("RestartDownload"), 1);
}

TEST_F(MainSceneLoginTest, CharacterAnswersReachTheLobbyOnlyWhenItExists) {
  KVNF::sc_login_delete_pc_res deleted;
  deleted.set_result(3);
  KVNF::sc_check_duplicate_pc_name_res name;
  name.set_result(4);
  // Sent before a lobby exists, these answers must be neither delivered nor kept: the lobby
  // created later sees one entry of each kind, not two.
  scene_->On_sc_login_delete_pc_res(deleted);  // no lobby: nothing happens
  scene_->On_sc_check_duplicate_pc_name_res(name);
  auto* lobby = engine::SceneObject::Create("Lobby")->AddComponent<TestLobbyMain>();
  MirelHelper::lobbyMain = lobby;
  scene_->On_sc_login_delete_pc_res(deleted);
  scene_->On_sc_check_duplicate_pc_name_res(name);
  EXPECT_EQ(lobby->deleteResults, std::vector<int>{3});
  EXPECT_EQ(lobby->nameCheckResults, std::vector<int>{4});
}

// Covers the way from the connector to the scene that the other tests skip by calling the handler
// directly. The handlers have to be assigned before the packet is dispatched, and both the
// request's answer and the stored packet prove that On_sc_login_res ran.
TEST_F(MainSceneLoginTest, TheLoginAnswerArrivesThroughTheNetworkHub) {
  // The registered handler table routes the record to the scene.
  MirelNetwork::AssignMethod(scene_);
  port_.PushRecord(AGENTTYPE::FIELD, Answer(0));
  ResultData event;
  ASSERT_TRUE(port_.Recv(AGENTTYPE::FIELD, event));
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, event);
  EXPECT_EQ(loginAnswers_, std::vector<bool>{true});
  EXPECT_FALSE(MirelMainSceneContext::Default().IsNullLoginResPacket());
}

}  // namespace
