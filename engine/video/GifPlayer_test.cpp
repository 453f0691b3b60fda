/*
 * Checks when playback starts and stops, using a small temporary file that the fixture writes
 * before each test and removes after it.
 */
#include "engine/video/GifPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class GifPlayerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running at the same time from sharing a file.
    file = std::filesystem::temp_directory_path() / ("mirel_gif_" + std::to_string(::getpid()) + ".gif");
    // The temporary stream closes at the end of this statement, so the content is on disk before a
    // test plays it. The bare signature is enough, as the player only checks that the file exists.
    std::ofstream(file) << "GIF89a";
    gif = SceneObject::Create("gif")->AddComponent<GifPlayer>();
  }
  void TearDown() override {
    std::filesystem::remove(file);
    EngineTest::TearDown();
  }
  std::filesystem::path file;
  GifPlayer* gif = nullptr;
};

TEST_F(GifPlayerTest, ALocalFilePlaysFromTheNextFrameUntilStopped) {
  gif->Play(file.string());
  // Play itself starts nothing; the file is looked up in the next frame's Update.
  EXPECT_FALSE(gif->IsPlaying());
  frames.Step();
  EXPECT_TRUE(gif->IsPlaying());
  EXPECT_TRUE(gif->HasFrames());
  gif->Stop();
  EXPECT_FALSE(gif->IsPlaying());
  EXPECT_TRUE(gif->HasFrames()) << "stopping keeps the frames";
  gif->ClearFrames();
  EXPECT_FALSE(gif->HasFrames());
}

TEST_F(GifPlayerTest, AMissingFilePlaysNothingAndDisablingStops) {
  gif->Play((file.parent_path() / "missing.gif").string());
  frames.Step();
  EXPECT_FALSE(gif->IsPlaying());
  gif->Play(file.string());
  frames.Step();
  // Disabling reaches Stop through OnDisable, with no further frame needed.
  gif->SetEnabled(false);
  EXPECT_FALSE(gif->IsPlaying());
}

}  // namespace
}  // namespace engine
