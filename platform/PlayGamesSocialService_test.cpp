#include "platform/PlayGamesSocialService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/PlatformTest.h"
#include "sdk/playgames/GamesSignIn.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingUIFramework.h"
#include "util/MirelUtil.h"

namespace {

using Status = sdk::playgames::GamesSignIn::SignInStatus;

class PlayGamesTest : public PlatformTest {
 protected:
  // Signs in and waits for the answer.
  std::optional<SocialLoginResult> Login() {
    std::optional<SocialLoginResult> result;
    service.SocialLogin([&](const SocialLoginResult& r) { result = r; });
    // Waits 5 frames at most. An empty optional means that no answer came, which the callers
    // assert on before they read the result.
    for (int i = 0; i < 5 && !result; ++i) frames.Step();
    return result;
  }

  // Declared before the service, which keeps a reference to it and so has to be destroyed first.
  sdk::playgames::GamesSignIn games;
  PlayGamesSocialService service{games};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
};

TEST_F(PlayGamesTest, TheSilentSignInFillsThePlayerWithoutAReport) {
  games.script.silent = Status::Success;
  service.Init();
  // The second Init must return early and not start another sign-in.
  service.Init();
  EXPECT_TRUE(games.IsActivated());
  EXPECT_TRUE(games.DebugLog());
  frames.Step();
  EXPECT_TRUE(service.IsLogined());
  EXPECT_EQ(service.UserId(), "player-1");
  EXPECT_FALSE(service.IsLogging());
  // The silent sign-in fills in the player but requests no code, so there is no token until a
  // login asks for one.
  EXPECT_TRUE(service.AccessToken().empty());
}

TEST_F(PlayGamesTest, ALoginWhileSignedInAlwaysAsksForANewCode) {
  games.script.silent = Status::Success;
  service.Init();
  frames.Step();
  auto first = Login();
  ASSERT_TRUE(first && first->Success);
  EXPECT_TRUE(games.LastRequestForced());
  EXPECT_FALSE(first->AccessToken.empty());
  EXPECT_EQ(first->SocialLoginType, SOCIAL_LOGIN_TYPE::PLAYGAMES);
  EXPECT_EQ(first->UserID, "player-1");
  auto second = Login();
  ASSERT_TRUE(second && second->Success);
  // The first code is only moments old here, yet it is not reused: the age limit does not apply on
  // the signed-in path. Two logins therefore cost two codes.
  EXPECT_NE(second->AccessToken, first->AccessToken);
  EXPECT_EQ(games.CodesIssued(), 2);
}

TEST_F(PlayGamesTest, AfterAnInteractiveSignInAYoungCodeIsHandedOnAgain) {
  service.Init();
  frames.Step();
  // Makes sure the silent sign-in left the player signed out, as otherwise the login below would
  // take the forced path.
  ASSERT_FALSE(service.IsLogined());
  auto first = Login();
  ASSERT_TRUE(first && first->Success);
  // A stale (no) code time asks without forcing a new code.
  EXPECT_FALSE(games.LastRequestForced());
  const int issued = games.CodesIssued();
  games.SignOut();
  auto again = Login();
  ASSERT_TRUE(again && again->Success);
  EXPECT_EQ(again->AccessToken, first->AccessToken);
  EXPECT_EQ(games.CodesIssued(), issued);
  EXPECT_GT(service.ReadAuthCodeTime(), 0) << "the code's time is written when it comes";
  // An old code is asked for again.
  games.SignOut();
  // One second past the limit of 2,759, the smallest age at which the code is no longer reused.
  service.RefreshedAuthCodeTime = MirelUtil::UnixTimeNow() - 2760;
  ASSERT_TRUE(Login());
  // One interactive sign-in for each of the three logins, since each began signed out.
  EXPECT_EQ(games.InteractiveSignIns(), 3);
}

TEST_F(PlayGamesTest, ACanceledOrFailedSignInEmptiesTheIdentity) {
  struct Case {
    Status status;
    LOGIN_RESULT result;
  };
  for (const Case& c : {Case{Status::Canceled, LOGIN_RESULT::LOGIN_CANCELED},
                        Case{Status::InternalError, LOGIN_RESULT::LOGIN_FAILED}}) {
    games.script.manual = c.status;
    // Any value but 0 will do; it shows that the failure resets the time and did not just find it
    // at 0.
    service.RefreshedAuthCodeTime = 5;
    auto result = Login();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->Result, c.result);
    EXPECT_TRUE(result->UserID.empty());
    EXPECT_TRUE(service.UserId().empty());
    EXPECT_EQ(service.RefreshedAuthCodeTime, 0);
    EXPECT_FALSE(service.IsLogging());
    EXPECT_TRUE(ui.Has("StopIndicator()"));
  }
}

TEST_F(PlayGamesTest, AnEmptyCodeAsksAndConfirmingFailsTheWaitingLogin) {
  games.script.silent = Status::Success;
  games.script.emptyCode = true;
  service.Init();
  frames.Step();
  std::optional<SocialLoginResult> result;
  service.SocialLogin([&](const SocialLoginResult& r) { result = r; });
  // A second login while the first runs is ignored.
  service.SocialLogin([&](const SocialLoginResult&) { ADD_FAILURE(); });
  frames.Step();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "DISCONNECTED PALYGAMES GAMES");
  // The service is no longer logging in, but its caller is still unanswered: the result waits for
  // the box to be confirmed.
  EXPECT_FALSE(service.IsLogging());
  EXPECT_FALSE(result);
  // Confirming stands in for the player's press and answers the login within the call, so no frame
  // is needed before the check.
  ui.boxes[0].onConfirm();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_FAILED);
}

TEST_F(PlayGamesTest, TheStandInReadsItsScriptFromAFile) {
  const auto file = dir_ / "games.json";
  {
    // The stream lives in its own block so that it is closed, and the text written out, before the
    // file is read.
    std::ofstream out(file);
    out << R"({"silent":"success","manual":"canceled","playerId":"p-9","emptyCode":true})";
  }
  sdk::playgames::GamesSignIn::Script script;
  ASSERT_TRUE(sdk::playgames::GamesSignIn::ReadScript(file, script));
  EXPECT_EQ(script.silent, Status::Success);
  EXPECT_EQ(script.manual, Status::Canceled);
  EXPECT_EQ(script.playerId, "p-9");
  // The file has no displayName, so the script keeps its default for that field.
  EXPECT_EQ(script.displayName, "Player");
  EXPECT_TRUE(script.emptyCode);
  // A missing file is reported by the return value.
  EXPECT_FALSE(sdk::playgames::GamesSignIn::ReadScript(dir_ / "missing.json", script));
}

}  // namespace
