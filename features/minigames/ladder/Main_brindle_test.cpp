// The ladder game's play: a stage played with held keys to its clear, the
// player's moves and jumps, pits, the time, lives, items and enemies.
#include "features/minigames/ladder/Main_brindle.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeLogCapture.h"
#include "features/minigames/ladder/LadderStageFile.h"
#include "features/minigames/ladder/testing/LadderTestPack.h"

namespace {

using Def = GameDefineBrindle;

// A nonzero isfood makes the item count towards wEatCount. Fields not set here, such as iseffect,
// addenemy and killenemy, keep their defaults until a test changes them.
Def::EAT Item(int kind, int column, int row, int counted, int score) {
  Def::EAT e;
  e.eat_number = static_cast<std::uint8_t>(kind);
  e.posx = static_cast<std::uint8_t>(column);
  e.posy = static_cast<std::uint8_t>(row);
  e.isfood = static_cast<std::int16_t>(counted);
  e.score = static_cast<std::int16_t>(score);
  return e;
}

// The group goes into enemy_id, the number that an item's addenemy or killenemy refers to. A
// hidden enemy stays out of play until an item brings its group in.
Def::ENEMY Enemy(int column, int row, int group, bool hidden) {
  Def::ENEMY m;
  m.enemy_number = 1;
  m.isleft = 1;
  m.speed = 1;
  m.posx = static_cast<std::uint8_t>(column);
  m.posy = static_cast<std::uint8_t>(row);
  m.enemy_id = static_cast<std::uint8_t>(group);
  m.unvisible = hidden ? 1 : 0;
  return m;
}

// Two floors: items on the bottom floor on both sides of a pit, a ladder
// up at column 6, one more item above and the door.
LadderStage TwoFloors() {
  LadderStage s;
  // This equals the number of counted items below, so all three must be eaten before the door at
  // column 20 clears the stage.
  s.data.clear_eat_count = 3;
  s.data.clearpoint = 1;
  s.data.clearpointx = 20;
  s.data.clearpointy = 7;
  // A map column is 8 pixels wide: the pit covers x 144 to 151 and the ladder x 48 to 55, which is
  // why the tests climb at x 52.
  s.data.bMap[9][18] = Def::ATT_HOLE;
  s.data.bMap[9][6] = Def::ATT_SADARI;
  s.data.bMap[8][6] = Def::ATT_SADARI;
  s.data.bMap[7][6] = Def::ATT_SADARI_END;
  s.eats = {Item(51, 24, 9, 1, 100), Item(52, 12, 9, 1, 200), Item(53, 14, 7, 1, 300)};
  s.enemies = {Enemy(4, 5, 1, false)};
  return s;
}

class LadderGameTest : public ::testing::Test {
 protected:
  // The stage file has to be in the pack before the game is turned on, because the stage is loaded
  // during TurnOnAndPlay.
  void Start(const std::vector<LadderStage>& stages) {
    pack.SetStages(stages);
    game.TurnOnAndPlay();
  }
  CSPR_OBJECT& player() { return *game.pSPlayer; }

