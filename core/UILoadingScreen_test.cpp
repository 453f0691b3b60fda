#include "core/UILoadingScreen.h"

#include <gtest/gtest.h>

#include "core/CoreSessionServices.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"

namespace {

class LoadingScreenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* object = engine::SceneObject::Create("UILoadingScreen");
    screen_ = object->AddComponent<UILoadingScreen>();
    object->SetActive(false);
  }
  UILoadingScreen* screen_ = nullptr;
  RecordingPlatform audio_;
  ScopedFace<PlatformFace> audioFace_{&audio_};
};

TEST_F(LoadingScreenTest, TwoCoversOneTransitionBothTold) {
  int first = 0, second = 0;
  audio_.hasAudioManager = true;
  screen_->FadeOut([&](bool ok) { first += ok; });
  screen_->FadeOut([&](bool ok) { second += ok; });
  EXPECT_TRUE(UILoadingScreen::IsEnabled());
  frames.Step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(screen_->fadeState(), UILoadingScreen::FadeState::FADE_WAIT);
  // While it covers the game no positioned sound starts and the ambience is silent.
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"SetPlaySound(false)", "SetBGMLayerVolume(1,0)"}));
  audio_.calls.clear();
  screen_->FadeIn(nullptr);
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"SetPlaySound(true)", "SetBGMLayerVolume(1,1)"}));
}

TEST_F(LoadingScreenTest, UncoverWaitsForAFullGauge) {
  screen_->FadeOut(nullptr);
  frames.Step();
  int finished = 0, uncovered = 0;
  screen_->onFinishLoad.Add([&] { ++finished; });
  screen_->FadeIn([&](bool) { ++uncovered; });
  EXPECT_EQ(finished, 1);
  frames.StepSeconds(0.4);
  EXPECT_EQ(uncovered, 0);
  EXPECT_TRUE(screen_->IsShow());
  frames.StepSeconds(1.2);
  EXPECT_EQ(uncovered, 1);
  EXPECT_FALSE(screen_->IsShow());
  EXPECT_FALSE(UILoadingScreen::IsEnabled());
}

TEST_F(LoadingScreenTest, EarlyUncoverKeepsTheCoverCallback) {
  std::vector<std::string> order;
  screen_->FadeOut([&](bool) { order.push_back("covered"); });
  screen_->FadeIn([&](bool) { order.push_back("uncovered"); });
  frames.Step();
  EXPECT_EQ(order, std::vector<std::string>{"covered"});
  frames.StepSeconds(1.5);
  EXPECT_EQ(order, (std::vector<std::string>{"covered", "uncovered"}));
}

TEST_F(LoadingScreenTest, UncoverOfAHiddenScreenCompletesAtOnce) {
  bool done = false;
  screen_->FadeIn([&](bool ok) { done = ok; });
  EXPECT_TRUE(done);
}

TEST_F(LoadingScreenTest, TheCoresFinishUncoversTheShownScreen) {
  screen_->FadeOut(nullptr);
  frames.Step();
  CoreSessionServices core;
  core.FinishLoadingScreen();
  frames.StepSeconds(1.6);
  EXPECT_FALSE(screen_->IsShow());
  EXPECT_FALSE(UILoadingScreen::IsEnabled());
}

}  // namespace
