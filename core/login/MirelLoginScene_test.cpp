#include "core/login/MirelLoginScene.h"

#include "core/ClientBuildVersion.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/SceneLoader.h"
#include "core/login/testing/HeldSocialService.h"
#include "core/login/testing/LoginTestPlatform.h"
#include "core/login/testing/RegionPort.h"
#include "engine/io/Prefs.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelSessionSettings.h"
#include "platform/DevelopLoginService.h"
#include "core/login/testing/LoginTestFixture.h"
#include "core/login/UILoginStartReady.h"
#include "core/login/UISocialLoginButton.h"
#include "core/login/UITeamSelectWnd.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "platform/LoginManager.h"
#include "platform/PlatformServices.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "util/DateTime.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"

namespace logintest {
namespace {

using State = MirelLoginScene::LoginSceneState;

class LoginSceneTest : public LoginTest {
 protected:
  // A launcher scene as the launcher leaves it: its component's object and
  // its canvas.
  static engine::Ref<engine::SceneObject> LoadLauncherScene() {
    engine::SceneManager::RegisterBuilder("Launcher", [](engine::Scene&) {
      engine::SceneObject::Create("MirelLauncher");
      engine::SceneObject::Create("Canvas");
    });
    if (engine::SceneManager::LoadScene("Launcher", engine::LoadSceneMode::Additive) == nullptr) return {};
    return engine::SceneObject::Find("MirelLauncher");
  }

