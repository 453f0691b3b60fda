// The ladder game's screens: the title moving on by itself, the opening,
// the menu's cursor, the ranking requests, replies and the entered name.
#include <gtest/gtest.h>

#include "features/minigames/arcade/GamePackCore.h"
#include "features/minigames/ladder/Main_brindle.h"
#include "features/minigames/ladder/testing/LadderTestPack.h"
#include "net/connector/records/pvp_ranking.pb.h"

namespace {

using Def = GameDefineBrindle;

// The fixture gives the game one empty stage and a pack core with the ids that the ranking
// requests quote. The pack and the core are declared before the game because it is handed pointers
// into both, and members are destroyed in reverse order.
class LadderScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pack.SetStages({LadderTestPack::EmptyStage()});
    core._gamePackID = "ladder";
    core._gameDeviceID = "cab-1";
    core._userID = "me";
    game._gamePack = &core;
  }
  // The two A presses leave the title and then the opening. A third press would start play from
  // the menu's first entry, as TurnOnAndPlay does.
  void ToMenu() {
    game.OnTurnON();
    game.CallKey(BitKeyFlag::A);
    game.CallKey(BitKeyFlag::A);
    game.Steps(2);
  }
  static KVNF::GameCenterRankInfo Row(const std::string& uid, int rank, int score) {
    KVNF::GameCenterRankInfo r;
    r.set_user_guid(uid);
    r.set_rank(rank);
    r.set_total_score(score);
    r.set_memo("N" + uid);
    return r;
  }

  LadderTestPack pack;
  GamePackCore core;
  LadderTestGame game{pack};
};

TEST_F(LadderScreensTest, TheTitleMovesOnByItselfAndTheLastRunnerArrivesLast) {
  game.OnTurnON();
  // The title runs from the second step; it leaves at its 61st.
  game.Steps(61);
  EXPECT_EQ(game.pSTitle->GetView(), 1);
  // After 61 steps the title has run only 60 times, since it missed the first step. Step 62 is its
  // 61st run and hides it.
  game.Steps(1);
  EXPECT_EQ(game.pSTitle->GetView(), 0);
  EXPECT_EQ(game.pSOpenC[0]->GetView(), 2);
  ASSERT_TRUE(game.StepUntil([&] { return game.pSSong->GetView() == 1; }));
  for (CSPR_OBJECT* r : game.pSOpenC) EXPECT_EQ(r->GetAction(), 0);
  EXPECT_EQ(game.pSOpenC[0]->GetX(), 20);
  EXPECT_GE(game.pSOpenC[5]->GetX(), 217);
}

// The cursor moves 25 pixels per entry from y 75, so entry 3 lies at 75 + 3 * 25 = 150 and entry 1
// at 100. UP from entry 0 goes to entry 3, and DOWN from there returns to 0.
TEST_F(LadderScreensTest, TheMenuCursorWrapsRound) {
  ToMenu();
  EXPECT_EQ(game.pSSelect->GetY(), 75);
  game.CallKey(BitKeyFlag::UP);
  EXPECT_EQ(game.pSMenu->GetFrame(), 3);
  EXPECT_EQ(game.pSSelect->GetY(), 150);
  game.CallKey(BitKeyFlag::DOWN);
  EXPECT_EQ(game.pSMenu->GetFrame(), 0);
  game.CallKey(BitKeyFlag::DOWN);
  EXPECT_EQ(game.pSSelect->GetY(), 100);
  int left = 0;
  game.onLeaveFocus = [&] { ++left; };
  game.CallKey(BitKeyFlag::B);
  EXPECT_EQ(left, 1);
}

// The first request asks for ranks 0 to 29 and names no user; the second names the player and uses
// the range 0 to 0.
TEST_F(LadderScreensTest, TheRankingRequestsGoOutOnceAtTheFirstMenu) {
  ToMenu();
  ASSERT_EQ(game.sent.size(), 2u);
  EXPECT_EQ(game.sent[0],
            "KVNF.cs_gamecenter_ranking_list_req game_id: \"ladder\" device_id: \"cab-1\" start_rank: 0 end_rank: 29");
  EXPECT_EQ(game.sent[1], "KVNF.cs_gamecenter_ranking_list_req game_id: \"ladder\" device_id: \"cab-1\" user_id: "
                          "\"me\" start_rank: 0 end_rank: 0");
  game.CallKey(BitKeyFlag::DOWN);
  game.CallKey(BitKeyFlag::DOWN);
  game.CallKey(BitKeyFlag::A);  // the ranking view
  game.CallKey(BitKeyFlag::A);  // back to the opening
  game.CallKey(BitKeyFlag::A);  // the menu again
  EXPECT_EQ(game.sent.size(), 2u);
}

