/*
 * Checks the stacking of time-scale requests through the scale that Time reports: release out of
 * order, changes below the top, and a reset of the engine.
 */
#include "engine/core/TimeScaleRequests.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using TimeScaleRequestsTest = engine::testing::EngineTest;

TEST_F(TimeScaleRequestsTest, TheLatestLiveRequestWinsAndTheBaseComesBack) {
  // A base other than the default 1 shows that the scale found is restored, not a constant.
  Time::SetTimeScale(0.5f);
  const int slow = TimeScaleRequests::Push(0.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  const int stop = TimeScaleRequests::Push(0.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  // The earlier one ends first: the later one stays in force.
  TimeScaleRequests::Release(slow);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(TimeScaleRequests::IsLive(slow));
  TimeScaleRequests::Release(slow);  // twice: nothing
  // The second release of the same id must not take the remaining request with it.
  EXPECT_EQ(TimeScaleRequests::count(), 1);
  TimeScaleRequests::Release(stop);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(TimeScaleRequests::count(), 0);
}

TEST_F(TimeScaleRequestsTest, ChangingTheTopRequestAndScaledTime) {
  const int a = TimeScaleRequests::Push(2.0f);
  const int b = TimeScaleRequests::Push(-3.0f);  // clamped
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  TimeScaleRequests::Set(a, 4.0f);  // not the top: no change yet
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  TimeScaleRequests::Release(b);
  // The value set while this request was covered takes effect once it is on top.
  EXPECT_FLOAT_EQ(Time::timeScale(), 4.0f);
  frames.SetFrameDelta(0.01);
  frames.Step(2);
  // 0.01 s of real time * 4 = 0.04 s, well below the default maximum delta, so no clamp
  // interferes.
  EXPECT_NEAR(Time::deltaTime(), 0.04f, 1e-6f);
  TimeScaleRequests::Release(a);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeScaleRequestsTest, AResetForgetsEveryRequest) {
  TimeScaleRequests::Push(0.25f);
  Engine::Reset();
  frames.Install();
  EXPECT_EQ(TimeScaleRequests::count(), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace engine
