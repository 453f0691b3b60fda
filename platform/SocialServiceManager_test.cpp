/*
 * Tests the service registry with simple services that count calls and hold flags, made by a
 * factory that counts what it was asked for. The registry tests check which services get made and
 * which one a lookup returns. The last two tests use the real development and Steam services
 * directly, without the manager, and check the result each hands to its callback.
 */
#include "platform/SocialServiceManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/DevelopLoginService.h"
#include "platform/PlatformTest.h"
#include "platform/SteamSocialService.h"
#include "engine/core/Log.h"

namespace {

// A service of a type that only keeps its flags.
class KeptService : public ISocialService {
 public:
  explicit KeptService(SOCIAL_LOGIN_TYPE type) : type_(type) {}
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return type_; }
  void Init() override { ++inits; }
  void ReInit() override { ++reinits; }
  bool IsLogging() const override { return logging; }
  bool IsLogined() const override { return logined; }
  void SocialLogin(LoginCallback) override {}
  void Logout() override { logined = false; }
  std::string AccessToken() const override { return {}; }
  std::string UserId() const override { return {}; }
  bool logging = false, logined = false;
  int inits = 0, reinits = 0;

 private:
  SOCIAL_LOGIN_TYPE type_;
};

class SocialServiceManagerTest : public PlatformTest {
 protected:
  // The factory writes to made, a member declared after the manager. That works because the
  // manager's constructor just stores the factory; made exists by the time a test calls Init.
  SocialServiceManager manager{[this](SOCIAL_LOGIN_TYPE type) {
    ++made[type];
    return std::make_shared<KeptService>(type);
  }};
  std::map<SOCIAL_LOGIN_TYPE, int> made;
};

TEST_F(SocialServiceManagerTest, FlagsWithoutAServiceRegisterNothing) {
  // GAMECENTER and GUEST have no branch in Init, so they must act like NONE. One manager serves
  // all three rounds, so a service left by one round would fail the next.
  for (SOCIAL_SERVICE_FLAG flags :
       {SOCIAL_SERVICE_FLAG::NONE, SOCIAL_SERVICE_FLAG::GAMECENTER, SOCIAL_SERVICE_FLAG::GUEST}) {
    manager.Init(flags);
    EXPECT_TRUE(manager.SocialLoginService().empty());
    EXPECT_FALSE(manager.IsLogined());
    EXPECT_EQ(manager.GetLoginedSocialService(), nullptr);
  }
}

TEST_F(SocialServiceManagerTest, EachReturnToLoginKeepsOneServiceOfEachType) {
  const auto flags = SOCIAL_SERVICE_FLAG::FACEBOOK | SOCIAL_SERVICE_FLAG::PLAYGAMES | SOCIAL_SERVICE_FLAG::GOOGLE;
  manager.Init(flags);
  auto facebook = manager.GetSoicalService(SOCIAL_LOGIN_TYPE::FACEBOOK);
  // The same three flags come again with DEVELOP added, so just one new service may be made: 3 + 1
  // = 4 in the list. The pointer taken before this call must still be the registered one.
  manager.Init(flags | SOCIAL_SERVICE_FLAG::DEVELOP);
  // Facebook too: a second one would activate its library again.
  EXPECT_EQ(made[SOCIAL_LOGIN_TYPE::FACEBOOK], 1);
  EXPECT_EQ(made[SOCIAL_LOGIN_TYPE::PLAYGAMES], 1);
  EXPECT_EQ(made[SOCIAL_LOGIN_TYPE::GOOGLE], 1);
  EXPECT_EQ(made[SOCIAL_LOGIN_TYPE::NONE], 1);
  EXPECT_EQ(manager.SocialLoginService().size(), 4u);
  EXPECT_EQ(manager.GetSoicalService(SOCIAL_LOGIN_TYPE::FACEBOOK), facebook);
  EXPECT_EQ(std::static_pointer_cast<KeptService>(facebook)->inits, 1);
  manager.Reinitialize();
  EXPECT_EQ(std::static_pointer_cast<KeptService>(facebook)->reinits, 1);
}

