/*
 * Steps countdowns frame by frame and compares the values a subscriber received. Subscribing
 * itself reports the stored time, so a subscription made before the first tick starts with 0. The
 * first frame delivers tick 0, which reports the whole duration; later ticks follow a second
 * apart.
 */
#include "util/UtilsTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace {

class IntervalTimers : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Four frames make a second, and 0.25 is exact in binary, so the steps add up without rounding
    // error.
    frames.SetFrameDelta(0.25);
  }
  void TearDown() override {
    // The timers are static and the recorders hold this fixture, so they must go while `got` still
    // exists.
    Utils::Timer::ClearAll();
    EngineTest::TearDown();
  }
  Utils::TimerContext::OnTimeEvent::Handle Recorder() {
    return Utils::TimerContext::OnTimeEvent::MakeHandle([this](float v) { got.push_back(v); });
  }
  std::vector<float> got;
};

TEST_F(IntervalTimers, ReportsEverySecondAndEndsWithZero) {
  Utils::Timer::RegisterDuration("k", 3);
  EXPECT_TRUE(Utils::Timer::Subscribe("k", Recorder()));
  EXPECT_EQ(got, std::vector<float>{0});  // before the first tick
  frames.Step();
  EXPECT_EQ(got, (std::vector<float>{0, 3}));
  frames.StepSeconds(1);
  EXPECT_EQ(got.back(), 2);
  // Tick 2 reports 1; tick 3 leaves nothing and ends the countdown with 0.
  frames.StepSeconds(2);
  EXPECT_EQ(got, (std::vector<float>{0, 3, 2, 1, 0}));
  EXPECT_EQ(Utils::Timer::Find("k"), nullptr);
  EXPECT_FALSE(Utils::Timer::Subscribe("k", Recorder()));
  EXPECT_EQ(IntervalTickSource::ActiveCount(), 0);
}

TEST_F(IntervalTimers, FractionalDurationsAndLateSubscribers) {
  Utils::Timer::RegisterDuration("k", 2.5f);
  frames.Step();
  frames.StepSeconds(1);
  EXPECT_TRUE(Utils::Timer::Subscribe("k", Recorder()));
  EXPECT_EQ(got, std::vector<float>{1.5f});
  // Tick 2 gives 0.5; tick 3 would give -0.5, and the subscriber gets 0 instead.
  frames.StepSeconds(2);
  EXPECT_EQ(got, (std::vector<float>{1.5f, 0.5f, 0}));
}

TEST_F(IntervalTimers, BadArgumentsStartNothing) {
  Utils::Timer::RegisterDuration("", 3);
  Utils::Timer::RegisterDuration("zero", 0);
  Utils::Timer::RegisterDuration("neg", -1);
  EXPECT_EQ(Utils::Timer::Find("zero"), nullptr);
  EXPECT_EQ(Utils::Timer::Find("neg"), nullptr);
  // Covers the empty key as well, which has no lookup above.
  EXPECT_EQ(IntervalTickSource::ActiveCount(), 0);
}

TEST_F(IntervalTimers, TimeScaleZeroStopsTheCountdown) {
  Utils::Timer::RegisterDuration("k", 3);
  Utils::Timer::Subscribe("k", Recorder());
  frames.Step();
  engine::Time::SetTimeScale(0);
  frames.StepSeconds(5);
  EXPECT_EQ(got, (std::vector<float>{0, 3}));
  engine::Time::SetTimeScale(1);
  frames.StepSeconds(1);
  EXPECT_EQ(got.back(), 2);
}

TEST_F(IntervalTimers, ASecondRegistrationStartsOver) {
  Utils::Timer::RegisterDuration("k", 2);
  Utils::Timer::Subscribe("k", Recorder());
  frames.Step();
  Utils::Timer::RegisterDuration("k", 5);
  // The first tick source was disposed, not left running beside the new one.
  EXPECT_EQ(IntervalTickSource::ActiveCount(), 1);
  frames.Step();
  EXPECT_EQ(got, (std::vector<float>{0, 2, 5}));
  frames.StepSeconds(4);
  EXPECT_NE(Utils::Timer::Find("k"), nullptr);
  frames.StepSeconds(1);
  EXPECT_EQ(got.back(), 0);
}

TEST_F(IntervalTimers, ReleaseSilencesButKeepsTheKeyAndUnsubscribe) {
  Utils::Timer::RegisterDuration("k", 10);
  auto h = Recorder();
  Utils::Timer::Subscribe("k", h);
  Utils::Timer::Unsubscribe("k", h);
  frames.Step();
  EXPECT_EQ(got, std::vector<float>{0});
  // The unheard tick 0 stored 10, so this call reports 10 and the 0 expected below comes from
  // Release.
  Utils::Timer::Subscribe("k", h);
  Utils::Timer::Find("k")->Release();
  EXPECT_EQ(got.back(), 0);
  frames.StepSeconds(2);
  EXPECT_TRUE(Utils::Timer::Subscribe("k", Recorder()));  // still registered
}

}  // namespace
