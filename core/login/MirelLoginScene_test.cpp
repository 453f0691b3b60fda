#include "core/login/MirelLoginScene.h"
#include "core/login/UIConnectMessage.h"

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
#include "core/login/testing/LoginSceneTest.h"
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

namespace logintest {
namespace {

using State = MirelLoginScene::LoginSceneState;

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
  ASSERT_NE(scene->tweenAlpha.Get(), nullptr);
  EXPECT_FLOAT_EQ(scene->tweenAlpha->duration_, 1.5f);
  EXPECT_EQ(scene->tweenAlpha->sceneObject(), scene->LoginTitle.Get());
  ASSERT_NE(scene->uiConnectMessage.Get(), nullptr);
  EXPECT_FALSE(scene->uiConnectMessage->sceneObject()->activeSelf());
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
  ASSERT_TRUE(MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.IsWaiting());
  MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.Answer(true);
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

}  // namespace
}  // namespace logintest
