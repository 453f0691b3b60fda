/*
 * Drives GoogleSocialService through whole sign-ins while the script fields of GoogleAuth decide
 * how consent and refresh end and how long a token lives. The fixture builds the auth object over
 * the protected store, hands it to the service with the shared browser tab and a picture
 * downloader, and keeps the answer in result. A test sets the script, logs in, then compares the
 * answer with side effects: tabs opened, refreshes made, the stored key, log lines and pictures
 * served. Script values stay in force until changed, so the order of logins within a test matters.
 */
#include "platform/GoogleSocialService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include "engine/assets/Sprite.h"
#include "engine/io/Prefs.h"
#include "platform/ChromeCustomTabControl.h"
#include "platform/SignInTest.h"
#include "platform/web/SocialPictureDownloader.h"
#include "sdk/googlesignin/GoogleAuth.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace {

using sdk::googlesignin::GoogleAuth;

class GoogleSocialServiceTest : public SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    auth = std::make_unique<GoogleAuth>(*store, "client-1.apps.example");
    tab = ChromeCustomTabControl::Instance();
    service = std::make_unique<GoogleSocialService>(*auth, tab, &pictures);
    service->Init();
  }
  // Tears down in reverse order of SetUp: the service was built on the auth object, and the auth
  // object on the store from the base fixture, so each goes before what it was given.
  void TearDown() override {
    service.reset();
    auth.reset();
    SignInTest::TearDown();
  }

  // Clears the previous answer first; otherwise a check of result after a second login could pass
  // on the answer of the first.
  void Login() {
    result.reset();
    service->SocialLogin(Keep());
    WaitForResult();
  }

  std::unique_ptr<GoogleAuth> auth;
  // The shared instance, not owned by the fixture, which is why TearDown leaves it alone.
  ChromeCustomTabControl* tab = nullptr;
  SocialPictureDownloader pictures;
  std::unique_ptr<GoogleSocialService> service;
};

TEST_F(GoogleSocialServiceTest, AFirstSignInOpensTheConsentTabAndALaterOneUsesTheSavedToken) {
  auth->script.user = {"Ann", "sub-77", "ann@example.invalid", ""};
  Login();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_OK);
  EXPECT_EQ(result->SocialLoginType, SOCIAL_LOGIN_TYPE::GOOGLE);
  EXPECT_EQ(result->UserID, "sub-77");
  EXPECT_EQ(result->UserName, "Ann");
  EXPECT_FALSE(result->AccessToken.empty());
  EXPECT_EQ(service->AccessToken(), result->AccessToken);
  EXPECT_TRUE(service->IsLogined());
  EXPECT_FALSE(service->IsLogging());

  const sdk::browser::CustomTab* custom = tab->ChromeCustomTab();
  EXPECT_EQ(custom->Opened(), 1);
  EXPECT_TRUE(custom->LastUrl().starts_with(GoogleAuth::kAuthorizationEndpoint));
  EXPECT_EQ(custom->LastLook().toolbarColor, "#000000");
  EXPECT_EQ(custom->LastLook().secondaryToolbarColor, "#000000");
  EXPECT_FALSE(custom->LastLook().showTitle);
  EXPECT_FALSE(custom->LastLook().showUrlBar);

  // The saved sign-in sits in the protected store, not in the preferences.
  EXPECT_TRUE(store->Has(GoogleAuth::kStoreKey));
  EXPECT_EQ(engine::Prefs::Instance().GetString(GoogleAuth::kStoreKey, "none"), "none");

  // The second login must return the same token with the tab count still 1 and no refresh, which
  // shows that the saved token was used as it was.
  const std::string first = result->AccessToken;
  Login();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->AccessToken, first);
  EXPECT_EQ(custom->Opened(), 1);
  EXPECT_EQ(auth->Refreshes(), 0);
}

TEST_F(GoogleSocialServiceTest, CancelAndFailureReportTheirCodeAndForgetTheSavedSignIn) {
  struct Case {
    GoogleAuth::Outcome consent;
    LOGIN_RESULT expected;
  };
  // Both cases run on one service, so the second also shows that a cancelled login does not block
  // the next one.
  for (const Case& c : {Case{GoogleAuth::Outcome::Cancel, LOGIN_RESULT::LOGIN_CANCELED},
                        Case{GoogleAuth::Outcome::Failure, LOGIN_RESULT::LOGIN_FAILED}}) {
    auth->script.consent = c.consent;
    Login();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->Result, c.expected);
    EXPECT_TRUE(result->AccessToken.empty());
    EXPECT_FALSE(service->IsLogined());
    EXPECT_FALSE(service->IsLogging());
    // The flag has to be down after a cancel too; the cancel itself is told by the LOGIN_CANCELED
    // code.
    EXPECT_FALSE(service->IsUserCanceled);
  }
}

