/*
 * Runs the ranking board inside a small game core whose pack supplies a font and four sprite
 * actions. The fixture spreads ten rows over two sprite objects, hands their texts to the board
 * and collects finished names in a list. The tests then insert scores, turn pages and press keys,
 * and compare the table, the row texts and the cursor with fixed values. Some work on the board
 * directly, others send keys through the core to cover the handover between key functions.
 */
#include "features/minigames/arcade/CRankingBoard.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

class RankingBoardTest : public ::testing::Test {
 protected:
  // The order matters: the pack needs its font and actions before the core takes it, and the board
  // and sprite objects are fetched after the core is turned on.
  void SetUp() override {
    pack.AddFontSheet();
    ArcadeActionFileBytes file(3, 3);
    // Action 0: a page of ten rows, rank, score and name texts per row.
    file.Action(0, 1).Frame(0, 0, 23);
    // Row r owns the slots 3r, 3r+1 and 3r+2 at x 0, 20 and 60. The seven rows here fill slots 0
    // to 20, and the loop that collects the texts relies on the same numbering.
    for (int r = 0; r < 7; ++r) {
      file.Text(3 * r, 0, 10 * r, 255, "").Text(3 * r + 1, 20, 10 * r, 255, "").Text(3 * r + 2, 60, 10 * r, 255, "");
    }
    file.Action(1, 1).Frame(0, 0, 9);
    // The last three rows start again at slot 0 in their own action, and y starts at 70 to carry
    // on the step of 10 from the seven rows above.
    for (int r = 0; r < 3; ++r) {
      file.Text(3 * r, 0, 70 + 10 * r, 255, "").Text(3 * r + 1, 20, 70 + 10 * r, 255, "").Text(3 * r + 2, 60, 70 + 10 * r, 255, "");
    }
    file.Action(2, 1).Frame(0, 0, 1).Text(0, 0, 0, 255, "A");
    file.Action(3, 2).Frame(0, 0, 1).Text(0, 0, 0, 255, "ENTER").Frame(1, 0, 1).Text(0, 0, 0, 255, "DONE");
    pack.SetActions(file);
    core.SetGamePack(&pack.resources, ArcadeTestPack::kPackId);
    core.OnTurnON();
    board = core._rankingBoard.get();
    pageTop = core.game().AddObj(1, 1, false, {0}, 1);
    pageBottom = core.game().AddObj(2, 1, false, {1}, 1);
    cursor = core.game().AddObj(3, 0, true, {2}, 1);
    // Naming action 3 twice gives the hint two actions of its own, so a test can see it switch
    // from action 0 to action 1.
    hint = core.game().AddObj(4, 1, false, {3, 3}, 2);
    // The top object goes first, so indexes 0 to 6 are its rows and 7 to 9 belong to the bottom
    // one. The three vectors must grow together, since one index addresses a whole row.
    for (auto [obj, rows] : {std::pair{pageTop, 7}, std::pair{pageBottom, 3}}) {
      for (int r = 0; r < rows; ++r) {
        rankItems.push_back(obj->GetDataText(0, 0, 3 * r));
        scoreItems.push_back(obj->GetDataText(0, 0, 3 * r + 1));
        nameItems.push_back(obj->GetDataText(0, 0, 3 * r + 2));
      }
    }
    board->Init({pageTop, pageBottom}, rankItems, scoreItems, nameItems, [this](const std::string& n) { done.push_back(n); });
  }
  std::string Row(int r) const {
    return rankItems[r]->szString() + "|" + scoreItems[r]->szString() + "|" + nameItems[r]->szString();
  }
  void Key(BitKeyFlag k) { core.CallKey(k); }

  ArcadeTestPack pack;
  ArcadeTestGame core;
  CRankingBoard* board = nullptr;
  CSPR_OBJECT_BASE *pageTop = nullptr, *pageBottom = nullptr, *cursor = nullptr, *hint = nullptr;
  std::vector<DAT_TEXT*> rankItems, scoreItems, nameItems;
  std::vector<std::string> done;
};

// An entry's index is its rank less one: rank 8 is index 7, and the entry "309" stands at index 8
// with rank 9.
TEST_F(RankingBoardTest, InsertIntoThePlaceholderTable) {
  board->GenerateTestData();
  EXPECT_EQ(board->ranks().size(), 22u);
  EXPECT_EQ(board->InsertMyRank("me", 5000), 8);
  EXPECT_EQ(board->ranks().size(), 23u);
  EXPECT_EQ(board->ranks()[8].uid, "309");
  EXPECT_EQ(board->ranks()[8].rank, 9);
  EXPECT_EQ(board->ranks()[7].time, 0);
}