TEST_F(SocialServiceManagerTest, TheLoginedServiceIsTheFirstSignedInOrSigningIn) {
  manager.Init(SOCIAL_SERVICE_FLAG::PLAYGAMES | SOCIAL_SERVICE_FLAG::GOOGLE);
  auto games = std::static_pointer_cast<KeptService>(manager.GetSoicalService(SOCIAL_LOGIN_TYPE::PLAYGAMES));
  auto google = std::static_pointer_cast<KeptService>(manager.GetSoicalService(SOCIAL_LOGIN_TYPE::GOOGLE));
  // The list is PLAYGAMES, then GOOGLE. While google is signing in it is found although IsLogined
  // stays false; once games is signed in, it stands earlier in the list and is returned instead.
  google->logging = true;
  EXPECT_EQ(manager.GetLoginedSocialService(), google);
  EXPECT_FALSE(manager.IsLogined());
  games->logined = true;
  EXPECT_EQ(manager.GetLoginedSocialService(), games);
  EXPECT_TRUE(manager.IsLogined());
}

TEST_F(SocialServiceManagerTest, AGuestAccountNeedsAGuestService) {
  // Both keys are stored first, so the false below can only come from the missing guest service.
  engine::Prefs::Instance().SetString("GuestSessionKey", "k");
  engine::Prefs::Instance().SetString("GuestUserId", "u");
  EXPECT_FALSE(manager.HasSavedGuestAccount());
  manager.Register(std::make_shared<KeptService>(SOCIAL_LOGIN_TYPE::GUEST));
  EXPECT_TRUE(manager.HasSavedGuestAccount());
}

TEST_F(SocialServiceManagerTest, TheDevelopmentLoginAnswersAtOnceAndKeepsTheTypedId) {
  DevelopLoginService develop;
  develop.Init();
  EXPECT_TRUE(develop.IsInitialized());
  develop.SetUserID("tester");
  EXPECT_EQ(engine::Prefs::Instance().GetString(DevelopLoginService::DEVELOP_USER_ID_PROP_NAME), "tester");
  // No frame is stepped between the call and the check of this flag, so the callback must run
  // inside SocialLogin.
  bool answered = false;
  develop.SocialLogin([&](const SocialLoginResult& r) {
    answered = true;
    EXPECT_TRUE(r.Success);
    EXPECT_EQ(r.Result, LOGIN_RESULT::LOGIN_OK);
    EXPECT_EQ(r.SocialLoginType, SOCIAL_LOGIN_TYPE::NONE);
    EXPECT_EQ(r.UserID, "tester");
    EXPECT_TRUE(r.AccessToken.empty());
  });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(develop.IsLogined());
  develop.Logout();
  EXPECT_FALSE(develop.IsLogined());
  // A second instance, initialised after the first logged out, shows that the typed id survives
  // the logout and is not tied to one object.
  DevelopLoginService next;
  next.Init();
  EXPECT_EQ(next.UserId(), "tester");
}

TEST_F(SocialServiceManagerTest, SteamWithoutATicketFailsButStaysSignedIn) {
  MirelSteamworks steam;
  SteamSocialService service(steam);
  std::optional<SocialLoginResult> result;
  service.SocialLogin([&](const SocialLoginResult& r) { result = r; });
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->Success);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);
  EXPECT_EQ(result->SocialLoginType, SOCIAL_LOGIN_TYPE::STEAM);
  // Holds despite the failed attempt, because IsLogined is constant for Steam and does not follow
  // the result.
  EXPECT_TRUE(service.IsLogined());
  EXPECT_FALSE(service.IsInitialized());

  // No account picture: asking is logged as an error and answers none.
  std::vector<std::string> errors;
  engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  EXPECT_EQ(service.AvatarIconSprite(), nullptr);
  // The sink refers to the local errors, and a failed ASSERT leaves the function early, so the
  // sink is taken out before the checks.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not implemented"), std::string::npos);
}

}  // namespace
