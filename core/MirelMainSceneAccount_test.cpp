#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/session/testing/FakeSocialService.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "core/UIReconnect.h"
#include "core/testing/MainSceneTestBed.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "services/testing/RecordingHud.h"
#include "core/MirelCommon.h"
#include "core/MirelPlayer.h"
#include "core/UILoadingScreen.h"
#include "core/MirelHelper.h"
#include "core/testing/TestLobbyMain.h"
#include "core/MirelMainScene.h"
#include "core/versions.h"
#include "core/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelSessionSettings.h"
#include "services/testing/RecordingConnector.h"
#include "net/session/testing/RecordingServices.h"
#include "services/testing/RecordingPlatform.h"
#include "util/DateTime.h"
#include "services/StringsFace.h"
#include "util/MirelUtil.h"
#include "services/testing/RecordingStrings.h"

namespace {

class MainSceneAccountTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    DateTime::SetClock([this] { return utc_; });
    scene_ = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
    reconnect_ = UIReconnect::Create(scene_->sceneObject());
    scene_->SetReconnectPanel(reconnect_);
  }
  void TearDown() override {
    DateTime::SetClock(nullptr);
    MirelLanguageSetting::_languageApp = std::string();
    GameStringData::_currentLanguage = LanguageType::MAX;
    MirelSessionSettings::Reset();
    SceneLoader::Reset();
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }
  static KVNF::sc_exit_push Push(int reason, bool exit = true) {
    KVNF::sc_exit_push push;
    push.set_reason(reason);
    push.set_exit(exit);
    return push;
  }
  std::int64_t NowUnix() const {
    return static_cast<std::int64_t>(MirelUtil::DateTimeToUnixTimestamp(DateTime(utc_, DateTime::Kind::Utc), DateTime::Kind::Utc));
  }
  const UIFrameworkFace::MessageBox& OnlyPopup() {
    EXPECT_EQ(services_.popups().size(), 1u);
    return services_.popups().back();
  }

  // A sign-in service of the type, known to the platform.
  std::shared_ptr<FakeSocialService> AddService(SOCIAL_LOGIN_TYPE type, std::string userId = "user",
                                                std::string token = "token") {
    auto service = std::make_shared<FakeSocialService>(type, std::move(userId), std::move(token));
    signIn_.socialServices[type] = service;
    return service;
  }

  MainSceneTestBed services_;
  RecordingConnector& port_ = services_.port;
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  UIReconnect* reconnect_ = nullptr;
  RecordingPlatform signIn_;
  ScopedFace<PlatformFace> signInFace_{&signIn_};
  RecordingPlatform& platform_ = signIn_;  // the device: platform, links, quits
  std::int64_t utc_ = DateTime::FromParts(2026, 5, 1, 9, 0, 0)->Ticks();
  MirelMainScene* scene_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(MainSceneAccountTest, ExitPushRecordsReasonAndClearsTheSession) {
  MirelHelper::characterIdText = "Hero#1";
  reconnect_->Show();
  scene_->On_sc_exit_push(Push(8, false));
  EXPECT_EQ(MirelHelper::ExitReason, 8);
  EXPECT_FALSE(MirelHelper::ExitFlag);
  EXPECT_TRUE(MirelHelper::characterIdText.empty());
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 1);
  EXPECT_FALSE(reconnect_->IsShow());
  EXPECT_TRUE(services_.popups().empty());
  EXPECT_FALSE(scene_->isReturningToLogin());
  EXPECT_EQ(platform_.quitCount, 0);
}

TEST_F(MainSceneAccountTest, ExitReasonsThatReturnToLogin) {
  struct Case {
    int reason;
    int reasonAfter;
  };
  for (const Case& c : {Case{4, 0}, Case{6, 6}, Case{7, 7}}) {
    MirelHelper::ResetForTests();
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<MirelMainScene>();
    scene->On_sc_exit_push(Push(c.reason));
    EXPECT_EQ(MirelHelper::ExitReason, c.reasonAfter) << c.reason;
    EXPECT_TRUE(scene->isReturningToLogin()) << c.reason;
    EXPECT_EQ(platform_.quitCount, 0) << c.reason;
  }
}