  MirelLoginScene* StartScene() {
    MirelLoginScene* scene = MirelLoginScene::BuildTemplate();
    EXPECT_TRUE(StepUntil([&] { return scene->loginSceneState() != State::NONE; }, 200));
    return scene;
  }
  // The developer option and a versions record that offers the login.
  MirelLoginScene* StartDeveloperScene() {
    MirelHelper::AllowDeveloperOptions = true;
    MirelSessionSettings::SetDevelopLoginEnabled(true);
    LoadVersions();
    return StartScene();
  }
  // A main scene that does not start up (its answers are what is checked).
  static MirelMainScene* InactiveMainScene() {
    engine::SceneObject* o = engine::SceneObject::Create("Main");
    o->SetActive(false);
    return o->AddComponent<MirelMainScene>();
  }
  void OpenTunnel() {
    MirelHelper::AgentStatus = 6;
    frames.Step();
  }
  std::vector<const KVNF::cs_login_req*> Logins() const { return port.SentOf<KVNF::cs_login_req>(); }
  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(LoginSceneTest, DeveloperInputNeedsTheDeveloperOptionAndTheVersionsSwitch) {
  struct Case {
    bool option;
    int devLogin;
    bool shown;
  };
  for (const Case& c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.option << " " << c.devLogin);
    MirelHelper::AllowDeveloperOptions = c.option;
    versionsBody = R"({"versions":[{"client_version":12,"dev_login":)" + std::to_string(c.devLogin) + "}]}";
    LoadVersions();
    platform.Reset();
    MirelLoginScene* scene = StartScene();
    EXPECT_EQ(scene->loginSceneState(), State::WAIT_TOUCH_LOGINBUTTON);
    EXPECT_EQ(scene->loginTextInput->activeSelf(), c.shown);
    EXPECT_EQ(platform.HasSocialService(SOCIAL_LOGIN_TYPE::NONE), c.shown);
    engine::Object::Destroy(scene->sceneObject());
    frames.Step();
  }
}

TEST_F(LoginSceneTest, StartUpPreparesTheSceneAndStartsGated) {
  MirelHelper::ExitReason = 3;
  ClientBuildVersion::ReadText(R"({"baseVersion":12,"revision":"abc"})");
  MirelLoginScene* scene = StartDeveloperScene();
  EXPECT_EQ(MirelHelper::LoginScene.Get(), scene);
  EXPECT_TRUE(MirelHelper::isCompletedLoadLoginScene);
  EXPECT_TRUE(MirelHelper::isPlayFromLoginScene);
  EXPECT_EQ(MirelHelper::ExitReason, 0);
  EXPECT_EQ(scene->loginButtonLabel->text(), MirelLoginScene::kDevelopButtonLabel);
  EXPECT_FLOAT_EQ(scene->tweenAlphaDuration, 1.5f);
  EXPECT_EQ(scene->acClientInfoPanel->GetComponentInChildren<engine::Text>()->text(),
            ClientBuildVersion::GetVersionFullText());
  EXPECT_EQ(CanvasScalers(), 1);
  EXPECT_TRUE(audio.Played("event:/se2d/ui/ui_logo"));
  EXPECT_TRUE(scene->LoginUI->activeSelf());
  EXPECT_TRUE(scene->LoginTitle->activeSelf());
  EXPECT_TRUE(scene->LoginTitleNations[0]->activeSelf());
  EXPECT_FALSE(scene->LoginTitleNations[1]->activeSelf());
  EXPECT_FALSE(scene->Title_Kor->activeSelf());
  EXPECT_TRUE(scene->Title_Eng->activeSelf());
  // The games sign-in (its stand-in on this machine) brings the group.
  EXPECT_TRUE(scene->socialGroup->activeSelf());
  EXPECT_TRUE(platform.HasSocialService(SOCIAL_LOGIN_TYPE::PLAYGAMES));
  // The tunnel is not open yet: the buttons wait.
  EXPECT_EQ(scene->IsOpenedTunnel(), 1);
  EXPECT_FALSE(scene->loginButton->interactable());
  EXPECT_EQ(scene->AgentStatusLabel->text(), "NONE");
  OpenTunnel();
  EXPECT_EQ(scene->IsOpenedTunnel(), 2);
  EXPECT_TRUE(scene->loginButton->interactable());
  EXPECT_EQ(scene->AgentStatusLabel->text(), "TUNNEL_OPENED");
}

// The start panel's server button, start button and account button stand
// apart: none covers a part of another.
TEST_F(LoginSceneTest, TheStartPanelsButtonsStandApart) {
  MirelLoginScene* scene = StartDeveloperScene();
  UILoginStartReady* panel = scene->StartReadyUI();
  ASSERT_NE(panel, nullptr);
  const auto cornersOf = [](const engine::Button* b) { return engine::RectTransform::Of(b)->GetWorldCorners(); };
  const auto apart = [&](const engine::Button* a, const engine::Button* b) {
    const auto p = cornersOf(a);
    const auto q = cornersOf(b);
    return p[2].x <= q[0].x || q[2].x <= p[0].x || p[2].y <= q[0].y || q[2].y <= p[0].y;
  };
  EXPECT_TRUE(apart(panel->_changeServerBtn.Get(), panel->_startButton.Get()));
  EXPECT_TRUE(apart(panel->_changeSocialBtn.Get(), panel->_startButton.Get()));
  EXPECT_TRUE(apart(panel->_changeServerBtn.Get(), panel->_changeSocialBtn.Get()));
}

TEST_F(LoginSceneTest, TheTunnelOpeningEndsAMaintenanceExitBox) {
  MirelLoginScene* scene = StartDeveloperScene();
  UIFrameworkFace::MessageBox box;
  box.guid = MirelLoginScene::kMaintenanceGuid;
  popups.Show(box);
  MirelHelper::ExitReason = 2;
  MirelHelper::ExitFlag = true;
  OpenTunnel();
  EXPECT_FALSE(popups.IsPopup(MirelLoginScene::kMaintenanceGuid));
  EXPECT_EQ(MirelHelper::ExitReason, 0);
  EXPECT_FALSE(MirelHelper::ExitFlag);
  EXPECT_TRUE(scene->loginButton->interactable());
}

TEST_F(LoginSceneTest, DeveloperSignInSendsTheGameLoginThroughTheSession) {
  MirelLoginScene* scene = StartDeveloperScene();
  OpenTunnel();
  scene->OnClickedLoginDevelopButton("  tester\xF0\x9F\x99\x82 ");
  EXPECT_TRUE(scene->IsPlayLoginProcess());
  EXPECT_EQ(scene->loginSceneState(), State::CONNECTING);
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(4)"));
  ASSERT_TRUE(StepUntil([&] { return !Logins().empty(); }));
  const KVNF::LoginInfo& login = Logins().front()->login();
  EXPECT_EQ(login.login_id(), "tester");
  EXPECT_EQ(login.session_key(), MirelSessionSettings::DevelopSessionKey());
  EXPECT_EQ(scene->IDInputField->text(), "tester");
  EXPECT_FALSE(scene->IsPlayLoginProcess());
  EXPECT_FALSE(scene->IsCheckTimeOut());
  ASSERT_TRUE(platform.AttachedSocialService());
  EXPECT_EQ(platform.AttachedSocialService()->SocialLoginType(), SOCIAL_LOGIN_TYPE::NONE);
  // The id is kept for the next start.
  EXPECT_EQ(engine::Prefs::Instance().GetString(DevelopLoginService::DEVELOP_USER_ID_PROP_NAME), "tester");

  // The main scene's answer handler reports the success.
  ASSERT_TRUE(MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK);
  MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK(true);
  EXPECT_TRUE(platform.IsLogined());
  // A development login leaves the last successful type as it was.
  EXPECT_FALSE(engine::Prefs::Instance().HasKey(LoginManager::kLastSuccessSocialLoginType));
  // The time-out was disarmed by the game login.
  frames.StepSeconds(MirelLoginScene::LoginTimeOutSeconds + 1);
  EXPECT_TRUE(popups.boxes.empty());
}

TEST_F(LoginSceneTest, ARefusedGameLoginReturnsToTheButtons) {
  MirelLoginScene* scene = StartDeveloperScene();
  MirelSessionSettings::SetDevelopLoginEnabled(false);
  OpenTunnel();
  scene->OnClickedLoginDevelopButton("tester");
  ASSERT_TRUE(StepUntil([&] { return platform.Has("LoginToGameServer(0,false)"); }));
  frames.Step();
  EXPECT_TRUE(Logins().empty());
  EXPECT_FALSE(scene->IsPlayLoginProcess());
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  EXPECT_EQ(scene->loginSceneState(), State::WAIT_TOUCH_LOGINBUTTON);
}

TEST_F(LoginSceneTest, AnEmptyOrEmojiOnlyIdReturnsQuietly) {
  for (const std::string id : {"   ", "\xF0\x9F\x98\x80\xEF\xBF\xBD"}) {
    MirelLoginScene* scene = StartDeveloperScene();
    OpenTunnel();
    scene->OnClickedLoginDevelopButton(id);
    ASSERT_TRUE(StepUntil([&] { return !scene->IsPlayLoginProcess(); }));
    EXPECT_TRUE(Logins().empty());
    EXPECT_TRUE(popups.boxes.empty());
    EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
    EXPECT_EQ(scene->loginSceneState(), State::WAIT_TOUCH_LOGINBUTTON);
    engine::Object::Destroy(scene->sceneObject());
    frames.Step();
  }
}

TEST_F(LoginSceneTest, EmojiRemoval) {
  EXPECT_EQ(MirelLoginScene::RemoveEmoji("a\xF0\x9F\x80\x80" "b\xF0\x9F\x9F\xBF" "c\xEF\xBF\xBD"), "abc");
  // Outside the two surrogate blocks the text stays.
  EXPECT_EQ(MirelLoginScene::RemoveEmoji("\xF0\x9F\xA4\x94x\xED\x95\x9C"), "\xF0\x9F\xA4\x94x\xED\x95\x9C");
}

TEST_F(LoginSceneTest, AClickWhileAProcessRunsIsIgnored) {
  MirelLoginScene* scene = StartDeveloperScene();
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->hold = true;
  OpenTunnel();
  scene->OnClickedLoginGoogleButton();
  ASSERT_TRUE(StepUntil([&] { return google->logins == 1; }));
  scene->OnClickedLoginDevelopButton("tester");
  scene->OnClickedLoginGoogleButton();
  frames.Step(3);
  EXPECT_EQ(google->logins, 1);
  EXPECT_EQ(platform.Count("WriteDefaultManualKey(4)"), 1);
  EXPECT_EQ(scene->curSocialService(), google);
}

TEST_F(LoginSceneTest, NoServiceForTheTypeShowsTheModulePopup) {
  MirelLoginScene* scene = StartDeveloperScene();
  scene->OnClickedLoginAppleButton();
  EXPECT_FALSE(scene->IsPlayLoginProcess());
  EXPECT_EQ(LastBox().text, "FOUND NOT APPLE MODULE");
  EXPECT_FALSE(static_cast<bool>(LastBox().onCancel));
  EXPECT_FALSE(platform.Has("WriteDefaultManualKey(4)"));
  scene->ShowConnecting();
  Confirm();
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  EXPECT_EQ(scene->loginSceneState(), State::WAIT_TOUCH_LOGINBUTTON);
}

TEST_F(LoginSceneTest, MaintenanceShowsTheOpeningTimeAndQuits) {
  MirelLoginScene* scene = StartDeveloperScene();
  versionsBody = R"({"versions":[{"client_version":12,"maintenance":1,"dev_login":1,"open_time":"0"}]})";
  scene->OnClickedLoginDevelopButton("tester");
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }));
  EXPECT_EQ(LastBox().text, "W!systemMsg_server_check_sorry");
  EXPECT_EQ(LastBox().timeoutMs, 0);
  Confirm();
  frames.StepSeconds(0.9);
  EXPECT_EQ(device.quitCount, 0);
  frames.StepSeconds(0.2);
  EXPECT_EQ(device.quitCount, 1);
  EXPECT_TRUE(Logins().empty());
}

