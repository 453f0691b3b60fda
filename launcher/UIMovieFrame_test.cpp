/*
 * Plays a small temporary file through the movie frame that the scene template builds, stepping
 * engine frames until the player or the frame reaches the wanted state. The tests cover a full run
 * that closes by itself, repeated play and close calls, Android refusals and a stop without a
 * play. The platform is a recording double. The device facts are static and the refusal test
 * writes them, so they are reset after each test.
 */
#include "launcher/UIMovieFrame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
#include "engine/core/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"
#include "engine/testing/EngineTest.h"
#include "launcher/LauncherDevice.h"
#include "launcher/LauncherSceneTemplate.h"
#include "ui/framework/tween/TweenerScale.h"

namespace {

class UIMovieFrameTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running side by side from sharing or deleting one
    // another's clip.
    clip_ = std::filesystem::temp_directory_path() / ("mirel_movie_" + std::to_string(::getpid()) + ".mp4");
    // Four letters, not a real video; the test that needs the clip to end sets its length on the
    // player.
    std::ofstream(clip_) << "clip";
    movie_ = LauncherSceneTemplate::MovieFrame(engine::SceneObject::Create("Canvas")->transform());
    frames.Step(2);  // its start hides the frame
  }
  void TearDown() override {
    std::filesystem::remove(clip_);
    LauncherDevice::Reset();
    EngineTest::TearDown();
  }
  engine::Transform* MoveFrame() const { return movie_->_MoveFrameTransform.Get(); }

  std::filesystem::path clip_;
  UIMovieFrame* movie_ = nullptr;
  RecordingPlatform platform_;
  // Declared after platform_, so it is destroyed first and does not outlive the double it points
  // to.
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

