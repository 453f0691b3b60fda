/*
 * Checks the timer slots by arming callbacks, advancing the clock in fixed steps and reading a log
 * of what fired. Callbacks are bound to a target and a method, which together decide whether two
 * of them are the same. The slot searches show which slots are occupied, including those that have
 * fired.
 */
#include "features/minigames/arcade/CTIMER.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Target {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Fire(void* data) { log->push_back(name + ":" + (data ? *static_cast<std::string*>(data) : "")); }
  void Other(void*) { log->push_back(name + ":other"); }
};

// Thirty steps make one second.
constexpr float kStep = 1.0f / 30.0f;

class TimerTest : public ::testing::Test {
 protected:
  TFUNC_TIMER Fire(Target& t) { return TFUNC_TIMER::Bind<&Target::Fire>(&t); }
  std::vector<std::string> log;
  Target a{&log, "a"}, b{&log, "b"};
  CTIMER timer;
};

TEST_F(TimerTest, RearmingTheSameMethodMovesItsSlot) {
  EXPECT_TRUE(timer.SetTimer(1.0f, Fire(a), nullptr));
  EXPECT_TRUE(timer.SetTimer(0.05f, Fire(a), nullptr));
  EXPECT_EQ(timer.FindTimerIdx(Fire(a)), 0);
  EXPECT_EQ(timer.FindEmptyTimerIdx(), 1);
  // The second call replaced the due time 1.0 with 0.05. One step reaches about 0.033 and two
  // about 0.067, so the callback fires once, in the second step.
  timer.OnTick(kStep);
  timer.OnTick(kStep);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(timer.FindTimerIdx(Fire(a)), 0);
  timer.CancelTimer(Fire(a));
  EXPECT_EQ(timer.FindEmptyTimerIdx(), 0);
}

TEST_F(TimerTest, FiveDistinctCallbacksFillTheTimer) {
  // All six targets exist before any is bound, because growing the vector would move them away
  // from the bound pointers.
  std::vector<Target> targets(6, Target{&log, "t"});
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(timer.SetTimer(1.0f, Fire(targets[i]), nullptr));
  EXPECT_FALSE(timer.SetTimer(1.0f, Fire(targets[5]), nullptr));
  // Another method of a known target is a different callback, so it needs a slot of its own and
  // finds none.
  EXPECT_FALSE(timer.SetTimer(1.0f, TFUNC_TIMER::Bind<&Target::Other>(&targets[0]), nullptr));
  timer.CancelTimer(2u);
  EXPECT_TRUE(timer.SetTimer(1.0f, Fire(targets[5]), nullptr));
  EXPECT_EQ(timer.FindTimerIdx(Fire(targets[5])), 2);
  EXPECT_FALSE(timer.SetTimer(5, 1.0f, Fire(a), nullptr));
  EXPECT_FALSE(timer.SetTimer(0.0f, Fire(targets[5]), nullptr));
  timer.CancelTimer(9u);
}

TEST_F(TimerTest, GivenSlotMinusOneTakesAnotherFreeSlot) {
  EXPECT_TRUE(timer.SetTimer(1.0f, Fire(a), nullptr));
  // Slot -1 skips the search for the same callback, so it now occupies slots 0 and 1; the one
  // cancel below frees both.
  EXPECT_TRUE(timer.SetTimer(-1, 1.0f, Fire(a), nullptr));
  EXPECT_EQ(timer.FindEmptyTimerIdx(), 2);
  timer.CancelTimer(Fire(a));
  EXPECT_EQ(timer.FindEmptyTimerIdx(), 0);
  EXPECT_EQ(timer.FindTimerIdx(Fire(a)), -1);
}

TEST_F(TimerTest, DueSlotsFireInSlotOrderWithTheirData) {
  std::string one = "1", two = "2";
  // The target b is armed first and gets slot 0, so it fires first although both are due together.
  timer.SetTimer(kStep, Fire(b), &two);
  timer.SetTimer(kStep, Fire(a), &one);
  timer.OnTick(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"b:2", "a:1"}));
  timer.OnTick(kStep);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(timer.Slot(0).GetTick(), CTIMER::kDisarmed);
  EXPECT_TRUE(timer.Slot(0).GetFnPtr());
}

TEST_F(TimerTest, TenthOfASecondFiresOnTheThirdStep) {
  timer.SetTimer(0.1f, Fire(a), nullptr);
  timer.OnTick(kStep);
  timer.OnTick(kStep);
  EXPECT_TRUE(log.empty());
  // The clock passes 0.033 and 0.067 and must reach 0.1 with the third addition, without rounding
  // falling short.
  timer.OnTick(kStep);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TimerTest, SelfRearmingEveryStepFiresEveryStep) {
  int fired = 0;
  static constexpr char key = 0;
  TFUNC_TIMER self;
  // The callback is assigned after its declaration so that the lambda can pass the same callback
  // to SetTimer. Rearming from inside a tick sets the due time one step ahead, so it fires again
  // in the next step, not in the same one.
  self = TFUNC_TIMER::Make(this, &key, [&](void*) {
    ++fired;
    timer.SetTimer(kStep, self, nullptr);
  });
  timer.SetTimer(kStep, self, nullptr);
  for (int i = 0; i < 10; ++i) timer.OnTick(kStep);
  EXPECT_EQ(fired, 10);
  timer.Init();
  EXPECT_EQ(timer.GetTick(), 0.0f);
  EXPECT_EQ(timer.FindEmptyTimerIdx(), 0);
}

}  // namespace