TEST_F(LoginSceneTest, AMaintenanceBoxAlreadyShownEndsTheProcessWithoutASecond) {
  MirelLoginScene* scene = StartDeveloperScene();
  versionsBody = R"({"versions":[{"client_version":12,"maintenance":1,"dev_login":1}]})";
  UIFrameworkFace::MessageBox box;
  box.guid = MirelLoginScene::kMaintenanceGuid;
  popups.Show(box);
  scene->OnClickedLoginDevelopButton("tester");
  const int before = requests_;
  ASSERT_TRUE(StepUntil([&] { return requests_ > before; }));
  frames.Step(10);
  EXPECT_EQ(popups.boxes.size(), 1u);
  EXPECT_TRUE(Logins().empty());
}

TEST_F(LoginSceneTest, NoRecordForThisBuildMeansUpdateRequired) {
  MirelLoginScene* scene = StartDeveloperScene();
  versionsBody = R"({"versions":[{"client_version":13}]})";
  scene->OnClickedLoginDevelopButton("tester");
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }));
  EXPECT_EQ(LastBox().text, "W!system_must_update");
  Confirm();
  frames.StepSeconds(1.1);
  EXPECT_EQ(device.quitCount, 1);
  EXPECT_TRUE(Logins().empty());
}

TEST_F(LoginSceneTest, AFailedRefreshOffersRetryThenQuits) {
  MirelLoginScene* scene = StartDeveloperScene();
  failing_ = true;
  scene->OnClickedLoginDevelopButton("tester");
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }));
  EXPECT_EQ(LastBox().text, "W!systemMsg_server_Login_Fail_retry");
  EXPECT_EQ(LastBox().cancelText, "W!popUp_btn_retry");
  const int before = requests_;
  Retry();
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }));
  EXPECT_GT(requests_, before);
  Confirm();
  frames.StepSeconds(1.1);
  EXPECT_EQ(device.quitCount, 1);
}

