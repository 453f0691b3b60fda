#include "core/MirelLoginSceneBase.h"
#include "core/login/testing/HeldSocialService.h"
#include "core/login/testing/LoginTestFixture.h"
#include "core/login/MirelLoginScene.h"
#include "core/login/testing/LoginTestPlatform.h"
#include "core/login/testing/RegionPort.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelSessionSettings.h"
#include "platform/DevelopLoginService.h"
#include "platform/LoginManager.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingStrings.h"

namespace logintest {
namespace {

class LoginManagerTest : public LoginTest {
  RecordingStrings stringsDouble_;
  // Declared after the double it points to, so it is built later and destroyed earlier.
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

// The first InitLoginManager finds nothing stored, reports NONE and leaves the key behind. The
// second reads the planted numbers back: 2 comes out as PLAYGAMES and 9 as APPLE.
TEST_F(LoginManagerTest, InitRestoresTheStoredTypes) {
  platform.InitLoginManager();
  EXPECT_EQ(platform.LoginedSocialType(), SOCIAL_LOGIN_TYPE::NONE);
  EXPECT_TRUE(engine::Prefs::Instance().HasKey(LoginManager::kSavedSocialLoginType));
  engine::Prefs::Instance().SetInt(LoginManager::kSavedSocialLoginType, 2);
  engine::Prefs::Instance().SetInt(LoginManager::kLastSuccessSocialLoginType, 9);
  platform.InitLoginManager();
  EXPECT_EQ(platform.LoginedSocialType(), SOCIAL_LOGIN_TYPE::PLAYGAMES);
  EXPECT_EQ(platform.LastSuccessLoginedSocialType(), SOCIAL_LOGIN_TYPE::APPLE);
}

TEST_F(LoginManagerTest, TheDevelopServiceComesOnlyWithItsFlag) {
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::GOOGLE);
  EXPECT_FALSE(platform.HasSocialService(SOCIAL_LOGIN_TYPE::NONE));
  // The development service is registered under NONE, so looking up NONE shows whether its flag
  // was given.
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::GOOGLE | SOCIAL_SERVICE_FLAG::DEVELOP);
  auto develop = platform.GetSoicalService(SOCIAL_LOGIN_TYPE::NONE);
  ASSERT_TRUE(develop);
  // Read straight after the call, with no frame stepped in between: the development sign-in has to
  // answer before SocialLogin returns.
  std::optional<SocialLoginResult> result;
  develop->SetUserID("dev");
  develop->SocialLogin([&](const SocialLoginResult& r) { result = r; });
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->UserID, "dev");
  EXPECT_TRUE(result->AccessToken.empty());
  EXPECT_TRUE(develop->IsLogined());
  // The id comes back with a new service.
  DevelopLoginService again;
  again.Init();
  EXPECT_EQ(again.UserId(), "dev");
}