TEST_F(MainSceneAccountTest, LoggedInElsewhereDisconnectsThenLeavesByExitFlag) {
  scene_->On_sc_exit_push(Push(1, false));
  EXPECT_EQ(services_.Disconnects(), 1);
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.text, "W!popUp_overlapLogIn");
  EXPECT_TRUE(popup.closeButton);
  popup.onClose();
  EXPECT_TRUE(scene_->isReturningToLogin());
  EXPECT_EQ(platform_.quitCount, 0);

  services_.popups().clear();
  scene_->On_sc_exit_push(Push(1, true));
  OnlyPopup().onConfirm();
  EXPECT_EQ(platform_.quitCount, 1);
  EXPECT_TRUE(MirelHelper::isApplicationQuit);
}

TEST_F(MainSceneAccountTest, MaintenanceInThePastShowsAtOnceOverOthers) {
  auto push = Push(2);
  push.set_remained_sec(NowUnix() - 60);
  scene_->On_sc_exit_push(push);
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.guid, "maintenance");
  EXPECT_EQ(popup.text, "W!popUp_serverCheck");
  EXPECT_TRUE(popup.forceShow);
  EXPECT_EQ(popup.timeoutMs, 0);
  EXPECT_FALSE(popup.closeButton);
  popup.onClose();
  EXPECT_EQ(platform_.quitCount, 1);
}

TEST_F(MainSceneAccountTest, MaintenanceInTheFutureCountsDownWithTheServersText) {
  auto push = Push(2);
  push.set_remained_sec(NowUnix() + 90);
  push.set_reason_str("maint_text_key");
  scene_->On_sc_exit_push(push);
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.text, "W!maint_text_key");
  EXPECT_FALSE(popup.forceShow);
  EXPECT_EQ(popup.timeoutMs, 90'000);
  popup.onConfirm();
  EXPECT_EQ(platform_.quitCount, 1);
}

TEST_F(MainSceneAccountTest, OldClientVersionOpensTheStoreThenReturnsToLogin) {
  scene_->On_sc_exit_push(Push(3, true));
  OnlyPopup().onConfirm();  // no versions record: close instead
  EXPECT_EQ(platform_.quitCount, 1);
  EXPECT_TRUE(platform_.openedUrls.empty());

  MirelHelper::ResetForTests();
  services_.popups().clear();
  versions current;
  current.market_url = "https://store.example.com/mirel";
  MirelHelper::CurrentVersion = current;
  scene_->On_sc_exit_push(Push(3, true));
  OnlyPopup().onClose();
  EXPECT_EQ(platform_.quitCount, 1);
  EXPECT_EQ(platform_.openedUrls.size(), 1u);
  // The session is over: back to the login scene after the store link.
  EXPECT_TRUE(scene_->isReturningToLogin());
}

TEST_F(MainSceneAccountTest, BlockedAccountClosesTheApp) {
  scene_->On_sc_exit_push(Push(5, false));
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.text, "W!popUp_blockdesc");
  EXPECT_TRUE(popup.replaceSameGroup);
  popup.onConfirm();
  EXPECT_EQ(platform_.quitCount, 1);
}

TEST_F(MainSceneAccountTest, QuitReasonsAndTheExitFlagOf666) {
  scene_->On_sc_exit_push(Push(666, false));
  EXPECT_EQ(platform_.quitCount, 0);
  scene_->On_sc_exit_push(Push(666, true));
  EXPECT_EQ(platform_.quitCount, 1);
  scene_->On_sc_exit_push(Push(10, false));
  EXPECT_EQ(platform_.quitCount, 2);
  EXPECT_TRUE(MirelHelper::isApplicationQuit);
  EXPECT_TRUE(services_.popups().empty());
}

TEST_F(MainSceneAccountTest, ExitRequestCarriesTheReason) {
  engine::testing::LogCapture log;
  scene_->SendExitApp(3);
  ASSERT_EQ(port_.SentOf<KVNF::cs_exit_req>().size(), 1u);
  EXPECT_EQ(port_.SentOf<KVNF::cs_exit_req>()[0]->reason(), 3);
  bool logged = false;
  for (const auto& line : log.lines()) logged |= line.text.find("SendExitApp : 3") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(MainSceneAccountTest, WithdrawalCallbackStaysForEveryAnswer) {
  std::vector<int> results;
  scene_->SendAccountWithdraw([&](int r) { results.push_back(r); });
  EXPECT_EQ(services_.ui.Count("StartIndicator"), 1);
  EXPECT_EQ(port_.SentOf<KVNF::cs_account_withdraw_req>().size(), 1u);
  KVNF::sc_account_withdraw_res res;
  res.set_result(0);
  scene_->On_sc_account_withdraw_res(res);
  res.set_result(17);
  scene_->On_sc_account_withdraw_res(res);
  EXPECT_EQ(results, (std::vector<int>{0, 17}));
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 2);
}