TEST_F(LoginSceneTest, TheTunnelWaitOffersRetryWithAFreshWait) {
  MirelLoginScene::TunnelOpenWaitSeconds = 1.0f;
  MirelLoginScene* scene = StartDeveloperScene();
  scene->OnClickedLoginDevelopButton("tester");
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }));
  EXPECT_EQ(LastBox().text, "W!systemMsg_server_Login_Fail_retry");
  Retry();
  frames.StepSeconds(0.8);
  EXPECT_TRUE(popups.boxes.empty());
  frames.StepSeconds(0.4);
  ASSERT_EQ(popups.boxes.size(), 1u);
  Retry();
  OpenTunnel();
  ASSERT_TRUE(StepUntil([&] { return !Logins().empty(); }));
  MirelLoginScene::TunnelOpenWaitSeconds = 10.0f;
}

TEST_F(LoginSceneTest, AFailedSignInReturnsToTheButtonsAtOnce) {
  MirelLoginScene* scene = StartDeveloperScene();
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->result = LOGIN_RESULT::LOGIN_FAILED;
  OpenTunnel();
  scene->OnClickedLoginGoogleButton();
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }));
  EXPECT_TRUE(static_cast<bool>(LastBox().onCancel));
  Retry();
  ASSERT_TRUE(StepUntil([&] { return google->logins == 2 && !popups.boxes.empty(); }));
  Confirm();
  frames.Step();
  EXPECT_FALSE(scene->IsPlayLoginProcess());
  EXPECT_FALSE(scene->IsCheckTimeOut());
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  EXPECT_EQ(scene->loginSceneState(), State::WAIT_TOUCH_LOGINBUTTON);
  EXPECT_TRUE(scene->loginGoogleButton->sceneObject()->activeSelf());
  EXPECT_TRUE(Logins().empty());
}

