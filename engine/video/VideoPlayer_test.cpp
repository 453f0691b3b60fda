/*
 * Drives a video player on a stepped frame clock and checks the events it raises and the time it
 * reports. Both tests take a player on an inactive object from the fixture, give it a file path
 * and then activate the object to start it. The event handlers append to one shared log, which the
 * tests compare with the events they expect.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class VideoPlayerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    frames.SetFrameDelta(0.25);
    // The process id keeps test processes that run at the same time from sharing, and removing,
    // one file.
    file = std::filesystem::temp_directory_path() / ("mirel_video_" + std::to_string(::getpid()) + ".mp4");
    std::ofstream(file) << "not really a video";
  }
  void TearDown() override {
    std::filesystem::remove(file);
    EngineTest::TearDown();
  }
  VideoPlayer* Make() {
    SceneObject* o = SceneObject::Create("video");
    // Inactive until the test has set the URL and length, as activation starts playback.
    o->SetActive(false);
    auto* v = o->AddComponent<VideoPlayer>();
    v->prepareCompleted += [this](VideoPlayer*) { log.push_back("prepared"); };
    v->loopPointReached += [this](VideoPlayer*) { log.push_back("end"); };
    v->errorReceived += [this](VideoPlayer*, const std::string&) { log.push_back("error"); };
    return v;
  }
  std::filesystem::path file;
  std::vector<std::string> log;
};

TEST_F(VideoPlayerTest, PreparesPlaysAndEndsOnTheClock) {
  VideoPlayer* v = Make();
  v->SetUrl(file.string());
  v->SetClipLength(1.0);
  v->sceneObject()->SetActive(true);  // plays on awake
  EXPECT_FALSE(v->isPrepared());
  frames.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"prepared"}));
  EXPECT_TRUE(v->isPlaying());
  // The first step only prepared the clip; these two advance it to 2 x 0.25 = 0.5 s.
  frames.Step(2);
  EXPECT_DOUBLE_EQ(v->time(), 0.5);
  v->Pause();
  frames.Step(2);
  EXPECT_DOUBLE_EQ(v->time(), 0.5);
  v->Play();
  frames.Step(2);
  EXPECT_EQ(log.back(), "end");
  EXPECT_FALSE(v->isPlaying());
  v->isLooping = true;
  v->Stop();
  v->Play();
  // All five steps count as playing time, so none is spent on preparing again after Stop.
  frames.Step(5);  // 1.25 s: once round and on
  EXPECT_TRUE(v->isPlaying());
  EXPECT_DOUBLE_EQ(v->time(), 0.25);
}

TEST_F(VideoPlayerTest, AMissingFileIsAnErrorAndTracksKeepTheirSettings) {
  VideoPlayer* v = Make();
  v->SetUrl((file.string() + ".gone"));
  v->sceneObject()->SetActive(true);
  frames.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"error"}));
  EXPECT_FALSE(v->isPlaying());
  EXPECT_TRUE(v->IsAudioTrackEnabled(0));
  v->SetDirectAudioVolume(0, 0.4f);
  v->SetDirectAudioMute(0, true);
  EXPECT_FLOAT_EQ(v->GetDirectAudioVolume(0), 0.4f);
  EXPECT_TRUE(v->GetDirectAudioMute(0));
  EXPECT_FALSE(v->IsAudioTrackEnabled(1));
  v->SetDirectAudioVolume(3, 1.0f);  // no such track
  EXPECT_FLOAT_EQ(v->GetDirectAudioVolume(3), 0.0f);
}

}  // namespace
}  // namespace engine