TEST_F(MainSceneAccountTest, WithdrawalAnswerWithoutCallbackOnlyStopsTheIndicator) {
  scene_->On_sc_account_withdraw_res(KVNF::sc_account_withdraw_res{});
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 1);
}

TEST_F(MainSceneAccountTest, CouponResultTexts) {
  const std::vector<std::pair<int, std::string>> table = {
      {0, "setting_coupon_button_success"},      {1, "setting_coupon_button_err_code"},
      {2, "setting_coupon_button_err_expired"},  {3, "setting_coupon_button_err_already"},
      {5, "setting_coupon_button_err_already"},  {4, "setting_coupon_button_err_soldout"},
      {7, "setting_coupon_button_err_soldout"},  {6, "setting_coupon_button_err_dailylimit"},
      {8, "setting_coupon_button_err_unknown"},  {-1, "setting_coupon_button_err_unknown"},
  };
  for (const auto& [result, key] : table) EXPECT_EQ(MirelMainScene::CouponResultTextKey(result), key) << result;
  KVNF::sc_pc_option_coupon_reward_res res;
  res.set_result(7);
  scene_->On_sc_pc_option_coupon_reward_res(res);
  EXPECT_EQ(services_.ui.Count("OpenTextPopupWindow(setting_coupon_button_err_soldout)"), 1);
}

TEST_F(MainSceneAccountTest, WithdrawCancelSignsInAgainAndSendsTheTokenUnlogged) {
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE, "user-777", "token-secret-123");
  google->logined = true;
  google->answerAtOnce = false;
  engine::testing::LogCapture log;
  scene_->SendCancelWithdrawAccount(8);
  EXPECT_EQ(google->logouts, 1);
  EXPECT_EQ(google->logins, 1);
  ASSERT_TRUE(google->pending);
  EXPECT_TRUE(port_.SentOf<KVNF::cs_account_withdraw_cancel_req>().empty());
  google->AnswerPending();
  const auto sent = port_.SentOf<KVNF::cs_account_withdraw_cancel_req>();
  ASSERT_EQ(sent.size(), 1u);
  const KVNF::LoginInfo& login = sent[0]->login();
  EXPECT_EQ(login.login_type(), 8);
  EXPECT_EQ(login.session_key(), "token-secret-123");
  EXPECT_EQ(login.login_id(), "user-777");
  EXPECT_EQ(login.detected_language(), "English");
  EXPECT_EQ(login.detected_region_size(), 2);
  EXPECT_EQ(login.version_binary(), 0);  // no versions record
  EXPECT_EQ(services_.ui.Count("StartIndicator"), 1);
  bool loggedSignedIn = false;
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("token-secret-123"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("user-777"), std::string::npos) << line.text;
    loggedSignedIn |= line.text.find("SendCancelWithdrawAccount_SocialService_IsLogined_TRUE") != std::string::npos;
  }
  EXPECT_TRUE(loggedSignedIn);
}

TEST_F(MainSceneAccountTest, WithdrawCancelWithoutServiceSendsNothing) {
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  scene_->SendCancelWithdrawAccount(2);
  EXPECT_EQ(google->logins, 0);
  EXPECT_TRUE(port_.sent.empty());
}

TEST_F(MainSceneAccountTest, DeveloperWithdrawCancelNeedsTheDeveloperOptionAndUsesTheSetting) {
  auto develop = AddService(SOCIAL_LOGIN_TYPE::NONE, "dev-account", "");
  develop->answerAtOnce = false;
  scene_->SendCancelWithdrawAccount(0);
  ASSERT_TRUE(develop->pending);
  develop->AnswerPending();
  EXPECT_TRUE(port_.sent.empty());

  MirelHelper::AllowDeveloperOptions = true;
  scene_->OnSendCancelWithdrawAccount(0, "", "dev-account");
  auto sent = port_.SentOf<KVNF::cs_account_withdraw_cancel_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->login().session_key(), MirelSessionSettings::kDefaultDevelopSessionKey);
  MirelSessionSettings::SetDevelopSessionKey("x");
  scene_->OnSendCancelWithdrawAccount(0, "", "dev-account");
  sent = port_.SentOf<KVNF::cs_account_withdraw_cancel_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->login().session_key(), "x");
}

