/*
 * Drives whole engine frames with a controlled clock and checks the values Time reports: scaling,
 * clamping, fixed steps, refused settings and a change of clock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 30.0;

// Counts fixed steps and notes whether each one saw the fixed-step readings. The flag starts true
// and stays false after one mismatch.
struct FixedProbe : Behaviour {
  int steps = 0;
  bool sawFixedDelta = true;
  void FixedUpdate() override {
    ++steps;
    sawFixedDelta = sawFixedDelta && Time::inFixedTimeStep() && Time::deltaTime() == Time::fixedDeltaTime() &&
                    Time::time() == Time::fixedTime();
  }
};

class TimeTest : public engine::testing::EngineTest {};

TEST_F(TimeTest, FrameValues) {
  EXPECT_EQ(Time::frameCount(), 0);
  frames.Step();
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_NEAR(Time::deltaTime(), kFrame, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), kFrame, 1e-6);
  frames.Step(29);
  EXPECT_EQ(Time::frameCount(), 30);
  // 30 frames of 1/30 s make one second on all three time lines.
  EXPECT_NEAR(Time::time(), 1.0, 1e-9);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(TimeTest, TimeScaleScalesOnlyScaledTime) {
  Time::SetTimeScale(0.5f);
  frames.Step(30);
  EXPECT_NEAR(Time::deltaTime(), kFrame / 2, 1e-6);
  EXPECT_NEAR(Time::time(), 0.5, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
  Time::SetTimeScale(0.0f);
  frames.Step(30);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::time(), 0.5, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-6);
  Time::SetTimeScale(-3.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(TimeTest, MaximumDeltaTimeClampsScaledDeltaOnly) {
  frames.AdvanceClock(2.0);
  frames.Step();
  // The two-second advance and the frame's own 1/30 s arrive together in one delta of about 2.033
  // s.
  EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0 + kFrame, 1e-5);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
  Time::SetMaximumDeltaTime(0.1f);
  frames.AdvanceClock(1.0);
  frames.Step();
  EXPECT_NEAR(Time::deltaTime(), 0.1, 1e-6);
}

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
  auto* probe = SceneObject::Create("p")->AddComponent<FixedProbe>();
  frames.Step();  // Start happens after this frame's fixed step
  probe->steps = 0;
  frames.Step(30);
  // The first frame left 0.0333 - 0.02 = 0.0133 s in the accumulator. With one more second that is
  // 1.0133 / 0.02 = 50.7, so 50 steps run.
  EXPECT_EQ(probe->steps, 50) << "one second of 0.02 s steps";
  EXPECT_TRUE(probe->sawFixedDelta);
  Time::SetTimeScale(0.0f);
  frames.Step(10);
  // At scale 0 nothing reaches the accumulator, and the remainder from before is less than a step.
  EXPECT_EQ(probe->steps, 50);
  Time::SetTimeScale(1.0f);
  probe->steps = 0;
  frames.AdvanceClock(10.0);  // a long hitch: clamped to a third of a second
  frames.Step();
  // 0.333 / 0.02 is 16.7 steps; the remainder carried from earlier frames decides between 16 and
  // 17.
  EXPECT_GE(probe->steps, 16);
  EXPECT_LE(probe->steps, 17);
}

TEST_F(TimeTest, BadSettingsAreRefused) {
  engine::testing::LogCapture logs;
  Time::SetFixedDeltaTime(0.0f);
  Time::SetMaximumDeltaTime(-1.0f);
  // The refused calls leave the defaults in force, and each logs one error.
  EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_NEAR(Time::maximumDeltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_EQ(logs.Count(LogLevel::Error), 2);
  Time::SetTargetFrameRate(0);
  EXPECT_EQ(Time::targetFrameRate(), -1);
  Time::SetTargetFrameRate(45);
  EXPECT_EQ(Time::targetFrameRate(), 45);
}

TEST_F(TimeTest, SwitchingClocksDoesNotJump) {
  frames.Step(30);
  // Starts far from the first clock's reading, so a delta taken across the two clocks would show
  // as a jump.
  auto other = std::make_shared<ManualClock>(1000.0);
  Engine::SetClock(other);
  other->Advance(0.5);
  Engine::Tick();
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.5, 1e-6);
  // One second from the first clock plus 0.5 s from the second.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.5, 1e-6);
  EXPECT_NEAR(Time::time(), 1.0 + 1.0 / 3.0, 1e-6) << "0.5 s clamped to maximumDeltaTime";
}

}  // namespace
}  // namespace engine