TEST_F(LoginManagerTest, TheGameLoginGoesOutByType) {
  MirelSessionSettings::SetDevelopLoginEnabled(true);
  struct Case {
    SOCIAL_LOGIN_TYPE type;
    bool sent;
  };
  // GAMECENTER and STEAM are attached and told like the other types, but no cs_login_req goes out
  // for them. LoginToGameServer still returns true.
  for (const Case& c : {Case{SOCIAL_LOGIN_TYPE::NONE, true}, Case{SOCIAL_LOGIN_TYPE::FACEBOOK, true},
                        Case{SOCIAL_LOGIN_TYPE::PLAYGAMES, true}, Case{SOCIAL_LOGIN_TYPE::GOOGLE, true},
                        Case{SOCIAL_LOGIN_TYPE::APPLE, true}, Case{SOCIAL_LOGIN_TYPE::GAMECENTER, false},
                        Case{SOCIAL_LOGIN_TYPE::STEAM, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Emptied for each row, otherwise the requests of earlier rows would be counted again.
    port.sent.clear();
    auto service = std::make_shared<HeldSocialService>(c.type);
    std::vector<SOCIAL_LOGIN_TYPE> told;
    platform.SetOnLoginedSocialType([&](SOCIAL_LOGIN_TYPE t) { told.push_back(t); });
    EXPECT_TRUE(platform.LoginToGameServer(service, nullptr, false));
    EXPECT_EQ(platform.AttachedSocialService(), service);
    ASSERT_EQ(told.size(), 1u);
    const auto logins = port.SentOf<KVNF::cs_login_req>();
    EXPECT_EQ(logins.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(logins[0]->login().login_type(), static_cast<int>(c.type));
    }
    // A reconnect does not tell the logged-in type again.
    platform.LoginToGameServer(service, nullptr, true);
    EXPECT_EQ(told.size(), 1u);
  }
}

TEST_F(LoginManagerTest, ASuccessfulLoginIsRememberedAndLogoutForgetsIt) {
  auto google = std::make_shared<HeldSocialService>(SOCIAL_LOGIN_TYPE::GOOGLE);
  // Set by hand, because no SocialLogin runs in this test to set it.
  google->logined = true;
  std::vector<bool> results;
  platform.LoginToGameServer(google, [&](bool ok) { results.push_back(ok); }, false);
  ASSERT_TRUE(MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.IsWaiting());
  // Plays the server's answer. The result callback and the stored type depend on it, not on the
  // request having been sent.
  MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.Answer(true);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(platform.IsLogined());
  EXPECT_EQ(engine::Prefs::Instance().GetInt(LoginManager::kSavedSocialLoginType), 8);
  // Logout(false) ends the login and resets the stored type but keeps the service attached, while
  // Logout(true) detaches it as well. Over the two calls the service's own Logout runs once.
  platform.Logout(false);
  EXPECT_FALSE(platform.IsLogined());
  EXPECT_EQ(platform.AttachedSocialService(), google);
  // The default of -1 tells a stored 0, which is NONE, from a missing key.
  EXPECT_EQ(engine::Prefs::Instance().GetInt(LoginManager::kSavedSocialLoginType, -1), 0);
  platform.Logout(true);
  EXPECT_EQ(platform.AttachedSocialService(), nullptr);
  EXPECT_EQ(google->logouts, 1);
}

TEST_F(LoginManagerTest, TheSessionsReLoginUsesTheLoginManager) {
  PlatformFace& session = PlatformFace::Get();
  auto google = std::make_shared<HeldSocialService>(SOCIAL_LOGIN_TYPE::GOOGLE);
  session.LoginToGameServer(google, nullptr, true);
  EXPECT_EQ(session.AttachedSocialService(), google);
  // In the noted call 8 is GOOGLE and true is the reconnect flag. The request counted next shows
  // that the call also went on to the real login manager.
  EXPECT_TRUE(platform.Has("LoginToGameServer(8,true)"));
  EXPECT_EQ(port.SentOf<KVNF::cs_login_req>().size(), 1u);
}

TEST_F(LoginManagerTest, TheMainScenesLoginCallsReachTheLoginScene) {
  // Without a login scene the main scene finds none.
  EXPECT_EQ(MirelLoginSceneBase::Loaded(), nullptr);

  MirelLoginScene* scene = MirelLoginScene::BuildTemplate();
  frames.Step();
  MirelLoginSceneBase* view = MirelLoginSceneBase::Loaded();
  // Stops the test on a mismatch, since the steps below change the scene through one pointer and
  // check it through the other.
  ASSERT_EQ(view, scene);
  scene->ShowConnecting();
  view->HideConnecting();
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());
  view->OnShowStartMenu();
  EXPECT_TRUE(view->IsStartReady());
  // The first argument asks for the logout checked below. Showing the sign-in buttons switches the
  // start panel off, and that ends IsStartReady.
  view->ShowSocialLoginButtons(true, false);
  EXPECT_FALSE(view->IsStartReady());
  EXPECT_TRUE(platform.Has("Logout(true)"));
  int confirmed = 0;
  // With retry false the box has no cancel action, so Confirm is the way to answer it.
  view->ShowPopup("FAILED CONNECT TO FIELD SERVER", "", false, [&] { ++confirmed; }, nullptr);
  EXPECT_EQ(LastBox().text, "FAILED CONNECT TO FIELD SERVER");
  Confirm();
  EXPECT_EQ(confirmed, 1);

  // The main scene's sign-in calls go through the platform to the login
  // flow's social services.
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  PlatformFace& face = PlatformFace::Get();
  EXPECT_TRUE(face.HasSocialService(SOCIAL_LOGIN_TYPE::GOOGLE));
  // PLAYGAMES is still missing because the single frame stepped above leaves StartUp short of its
  // InitSocialServices call.
  EXPECT_FALSE(face.HasSocialService(SOCIAL_LOGIN_TYPE::PLAYGAMES));
  // A registered service is not yet the logged-in one; the lookup needs the logged-in type that is
  // set next.
  EXPECT_EQ(face.LoginedSocialService(), nullptr);
  platform.SetLoginedSocialType(SOCIAL_LOGIN_TYPE::GOOGLE);
  EXPECT_EQ(face.LoginedSocialService(), google);

  view->Hide();
  EXPECT_FALSE(scene->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace logintest