TEST_F(LoginSceneTest, ACancelledSignInStopsTheProcess) {
  MirelLoginScene* scene = StartDeveloperScene();
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->result = LOGIN_RESULT::LOGIN_CANCELED;
  OpenTunnel();
  scene->OnClickedLoginGoogleButton();
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }));
  EXPECT_EQ(LastBox().text, "W!systemMsg_social_Login_cancel");
  EXPECT_FALSE(static_cast<bool>(LastBox().onCancel));
  Confirm();
  frames.Step();
  EXPECT_FALSE(scene->IsPlayLoginProcess());
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
}

TEST_F(LoginSceneTest, TheSignInTimesOut) {
  MirelLoginScene::LoginTimeOutSeconds = 1.0f;
  MirelLoginScene* scene = StartDeveloperScene();
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->hold = true;
  OpenTunnel();
  scene->OnClickedLoginGoogleButton();
  ASSERT_TRUE(StepUntil([&] { return google->logins == 1; }));
  EXPECT_TRUE(scene->IsCheckTimeOut());
  ASSERT_TRUE(StepUntil([&] { return !popups.boxes.empty(); }, 60));
  EXPECT_EQ(LastBox().text, "TIME OUT");
  EXPECT_FALSE(MirelNetwork::IsConnect);
  // The sign-in answering late changes nothing.
  google->Answer();
  frames.Step(2);
  EXPECT_TRUE(Logins().empty());
  Confirm();
  EXPECT_FALSE(scene->IsPlayLoginProcess());
  EXPECT_EQ(scene->loginSceneState(), State::WAIT_TOUCH_LOGINBUTTON);
  MirelLoginScene::LoginTimeOutSeconds = 60.0f;
}

TEST_F(LoginSceneTest, ASignedInAccountLogsInAtStartWithoutAClick) {
  engine::Prefs::Instance().SetInt(LoginManager::kSavedSocialLoginType, 8);
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->logined = true;
  MirelHelper::AgentStatus = 6;
  LoadVersions();
  MirelLoginScene* scene = StartScene();
  EXPECT_EQ(scene->loginSceneState(), State::CONNECTING);
  ASSERT_TRUE(StepUntil([&] { return !Logins().empty(); }));
  EXPECT_EQ(Logins().front()->login().login_type(), 8);
  EXPECT_FALSE(platform.Has("WriteDefaultManualKey(4)"));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(logged_in_Google)"));
}

TEST_F(LoginSceneTest, AStartUpDecisionShowsTheButtonsInTheOtherCases) {
  struct Case {
    int saved;
    bool logging, logined;
    bool facebookButton;
    int facebookLogouts;
  };
  for (const Case& c : {Case{0, false, true, true, 0}, Case{2, false, true, true, 0}, Case{1, true, true, true, 0},
                        Case{1, false, false, true, 0}, Case{1, false, true, false, 1}}) {
    SCOPED_TRACE(c.saved);
    platform.Reset();
    engine::Prefs::Instance().SetInt(LoginManager::kSavedSocialLoginType, c.saved);
    MirelHelper::isFacebookButton = c.facebookButton;
    auto facebook = AddService(SOCIAL_LOGIN_TYPE::FACEBOOK);
    facebook->logging = c.logging;
    facebook->logined = c.logined;
    MirelLoginScene* scene = StartScene();
    EXPECT_EQ(scene->loginSceneState(), State::WAIT_TOUCH_LOGINBUTTON);
    EXPECT_FALSE(scene->IsPlayLoginProcess());
    EXPECT_EQ(facebook->logouts, c.facebookLogouts);
    EXPECT_EQ(scene->loginFacebookButton->sceneObject()->activeSelf(), c.facebookButton);
    engine::Object::Destroy(scene->sceneObject());
    frames.Step();
  }
}