// The score travels in total_score and the stage in score1. The menu has already recorded two
// requests, so this one is read from the back of the list.
TEST_F(LadderScreensTest, TheEnteredNameSendsTheScoreAndTheStageReached) {
  ToMenu();
  game.gameInfo.iScore = 1234;
  game.gameInfo.wNowStage = 3;
  game.RankingNameInputComplete("ABC");
  EXPECT_EQ(game.sent.back(), "KVNF.cs_gamecenter_ranking_set_req game_id: \"ladder\" device_id: \"cab-1\" "
                              "total_score: 1234 memo: \"ABC\" score1: 3 score2: 0 score3: 0 score4: 0 score5: 0");
}

// The reply's user_id decides whose score it is, not its rows: the first list has a row for "me"
// with 300, yet iTopScore stays 0 because that reply names no user.
TEST_F(LadderScreensTest, RepliesFillTheBoardAndOnlyTheOwnEntrySetsTheBestScore) {
  ToMenu();
  KVNF::sc_gamecenter_ranking_list_res top;
  *top.mutable_list()->add_range_info() = Row("a", 1, 500);
  *top.mutable_list()->add_range_info() = Row("me", 2, 300);
  game.OnResRankingList(top);
  ASSERT_EQ(game._rankingBoard->ranks().size(), 2u);
  EXPECT_EQ(game._rankingBoard->ranks()[0].note, "Na");
  EXPECT_EQ(game.gameInfo.iTopScore, 0);
  KVNF::sc_gamecenter_ranking_list_res other;
  other.set_user_id("someone");
  *other.mutable_list()->add_range_info() = Row("someone", 3, 200);
  game.OnResRankingList(other);
  EXPECT_EQ(game.gameInfo.iTopScore, 0);
  KVNF::sc_gamecenter_ranking_list_res mine;
  mine.set_user_id("me");
  *mine.mutable_list()->add_range_info() = Row("me", 2, 300);
  game.OnResRankingList(mine);
  EXPECT_EQ(game.gameInfo.iTopScore, 300);
  // A reply without rows must leave the rows already on the board in place.
  game.OnResRankingList(KVNF::sc_gamecenter_ranking_list_res{});
  EXPECT_FALSE(game._rankingBoard->ranks().empty());
}

TEST_F(LadderScreensTest, TheLastLifeLostOpensTheBoardForTheName) {
  LadderStage s = LadderTestPack::EmptyStage();
  // Column 29 begins at x 29 * 8 = 232, where the player starts, so lives are lost here without a
  // key being held.
  s.data.bMap[9][29] = Def::ATT_HOLE;
  pack.SetStages({s});
  game.TurnOnAndPlay();
  // This stage has no items to score with, so the score is set by hand while lives remain.
  game.gameInfo.iScore = 100000;
  ASSERT_TRUE(game.StepUntil([&] { return game.pSRankingMsg->GetView() == 3; }, 600));
  EXPECT_TRUE(game.gameOver);
  EXPECT_EQ(game.pSRankingMsg->GetAction(), 0);
  EXPECT_EQ(game.pSRankingBoard->GetView(), 3);
}

}  // namespace

namespace {

// Hiding the game screen hides the head-up numbers, the life gauge and the
// time bar together; restoring shows them all again.
TEST_F(LadderScreensTest, TheHeadUpObjectsHideAndShowTogether) {
  game.OnTurnON();
  const std::vector<CSPR_OBJECT*> headUp = {game.pSLifeGage, game.pSTimeLeft, game.pSNowScoreNumber[0],
                                            game.pSTopScoreNumber[0], game.pSEATNow[0], game.pSStageNumber[1]};
  game.HideGameScreen();
  for (CSPR_OBJECT* o : headUp) EXPECT_EQ(o->_m_bHide, 1);
  game.RestoreGameScreen();
  for (CSPR_OBJECT* o : headUp) EXPECT_EQ(o->_m_bHide, 0);
}

// The options and information entries show their picture over the hidden
// menu; B or SELECT goes back to the menu.
TEST_F(LadderScreensTest, TheOptionAndInformationPicturesReturnToTheMenu) {
  const struct {
    int ups;
    BitKeyFlag back;
    bool info;
  } cases[] = {{3, BitKeyFlag::B, false}, {1, BitKeyFlag::SELECT, true}};
  ToMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.info ? "information" : "options");
    // Counting up from entry 0, three presses pass 3 and 2 and stop at 1, the options; one press
    // stops at 3, the information. The count holds for the second case only because returning to
    // the menu puts its frame back to 0.
    for (int i = 0; i < c.ups; ++i) game.CallKey(BitKeyFlag::UP);
    game.CallKey(BitKeyFlag::A);
    game.Steps(1);
    CSPR_OBJECT* picture = c.info ? game.pSGameinfo : game.pSGameOption;
    EXPECT_EQ(picture->GetView(), 1);
    EXPECT_EQ(game.pSMenu->GetView(), 0);
    EXPECT_EQ(game.pSSelect->GetView(), 0);
    game.CallKey(c.back);
    game.Steps(1);
    EXPECT_EQ(picture->GetView(), 0);
    EXPECT_EQ(game.pSMenu->GetView(), 2);
    EXPECT_EQ(game.pSMenu->GetFrame(), 0);
  }
}

}  // namespace
