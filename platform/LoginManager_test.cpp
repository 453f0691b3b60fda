/*
 * Checks LoginManager without a network: the sender given to it records each login and holds back
 * the answer callback, so a test plays the server by calling answer with true or false. A small
 * signed-in service supplies the identity. The tests then compare the login state, the announced
 * types and the two numbers kept in the preferences, across first start, acceptance, refusal,
 * logout and an answer that comes too late.
 */
#include "platform/LoginManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/PlatformTest.h"
#include "services/testing/RecordingStrings.h"

namespace {

// A service that is signed in from the start with a fixed token and id. Only its type varies, and
// logouts counts how often the manager signs it out.
class SignedIn : public ISocialService {
 public:
  explicit SignedIn(SOCIAL_LOGIN_TYPE type) : type_(type) {}
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return type_; }
  bool IsLogging() const override { return false; }
  bool IsLogined() const override { return logined; }
  // Left empty because LoginManager works with a service that is already signed in and does not
  // call this.
  void SocialLogin(LoginCallback) override {}
  void Logout() override {
    logined = false;
    ++logouts;
  }
  std::string AccessToken() const override { return "made-up-token"; }
  std::string UserId() const override { return "user-7"; }
  bool logined = true;
  int logouts = 0;

 private:
  SOCIAL_LOGIN_TYPE type_;
};

struct Sent {
  SOCIAL_LOGIN_TYPE type;
  std::string token, user;
};

