/*
 * Drives a login scene through its handlers against recording doubles and checks what the player
 * sees and what is sent out. A test adds the sign-in services it wants, starts the scene, calls a
 * button or lifecycle method and steps the frames by hand, since much of the work runs in
 * routines. The agent status, the region list and the main scene reference live outside the scene
 * and must be set before the step that reads them. The last tests cover the launcher object, which
 * goes by a timer or together with the scene.
 */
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

TEST_F(LoginSceneTest, TheButtonsFollowTheServices) {
  // The stored type of the last successful sign-in decides which button carries the logined mark;
  // with 9 stored the checks below expect it on Apple and not on Google.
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
  // The two PC buttons stay hidden although Steam and Google services were added, so a service
  // alone is not enough to show them.
  EXPECT_FALSE(scene->loginPCSteamButton->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->loginPCGoogleButton->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->loginTextInput->activeSelf());

  // A guest already linked keeps the guest button hidden.
  engine::Prefs::Instance().SetInt("LoginedSocial", 1);
  engine::Prefs::Instance().SetInt("LinkedSocial", 1);
  scene->ShowSocialLoginButtons(false, false);
  EXPECT_FALSE(scene->loginGuestButton->sceneObject()->activeSelf());

  // A social button's click runs its handler, then plays the click sound;
  // the shown button hears clicks from its first frame on.
  frames.Step();
  audio.played.clear();
  scene->loginAppleButton->button->onClick.Invoke();
  EXPECT_TRUE(audio.Played("event:/es2d/ui/UI_common_click"));
  // The click reaches the process without a frame in between: the handler raises the flag before
  // it starts the routine.
  EXPECT_TRUE(scene->IsPlayLoginProcess());
  // Apple is started with writeManualKey4 false, as Game Center is; the other working sign-in
  // buttons write key 4.
  EXPECT_FALSE(platform.Has("WriteDefaultManualKey(4)"));
}

TEST_F(LoginSceneTest, TheStartMenuShowsTheDimensionAndTheAccount) {
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  // Set before the sign-in so that GameServerLogin finds the tunnel open on its first look and
  // sends the login instead of waiting.
  MirelHelper::AgentStatus = 6;
  MirelLoginScene* scene = StartScene();
  scene->OnClickedLoginGoogleButton();
  ASSERT_TRUE(StepUntil([&] { return !Logins().empty(); }));
  scene->OnShowStartMenu();
  EXPECT_TRUE(scene->IsStartReady());
  EXPECT_FALSE(scene->socialLoginMenu->activeSelf());
  EXPECT_TRUE(scene->StartReadyUI()->loginedGoogleIcon->sceneObject()->activeSelf());
  // Showing the start menu sends one request for the dimension, not one for each refresh.
  EXPECT_EQ(DimensionRequests(), 1);
  // ShowSocialLoginButtons is also the way back from the start menu: it ends the start-ready state
  // and brings the sign-in menu up again.
  scene->ShowSocialLoginButtons(false, false);
  EXPECT_FALSE(scene->IsStartReady());
  EXPECT_TRUE(scene->socialLoginMenu->activeSelf());
}

TEST_F(LoginSceneTest, TheAccountButtonAsksTheServerToEndTheSession) {
  MirelMainScene* main = InactiveMainScene();
  MirelLoginScene* scene = StartScene();
  // OnClickSelectSocialButton looks the main scene up at the click, so the reference has to be in
  // place by then.
  MirelHelper::mirelMainScene = main;
  scene->OnShowStartMenu();
  scene->StartReadyUI()->ClickChangeSocial();
  auto exits = port.SentOf<KVNF::cs_exit_req>();
  ASSERT_EQ(exits.size(), 1u);
  // The 4 comes from OnClickSelectSocialButton, which passes it to SendExitApp.
  EXPECT_EQ(exits[0]->reason(), 4);
}

TEST_F(LoginSceneTest, TheStartButtonChecksTheTermsInKoreaOnly) {
  MirelMainScene* main = InactiveMainScene();
  MirelLoginScene* scene = StartScene();
  MirelHelper::mirelMainScene = main;
  KVNF::sc_login_res res;
  res.set_result(0);
  MirelMainSceneContext::Default().SetLoginResPacket(res);
  // Counts the runs of the main scene's deferred login process by a call it makes to the shop; the
  // count goes 0, 1, 2 and 3 through the cases below.
  auto deferred = [&] { return shop.Count("EnsureCashShopManager"); };

  // Elsewhere: no terms, the lobby road one frame later.
  port.regions = {"GB"};
  scene->OnClickStartButton();
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(3)"));
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(5)"));
  // Still 0 right after the click, because outside Korea the routine waits one frame before it
  // goes on. The step below makes it 1.
  EXPECT_EQ(deferred(), 0);
  frames.Step();
  EXPECT_EQ(deferred(), 1);

  // Korea with the terms agreed: in the same frame.
  port.regions = {"KR"};
  engine::Prefs::Instance().SetInt(PlatformServices::TermAgreementKey(""), 1);
  scene->OnClickStartButton();
  // No frame is stepped here: with the terms agreed the routine runs to its end inside the click.
  EXPECT_EQ(deferred(), 2);

  // Korea without: the terms popup; closing it stops there.
  port.regions = {"KR", "US"};
  engine::Prefs::Instance().SetInt(PlatformServices::TermAgreementKey(""), 0);
  scene->OnClickStartButton();
  EXPECT_TRUE(platform.Has("ShowTermPopup()"));
  // Closing stores answer 1, so the routine hides the connecting popup and ends, and the count
  // stays at 2.
  platform.termClose();
  frames.Step(2);
  EXPECT_EQ(deferred(), 2);
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  // Agreeing goes on one frame later.
  scene->OnClickStartButton();
  platform.termStart();
  // Agreeing stores answer 2; the frames cover the wait that notices it and the extra frame before
  // the process goes on.
  frames.Step(3);
  EXPECT_EQ(deferred(), 3);
}

