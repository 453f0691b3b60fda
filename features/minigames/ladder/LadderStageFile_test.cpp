// The stage file: finding a stage through its links, reading its records,
// and refusing a file whose lengths, counts or indices break the game's
// bounds.
#include "features/minigames/ladder/LadderStageFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/testing/FuzzReplay.h"
#include "features/minigames/ladder/fuzz/LadderStageFileFuzzHarness.h"

namespace {

using Def = GameDefineBrindle;

// Builds a stage that Read accepts for the small counts used here, so that a test can spoil one
// thing at a time. Kinds run from 50 to 65 and then start again.
LadderStage Stage(int number, int items, int enemies) {
  LadderStage s;
  s.data.StageNumber = static_cast<std::uint16_t>(number);
  s.data.clear_eat_count = 1;
  s.data.bMap[9][6] = Def::ATT_SADARI;
  for (int i = 0; i < items; ++i) {
    Def::EAT e;
    e.eat_number = static_cast<std::uint8_t>(50 + i % 16);
    e.posx = static_cast<std::uint8_t>(i);
    e.posy = 9;
    // Items from the 21st on do not count towards the board, so a stage of 21 items still keeps
    // within its limit.
    e.isfood = i < 20 ? 1 : 0;
    // A negative score shows that the sign survives the trip through two unsigned bytes.
    e.score = -5;
    s.eats.push_back(e);
  }
  for (int i = 0; i < enemies; ++i) {
    Def::ENEMY m;
    m.enemy_number = 15;
    m.isleft = 1;
    m.areax2 = 10;
    m.enemy_id = 2;
    s.enemies.push_back(m);
  }
  return s;
}

TEST(LadderStageFileTest, StagesAreFoundThroughTheirLinksAndWrapRound) {
  // Each stage has more records than the one before, so the record lengths differ and a stage
  // cannot be found by a fixed stride.
  const auto bytes = LadderStageFile::Write({Stage(1, 1, 0), Stage(2, 2, 1), Stage(3, 3, 2)});
  // Pairs of the number asked for and the stage expected: 7 gives (7 - 1) % 3 = 0, stage 1, and 6
  // gives 5 % 3 = 2, stage 3.
  for (const auto& [asked, number] : {std::pair{1, 1}, {4, 1}, {7, 1}, {2, 2}, {3, 3}, {6, 3}}) {
    std::string error;
    const auto s = LadderStageFile::Read(bytes, asked, &error);
    ASSERT_TRUE(s) << asked << ": " << error;
    EXPECT_EQ(s->data.StageNumber, number) << asked;
  }
  const auto third = LadderStageFile::Read(bytes, 3, nullptr);
  ASSERT_EQ(third->eats.size(), 3u);
  EXPECT_EQ(third->eats[2].eat_number, 52);
  EXPECT_EQ(third->eats[2].score, -5);
  ASSERT_EQ(third->enemies.size(), 2u);
  EXPECT_EQ(third->enemies[1].areax2, 10);
  EXPECT_EQ(third->data.bMap[9][6], Def::ATT_SADARI);
}

TEST(LadderStageFileTest, LinksAreAbsoluteOffsets) {
  // A gap of junk between the head and the first record's successor.
  auto bytes = LadderStageFile::Write({Stage(1, 0, 0), Stage(2, 0, 0)});
  // A stage without records takes only head and map, so the second one starts at 2 + 15 + 341 =
  // 358.
  const std::size_t second = 2 + LadderStageFile::kHeadLength + LadderStageFile::kMapLength;
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(second), 7, 0xEE);
  const auto moved = static_cast<std::int32_t>(second + 7);
  // Rewrites the first record's link, which sits right after the stage count, low byte first: 358
  // + 7 = 365 becomes 6D 01 00 00.
  for (int i = 0; i < 4; ++i) bytes[2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(moved >> (8 * i));
  const auto s = LadderStageFile::Read(bytes, 2, nullptr);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->data.StageNumber, 2);
}

TEST(LadderStageFileTest, FilesBreakingABoundAreRefused) {
  const auto good = LadderStageFile::Write({Stage(1, 2, 1)});
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    int stage;
  };
  const std::size_t head = 2;
  const std::size_t items = head + LadderStageFile::kHeadLength + LadderStageFile::kMapLength;
  // The two item records come before the enemy: items start at 358, the enemy at 358 + 48 = 406.
  const std::size_t enemy = items + 2 * LadderStageFile::kRecordLength;
  // Offsets from head follow the head's layout: 0 to 3 the link, 6 the item count, 10 the enemy
  // count, 12 to 14 the door. The link cases raise the stage count to 2 and ask for stage 2,
  // because the link is followed only then.
  const std::vector<Case> cases = {
      {"empty file", [](auto& b) { b.clear(); }, 1},
      {"no stages", [](auto& b) { b.resize(2); b[0] = 0; }, 1},
      {"map cut short", [&](auto& b) { b.resize(items - 1); }, 1},
      {"records cut short", [&](auto& b) { b.pop_back(); }, 1},
      {"item count above the slots", [&](auto& b) { b[head + 6] = 51; }, 1},
      {"enemy count above the slots", [&](auto& b) { b[head + 10] = 51; }, 1},
      {"link past the file", [&](auto& b) { b[0] = 2; b[head] = 0xFF; b[head + 1] = 0xFF; }, 2},
      {"negative link", [&](auto& b) { b[0] = 2; b[head + 3] = 0x80; }, 2},
      {"door outside the map", [&](auto& b) { b[head + 12] = 1; b[head + 13] = 31; }, 1},
      {"item kind outside the items", [&](auto& b) { b[items] = 66; }, 1},
      {"enemy direction", [&](auto& b) { b[enemy + 1] = 2; }, 1},
      {"enemy action past the table", [&](auto& b) { b[enemy] = 250; }, 1},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh copy, so no damage carries over to the next.
    auto bytes = good;
    c.spoil(bytes);
    std::string error;
    EXPECT_FALSE(LadderStageFile::Read(bytes, c.stage, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // The unspoiled file is accepted, so the refusals above come from the spoiling.
  EXPECT_TRUE(LadderStageFile::Read(good, 1, nullptr));
}

TEST(LadderStageFileTest, MoreCountedItemsThanTheBoardAreRefused) {
  LadderStage s = Stage(1, 21, 0);
  // Makes the 21st item count as well, one more than the board holds. The same stage without this
  // change is accepted at the end of the test.
  s.eats[20].isfood = 1;
  std::string error;
  EXPECT_FALSE(LadderStageFile::Read(LadderStageFile::Write({s}), 1, &error));
  EXPECT_EQ(error, "more counted items than the board holds");
  EXPECT_TRUE(LadderStageFile::Read(LadderStageFile::Write({Stage(1, 21, 0)}), 1, nullptr));
}

TEST(LadderStageFileFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(LADDER_STAGE_FUZZ_CORPUS, &LadderStageFileFuzzOne,
                                          {.seeds = 2, .seedsAccepted = 2, .mutations = 3000});
}

}  // namespace
