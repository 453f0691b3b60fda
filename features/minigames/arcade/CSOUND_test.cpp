/*
 * Drives the sound channels with a clock the tests move by hand, so durations and rate limits are
 * checked without waiting. The fixture loads thirteen clips of ten seconds each, and adding to now
 * lets them run out.
 */
#include "features/minigames/arcade/CSOUND.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 0; n <= 12; ++n) pack.AddClip(n, 10.0f);
    sound.Init(&position, pack.resources, ArcadeTestPack::kPackId);
  }
  double now = 100.0;
  int position = 0;
  ArcadeTestPack pack;
  CSOUND sound{[this] { return now; }};
};

TEST_F(SoundTest, TwelveChannelsAtMost) {
  // The thirteenth start finds twelve busy channels and is dropped. Eleven seconds later the clips
  // have ended and channel 0 is free again.
  for (int i = 0; i < 13; ++i) sound.SndPlay(i % 12, false, -1);
  EXPECT_EQ(sound.audios().size(), 12u);
  EXPECT_EQ(sound.GetFreeChannel(), -1);
  EXPECT_EQ(sound.audios()[0].maxDistance, 3.0f);
  EXPECT_EQ(sound.soundPosition(), &position);
  now += 11.0;
  EXPECT_EQ(sound.GetFreeChannel(), 0);
}

TEST_F(SoundTest, RateLimitedClipTen) {
  EXPECT_EQ(sound.clip(10).interval, 120);
  EXPECT_EQ(sound.clip(3).interval, 0);
  sound.SndOneChannelPlay(10, false, -1);
  // The second start comes 50 ms after the first and is swallowed. The third comes at 130 ms, past
  // the limit of 120, and needs a second channel because the first clip is still playing.
  now += 0.05;
  sound.SndOneChannelPlay(10, false, -1);
  EXPECT_EQ(sound.audios().size(), 1u);
  now += 0.08;
  sound.SndOneChannelPlay(10, false, -1);
  EXPECT_EQ(sound.audios().size(), 2u);
}

TEST_F(SoundTest, StopStopsTheLowerChannelOnly) {
  // The same clip may run on several channels, and one stop ends just the lowest of them.
  sound.SndPlay(4, false, -1);
  sound.SndPlay(4, false, -1);
  EXPECT_EQ(sound.FindChannelBySID(4), 0);
  sound.SndStop(4);
  EXPECT_TRUE(sound.IsPlay(4));
  EXPECT_EQ(sound.FindChannelBySID(4), 1);
}

TEST_F(SoundTest, LoopingClipKeepsItsChannel) {
  sound.SndPlay(12, true, -1);
  // A looping clip outlasts its ten seconds, so the next sound goes to channel 1.
  now += 1000.0;
  EXPECT_TRUE(sound.IsPlay(12));
  sound.SndPlay(1, false, -1);
  EXPECT_EQ(sound.FindChannelBySID(1), 1);
  sound.SndStop(12);
  EXPECT_FALSE(sound.IsPlay(12));
}

TEST_F(SoundTest, ClipNumbersOutsideTheRangeAreIgnored) {
  sound.SndPlay(13, false, -1);
  sound.SndPlay(-1, false, -1);
  sound.SndOneChannelPlay(-3, false, -1);
  sound.SndStop(-1);
  EXPECT_TRUE(sound.audios().empty());
  EXPECT_FALSE(sound.IsPlay(-1));
  EXPECT_EQ(sound.FindChannelBySID(13), -1);
}

TEST_F(SoundTest, MissingClipIsSilent) {
  ArcadeTestPack empty;
  CSOUND quiet([this] { return now; });
  quiet.Init(nullptr, empty.resources, ArcadeTestPack::kPackId);
  quiet.SndPlay(2, true, -1);
  EXPECT_FALSE(quiet.IsPlay(2));
  EXPECT_TRUE(quiet.audios().empty());
}

}  // namespace