TEST_F(LoginSceneTest, TheButtonsFollowTheServices) {
  engine::Prefs::Instance().SetInt(LoginManager::kLastSuccessSocialLoginType, 9);
  AddService(SOCIAL_LOGIN_TYPE::PLAYGAMES);
  AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  AddService(SOCIAL_LOGIN_TYPE::APPLE);
  AddService(SOCIAL_LOGIN_TYPE::GUEST);
  AddService(SOCIAL_LOGIN_TYPE::STEAM);
  MirelLoginScene* scene = StartScene();
  EXPECT_TRUE(scene->socialGroup->activeSelf());
  EXPECT_TRUE(scene->loginPlayGamesButton->sceneObject()->activeSelf());
  EXPECT_EQ(scene->loginPlayGamesButton->titleText->text(), "GAME START");
  EXPECT_TRUE(scene->loginGoogleButton->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->loginGoogleButton->titleText->sceneObject()->activeSelf());
  EXPECT_TRUE(scene->loginAppleButton->sceneObject()->activeSelf());
  EXPECT_TRUE(scene->loginAppleButton->IsLoginedMarkShown());
  EXPECT_FALSE(scene->loginGoogleButton->IsLoginedMarkShown());
  EXPECT_TRUE(scene->loginGuestButton->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->loginPCSteamButton->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->loginPCGoogleButton->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->loginTextInput->activeSelf());

  // A guest already linked keeps the guest button hidden.
  engine::Prefs::Instance().SetInt("LoginedSocial", 1);
  engine::Prefs::Instance().SetInt("LinkedSocial", 1);
  scene->ShowSocialLoginButtons(false, false);
  EXPECT_FALSE(scene->loginGuestButton->sceneObject()->activeSelf());

  // A social button's click runs its handler, after the click sound.
  audio.played.clear();
  scene->loginAppleButton->OnClick();
  EXPECT_TRUE(audio.Played("event:/es2d/ui/UI_common_click"));
  EXPECT_TRUE(scene->IsPlayLoginProcess());
  EXPECT_FALSE(platform.Has("WriteDefaultManualKey(4)"));
}

TEST_F(LoginSceneTest, TheStartMenuShowsTheDimensionAndTheAccount) {
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  MirelHelper::AgentStatus = 6;
  MirelLoginScene* scene = StartScene();
  scene->OnClickedLoginGoogleButton();
  ASSERT_TRUE(StepUntil([&] { return !Logins().empty(); }));
  scene->OnShowStartMenu();
  EXPECT_TRUE(scene->IsStartReady());
  EXPECT_FALSE(scene->socialLoginMenu->activeSelf());
  EXPECT_TRUE(scene->StartReadyUI()->loginedGoogleIcon->sceneObject()->activeSelf());
  EXPECT_EQ(DimensionRequests(), 1);
  scene->ShowSocialLoginButtons(false, false);
  EXPECT_FALSE(scene->IsStartReady());
  EXPECT_TRUE(scene->socialLoginMenu->activeSelf());
}

TEST_F(LoginSceneTest, TheAccountButtonAsksTheServerToEndTheSession) {
  MirelMainScene* main = InactiveMainScene();
  MirelLoginScene* scene = StartScene();
  MirelHelper::mirelMainScene = main;
  scene->OnShowStartMenu();
  scene->StartReadyUI()->ClickChangeSocial();
  auto exits = port.SentOf<KVNF::cs_exit_req>();
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]->reason(), 4);
}

TEST_F(LoginSceneTest, TheStartButtonChecksTheTermsInKoreaOnly) {
  MirelMainScene* main = InactiveMainScene();
  MirelLoginScene* scene = StartScene();
  MirelHelper::mirelMainScene = main;
  KVNF::sc_login_res res;
  res.set_result(0);
  MirelMainSceneContext::Default().SetLoginResPacket(res);
  auto deferred = [&] { return shop.Count("EnsureCashShopManager"); };

  // Elsewhere: no terms, the lobby road one frame later.
  port.regions = {"GB"};
  scene->OnClickStartButton();
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(3)"));
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(5)"));
  EXPECT_EQ(deferred(), 0);
  frames.Step();
  EXPECT_EQ(deferred(), 1);

  // Korea with the terms agreed: in the same frame.
  port.regions = {"KR"};
  engine::Prefs::Instance().SetInt(PlatformServices::TermAgreementKey(""), 1);
  scene->OnClickStartButton();
  EXPECT_EQ(deferred(), 2);

  // Korea without: the terms popup; closing it stops there.
  port.regions = {"KR", "US"};
  engine::Prefs::Instance().SetInt(PlatformServices::TermAgreementKey(""), 0);
  scene->OnClickStartButton();
  EXPECT_TRUE(platform.Has("ShowTermPopup()"));
  platform.termClose();
  frames.Step(2);
  EXPECT_EQ(deferred(), 2);
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  // Agreeing goes on one frame later.
  scene->OnClickStartButton();
  platform.termStart();
  frames.Step(3);
  EXPECT_EQ(deferred(), 3);
}