TEST_F(LoginSceneTest, TheServerButtonPlaysTheCutSceneWithTheTeamSelect) {
  MirelLoginScene* scene = StartScene();
  scene->OnShowStartMenu();
  scene->StartReadyUI()->ClickChangeServer();
  EXPECT_TRUE(cutScene.Has("Play(story_00/select_guild,LOGIN)"));
  // The login UI is among the objects OnSelectGuildStarted hides while the cut scene plays.
  EXPECT_FALSE(scene->LoginUI->activeSelf());
  // The window builds itself in its first frame and is shown a frame after that, so the test steps
  // until it is active, with 10 as the limit.
  ASSERT_TRUE(StepUntil([&] { return scene->TeamSelectWnd() && scene->TeamSelectWnd()->sceneObject()->activeSelf(); },
                        10));
  // Stopping runs the second callback given to Play, which destroys the window, clears the pointer
  // and shows the hidden objects again.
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
  // Leaving for the background from the start menu signs out, ends the start-ready state and takes
  // the connecting popup away.
  scene->OnApplicationPause(true);
  EXPECT_TRUE(scene->isGoToBackground());
  EXPECT_TRUE(platform.Has("Logout(true)"));
  EXPECT_FALSE(scene->IsStartReady());
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());

  // Coming back reconnects and re-initialises a signed-in service.
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  google->logined = true;
  platform.attached = google;
  // The link is marked as down so that the return has a reason to connect.
  MirelNetwork::IsConnect = false;
  scene->OnApplicationPause(false);
  EXPECT_EQ(google->reinits, 1);
  EXPECT_FALSE(port.calls.empty());
}

TEST_F(LoginSceneTest, TheCancelButtonDropsTheLinkAndReconnects) {
  MirelLoginScene* scene = StartScene();
  // The cancel button signs out just when the platform counts as signed in; this state makes it
  // so.
  platform.Login().LoginState = LoginManager::GAMESERVER_LOGINED;
  scene->ShowConnecting();
  scene->OnClickedConnecting_CancelButton();
  EXPECT_TRUE(platform.Has("Logout(true)"));
  EXPECT_FALSE(MirelNetwork::IsConnect);
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  // Taken after the cancel, so the comparison at the end sees the reconnect alone and not the
  // calls made by the disconnect.
  const std::size_t before = port.calls.size();
  // Just past the 0.75 s that ConnectingTunnel waits before it connects.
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
  // The developer login and the guest have no message, so the number of calls must stay as it is.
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
  // A null callback given to ShowPopup has to reach the box as an empty one, not as a wrapper
  // around nothing.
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
  // Closing a time popup runs the same callback as its confirmation, so the counter goes from 1 to
  // 2.
  LastBox().onClose();
  EXPECT_EQ(positives, 2);
  // An opening time ahead counts down to it; one already past does not.
  scene->ShowTimePopup("time", "", DateTime::Now().AddSeconds(7200).Format("yy-MM-dd HH:mm"), nullptr, nullptr);
  // 7200 s are 7200000 ms, but the text holds no seconds, so up to a minute is lost. At 10:00:45
  // the target 12:00:45 is written as 12:00, which leaves 7155000 ms, 45000 short and within the
  // tolerance.
  EXPECT_NEAR(static_cast<double>(LastBox().timeoutMs), 7200000.0, 60000.0);
  scene->ShowTimePopup("time", "", DateTime::Now().AddSeconds(-7200).Format("yy-MM-dd HH:mm"), nullptr, nullptr);
  EXPECT_EQ(LastBox().timeoutMs, 0);
}

TEST_F(LoginSceneTest, DestructionUnregistersTheScene) {
  audio.hasAudioManager = true;
  MirelLoginScene* scene = StartScene();
  engine::Object::Destroy(scene->sceneObject());
  // Destruction takes effect with the frame, so the checks come after one step.
  frames.Step();
  EXPECT_EQ(MirelHelper::LoginScene.Get(), nullptr);
  EXPECT_EQ(CanvasScalers(), 0);
  EXPECT_TRUE(popups.Has("ResetPopups()"));
  EXPECT_TRUE(audio.Has("StopBGMLayer(0)"));
  // The login manager outlives the scene, so the handler the scene set there must be gone with it.
  EXPECT_FALSE(platform.Login().OnLoginedSocialType);
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

TEST_F(LoginSceneTest, TheLauncherObjectGoesTwoSecondsAfterTheStart) {
  engine::SceneObject* launcher = engine::SceneObject::Create("MirelLauncher2");
  // The reference turns empty once the object is destroyed, which a plain pointer would not show.
  engine::Ref<engine::SceneObject> ref = launcher;
  StartScene();
  frames.StepSeconds(1.0);
  EXPECT_TRUE(ref && ref->activeSelf());
  // The two steps add up to 2.5 s, one check on either side of the two-second mark.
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
  // Well before the two seconds, so the timed clean-up has not touched the launcher and what
  // follows is the work of the scene's destruction.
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
  // Steps one frame at a time to stop exactly in the short state between switched off and
  // destroyed; a longer step could run past it. The limit of 200 keeps a clean-up that does not
  // come from hanging the test.
  for (int i = 0; i < 200 && launcher && launcher->activeSelf(); ++i) frames.Step();
  // These two checks prove the state the test is about: the object still exists but is inactive.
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
