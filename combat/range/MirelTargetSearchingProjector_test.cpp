/*
 * Checks the expanding ring on a scene object made for each test, stepping engine frames and the
 * timer by hand. The cases cover a Play that cuts off an earlier one, the hole and alpha curves at
 * chosen progress values, and an early Stop. Callbacks write to locals of the test, which shows
 * how often and in which order they ran.
 */
#include "combat/range/MirelTargetSearchingProjector.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/range/DrawRingProjector.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "util/MirelTimerEvent.h"

namespace {

class MirelTargetSearchingProjectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::SceneObject* obj = engine::SceneObject::Create("ring");
    obj->AddComponent<engine::MeshRenderer>();
    ring = obj->AddComponent<DrawRingProjector>();
    // The ring starts hidden, so that a visible ring can be put down to Play.
    obj->SetActive(false);
  }
  void TearDown() override {
    // The timers are static and would otherwise carry over into the next test.
    MirelTimerEvent::Clear();
    engine::Engine::Reset();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The engine frame comes first, so that the timer update sees the new frame's time.
      driver.Step();
      MirelTimerEvent::Update();
    }
  }

  engine::testing::FrameDriver driver;
  DrawRingProjector* ring = nullptr;
};

TEST_F(MirelTargetSearchingProjectorTest, ASecondPlayEndsTheFirstAndItsOwnEndsOneDurationLater) {
  MirelTargetSearchingProjector search(ring, engine::Color(0, 1, 0, 1), 10.0f, 6.0f, 1.5f);
  std::vector<int> ended;
  search.Play([&] { ended.push_back(1); });
  EXPECT_TRUE(ring->sceneObject()->activeSelf());
  Run(15);
  EXPECT_TRUE(ended.empty());
  search.Play([&] { ended.push_back(2); });
  EXPECT_EQ(ended, std::vector<int>{1});
  // At 1/30 s a frame, 1.5 s take 45 frames: 40 after the second Play are too few, 50 are enough.
  // Had the first timer gone on, it would have ended 30 frames after the second Play.
  Run(40);
  EXPECT_EQ(ended, std::vector<int>{1});
  Run(10);
  EXPECT_EQ(ended, (std::vector<int>{1, 2}));
  EXPECT_FALSE(ring->sceneObject()->activeSelf());
  // The scale is the diameter, so radius 10 gives 20.
  EXPECT_NEAR(ring->transform()->localScale().x, 20.0f, 0.05f) << "grown to the spread radius";
}

TEST_F(MirelTargetSearchingProjectorTest, TheRingKeepsItsThicknessAndFadesAtTheEnd) {
  const MirelTargetSearchingProjector search(ring, engine::Color(0, 1, 0, 1), 10.0f, 6.0f, 1.5f);
  struct Case {
    float a, hole, alpha;
  };
  // The hole opens at 6/10 = 0.6, so 0.5 has none; 0.9 is halfway through the fade, 0.73 / 2 =
  // 0.365; at 1.0 the hole is 1 - 6/10 = 0.4.
  for (const Case& c : std::vector<Case>{{0.5f, 0.0f, 0.73f}, {0.9f, 1.0f - 6.0f / 9.0f, 0.365f}, {1.0f, 0.4f, 0.0f}}) {
    EXPECT_NEAR(search.HoleRateAt(c.a), c.hole, 1e-5f) << c.a;
    EXPECT_NEAR(MirelTargetSearchingProjector::AlphaAt(c.a), c.alpha, 1e-5f) << c.a;
  }
  EXPECT_FLOAT_EQ(MirelTargetSearchingProjector::EaseOutExpo(1.0f), 1.0f);
  // 2^(-10 * 0.25) = 2^-2.5 = 0.17678.
  EXPECT_NEAR(MirelTargetSearchingProjector::EaseOutExpo(0.25f), 1.0f - 0.17678f, 1e-4f);
}

TEST_F(MirelTargetSearchingProjectorTest, StopRunsTheCallbackOnceAndHidesTheRing) {
  MirelTargetSearchingProjector search(ring, engine::Color(0, 1, 0, 1), 10.0f, 6.0f, 1.5f);
  int ended = 0;
  search.Play([&] { ++ended; });
  Run(3);
  EXPECT_GT(ring->Block().GetFloat("_HoleRate"), -1.0f);
  search.Stop();
  // 60 frames are more than the full duration, so a timer still running would show up as a second
  // callback.
  Run(60);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(ring->sceneObject()->activeSelf());
  EXPECT_FALSE(search.IsPlaying());
}

}  // namespace