TEST_F(LoginSceneTest, TheServerButtonPlaysTheCutSceneWithTheTeamSelect) {
  MirelLoginScene* scene = StartScene();
  scene->OnShowStartMenu();
  scene->StartReadyUI()->ClickChangeServer();
  EXPECT_TRUE(cutScene.Has("Play(story_00/select_guild,LOGIN)"));
  EXPECT_FALSE(scene->LoginUI->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return scene->TeamSelectWnd() && scene->TeamSelectWnd()->sceneObject()->activeSelf(); },
                        10));
  cutScene.Stop();
  frames.Step();
  EXPECT_TRUE(scene->LoginUI->activeSelf());
  EXPECT_EQ(scene->TeamSelectWnd(), nullptr);
}

TEST_F(LoginSceneTest, GoingToTheBackgroundAtTheStartMenuSignsOut) {
  MirelLoginScene* scene = StartScene();
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Login);
  scene->OnShowStartMenu();
  scene->ShowConnecting();
  scene->OnApplicationPause(true);
  EXPECT_TRUE(scene->isGoToBackground());
  EXPECT_TRUE(platform.Has("Logout(true)"));
  EXPECT_FALSE(scene->IsStartReady());
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());

  // Coming back reconnects and re-initialises a signed-in service.
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->logined = true;
  platform.attached = google;
  MirelNetwork::IsConnect = false;
  scene->OnApplicationPause(false);
  EXPECT_EQ(google->reinits, 1);
  EXPECT_FALSE(port.calls.empty());
}

TEST_F(LoginSceneTest, TheCancelButtonDropsTheLinkAndReconnects) {
  MirelLoginScene* scene = StartScene();
  platform.Login().LoginState = LoginManager::GAMESERVER_LOGINED;
  scene->ShowConnecting();
  scene->OnClickedConnecting_CancelButton();
  EXPECT_TRUE(platform.Has("Logout(true)"));
  EXPECT_FALSE(MirelNetwork::IsConnect);
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  const std::size_t before = port.calls.size();
  frames.StepSeconds(0.8);
  EXPECT_GT(port.calls.size(), before);
}

TEST_F(LoginSceneTest, LoggedInMessagesByType) {
  MirelLoginScene* scene = StartScene();
  struct Case {
    SOCIAL_LOGIN_TYPE type;
    const char* key;
  };
  for (const Case& c : {Case{SOCIAL_LOGIN_TYPE::FACEBOOK, "logged_in_Facebook"},
                        Case{SOCIAL_LOGIN_TYPE::PLAYGAMES, "logged_in_Google_Play"},
                        Case{SOCIAL_LOGIN_TYPE::GAMECENTER, "logged_in_GameCenter"},
                        Case{SOCIAL_LOGIN_TYPE::GOOGLE, "logged_in_Google"},
                        Case{SOCIAL_LOGIN_TYPE::APPLE, "logged_in_Apple"},
                        Case{SOCIAL_LOGIN_TYPE::STEAM, "logged_in_Steam"}}) {
    scene->OnLoginedSocialType(c.type);
    EXPECT_TRUE(hud.Has(std::string("OpenTopMessageByKey(") + c.key + ")")) << c.key;
  }
  const std::size_t before = hud.calls.size();
  scene->OnLoginedSocialType(SOCIAL_LOGIN_TYPE::NONE);
  scene->OnLoginedSocialType(SOCIAL_LOGIN_TYPE::GUEST);
  EXPECT_EQ(hud.calls.size(), before);
}