TEST_F(GoogleSocialServiceTest, AnExpiredTokenIsRefreshedAndAFailedRefreshSendsTheNextLoginToTheBrowser) {
  auth->script.tokenLifeSeconds = 0;  // every token has expired at once
  Login();
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(tab->ChromeCustomTab()->Opened(), 1);

  // Counted after the first login, so the check below asks for exactly one more refresh whatever
  // that login did.
  const int refreshes = auth->Refreshes();
  Login();  // saved but expired: refreshed
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(auth->Refreshes(), refreshes + 1);
  EXPECT_EQ(tab->ChromeCustomTab()->Opened(), 1);

  auth->script.refresh = GoogleAuth::Outcome::Failure;
  Login();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);
  // A failed refresh removes the stored key, which leaves the next login nothing to refresh.
  EXPECT_FALSE(store->Has(GoogleAuth::kStoreKey));

  // Refresh is still scripted to fail here, so this login can succeed only through a new consent,
  // and the tab count goes from 1 to 2.
  auth->script.tokenLifeSeconds = 3600;
  Login();
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(tab->ChromeCustomTab()->Opened(), 2);
}

TEST_F(GoogleSocialServiceTest, ASecondLoginWhileOneRunsIsRefusedAndTheFirstGetsTheOneResult) {
  std::optional<SocialLoginResult> second;
  service->SocialLogin(Keep());
  // Writes to its own variable, so an answer to the refused call cannot be mistaken for one to the
  // first.
  service->SocialLogin([&](const SocialLoginResult& r) { second = r; });
  WaitForResult();
  // Further frames give a stray second answer time to arrive before the count is checked.
  frames.Step(3);
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(result && result->Success);
  EXPECT_FALSE(second);
  EXPECT_EQ(tab->ChromeCustomTab()->Opened(), 1);
}

TEST_F(GoogleSocialServiceTest, NoTokenIdNameOrAddressReachesTheLog) {
  // Created before the first login so that the lines of that login are captured as well.
  engine::testing::LogCapture log;
  auth->script.user = {"Ann Secret", "sub-secret-1", "secret@example.invalid", "http://127.0.0.1:1/pic.png"};
  Login();
  ASSERT_TRUE(result && result->Success);
  auth->script.refresh = GoogleAuth::Outcome::Failure;
  auth->script.tokenLifeSeconds = 0;
  // After the logout one login starts without a saved sign-in and the next meets an expired token
  // whose refresh fails, so the log also covers those paths.
  service->Logout();
  Login();
  Login();
  const std::string token = service->AccessToken();
  for (const std::string& secret :
       {std::string("Ann Secret"), std::string("sub-secret-1"), std::string("secret@example.invalid"),
        std::string("127.0.0.1:1"), token}) {
    EXPECT_FALSE(Logged(log, secret)) << secret;
  }
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("ya29."), std::string::npos) << line.text;
}

TEST_F(GoogleSocialServiceTest, ThePictureOfOneAccountIsDownloadedOnce) {
  // Atomic because the HTTP server runs its handler on another thread, and declared before the
  // site because that handler holds a reference to it.
  std::atomic<int> served{0};
  devserver::DevHttpSite site;
  site.Route("GET", "/avatar.png", [&](const httplib::Request&, httplib::Response& r) {
    ++served;
    r.set_content(Png(96, 64), "image/png");
  });
  ASSERT_TRUE(site.Start());
  auth->script.user.picture = site.BaseUrl() + "/avatar.png";
  Login();
  ASSERT_TRUE(result && result->Success);
  service->LoadAvatarIcon();
  // The sprite arrives some frames after the request, so the test steps until it is there.
  ASSERT_TRUE(StepUntilServed([&] { return service->AvatarIconSprite() != nullptr; }));
  EXPECT_EQ(service->AvatarIconSprite()->width(), 96);
  EXPECT_EQ(service->AvatarIconSprite_UserID(), service->UserId());
  // The account has not changed, so this call must not reach the server: served is still 1 after
  // five more frames.
  service->LoadAvatarIcon();
  frames.Step(5);
  EXPECT_EQ(served.load(), 1);
  site.Stop();
}

}  // namespace