TEST_F(MainSceneAccountTest, WithdrawCancelResultPopups) {
  KVNF::sc_account_withdraw_cancel_res res;
  scene_->On_sc_account_withdraw_cancel_res(res);
  res.set_result(42);
  scene_->On_sc_account_withdraw_cancel_res(res);
  ASSERT_EQ(services_.popups().size(), 2u);
  EXPECT_EQ(services_.popups()[0].text, "W!unwithdraw_success");
  EXPECT_EQ(services_.popups()[1].text, "W!unwithdraw_fail");

  struct Texts final : StringsFace {
    std::string Find2(std::string_view key) override { return key == "unwithdraw_fail" ? "failed ({0})" : "?"; }
  } texts;
  FaceSlot<StringsFace>::Provide(&texts);
  scene_->On_sc_account_withdraw_cancel_res(res);
  FaceSlot<StringsFace>::Provide(nullptr);
  EXPECT_EQ(services_.popups().back().text, "failed (42)");
  EXPECT_EQ(services_.popups()[1].confirmText, "W!popUp_btn_confirm");
  EXPECT_TRUE(services_.popups()[1].replaceSameGroup);
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 3);
}

class SelectResultTest : public MainSceneAccountTest {
 protected:
  void SetUp() override {
    MainSceneAccountTest::SetUp();
    MirelPlayer::ResetForTests();
    FaceSlot<WorldFace>::Provide(&world_);
  }
  void TearDown() override {
    FaceSlot<WorldFace>::Provide(nullptr);
    MirelPlayer::ResetForTests();
    MainSceneAccountTest::TearDown();
  }
  static KVNF::sc_login_select_pc_res Result(int code) {
    KVNF::sc_login_select_pc_res res;
    res.set_result(code);
    res.mutable_login_result()->mutable_userinfo()->set_id(77);
    res.mutable_login_result()->mutable_pcinfo()->set_id(1001);
    return res;
  }
  int Prepared() const {
    return world_.Count("OnPrepareChannelEnter");
  }
  RecordingWorld world_;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(SelectResultTest, MaintenanceClosesTheAppOnButtonOrClose) {
  scene_->On_sc_login_select_pc_res(Result(131075));
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.guid, "maintenance");
  EXPECT_EQ(popup.text, "W!popUp_serverCheck");
  EXPECT_TRUE(popup.forceShow);
  EXPECT_FALSE(popup.closeButton);
  popup.onClose();
  EXPECT_EQ(platform_.quitCount, 1);
  popup.onConfirm();
  EXPECT_EQ(platform_.quitCount, 2);
  EXPECT_EQ(Prepared(), 0);
}

TEST_F(SelectResultTest, OtherFailureShowsTheCodeAndEndsTheLobbySelect) {
  scene_->On_sc_login_select_pc_res(Result(5));
  EXPECT_EQ(OnlyPopup().text, "W!UI_loginTimeout5");
  TestLobbyMain* lobby = services_.AddLobby();  // none before: nothing to end
  lobby->isSelectPCProgress = true;
  scene_->On_sc_login_select_pc_res(Result(131076));
  EXPECT_EQ(services_.popups().back().text, "W!UI_loginTimeout131076");
  EXPECT_FALSE(lobby->isSelectPCProgress);
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 2);
}

TEST_F(SelectResultTest, SuccessEntersTheFieldOnceTheScreenIsCovered) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::SelectCharacter);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  scene_->On_sc_login_select_pc_res(Result(0));
  EXPECT_EQ(Prepared(), 0);
  ASSERT_TRUE(frames.StepUntil([this] { return Prepared() == 1; }));
  EXPECT_EQ(MirelPlayer::instanceId, 77);
}

TEST_F(SelectResultTest, SuccessOutsideLoginAndSelectDoesNothing) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Play);
  scene_->On_sc_login_select_pc_res(Result(0));
  frames.StepSeconds(1.0);
  EXPECT_EQ(Prepared(), 0);
  EXPECT_TRUE(services_.popups().empty());
}

