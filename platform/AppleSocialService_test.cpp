/*
 * Drives the Apple sign-in service against a scripted Apple library and an exchange that answers
 * on the spot. Each test sets the script, runs Login, which pumps the service until a result
 * arrives, and then checks the result, the number of sheets, the recorded exchange arguments and
 * the protected store. Codes and refresh tokens are recorded in pairs, so the same index in both
 * lists belongs to one exchange.
 */
#include "platform/AppleSocialService.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"
#include "platform/SignInTest.h"
#include "sdk/applesignin/AppleAuthManager.h"

namespace {

using sdk::applesignin::AppleAuthManager;
using sdk::applesignin::CredentialState;

constexpr const char* kLegacyKey = "0123456789abcdefghijklmnopqrstuv";

// The service holds references to apple and the store and its exchange captures the fixture, so
// TearDown destroys the service before the base fixture cleans up.
class AppleSocialServiceTest : public SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    MakeService();
  }
  void TearDown() override {
    service.reset();
    SignInTest::TearDown();
  }
  // Calling this again replaces the service but keeps apple and the store, which acts like a
  // restart of the game with its saved sign-in.
  void MakeService() {
    service = std::make_unique<AppleSocialService>(
        apple, *store,
        [this](const std::string& code, const std::string& refresh,
               std::function<void(std::optional<AppleSocialService::ExchangeAnswer>)> done) {
          // Recorded before the answer is chosen, so the numbers in the tokens count all
          // exchanges: the first gives id-token-1 and refresh-1, the second id-token-2 and
          // refresh-2.
          codes.push_back(code);
          refreshes.push_back(refresh);
          if (!exchangeAnswers) {
            done(std::nullopt);
            return;
          }
          done(AppleSocialService::ExchangeAnswer{"id-token-" + std::to_string(codes.size()),
                                                   "refresh-" + std::to_string(codes.size())});
        },
        kLegacyKey);
    service->Init();
  }
  // The registry pumps the library once per frame.
  void Login() {
    // An old result would end the loop below before its first update. The limit of 20 updates
    // keeps a login that never answers from hanging the test.
    result.reset();
    service->SocialLogin(Keep());
    for (int i = 0; i < 20 && !result; ++i) service->Update();
  }

  AppleAuthManager apple;
  bool exchangeAnswers = true;
  std::vector<std::string> codes, refreshes;
  std::unique_ptr<AppleSocialService> service;
};

// The first login sends a code and no refresh token. The second sends refresh-1 and no code, so
// the sheet count stays at 1.
TEST_F(AppleSocialServiceTest, TheFirstSignInShowsTheSheetAndALaterOneExchangesTheRefreshToken) {
  apple.script.user = "apple-user-1";
  Login();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->SocialLoginType, SOCIAL_LOGIN_TYPE::APPLE);
  EXPECT_EQ(result->UserID, "apple-user-1");
  EXPECT_EQ(result->UserName, "Player");
  EXPECT_EQ(result->AccessToken, engine::Base64::Encode(std::string_view("id-token-1")));
  EXPECT_EQ(apple.SheetsShown(), 1);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_FALSE(codes[0].empty());
  EXPECT_TRUE(refreshes[0].empty());
  EXPECT_TRUE(service->IsLogined());
  // The user id and the refresh token sit in the protected store only.
  EXPECT_EQ(store->Get(AppleSocialService::kRefreshTokenKey), "refresh-1");
  EXPECT_EQ(store->Get(AppleSocialService::kUserIdKey), "apple-user-1");

  Login();
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(apple.SheetsShown(), 1);
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_TRUE(codes[1].empty());
  EXPECT_EQ(refreshes[1], "refresh-1");
}

// The revoked state skips the refresh exchange, so the second exchange carries the new sheet's
// code and its answer stores refresh-2.
TEST_F(AppleSocialServiceTest, ARevokedCredentialShowsTheSheetAndTheNewRefreshTokenReplacesTheOld) {
  Login();
  ASSERT_TRUE(result && result->Success);
  apple.script.state = CredentialState::Revoked;
  Login();
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(apple.SheetsShown(), 2);
  EXPECT_EQ(store->Get(AppleSocialService::kRefreshTokenKey), "refresh-2");
}

// The kept refresh token makes the next login ask for the credential state first, with an empty
// user id. The refusal leads to a second sheet, which stores the id again.
TEST_F(AppleSocialServiceTest, LogoutForgetsTheUserButKeepsTheRefreshTokenAndTheNextSignInShowsTheSheet) {
  apple.script.user = "apple-user-1";
  Login();
  ASSERT_TRUE(result && result->Success);
  service->Logout();
  EXPECT_TRUE(service->IsLogined());
  EXPECT_TRUE(service->UserId().empty());
  EXPECT_TRUE(service->AccessToken().empty());
  EXPECT_EQ(store->Get(AppleSocialService::kRefreshTokenKey), "refresh-1");
  Login();
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(apple.SheetsShown(), 2) << "Apple does not authorise an empty user id";
  EXPECT_EQ(result->UserID, "apple-user-1");
  EXPECT_EQ(store->Get(AppleSocialService::kRefreshTokenKey), "refresh-2");
}

