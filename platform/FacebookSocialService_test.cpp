/*
 * Drives FacebookSocialService against an SDK whose behaviour each test sets through sdk->script,
 * and uses the SDK's counts of dialogs, refreshes and activations to tell which path a login took.
 * The fixture builds the SDK before the service and steps some frames after Init; Login then
 * starts an attempt and waits for its result. The picture test adds a local HTTP site and a log
 * capture.
 */
#include "platform/FacebookSocialService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "platform/SignInTest.h"
#include "platform/web/SocialPictureDownloader.h"
#include "sdk/facebook/FacebookSdk.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace {

using sdk::facebook::FacebookSdk;

class FacebookSocialServiceTest : public SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    sdk = std::make_unique<FacebookSdk>(*store);
    MakeService();
  }
  void TearDown() override {
    // The service holds a reference to the SDK, so it goes first.
    service.reset();
    sdk.reset();
    SignInTest::TearDown();
  }
  // A test that replaces the SDK must call this again, since a service stays bound to the SDK it
  // was built with.
  void MakeService() {
    service = std::make_unique<FacebookSocialService>(*sdk, &pictures);
    service->Init();
    frames.Step(2);
  }
  void Login() {
    // Cleared so that the result of an earlier login cannot be taken for this one's.
    result.reset();
    service->SocialLogin(Keep());
    WaitForResult();
  }

  std::unique_ptr<FacebookSdk> sdk;
  SocialPictureDownloader pictures;
  std::unique_ptr<FacebookSocialService> service;
};

TEST_F(FacebookSocialServiceTest, TheDialogSignsInAndAValidTokenSignsInAtOnceWithoutIt) {
  sdk->script.userId = "fb-55";
  EXPECT_TRUE(service->IsInitialized());
  EXPECT_EQ(sdk->Activations(), 1);
  Login();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->SocialLoginType, SOCIAL_LOGIN_TYPE::FACEBOOK);
  EXPECT_EQ(result->UserID, "fb-55");
  EXPECT_FALSE(result->AccessToken.empty());
  EXPECT_EQ(sdk->LoginDialogs(), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The device's token lives in the protected store only.
  EXPECT_TRUE(store->Has(FacebookSdk::kStoreKey));
  EXPECT_EQ(engine::Prefs::Instance().GetString(FacebookSdk::kStoreKey, "none"), "none");

  service->SocialLogin(Keep());  // a valid token: success before Login returns
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  // One answer from each of the two logins, while the dialog count below stays at 1.
  EXPECT_EQ(results, 2);
  EXPECT_EQ(sdk->LoginDialogs(), 1);
  EXPECT_FALSE(service->IsLogging());
}

TEST_F(FacebookSocialServiceTest, AnExpiredTokenIsRefreshedAndAFailedRefreshFails) {
  // A life of 0 seconds makes the token expired from the start, because TokenExpired compares with
  // >=.
  sdk->script.tokenLifeSeconds = 0;
  sdk->script.refreshes = true;
  Login();  // the dialog's token has expired at once: refreshed
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(sdk->Refreshes(), 1);
  EXPECT_EQ(result->AccessToken, sdk->CurrentAccessToken()->TokenString);

  sdk->script.refreshes = false;
  // The SDK is still logged in with an expired token, so this refresh starts in SocialLogin
  // itself, whereas the first one started from the dialog's answer. That is why the dialog count
  // stays at 1.
  Login();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->Success);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);
  EXPECT_EQ(sdk->LoginDialogs(), 1);
}

TEST_F(FacebookSocialServiceTest, EachDialogAnswerGivesItsResult) {
  struct Case {
    FacebookSdk::Outcome login;
    LOGIN_RESULT expected;
  };
  // Only a cancel has a code of its own; the other three outcomes all become LOGIN_FAILED.
  for (const Case& c : {Case{FacebookSdk::Outcome::Cancel, LOGIN_RESULT::LOGIN_CANCELED},
                        Case{FacebookSdk::Outcome::Failure, LOGIN_RESULT::LOGIN_FAILED},
                        Case{FacebookSdk::Outcome::Empty, LOGIN_RESULT::LOGIN_FAILED},
                        Case{FacebookSdk::Outcome::NoAnswer, LOGIN_RESULT::LOGIN_FAILED}}) {
    sdk->script.login = c.login;
    Login();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->Result, c.expected);
    EXPECT_TRUE(result->AccessToken.empty());
    EXPECT_FALSE(service->IsLogging());
  }
}

TEST_F(FacebookSocialServiceTest, ASecondLoginWhileOneRunsIsIgnored) {
  std::optional<SocialLoginResult> second;
  service->SocialLogin(Keep());
  service->SocialLogin([&](const SocialLoginResult& r) { second = r; });
  WaitForResult();
  // Extra frames give a second attempt, had it been accepted, time to show itself before the
  // counts are checked.
  frames.Step(3);
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(second);
  EXPECT_EQ(sdk->LoginDialogs(), 1);
}

TEST_F(FacebookSocialServiceTest, AFailedInitialisationFailsTheLogin) {
  sdk = std::make_unique<FacebookSdk>(*store);
  // Set before MakeService, because Init runs in there and reads the outcome.
  sdk->script.initializes = false;
  MakeService();
  EXPECT_FALSE(service->IsInitialized());
  Login();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);
  // InitSdk reports the failure before it gets to the dialog.
  EXPECT_EQ(sdk->LoginDialogs(), 0);
}

TEST_F(FacebookSocialServiceTest, LogoutSignsOutOfTheNetworkButKeepsTheLastTokenAndId) {
  Login();
  ASSERT_TRUE(result && result->Success);
  const std::string token = service->AccessToken();
  service->Logout();
  EXPECT_FALSE(service->IsLogined());
  EXPECT_FALSE(store->Has(FacebookSdk::kStoreKey));
  // Logout removes the device's stored token, but the service keeps its own copy.
  EXPECT_EQ(service->AccessToken(), token);
}

TEST_F(FacebookSocialServiceTest, NeitherTheTokenNorTheUserIdNorThePictureAddressReachTheLog) {
  // The capture starts before the service is rebuilt, so initialisation, login and picture
  // download are all covered.
  engine::testing::LogCapture log;
  std::atomic<int> served{0};
  // Atomic because the handler may run on a server thread while the test reads the count.
  devserver::DevHttpSite site;
  site.Route("GET", "/fb-secret-9/picture", [&](const httplib::Request&, httplib::Response& r) {
    ++served;
    r.set_content(Png(128, 128), "image/png");
  });
  ASSERT_TRUE(site.Start());
  sdk = std::make_unique<FacebookSdk>(*store, site.BaseUrl());
  // The id is also part of the picture's path, so one search of the log covers both the id and the
  // address.
  sdk->script.userId = "fb-secret-9";
  MakeService();
  Login();
  ASSERT_TRUE(result && result->Success);
  service->LoadAvatarIcon();
  ASSERT_TRUE(StepUntilServed([&] { return service->AvatarIconSprite() != nullptr; }));
  EXPECT_EQ(service->AvatarIconSprite()->width(), 128);
  // The second load for the same user must not reach the site; the count below stays at 1.
  service->LoadAvatarIcon();
  frames.Step(3);
  EXPECT_EQ(served.load(), 1);
  site.Stop();
  EXPECT_FALSE(Logged(log, "fb-secret-9"));
  EXPECT_FALSE(Logged(log, service->AccessToken()));
}

}  // namespace