  LadderTestPack pack;
  LadderTestGame game{pack};
};

TEST_F(LadderGameTest, AStagePlayedWithHeldKeysReachesItsClear) {
  Start({TwoFloors()});
  EXPECT_EQ(player().GetX(), 232);
  EXPECT_EQ(player().GetY(), 198);
  // The first item lies at column 24, x 192, so it is eaten on the way from 232 to 160, still
  // short of the pit.
  ASSERT_TRUE(game.WalkTo(QvHostKey::LeftArrow, 160));
  EXPECT_EQ(game.gameInfo.wEatCount, 1);
  // A long jump over the pit, then on to the ladder.
  game.Hold(QvHostKey::LeftArrow);
  game.Hold(QvHostKey::Space);
  // Two steps put the player in the air before the wait below. StepUntil tests its condition
  // before stepping, so a player still on the floor would count as landed at once. A long jump
  // covers 28 pixels, enough to carry the player from about 160 past the pit's far edge at 144.
  game.Steps(2);
  game.Release(QvHostKey::Space);
  ASSERT_TRUE(game.StepUntil([&] { return game.PlayerIsFree(); }, 40));
  EXPECT_EQ(game.gameInfo.jumpCount, 1);
  EXPECT_FALSE(game.PlayerIsDying());
  game.Release(QvHostKey::LeftArrow);
  ASSERT_TRUE(game.WalkTo(QvHostKey::LeftArrow, 52));
  EXPECT_EQ(game.gameInfo.wEatCount, 2);
  // A map row is 16 pixels high, so climbing from row 9 at y 198 to row 7 ends at 198 - 2 * 16 =
  // 166.
  ASSERT_TRUE(game.HoldUntil(QvHostKey::UpArrow, [&] { return player().GetY() == 166; }));
  game.Steps(2);
  EXPECT_EQ(player().GetAction(), Def::ACT_NORMAL);
  EXPECT_EQ(player().GetY(), 166);
  ASSERT_TRUE(game.HoldUntil(QvHostKey::RightArrow, [&] { return game.allClear; }));
  EXPECT_EQ(game.gameInfo.wEatCount, 3);
  EXPECT_EQ(game.gameInfo.lastExtraPerfectEat, 1000);
  EXPECT_EQ(game.gameInfo.lastExtraJumpBonus, 1);
  EXPECT_EQ(game.gameInfo.lastExtraTimeBonus, game.gameInfo.wLeftTime * 3);
  // The items give 100 + 200 + 300 = 600, the perfect bonus 1000 and the single jump 1; the time
  // bonus is the time left times the three lives.
  EXPECT_EQ(game.gameInfo.iScore, 600 + 1000 + 1 + game.gameInfo.lastExtraTimeBonus);
  // The stage number moves one past the only stage, which goes together with allClear.
  EXPECT_EQ(game.gameInfo.wNowStage, 2);
}

// The right bound depends on the floor: 232 at y 198, which is also the starting place, but 216 at
// y 166. The left bound checked on the upper floor is 6.
TEST_F(LadderGameTest, WalkingStopsAtTheFloorsBounds) {
  Start({TwoFloors()});
  game.HoldFor(QvHostKey::RightArrow, 10);
  EXPECT_EQ(player().GetX(), 232);
  player().SetXY(210, 166);
  game.HoldFor(QvHostKey::RightArrow, 10);
  EXPECT_EQ(player().GetX(), 216);
  player().SetXY(10, 166);
  game.HoldFor(QvHostKey::LeftArrow, 10);
  EXPECT_EQ(player().GetX(), 6);
}

// A jump with a direction held takes 17 steps and covers 28 pixels, without one 10 steps and 16
// pixels, and from standing 7 steps on the spot.
TEST_F(LadderGameTest, JumpsCoverTheirDistanceAndReturnToTheFloor) {
  Start({LadderTestPack::EmptyStage()});
  game.SetKey(nullptr, 0.0f);
  struct Case {
    int action;
    bool held;
    int steps, x, y;
  };
  for (const Case& c : {Case{Def::ACT_RIGHT, true, 17, 128, 198}, Case{Def::ACT_RIGHT, false, 10, 116, 198},
                        Case{Def::ACT_LEFT, true, 17, 72, 198}, Case{Def::ACT_NORMAL, false, 7, 100, 198}}) {
    player().SetXY(100, 198);
    player().SetAction(c.action, 0);
    // Both directions are pressed together, so the way the jump goes comes from the player's
    // action and not from the key. They are released before the first step, which shows that Jump
    // itself settles the length.
    if (c.held) game.m_pInput->PressCurrentKey(BitKeyFlag::RIGHT | BitKeyFlag::LEFT);
    game.Jump();
    game.m_pInput->ReleaseCurrentKey(BitKeyFlag::RIGHT | BitKeyFlag::LEFT);
    // Checking one step before the end as well as at the end pins the exact duration, not just an
    // upper limit.
    game.Steps(c.steps - 1);
    EXPECT_FALSE(game.PlayerIsFree()) << c.x;
    game.Steps(1);
    EXPECT_TRUE(game.PlayerIsFree()) << c.x;
    EXPECT_EQ(player().GetX(), c.x);
    EXPECT_EQ(player().GetY(), c.y);
  }
}

TEST_F(LadderGameTest, NoJumpOrWalkOnALadder) {
  Start({TwoFloors()});
  // At y 190 the player hangs between row 9 at 198 and row 8 at 182, so neither floor is
  // underfoot.
  player().SetXY(52, 190);
  player().SetAction(Def::ACT_SADARI, 0);
  game.HoldFor(QvHostKey::Space, 3);
  game.HoldFor(QvHostKey::LeftArrow, 3);
  EXPECT_TRUE(game.PlayerIsFree());
  EXPECT_EQ(player().GetX(), 52);
}

TEST_F(LadderGameTest, ALongJumpLandingInAPitKills) {
  LadderStage s = LadderTestPack::EmptyStage();
  s.data.bMap[9][16] = Def::ATT_HOLE;  // x 128 to 135
  Start({s});
  game.SetKey(nullptr, 0.0f);
  // A long jump from 100 lands at 100 + 28 = 128, the first pixel of the pit, on its 17th step.
  player().SetXY(100, 198);
  player().SetAction(Def::ACT_RIGHT, 0);
  game.m_pInput->PressCurrentKey(BitKeyFlag::RIGHT);
  game.Jump();
  game.m_pInput->ReleaseCurrentKey(BitKeyFlag::RIGHT);
  game.Steps(17);
  EXPECT_TRUE(game.PlayerIsDying());
}

TEST_F(LadderGameTest, EveryLifeLostInAPitEndsTheGame) {
  LadderStage s = LadderTestPack::EmptyStage();
  s.data.bMap[9][29] = Def::ATT_HOLE;  // where the player starts
  Start({s});
  ASSERT_TRUE(game.StepUntil([&] { return game.gameInfo.iLeftLife == 2; }));
  EXPECT_FALSE(game.gameOver);
  ASSERT_TRUE(game.StepUntil([&] { return game.gameOver; }));
  // Zero lives left is still a life to play: the count goes 3, 2, 1, 0, and only the fourth death,
  // at -1, ends the game.
  EXPECT_EQ(game.gameInfo.iLeftLife, -1);
}

TEST_F(LadderGameTest, TheTimeRunningOutCostsALife) {
  Start({LadderTestPack::EmptyStage()});
  EXPECT_EQ(game.gameInfo.wLeftTime, 70);
  // The limit leaves room for 72 units of time at 32 steps each, two more than the 70 the stage
  // starts with.
  const bool dying = game.StepUntil([&] { return game.PlayerIsDying(); }, 32 * 72);
  ASSERT_TRUE(dying) << game.gameInfo.wLeftTime << " " << game.gameInfo.iLeftLife;
  EXPECT_EQ(game.gameInfo.wLeftTime, 0);
  ASSERT_TRUE(game.StepUntil([&] { return game.gameInfo.iLeftLife == 2; }));
  game.Steps(2);
  EXPECT_EQ(game.gameInfo.wLeftTime, 70);
}

TEST_F(LadderGameTest, ItemsBringInAndRemoveOnlyTheirEnemyGroups) {
  LadderStage s = LadderTestPack::EmptyStage();
  // Five is more than the two items can give, so eating both does not clear the stage in the
  // middle of the test.
  s.data.clear_eat_count = 5;
  Def::EAT bring = Item(51, 26, 9, 1, 10);
  bring.addenemy = 2;
  Def::EAT remove = Item(52, 20, 9, 1, 10);
  remove.killenemy = 3;
  s.eats = {bring, remove};
  // Groups 2 and 3 are the ones the items name. Group 4, hidden, and group 5, visible, are there
  // to show that other groups stay as they were.
  s.enemies = {Enemy(2, 3, 2, true), Enemy(4, 3, 4, true), Enemy(6, 3, 3, false), Enemy(8, 3, 5, false)};
  Start({s});
  EXPECT_TRUE(game.pSEnemy[0]->m_bDontRunFunc);
  ASSERT_TRUE(game.WalkTo(QvHostKey::LeftArrow, 200));
  game.Steps(30);
  EXPECT_EQ(game.pSEnemy[0]->GetView(), 2);
  EXPECT_FALSE(game.pSEnemy[0]->m_bDontRunFunc);
  // The enemy was placed at column 2, x 16, so any other x proves that it has begun to move.
  EXPECT_NE(game.pSEnemy[0]->GetX(), 16);
  EXPECT_EQ(game.pSEnemy[1]->GetView(), 0);
  ASSERT_TRUE(game.WalkTo(QvHostKey::LeftArrow, 150));
  game.Steps(30);
  EXPECT_EQ(game.pSEnemy[2]->GetView(), 0);
  EXPECT_TRUE(game.pSEnemy[2]->m_bDontRunFunc);
  EXPECT_GT(game.pSEnemy[3]->GetView(), 0);
}

TEST_F(LadderGameTest, AFirstKindItemTurnsIntoASnakeThatKills) {
  LadderStage s = LadderTestPack::EmptyStage();
  s.data.clear_eat_count = 5;
  Def::EAT snake = Item(50, 10, 9, 0, 10);
  snake.iseffect = 1;
  s.eats = {snake, Item(51, 2, 9, 1, 0)};
  Start({s});
  CSPR_OBJECT& item = *game.pSEat[0];
  ASSERT_TRUE(game.HoldUntil(QvHostKey::LeftArrow, [&] { return item.GetAction() == 1; }));
  // The player is moved away so that the snake cannot kill during its wait. It stands still for 32
  // steps and moves its first pixel on the next one.
  player().SetXY(200, 198);
  const int x = item.GetX();
  game.Steps(32);
  EXPECT_EQ(item.GetX(), x);
  EXPECT_EQ(item.GetView(), 2);
  game.Steps(1);
  EXPECT_EQ(item.GetX(), x + 1);
  player().SetXY(item.GetX() + 8, 198);
  game.Steps(2);
  EXPECT_TRUE(game.PlayerIsDying());
}

TEST_F(LadderGameTest, TheClearBonusCountsItemsTimeLivesAndJumps) {
  LadderStage s = LadderTestPack::EmptyStage();
  s.eats = {Item(51, 2, 3, 1, 10)};
  Start({s, s});
  // The total matches the stage's one item and earns the perfect 1000. With 40 * 2 for time and
  // lives and 5 for the jumps, the sum is 1085.
  game.gameInfo.wTotalEat = 1;
  game.gameInfo.wLeftTime = 40;
  game.gameInfo.iLeftLife = 2;
  game.gameInfo.jumpCount = 5;
  game.ForceStageClear("");
  game.Steps(12);
  EXPECT_EQ(game.gameInfo.lastExtraPerfectEat + game.gameInfo.lastExtraTimeBonus + game.gameInfo.lastExtraJumpBonus,
            1085);
  // The digits show the time left, 40, and not the bonus of 80 made from it.
  EXPECT_EQ(game.pSExtraScoreTimeBonus[0]->GetFrame(), 4);
  EXPECT_EQ(game.pSExtraScoreTimeBonus[1]->GetFrame(), 0);
  ASSERT_TRUE(game.StepUntil([&] { return game.gameInfo.wNowStage == 2; }));
  game.Steps(3);
  EXPECT_EQ(game.gameInfo.wLeftTime, 70);
  EXPECT_FALSE(game.allClear);
  // Lives multiply the time, so with none left the time bonus is 0 however much time remains.
  game.gameInfo.iLeftLife = 0;
  game.ForceStageClear("");
  game.Steps(12);
  EXPECT_EQ(game.gameInfo.lastExtraTimeBonus, 0);
}

// Each kind is checked at its top pixel and, except for the plain ladder, one pixel above, which
// fixes the edge. Measured from the row's offset of 16 * 2 = 32, pits begin at 70, nails at 64 and
// both ladder pictures at 53.
TEST_F(LadderGameTest, TheMapPictureDrawsPitsAndNailsBelowTheLaddersOfTheirRow) {
  LadderStage s = LadderTestPack::EmptyStage();
  s.data.bMap[2][1] = Def::ATT_HOLE;
  s.data.bMap[2][3] = Def::ATT_MOT;
  s.data.bMap[2][5] = Def::ATT_SADARI;
  s.data.bMap[2][7] = Def::ATT_SADARI_END;
  Start({s});
  ASSERT_TRUE(game.mapPicture);
  EXPECT_EQ(game.m_pGame->backScreen.sprite, game.mapPicture);
  const ArcadeTexture& map = *game.mapPicture->texture;
  const int row = 16 * 2;
  EXPECT_EQ(map.GetAppliedPixelTop(8, row + 70), LadderTestPack::Colour(Def::_IM_HOLE));
  EXPECT_NE(map.GetAppliedPixelTop(8, row + 69), LadderTestPack::Colour(Def::_IM_HOLE));
  EXPECT_EQ(map.GetAppliedPixelTop(24, row + 64), LadderTestPack::Colour(Def::_IM_MOT));
  EXPECT_NE(map.GetAppliedPixelTop(24, row + 63), LadderTestPack::Colour(Def::_IM_MOT));
  EXPECT_EQ(map.GetAppliedPixelTop(40, row + 53), LadderTestPack::Colour(Def::_IM_LADDER0));
  EXPECT_EQ(map.GetAppliedPixelTop(56, row + 53), LadderTestPack::Colour(Def::_IM_LADDER1));
  EXPECT_NE(map.GetAppliedPixelTop(56, row + 52), LadderTestPack::Colour(Def::_IM_LADDER1));
}

TEST_F(LadderGameTest, TheNextStagesMapReleasesThePreviousMapsTexture) {
  Start({LadderTestPack::EmptyStage(), LadderTestPack::EmptyStage()});
  ASSERT_TRUE(game.mapPicture);
  // A weak pointer watches the texture without keeping it alive. Once the texture is gone, lock()
  // gives null, so the inequality below only shows that the new map has a texture; expired()
  // proves the release.
  std::weak_ptr<ArcadeTexture> first = game.mapPicture->texture;
  ASSERT_TRUE(game.LoadStage(2));
  ASSERT_TRUE(game.mapPicture);
  EXPECT_NE(game.mapPicture->texture, first.lock());
  EXPECT_TRUE(first.expired());
}

TEST_F(LadderGameTest, AForcedClearTakesOnlyAWholeStageNumberAboveZero) {
  Start({LadderTestPack::EmptyStage(), LadderTestPack::EmptyStage(), LadderTestPack::EmptyStage()});
  // Text that is not accepted as a stage number still clears the current stage: the number stays 1
  // at first and becomes 2 some steps later. "2x" shows that the whole text must be a number.
  for (const char* ignored : {"", "x", "0", "-2", "2x"}) {
    game.gameInfo.wNowStage = 1;
    game.ForceStageClear(ignored);
    EXPECT_EQ(game.gameInfo.wNowStage, 1) << ignored;
    ASSERT_TRUE(game.StepUntil([&] { return game.gameInfo.wNowStage == 2; })) << ignored;
    game.Steps(4);
  }
  game.ForceStageClear("3");
  ASSERT_TRUE(game.StepUntil([&] { return game.allClear; }));
  // Stage 3 is the last of the three, so clearing it leaves the number at 3 + 1 = 4.
  EXPECT_EQ(game.gameInfo.wNowStage, 4);
}

TEST_F(LadderGameTest, NumbersAlignAndHideTheDigitsTheyNoLongerNeed) {
  Start({LadderTestPack::EmptyStage()});
  auto& digits = game.pSNowScoreNumber;
  // Digits are 10 pixels apart. Alignment 0 puts the last digit at the given x, so 12345 at 108
  // begins at 108 - 4 * 10 = 68. Alignment 1 runs to the right from x, and alignment 2 starts 42
  // ten pixels before it. The result is the number of digits drawn.
  EXPECT_EQ(game.MakeNumberToSprObj(12345, digits, 108, 4, 2, 0), 5);
  game.Steps(1);
  EXPECT_EQ(digits[0]->GetX(), 68);
  EXPECT_EQ(digits[4]->GetX(), 108);
  EXPECT_EQ(digits[4]->GetView(), 2);
  EXPECT_EQ(game.MakeNumberToSprObj(7, digits, 108, 4, 2, 0), 1);
  game.Steps(1);
  EXPECT_EQ(digits[0]->GetFrame(), 7);
  EXPECT_EQ(digits[0]->GetX(), 108);
  for (int j = 1; j < 5; ++j) EXPECT_EQ(digits[static_cast<std::size_t>(j)]->GetView(), 0) << j;
  EXPECT_EQ(game.MakeNumberToSprObj(42, digits, 100, 4, 2, 1), 2);
  EXPECT_EQ(digits[1]->GetX(), 110);
  EXPECT_EQ(game.MakeNumberToSprObj(42, digits, 100, 4, 2, 2), 2);
  EXPECT_EQ(digits[0]->GetX(), 90);
  ArcadeLogCapture log;
  // The stage number has two digit objects. A longer number is refused whole, with 0 returned and
  // a line logged.
  EXPECT_EQ(game.MakeNumberToSprObj(123, game.pSStageNumber, 228, 222, 2, 0), 0);
  EXPECT_EQ(log.Count("Number is over length - [2] < [3]"), 1);
}

TEST_F(LadderGameTest, AStageFileTheGameRefusesStopsThePlay) {
  auto bytes = LadderStageFile::Write({TwoFloors()});
  // Losing three bytes cuts into the records at the end of the file. The stage is then refused, so
  // the player is never placed at 232 and stays at x 0.
  bytes.resize(bytes.size() - 3);
  pack.SetStageFile(bytes);
  ArcadeLogCapture log;
  game.TurnOnAndPlay();
  EXPECT_EQ(game.lastStageError, "item or enemy records past the end of the file");
  EXPECT_FALSE(game.GetKeyFunc());
  game.HoldFor(QvHostKey::LeftArrow, 5);
  EXPECT_EQ(player().GetX(), 0);
}

}  // namespace
