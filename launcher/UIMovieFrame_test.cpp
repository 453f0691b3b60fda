#include "launcher/UIMovieFrame.h"

#include <gtest/gtest.h>

#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "launcher/LauncherDevice.h"
#include "launcher/LauncherSceneTemplate.h"

namespace {

class UIMovieFrameTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    movie_ = LauncherSceneTemplate::MovieFrame(engine::SceneObject::Create("Canvas")->transform());
    frames.Step(2);  // its start hides the frame
  }
  void TearDown() override {
    LauncherDevice::Reset();
    EngineTest::TearDown();
  }
  UIMovieFrame* movie_ = nullptr;
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

TEST_F(UIMovieFrameTest, AVideoPlaysWhenPreparedAndClosesWhenItEnds) {
  EXPECT_FALSE(movie_->_root.Get()->activeSelf());
  ASSERT_TRUE(movie_->PlayVideo());
  EXPECT_FALSE(movie_->PlayVideo());  // already playing
  EXPECT_TRUE(movie_->_root.Get()->activeSelf());
  movie_->OnVideoPrepared();
  frames.Step(2);
  EXPECT_TRUE(movie_->playerPlaying());
  EXPECT_TRUE(movie_->_CloseButton.Get()->activeSelf());
  movie_->OnVideoEnded();
  frames.Step(3);
  EXPECT_FALSE(movie_->IsPlaying());
  EXPECT_FALSE(movie_->sceneObject()->activeSelf());
}

TEST_F(UIMovieFrameTest, RefusedAndroidDevices) {
  struct Case {
    const char* model;
    const char* name;
    int sdk;
    bool plays;
  };
  const Case cases[] = {{"SM-G998B", "galaxy", 33, false}, {"pixel", "Pixel 8 Pro", 34, false},
                        {"Pixel 7 Pro", "pixel 7 pro", 34, true}, {"moto", "moto", 30, false}};
  platform_.platform = RuntimePlatform::Android;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    movie_->sceneObject()->SetActive(true);
    LauncherDevice::facts().model = c.model;
    LauncherDevice::facts().name = c.name;
    LauncherDevice::facts().androidSdk = c.sdk;
    EXPECT_EQ(movie_->PlayVideo(), c.plays);
    if (!c.plays) {
      EXPECT_FALSE(movie_->sceneObject()->activeSelf());
    }
    movie_->StopVideo();
  }
}

TEST_F(UIMovieFrameTest, StopBeforePlayDoesNothing) {
  movie_->StopVideo();
  EXPECT_FALSE(movie_->IsPlaying());
  EXPECT_TRUE(movie_->sceneObject()->activeSelf());
}

}  // namespace