class LoginManagerTest : public PlatformTest {
 protected:
  // The lambda uses sent and answer, which are declared further down; that works because it runs
  // only when a test logs in, after the whole fixture is built.
  LoginManager manager{[this](SOCIAL_LOGIN_TYPE type, const std::string& token, const std::string& user,
                              std::function<void(bool)> onResult) {
    sent.push_back({type, token, user});
    // Holds just the latest callback, so a test has to answer one login before it sends another
    // whose answer matters.
    answer = std::move(onResult);
  }};
  std::vector<Sent> sent;
  std::function<void(bool)> answer;
  engine::Prefs& prefs = engine::Prefs::Instance();
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(LoginManagerTest, FirstStartCreatesTheSavedTypeWithNone) {
  manager.Init();
  // The default of -1 tells a key stored as 0 from a key that was not created.
  EXPECT_EQ(prefs.GetInt(LoginManager::kSavedSocialLoginType, -1), 0);
  EXPECT_EQ(manager.LoginedSocialType(), SOCIAL_LOGIN_TYPE::NONE);
  EXPECT_EQ(manager.LastSuccessLoginedSocialType(), SOCIAL_LOGIN_TYPE::NONE);
  // The key exists by now, so the second Init must keep it and read 2 as PLAYGAMES and 9 as APPLE.
  prefs.SetInt(LoginManager::kSavedSocialLoginType, 2);
  prefs.SetInt(LoginManager::kLastSuccessSocialLoginType, 9);
  manager.Init();
  EXPECT_EQ(manager.LoginedSocialType(), SOCIAL_LOGIN_TYPE::PLAYGAMES);
  EXPECT_EQ(manager.LastSuccessLoginedSocialType(), SOCIAL_LOGIN_TYPE::APPLE);
}

TEST_F(LoginManagerTest, EachTypeSendsItsLoginOrNothing) {
  struct Case {
    SOCIAL_LOGIN_TYPE type;
    bool sends;
  };
  for (const Case& c : {Case{SOCIAL_LOGIN_TYPE::NONE, true}, Case{SOCIAL_LOGIN_TYPE::FACEBOOK, true},
                        Case{SOCIAL_LOGIN_TYPE::PLAYGAMES, true}, Case{SOCIAL_LOGIN_TYPE::GOOGLE, true},
                        Case{SOCIAL_LOGIN_TYPE::APPLE, true}, Case{SOCIAL_LOGIN_TYPE::GAMECENTER, false},
                        Case{SOCIAL_LOGIN_TYPE::GUEST, false}, Case{SOCIAL_LOGIN_TYPE::STEAM, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    sent.clear();
    // The previous case may have left the state at LOGGING, as its login is not answered here;
    // this puts it back to NOTCONNECTED, which the non-sending types are checked against.
    manager.Logout(false);
    std::vector<SOCIAL_LOGIN_TYPE> told;
    manager.OnLoginedSocialType = [&](SOCIAL_LOGIN_TYPE t) { told.push_back(t); };
    auto service = std::make_shared<SignedIn>(c.type);
    EXPECT_TRUE(manager.LoginToGameServer(service, nullptr, false));
    EXPECT_EQ(manager.AttachedSocialService(), service);
    EXPECT_EQ(told, std::vector<SOCIAL_LOGIN_TYPE>{c.type});
    // An assertion that ends the test, because sent[0] is read right after it.
    ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
    EXPECT_EQ(manager.LoginState, c.sends ? LoginManager::GAMESERVER_LOGGING : LoginManager::GAMESERVER_NOTCONNECTED);
    if (c.sends) {
      EXPECT_EQ(sent[0].type, c.type);
      EXPECT_EQ(sent[0].user, "user-7");
    }
    // A reconnect does not announce the type again.
    manager.LoginToGameServer(service, nullptr, true);
    EXPECT_EQ(told.size(), 1u);
  }
}

TEST_F(LoginManagerTest, AGoogleLoginIsSavedAndLogoutSignsTheServiceOut) {
  auto google = std::make_shared<SignedIn>(SOCIAL_LOGIN_TYPE::GOOGLE);
  std::vector<bool> results;
  manager.LoginToGameServer(google, [&](bool ok) { results.push_back(ok); }, false);
  ASSERT_TRUE(answer);
  answer(true);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(manager.IsLogined());
  // 8 is the number of GOOGLE; one accepted login writes it under both keys.
  EXPECT_EQ(prefs.GetInt(LoginManager::kSavedSocialLoginType), 8);
  EXPECT_EQ(prefs.GetInt(LoginManager::kLastSuccessSocialLoginType), 8);

  // Without the social part the state is reset but the service stays attached, so the next call
  // can still sign it out.
  manager.Logout(false);
  EXPECT_FALSE(manager.IsLogined());
  EXPECT_EQ(manager.AttachedSocialService(), google);
  manager.Logout(true);
  EXPECT_EQ(prefs.GetInt(LoginManager::kSavedSocialLoginType, -1), 0);
  // Logging out clears the saved type but not the last successful one.
  EXPECT_EQ(prefs.GetInt(LoginManager::kLastSuccessSocialLoginType), 8);
  EXPECT_EQ(manager.AttachedSocialService(), nullptr);
  // One sign-out after two Logout calls shows that the first of them left the service alone.
  EXPECT_EQ(google->logouts, 1);
}

TEST_F(LoginManagerTest, ARefusedLoginEndsNotConnected) {
  std::vector<bool> results;
  manager.LoginToGameServer(std::make_shared<SignedIn>(SOCIAL_LOGIN_TYPE::FACEBOOK),
                            [&](bool ok) { results.push_back(ok); }, false);
  answer(false);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(manager.LoginState, LoginManager::GAMESERVER_NOTCONNECTED);
}

TEST_F(LoginManagerTest, TheDevelopmentLoginKeepsTheLastSuccessfulType) {
  // Stored before Init so that the manager starts with APPLE as the last successful type; the
  // accepted login of type NONE must not replace it.
  prefs.SetInt(LoginManager::kLastSuccessSocialLoginType, 9);
  manager.Init();
  manager.LoginToGameServer(std::make_shared<SignedIn>(SOCIAL_LOGIN_TYPE::NONE), nullptr, false);
  answer(true);
  EXPECT_EQ(prefs.GetInt(LoginManager::kSavedSocialLoginType, -1), 0);
  EXPECT_EQ(manager.LastSuccessLoginedSocialType(), SOCIAL_LOGIN_TYPE::APPLE);
}

TEST_F(LoginManagerTest, AnAnswerAfterTheManagerWentIsDropped) {
  // Declared outside the block so that the callback outlives the manager that made it.
  std::function<void(bool)> late;
  {
    LoginManager gone([&](SOCIAL_LOGIN_TYPE, const std::string&, const std::string&, std::function<void(bool)> cb) {
      late = std::move(cb);
    });
    gone.LoginToGameServer(std::make_shared<SignedIn>(SOCIAL_LOGIN_TYPE::GOOGLE), nullptr, false);
  }
  // The token the callback watches has expired with the manager, so it returns before using any
  // member.
  late(true);
  // Init was not called in this test, so the key could only have come from the late answer.
  EXPECT_FALSE(prefs.HasKey(LoginManager::kSavedSocialLoginType));
}

}  // namespace