TEST_F(SelectResultTest, ResumeInPlayEntersAtOnceAndRunsAddedCallbacksToo) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Play);
  MirelEnterPacketContext::getDefault()->SetIsSendedInitSubscribe(true);
  std::vector<int> order;
  MirelHelper::OnPostLoginResPacketCallbacks.push_back([&] {
    order.push_back(1);
    MirelHelper::OnPostLoginResPacketCallbacks.push_back([&] { order.push_back(3); });
  });
  MirelHelper::OnPostLoginResPacketCallbacks.push_back([&] { order.push_back(2); });
  scene_->HandleResumeInfo(Result(0).login_result());
  EXPECT_EQ(Prepared(), 1);
  EXPECT_FALSE(MirelEnterPacketContext::getDefault()->IsSendedInitSubscribe());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(MirelHelper::OnPostLoginResPacketCallbacks.empty());
}

TEST_F(SelectResultTest, ResumeFromLoginWaitsForTheLoadingScreen) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Login);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  scene_->HandleResumeInfo(Result(0).login_result());
  EXPECT_EQ(Prepared(), 0);
  ASSERT_TRUE(frames.StepUntil([this] { return Prepared() == 1; }));
}

class RecordingBackend final : public SceneLoader::Backend {
 public:
  SceneInstance LoadScene(std::string_view name) override {
    loaded.emplace_back(name);
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
    return SceneInstance{engine::SceneManager::GetSceneByName(name)};
  }
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override {
    onResult(LoadScene(name));
  }
  void UnloadScene(SceneInstance scene) override {
    ++unloads;
    if (!scene.IsEmpty()) engine::SceneManager::UnloadScene(scene.Scene.Get());
  }
  std::vector<std::string> loaded;
  int unloads = 0;
};