TEST_F(RankingBoardTest, FullTableKeepsTheThirtyBest) {
  std::vector<CRankingBoard::RankingItem> entries;
  // Scores fall from 390 for u0 to 100 for u29. A score of 50 misses the full table and gives -1,
  // while 100 ties with u29, takes rank 30 and pushes u29 out.
  for (int i = 0; i < 30; ++i) entries.push_back({"u" + std::to_string(i), 0, 0, 100 + 10 * (29 - i), ""});
  board->InitRankInfos(entries);
  EXPECT_EQ(board->InsertMyRank("me", 50), -1);
  EXPECT_EQ(board->InsertMyRank("me", 100), 30);
  EXPECT_EQ(board->ranks().size(), 30u);
  EXPECT_EQ(board->ranks()[29].uid, "me");
  EXPECT_EQ(board->ranks()[29].rank, 30);
}

// A lower score gives -1 and leaves the stored time alone. Equalling the own best of 900 counts as
// an improvement and renews the time, and 2000 then moves the entry past x to rank 1.
TEST_F(RankingBoardTest, OwnEntryOnlyImproves) {
  board->InitRankInfos({{"me", 5, 0, 900, "OLD"}, {"x", 0, 0, 1000, ""}});
  EXPECT_EQ(board->InsertMyRank("me", 800), -1);
  EXPECT_EQ(board->ranks()[1].time, 5);
  EXPECT_EQ(board->InsertMyRank("me", 900), 2);
  EXPECT_GT(board->ranks()[1].time, 5);
  EXPECT_EQ(board->InsertMyRank("me", 2000), 1);
}

// A known uid has its score and note replaced, and a new one is added. The rank 99 passed in is
// not kept: ranks follow from the scores 30, 20 and 5.
TEST_F(RankingBoardTest, MergingByUid) {
  board->InitRankInfos({{"a", 1, 0, 10, "A"}, {"b", 1, 0, 20, "B"}});
  board->UpdateRankInfos({{"a", 7, 99, 30, "AA"}, {"c", 2, 0, 5, "C"}});
  ASSERT_EQ(board->ranks().size(), 3u);
  EXPECT_EQ(board->ranks()[0].uid, "a");
  EXPECT_EQ(board->ranks()[0].rank, 1);
  EXPECT_EQ(board->ranks()[0].note, "AA");
  EXPECT_EQ(board->ranks()[2].uid, "c");
}

// The 22 placeholders and the player make 23 entries: two full pages and a last one of three rows,
// with dashes below. Page 5 is held to index 2 and page -1 to 0.
TEST_F(RankingBoardTest, PagesOfTenRows) {
  board->GenerateTestData();
  board->InsertMyRank("me", 1);
  EXPECT_EQ(board->_pageMax(), 3);
  EXPECT_EQ(board->_lastPageItemCount(), 3);
  board->ChangeRankPage(5);
  EXPECT_EQ(board->currentPage(), 2);
  EXPECT_EQ(Row(0), "21|100|");
  EXPECT_EQ(Row(2), "23|1|");
  EXPECT_EQ(Row(3), "-|-|-");
  EXPECT_EQ(Row(9), "-|-|-");
  board->ChangeRankPage(-1);
  EXPECT_EQ(Row(0), "1|15000|");
  // No step has run, so the text sprite must be there as soon as the page changes. One letter is 8
  // pixels wide.
  ASSERT_NE(rankItems[0]->sprite, nullptr);
  EXPECT_EQ(rankItems[0]->sprite->rectW, 8);
}

TEST_F(RankingBoardTest, EmptyTableShowsDashes) {
  board->ChangeRankPage(0);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(Row(r), "-|-|-");
  EXPECT_EQ(board->GetMyRankPageIndex(), -1);
}

TEST_F(RankingBoardTest, PlayerPageIsMarkedAndNameEntryStartsThere) {
  board->GenerateTestData();
  const int rank = board->InsertMyRank("me", 2500);
  EXPECT_EQ(rank, 11);
  board->SetDisplay2MyRankPage(rank);
  EXPECT_EQ(board->currentPage(), 1);
  EXPECT_EQ(Row(0), "*11|2500|");
  EXPECT_EQ(board->myMemo(), nameItems[0]);
  EXPECT_TRUE(board->InitCursor(nullptr, 0.0f, hint, cursor, 5));
  // The cursor lands on the name text of the player's row, which the fixture placed at x 60, y 0.
  EXPECT_EQ(cursor->m_X(), 60);
  EXPECT_EQ(cursor->m_Y(), 0);
}

