/*
 * Checks that a stage survives being written and read back, and that each kind of broken file is
 * refused with its exact reason. Every refusal case damages a fresh copy of one good file, so no
 * case affects the next. The last test hands the stored corpus and mutated inputs to the shared
 * fuzz function, which holds its own checks.
 */
#include "features/minigames/skimlet/SkimletStageFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/FuzzReplay.h"
#include "features/minigames/skimlet/fuzz/SkimletStageFileFuzzHarness.h"

namespace {

SkimletStage Sample() {
  SkimletStage s;
  s.sounds = {"LongBGM", "ShortBGM", "Btn", "Flap", "Score", "Hurt", "Fall", "GameOver"};
  return s;
}

TEST(SkimletStageFileTest, WrittenStageReadsBack) {
  SkimletStage s = Sample();
  // Stored in thousandths, 1.75 becomes 1750 and -0.5 becomes -500, so a fraction and a negative
  // value both make the trip. Gravity is left at the stage's default.
  s.gapHeight = 1.75f;
  s.blockMin = -0.5f;
  std::string error;
  const auto read = SkimletStageFile::Read(SkimletStageFile::Write(s), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_FLOAT_EQ(read->gapHeight, 1.75f);
  EXPECT_FLOAT_EQ(read->blockMin, -0.5f);
  EXPECT_FLOAT_EQ(read->gravity, 9.81f);
  EXPECT_EQ(read->sounds, s.sounds);
}

TEST(SkimletStageFileTest, BrokenFilesAreRefusedWithTheReason) {
  const std::vector<std::uint8_t> good = SkimletStageFile::Write(Sample());
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> change;
    const char* why;
  };
  // The offsets follow the layout: head at 0, version at 4, value count at 6, sixteen 4-byte
  // values from 8 to 71, sound count at 72, the first name's length at 73 and its text from 74.
  // For "heights crossed" the third value becomes 0x2710, which is 10000 thousandths or 10 units.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, "not a skimlet stage file"},
      {"other head", [](auto& b) { b[0] = 'X'; }, "not a skimlet stage file"},
      {"head cut", [](auto& b) { b.resize(6); }, "the head is cut short"},
      {"version", [](auto& b) { b[4] = 9; }, "an unknown stage file version"},
      {"value count", [](auto& b) { b[6] = 15; }, "the value count does not match"},
      {"values cut", [](auto& b) { b.resize(20); }, "the values are cut short"},
      {"no sound list", [](auto& b) { b.resize(8 + 64); }, "the sound list is cut short"},
      {"too many sounds", [](auto& b) { b[8 + 64] = 17; }, "more sounds than the pack holds"},
      {"name past the end", [](auto& b) { b[8 + 64 + 1] = 200; }, "a sound name is cut short"},
      {"empty name", [](auto& b) { b[8 + 64 + 1] = 0; }, "a sound name is too long"},
      {"name character", [](auto& b) { b[8 + 64 + 2] = '/'; }, "a sound name holds a character it may not"},
      {"trailing bytes", [](auto& b) { b.push_back(0); }, "bytes follow the sound list"},
      {"zero speed", [](auto& b) { b[8] = b[9] = b[10] = b[11] = 0; }, "the scrolling speed is out of range"},
      {"heights crossed", [](auto& b) { b[8 + 8] = 0x10; b[8 + 9] = 0x27; b[8 + 10] = b[8 + 11] = 0; },
       "the obstacle heights are out of range"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    c.change(bytes);
    std::string error;
    EXPECT_FALSE(SkimletStageFile::Read(bytes, &error)) << c.what;
    EXPECT_EQ(error, c.why) << c.what;
  }
  // The undamaged bytes still pass, and a good file may be read with no place for a reason.
  EXPECT_TRUE(SkimletStageFile::Read(good, nullptr));
}

TEST(SkimletStageFileFuzzReplayTest, CorpusAndMutatedInputs) {
  engine::testing::FuzzReplay::ExpectRuns(SKIMLET_STAGE_FUZZ_CORPUS, &SkimletStageFileFuzzOne,
                                          {.seeds = 2, .seedsAccepted = 2, .mutations = 3000});
}

}  // namespace