TEST_F(UIMovieFrameTest, AVideoPlaysWhenPreparedAndClosesWhenItEnds) {
  EXPECT_FALSE(movie_->_root.Get()->activeSelf());
  movie_->SetVideoPlayURL(clip_.string());
  ASSERT_TRUE(movie_->PlayVideo());
  EXPECT_TRUE(movie_->_root.Get()->activeSelf());
  engine::VideoPlayer* player = movie_->_VideoPlayer.Get();
  EXPECT_EQ(player->targetTexture.Get(), movie_->_MovieRT.get());
  EXPECT_TRUE(movie_->_MovieRT->IsCreated());
  EXPECT_TRUE(player->IsAudioTrackEnabled(0));
  EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
  // PlayVideo stops the sound; it starts with the picture once the player is prepared.
  EXPECT_FALSE(movie_->_AudioSource.Get()->isPlaying());
  ASSERT_TRUE(frames.StepUntil([player] { return player->isPlaying(); }));
  EXPECT_TRUE(movie_->_AudioSource.Get()->isPlaying());
  frames.StepSeconds(0.5);  // the grow-in animation has ended
  EXPECT_EQ(MoveFrame()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_FALSE(movie_->_TweenScale.Get()->enabled());
  EXPECT_TRUE(movie_->_CloseButton.Get()->activeSelf());
  // The clip ends by itself: the frame shrinks out as for the close button.
  player->SetClipLength(player->time() + 0.05);
  ASSERT_TRUE(frames.StepUntil([this] { return movie_->IsClosing(); }));
  // VideoPlaying is cleared in the callback at the end of the shrink, so both states hold for now.
  EXPECT_TRUE(movie_->IsPlaying());
  ASSERT_TRUE(frames.StepUntil([this] { return !movie_->sceneObject()->activeSelf(); }));
  EXPECT_FALSE(movie_->IsPlaying());
  EXPECT_FALSE(movie_->IsClosing());
  EXPECT_FALSE(movie_->_CloseButton.Get()->activeSelf());
  EXPECT_EQ(MoveFrame()->localScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(movie_->_MovieRT->IsCreated());
  EXPECT_FALSE(movie_->_AudioSource.Get()->isPlaying());
}

TEST_F(UIMovieFrameTest, ASecondPlayWhilePreparingOrPlayingChangesNothing) {
  movie_->SetVideoPlayURL(clip_.string());
  ASSERT_TRUE(movie_->PlayVideo());
  EXPECT_FALSE(movie_->PlayVideo());  // preparing
  engine::VideoPlayer* player = movie_->_VideoPlayer.Get();
  ASSERT_TRUE(frames.StepUntil([player] { return player->isPlaying(); }));
  const double time = player->time();
  EXPECT_FALSE(movie_->PlayVideo());  // playing
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->time(), time);
  // The refused calls returned before they reached the subscription.
  EXPECT_EQ(player->prepareCompleted.Count(), 1u);
}

// Close pressed twice during the shrink-out runs it once; stopping first,
// as the hand-over does, stops the media while the frame still counts as
// playing until the animation ends.
TEST_F(UIMovieFrameTest, CloseDuringTheCloseAnimationRunsItOnce) {
  movie_->SetVideoPlayURL(clip_.string());
  ASSERT_TRUE(movie_->PlayVideo());
  engine::VideoPlayer* player = movie_->_VideoPlayer.Get();
  ASSERT_TRUE(frames.StepUntil([player] { return player->isPlaying(); }));
  frames.StepSeconds(0.5);
  movie_->StopVideo();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(movie_->_MovieRT->IsCreated());
  EXPECT_TRUE(movie_->IsPlaying());
  movie_->OnClickedCloseButton();
  frames.Step(2);
  const engine::Vector3 midway = MoveFrame()->localScale();
  EXPECT_LT(midway.x, 1.0f);
  movie_->OnClickedCloseButton();  // ignored: the animation goes on
  frames.Step();
  // A restarted shrink would have jumped back to scale 1; a scale smaller than before shows that
  // the first one carried on.
  EXPECT_LT(MoveFrame()->localScale().x, midway.x);
  ASSERT_TRUE(frames.StepUntil([this] { return !movie_->sceneObject()->activeSelf(); }));
  EXPECT_FALSE(movie_->IsPlaying());
}

TEST_F(UIMovieFrameTest, RefusedAndroidDevices) {
  struct Case {
    const char* model;
    const char* name;
    int sdk;
    bool plays;
  };
  // The first two pass the SDK limit with 33 and 34, so it is IsProblemMovieDevice that refuses
  // them; the last has SDK 30, below the limit of 31.
  const Case cases[] = {{"SM-G998B", "galaxy", 33, false}, {"pixel", "Pixel 8 Pro", 34, false},
                        {"Pixel 7 Pro", "pixel 7 pro", 34, true}, {"moto", "moto", 30, false}};
  platform_.platform = RuntimePlatform::Android;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // A refused case switches the frame's object off, so each case switches it on again.
    movie_->sceneObject()->SetActive(true);
    // Off beforehand, so the check below shows that a refusal starts no animation.
    movie_->_TweenScale.Get()->SetEnabled(false);
    LauncherDevice::facts().model = c.model;
    LauncherDevice::facts().name = c.name;
    LauncherDevice::facts().androidSdk = c.sdk;
    EXPECT_EQ(movie_->PlayVideo(), c.plays);
    if (!c.plays) {
      EXPECT_FALSE(movie_->sceneObject()->activeSelf());
      EXPECT_FALSE(movie_->_TweenScale.Get()->enabled());
    }
    // This leaves VideoPlaying true after the third case. The fourth still works because the
    // refusal comes before that flag is read, but a playing case placed after them would get
    // false.
    movie_->StopVideo();
  }
}

TEST_F(UIMovieFrameTest, StopBeforePlayDoesNothing) {
  // Created by hand, so that a release by StopVideo would show.
  movie_->_MovieRT->Create();
  movie_->StopVideo();
  EXPECT_TRUE(movie_->_MovieRT->IsCreated());
  EXPECT_FALSE(movie_->IsPlaying());
  EXPECT_TRUE(movie_->sceneObject()->activeSelf());
}

}  // namespace