// Follows one name through all its stages. UP turns the first A into B, RIGHT repeats that letter
// in the next place, DOWN turns the copy back to A, and LEFT returns to the first letter without
// altering the name. The B key then finishes with "BA".
TEST_F(RankingBoardTest, NameEntryByKeys) {
  board->SetInputCharSet("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  board->GenerateTestData();
  const int rank = board->InsertMyRank("me", 2500);
  board->SetDisplay2MyRankPage(rank);
  int after = 0;
  TFUNC_KEY game = [&](CMainCore*, int, BitKeyFlag, TFUNC_KEY&, float&) { ++after; };
  ASSERT_TRUE(board->InitCursor(game, 0.5f, hint, cursor, 5));
  core.SetKey(board->KeyInputAlphabetFunc(), 0.0f);
  Key(BitKeyFlag::UP);
  EXPECT_EQ(board->name(), "B");
  EXPECT_EQ(cursor->GetDataText(0, 0, 0)->szString(), "B");
  Key(BitKeyFlag::RIGHT);
  EXPECT_EQ(board->name(), "BB");
  EXPECT_EQ(board->GetCurrentPosition(), 1);
  // The cursor moves on by the width of the letter before it: 60 + 8.
  EXPECT_EQ(cursor->m_X(), 68);
  Key(BitKeyFlag::DOWN);
  EXPECT_EQ(board->name(), "BA");
  Key(BitKeyFlag::LEFT);
  EXPECT_EQ(board->GetCurrentAlphabet(), 'B');
  Key(BitKeyFlag::B);
  EXPECT_EQ(done, (std::vector<std::string>{"BA"}));
  EXPECT_EQ(board->ranks()[10].note, "BA");
  EXPECT_EQ(nameItems[0]->szString(), "BA");
  // Finishing does not hand the keys straight to the game. A waiting stage with an interval of 1.0
  // comes first, and the next key press calls the game's function and brings in the 0.5 given to
  // InitCursor.
  EXPECT_EQ(core.GetRepeatKeyInterval(), 1.0f);
  EXPECT_EQ(hint->GetAction(), 1);
  core.Steps(1);
  EXPECT_EQ(cursor->m_bView(), 0);
  Key(BitKeyFlag::A);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(board->myRank(), 0);
  EXPECT_EQ(core.GetRepeatKeyInterval(), 0.5f);
}

// Position 14 is the last place, so the final two of the 16 presses change nothing. Entry starts
// at A even though the font's letters begin with the space.
TEST_F(RankingBoardTest, NamesStopAtFifteenLetters) {
  board->GenerateTestData();
  board->SetDisplay2MyRankPage(board->InsertMyRank("me", 2500));
  ASSERT_TRUE(board->InitCursor(nullptr, 0.0f, hint, cursor, 5));
  for (int i = 0; i < 16; ++i) board->KeyRight();
  EXPECT_EQ(board->name().size(), 15u);
  EXPECT_EQ(board->GetCurrentPosition(), 14);
  EXPECT_EQ(board->name(), std::string(15, 'A'));
}

TEST_F(RankingBoardTest, FontAlphabetAndForeignLetters) {
  // The game core's font gives the letters 32 to 126.
  EXPECT_EQ((board->SetCursorAlphabetIndex('~'), board->GetCurrentAlphabet()), '~');
  board->SetCursorAlphabetIndex('\x01');
  EXPECT_EQ(board->GetCurrentAlphabet(), ' ');
  // The limit counts bytes, and an accented letter takes two here. Its first byte is not in the
  // alphabet, so the cursor falls back to the space, the first letter of the set.
  board->InitRankInfos({{"me", 0, 0, 10, "\xC3\xA9t\xC3\xA9 and a very long name"}});
  board->SetDisplay2MyRankPage(1);
  ASSERT_TRUE(board->InitCursor(nullptr, 0.0f, hint, cursor, 5));
  EXPECT_EQ(board->name().size(), 15u);
  EXPECT_EQ(board->GetCurrentAlphabet(), ' ');
}

// The cursor needs the player's row on display, while InitNoCursor works without it. SELECT leaves
// the paging keys for the function given there, which is empty, so the core ends up with no key
// function.
TEST_F(RankingBoardTest, WithoutTheirRowNameEntryIsRefused) {
  EXPECT_FALSE(board->InitCursor(nullptr, 0.0f, hint, cursor, 5));
  EXPECT_TRUE(board->InitNoCursor(nullptr, 1.0f, hint));
  board->GenerateTestData();
  board->ChangeRankPage(0);
  core.SetKey(board->KeyRankPageFunc(), 0.0f);
  Key(BitKeyFlag::RIGHT);
  EXPECT_EQ(board->currentPage(), 1);
  Key(BitKeyFlag::LEFT);
  EXPECT_EQ(board->currentPage(), 0);
  Key(BitKeyFlag::SELECT);
  EXPECT_FALSE(core.GetKeyFunc());
}

}  // namespace