// No refresh token is stored, so the attempt starts with a sheet. Each of the three sheets ends in
// an unanswered exchange, and the fourth request for one fails.
TEST_F(AppleSocialServiceTest, AnExchangeWithoutAnswerShowsTheSheetABoundedNumberOfTimesThenFails) {
  exchangeAnswers = false;
  Login();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->Success);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);
  EXPECT_EQ(apple.SheetsShown(), AppleSocialService::kMaxSheets);
  EXPECT_FALSE(service->IsLogging());
  EXPECT_FALSE(service->IsLogined());
}

// Each pass also relies on the failure clearing the logging flag; otherwise the next Login would
// be ignored and leave no result.
TEST_F(AppleSocialServiceTest, SheetErrorsAndOtherCredentialsFail) {
  for (AppleAuthManager::Sheet sheet : {AppleAuthManager::Sheet::Cancel, AppleAuthManager::Sheet::Failure,
                                        AppleAuthManager::Sheet::OtherCredential}) {
    apple.script.sheet = sheet;
    Login();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);  // never a cancel
    EXPECT_FALSE(service->IsLogging());
  }
}

TEST_F(AppleSocialServiceTest, UnsupportedPlatformFailsAtOnceAndASecondLoginIsIgnored) {
  apple.script.supported = false;
  MakeService();
  EXPECT_FALSE(service->IsInitialized());
  // An uninitialised service answers inside SocialLogin, so no update is needed before the check.
  service->SocialLogin(Keep());
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);

  apple.script.supported = true;
  MakeService();
  result.reset();
  std::optional<SocialLoginResult> second;
  service->SocialLogin(Keep());
  // The first login is still waiting for its first update here, so this callback is dropped and
  // second stays empty.
  service->SocialLogin([&](const SocialLoginResult& r) { second = r; });
  for (int i = 0; i < 10; ++i) service->Update();
  EXPECT_TRUE(result && result->Success);
  EXPECT_FALSE(second);
}

TEST_F(AppleSocialServiceTest, ACredentialWithoutAGivenNameKeepsThePreviousName) {
  Login();
  ASSERT_TRUE(result && result->Success);
  apple.script.givenName.reset();
  // Revoking forces a new sheet, because only a credential can carry a name; a refresh exchange
  // would not exercise the case.
  apple.script.state = CredentialState::Revoked;
  Login();
  ASSERT_TRUE(result && result->Success);
  EXPECT_EQ(result->UserName, "Player");
}

TEST_F(AppleSocialServiceTest, EntriesAnOlderBuildEncryptedInThePreferencesAreMovedOnceAndDeleted) {
  MirelHelper::SetSecurityString(AppleSocialService::kUserIdKey, "old-user", std::string(kLegacyKey) + "_USER_ID");
  MirelHelper::SetSecurityString(AppleSocialService::kRefreshTokenKey, "old-refresh",
                                 std::string(kLegacyKey) + "_REFRESH_TOKEN");
  // The service made in SetUp found no old entries. This new one runs the migration in its Init,
  // with the same key text and suffixes as used above.
  MakeService();
  EXPECT_EQ(store->Get(AppleSocialService::kUserIdKey), "old-user");
  EXPECT_EQ(store->Get(AppleSocialService::kRefreshTokenKey), "old-refresh");
  engine::Prefs& prefs = engine::Prefs::Instance();
  EXPECT_FALSE(prefs.HasKey(MirelHelper::SecureEntryName(AppleSocialService::kUserIdKey)));
  EXPECT_FALSE(prefs.HasKey(MirelHelper::SecureEntryName(AppleSocialService::kRefreshTokenKey)));
  EXPECT_TRUE(service->IsLogined());
  apple.script.user = "old-user";
  Login();
  ASSERT_TRUE(result && result->Success);
  ASSERT_FALSE(refreshes.empty());
  // Seeing the moved token in the exchange proves that the login used it instead of showing a
  // sheet.
  EXPECT_EQ(refreshes.back(), "old-refresh");
}

TEST_F(AppleSocialServiceTest, NoIdTokenNameOrCodeReachesTheLog) {
  engine::testing::LogCapture log;
  apple.script.user = "apple-secret-user";
  apple.script.givenName = "Secretname";
  Login();
  ASSERT_TRUE(result && result->Success);
  service->SetUserID("x");
  // The second login covers the failing road: a refused credential, then sheets until the limit is
  // reached.
  exchangeAnswers = false;
  apple.script.state = CredentialState::Revoked;
  Login();
  for (const std::string& secret : {std::string("apple-secret-user"), std::string("Secretname"),
                                    std::string("refresh-1"), std::string("id-token-1"), codes.at(0)}) {
    EXPECT_FALSE(Logged(log, secret)) << secret;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UserID is read-only."), 1);
}

}  // namespace