TEST_F(LoginSceneTest, MessageBoxesAreShownOnTheLoginCanvas) {
  MirelLoginScene* scene = StartScene();
  scene->ShowPopup("text", "title", false, nullptr, nullptr);
  UIFrameworkFace::MessageBox& box = LastBox();
  ASSERT_NE(box.canvas, nullptr);
  EXPECT_EQ(box.canvas->name(), "LoginCanvas");
  EXPECT_FALSE(static_cast<bool>(box.onCancel));
  EXPECT_FALSE(box.onConfirm);
  int positives = 0;
  scene->ShowPopup2("two", "", "yes", "no", [&] { ++positives; }, nullptr);
  EXPECT_FALSE(LastBox().backgroundClickClose);
  EXPECT_EQ(LastBox().confirmText, "yes");
  EXPECT_EQ(LastBox().cancelText, "no");
  Confirm();
  EXPECT_EQ(positives, 1);
  scene->ShowTimePopup("time", "", "", [&] { ++positives; }, nullptr);
  EXPECT_EQ(LastBox().timeoutMs, 0);
  LastBox().onClose();
  EXPECT_EQ(positives, 2);
  // An opening time ahead counts down to it; one already past does not.
  scene->ShowTimePopup("time", "", DateTime::Now().AddSeconds(7200).Format("yy-MM-dd HH:mm"), nullptr, nullptr);
  EXPECT_NEAR(static_cast<double>(LastBox().timeoutMs), 7200000.0, 60000.0);
  scene->ShowTimePopup("time", "", DateTime::Now().AddSeconds(-7200).Format("yy-MM-dd HH:mm"), nullptr, nullptr);
  EXPECT_EQ(LastBox().timeoutMs, 0);
}

TEST_F(LoginSceneTest, DestructionUnregistersTheScene) {
  audio.hasAudioManager = true;
  MirelLoginScene* scene = StartScene();
  engine::Object::Destroy(scene->sceneObject());
  frames.Step();
  EXPECT_EQ(MirelHelper::LoginScene.Get(), nullptr);
  EXPECT_EQ(CanvasScalers(), 0);
  EXPECT_TRUE(popups.Has("ResetPopups()"));
  EXPECT_TRUE(audio.Has("StopBGMLayer(0)"));
  EXPECT_FALSE(platform.Login().OnLoginedSocialType);
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

TEST_F(LoginSceneTest, TheLauncherObjectGoesTwoSecondsAfterTheStart) {
  engine::SceneObject* launcher = engine::SceneObject::Create("MirelLauncher2");
  engine::Ref<engine::SceneObject> ref = launcher;
  StartScene();
  frames.StepSeconds(1.0);
  EXPECT_TRUE(ref && ref->activeSelf());
  frames.StepSeconds(1.5);
  EXPECT_FALSE(ref);
}

// Left before the two seconds are up (a quick sign-in), the login scene
// takes the launcher and its scene along: its canvas does not stay over the
// screens that follow.
TEST_F(LoginSceneTest, LeftBeforeItsCleanUpTheLoginSceneTakesTheLauncherAlong) {
  const engine::Ref<engine::SceneObject> launcher = LoadLauncherScene();
  ASSERT_TRUE(launcher);
  MirelLoginScene* scene = StartScene();
  frames.StepSeconds(0.5);
  EXPECT_TRUE(launcher);
  engine::Object::Destroy(scene->sceneObject());
  frames.Step(2);
  EXPECT_FALSE(launcher);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Launcher"));
  EXPECT_EQ(engine::SceneObject::Find("Canvas"), nullptr);
}

// Left in the frame after the clean-up switched the launcher off (and before
// it destroyed it), the login scene still takes the launcher's scene along.
TEST_F(LoginSceneTest, LeftWhileTheLauncherIsSwitchedOffTheLoginSceneStillTakesItAlong) {
  const engine::Ref<engine::SceneObject> launcher = LoadLauncherScene();
  ASSERT_TRUE(launcher);
  MirelLoginScene* scene = StartScene();
  for (int i = 0; i < 200 && launcher && launcher->activeSelf(); ++i) frames.Step();
  ASSERT_TRUE(launcher);
  ASSERT_FALSE(launcher->activeSelf());
  engine::Object::Destroy(scene->sceneObject());
  frames.Step(2);
  EXPECT_FALSE(launcher);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Launcher"));
  EXPECT_EQ(engine::SceneObject::Find("Canvas"), nullptr);
}

}  // namespace
}  // namespace logintest