class EnterSelectTest : public SelectResultTest {
 protected:
  void SetUp() override {
    SelectResultTest::SetUp();
    for (const char* name : {"MirelLoginScene", "MirelSelectCharacterScene", "MirelPlayScene"}) {
      engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
    }
    SceneLoader::SetBackend(&backend_);
    MirelMainScene::OnUILobbyMainStartEvent = nullptr;
  }
  void TearDown() override {
    MirelMainScene::OnUILobbyMainStartEvent = nullptr;
    SceneLoader::SetBackend(nullptr);
    SelectResultTest::TearDown();
  }
  RecordingBackend backend_;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(EnterSelectTest, FromLoginLoadsTheSelectSceneAndHandsTheResultToTheStartingLobby) {
  SceneLoader::Load(MirelCommon::GameMode::Login);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  scene_->EnterSelectCharacter(Result(0).login_result());
  ASSERT_TRUE(frames.StepUntil([] { return SceneLoader::CurGameMode() == MirelCommon::GameMode::SelectCharacter; }));
  EXPECT_EQ(backend_.loaded, (std::vector<std::string>{"MirelLoginScene", "MirelSelectCharacterScene"}));
  EXPECT_EQ(backend_.unloads, 1);
  ASSERT_TRUE(MirelMainScene::OnUILobbyMainStartEvent);
  TestLobbyMain* lobby = services_.AddLobby();
  EXPECT_TRUE(lobby->loginResultUserIds.empty());
  MirelMainScene::OnUILobbyMainStartEvent();
  EXPECT_EQ(lobby->loginResultUserIds, std::vector<std::int64_t>{77});
}

TEST_F(EnterSelectTest, SelectSceneAlreadyLoadedHandsTheResultToTheLobbyAtOnce) {
  SceneLoader::Load(MirelCommon::GameMode::SelectCharacter);
  TestLobbyMain* lobby = services_.AddLobby();
  lobby->isSelectPCProgress = true;
  scene_->EnterSelectCharacter(Result(0).login_result());
  EXPECT_EQ(lobby->loginResultUserIds, std::vector<std::int64_t>{77});
  EXPECT_FALSE(lobby->isSelectPCProgress);
  EXPECT_EQ(backend_.loaded.size(), 1u);
  EXPECT_FALSE(MirelMainScene::OnUILobbyMainStartEvent);
}

TEST_F(MainSceneAccountTest, HandlersResolveOnTheFieldAgentAndReachTheScene) {
  const auto receivers = MirelNetwork::GetNetworkReceivers(scene_);
  ASSERT_EQ(receivers.size(), MirelMainScene::NetworkMethods().size());
  for (const auto& entry : MirelMainScene::NetworkMethods()) {
    EXPECT_EQ(entry.attribute.agentType, AGENTTYPE::FIELD) << entry.name;
    EXPECT_FALSE(entry.attribute.shouldHibernate) << entry.name;
  }
  KVNF::sc_exit_push push = Push(9, false);
  for (const auto& entry : MirelMainScene::NetworkMethods()) {
    if (entry.name == "On_sc_exit_push") entry.invoke(*scene_, AGENTTYPE::FIELD, 0, push);
  }
  EXPECT_EQ(MirelHelper::ExitReason, 9);
}

TEST_F(EnterSelectTest, UnknownLoginIdOpensTheSelectSceneOnTopWithoutModeChange) {
  SceneLoader::Load(MirelCommon::GameMode::Login);
  KVNF::sc_login_idcheck_res res;
  res.set_exist(true);
  scene_->On_sc_login_idcheck_res(res);
  EXPECT_EQ(backend_.loaded.size(), 1u);
  res.set_exist(false);
  scene_->On_sc_login_idcheck_res(res);
  EXPECT_EQ(backend_.loaded.back(), "MirelSelectCharacterScene");
  EXPECT_FALSE(MirelHelper::mirelSelectCharacterSceneInstance.IsEmpty());
  EXPECT_EQ(SceneLoader::CurGameMode(), MirelCommon::GameMode::Login);
}

TEST_F(MainSceneAccountTest, LinkGuestResultGoesToTheWaitingCallback) {
  KVNF::sc_link_guest_res res;
  res.set_result(3);
  scene_->On_sc_link_guest_res(AGENTTYPE::FIELD, 12, res);  // nobody waiting
  int got = -1;
  std::int64_t context = 0;
  scene_->onLinkGuestResult = [&](AGENTTYPE, std::int64_t c, const KVNF::sc_link_guest_res& r) {
    got = r.result();
    context = c;
  };
  scene_->On_sc_link_guest_res(AGENTTYPE::FIELD, 12, res);
  EXPECT_EQ(got, 3);
  EXPECT_EQ(context, 12);
}

TEST_F(EnterSelectTest, ReturnToSelectSwapsThePlaySceneForTheLobby) {
  SceneLoader::Load(MirelCommon::GameMode::Play);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  KVNF::sc_return_to_select_pc_res res;
  res.mutable_login_result()->mutable_userinfo()->set_id(77);
  MirelLanguageSetting::_languageApp = std::string("jpn");
  TestLobbyMain* lobby = services_.AddLobby();
  scene_->On_sc_return_to_select_pc_res(res);
  EXPECT_EQ(GameStringData::_currentLanguage, LanguageType::JPN);  // the stored language applied again
  ASSERT_TRUE(frames.StepUntil([lobby] { return lobby->loginResultUserIds.size() == 1; }));
  EXPECT_EQ(SceneLoader::CurGameMode(), MirelCommon::GameMode::SelectCharacter);
  EXPECT_EQ(backend_.loaded.back(), "MirelSelectCharacterScene");
  EXPECT_EQ(backend_.unloads, 1);
  EXPECT_EQ(hud_.Count("CloseBottomMessage()"), 1);
  EXPECT_EQ(hud_.Count("ClearPopupNotifications()"), 1);
}

TEST_F(EnterSelectTest, ReturnToSelectFailuresStayInPlay) {
  SceneLoader::Load(MirelCommon::GameMode::Play);
  KVNF::sc_return_to_select_pc_res res;
  res.set_result(131075);
  scene_->On_sc_return_to_select_pc_res(res);
  res.set_result(9);
  scene_->On_sc_return_to_select_pc_res(res);
  ASSERT_EQ(services_.popups().size(), 2u);
  EXPECT_EQ(services_.popups()[0].guid, "maintenance");
  EXPECT_EQ(services_.popups()[1].text, "W!UI_loginTimeout9");
  EXPECT_EQ(SceneLoader::CurGameMode(), MirelCommon::GameMode::Play);
  EXPECT_EQ(backend_.loaded.size(), 1u);
}

}  // namespace
