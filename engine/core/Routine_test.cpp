/*
 * Tests routines from start to teardown: the phase each wait resumes in, stopping, nesting,
 * exceptions and the lifetime of frames and captures. The fixture puts a Host on a scene object,
 * and the tests start coroutines on it and advance time through `frames`. Progress shows in
 * journal lines, in tick counters that include the step run by StartRoutine, and in Sentinel
 * destructions. Every test also ends with a check that no coroutine frame outlived it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/RecordingBehaviour.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using engine::testing::Journal;

struct Host : Behaviour {};

// Counts destructions of its copies' last owner, to see frames torn down.
struct Sentinel {
  explicit Sentinel(int* counter) : counter_(counter) {}
  Sentinel(const Sentinel&) = delete;
  ~Sentinel() { ++*counter_; }
  int* counter_;
};

// Takes the wait as a function pointer, so one body serves each kind and makes a fresh Wait for
// both pauses.
Routine Steps(Journal& j, std::string name, Wait (*wait)()) {
  j.Add(name + ".0");
  co_await wait();
  j.Add(name + ".1");
  co_await wait();
  j.Add(name + ".2");
}

Routine AfterSeconds(bool& done, double seconds) {
  co_await Seconds(seconds);
  done = true;
}

Routine AfterRealSeconds(bool& done, double seconds) {
  co_await RealSeconds(seconds);
  done = true;
}

// Never returns, so `destroyed` can only rise when the suspended frame itself is destroyed.
Routine Forever(int& ticks, int* destroyed) {
  Sentinel s(destroyed);
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

class RoutineTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    baseline = Routine::LiveFrames();
    hostObject = SceneObject::Create("host");
    host = hostObject->AddComponent<Host>();
  }
  // The base teardown has to come first: routines a test left suspended would otherwise be counted
  // as leaks.
  void TearDown() override {
    EngineTest::TearDown();
    EXPECT_EQ(Routine::LiveFrames(), baseline) << "coroutine frames leaked";
  }

  int baseline = 0;
  // Members, not test locals: routines still running at teardown write to them.
  int ticks = 0;
  int destroyed = 0;
  SceneObject* hostObject = nullptr;
  Host* host = nullptr;
  Journal journal;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOnePerFrame) {
  host->StartRoutine(Steps(journal, "r", &NextFrame));
  EXPECT_THAT(journal.Take(), ElementsAre("r.0"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("r.1"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("r.2"));
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

// Pins the order within a frame: frame waits resume after Update and before LateUpdate,
// end-of-frame waits after LateUpdate.
TEST_F(RoutineTest, ResumesBetweenUpdateAndLateUpdateAndAtEndOfFrame) {
  auto* rec = hostObject->AddComponent<engine::testing::RecordingBehaviour>(journal, "b");
  // A fixed step this long keeps FixedUpdate lines out of the expected journal.
  Time::SetFixedDeltaTime(1000.0f);
  frames.Step();
  journal.Clear();
  rec->StartRoutine(Steps(journal, "next", &NextFrame));
  rec->StartRoutine(Steps(journal, "eof", &EndOfFrame));
  frames.Step();
  EXPECT_THAT(journal.Take(),
              ElementsAre("next.0", "eof.0", "b.Update", "next.1", "b.LateUpdate", "eof.1"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("b.Update", "next.2", "b.LateUpdate", "eof.2"));
}

TEST_F(RoutineTest, FixedStepResumesAfterFixedUpdate) {
  auto* rec = hostObject->AddComponent<engine::testing::RecordingBehaviour>(journal, "b");
  frames.Step();
  journal.Clear();
  rec->StartRoutine(Steps(journal, "fx", &FixedStep));
  frames.SetFrameDelta(0.02);
  frames.Step();
  auto lines = journal.Take();
  // Only the first three lines matter; the frame's later callbacks may add more.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "fx.0");
  EXPECT_EQ(lines[1], "b.FixedUpdate");
  EXPECT_EQ(lines[2], "fx.1");
}

Routine Looping(int& ticks, Wait (*wait)()) {
  for (;;) {
    ++ticks;
    co_await wait();
  }
}

// The end-of-frame and fixed-step phases keep track of who waits for them:
// a waiter that was stopped neither hides the others nor a later one.
TEST_F(RoutineTest, EndOfFrameAndFixedStepWaitersResumeWhenOthersOfTheirKindStopped) {
  // 0.03125 is 1/32, which binary floating point holds exactly, so no rounding adds or drops a
  // fixed step.
  Time::SetFixedDeltaTime(0.03125f);
  frames.SetFrameDelta(0.03125);  // one fixed step per frame
  for (Wait (*wait)() : {&EndOfFrame, &FixedStep}) {
    int a = 0, b = 0, c = 0;
    const RoutineHandle ha = host->StartRoutine(Looping(a, wait));
    host->StartRoutine(Looping(b, wait));
    frames.Step();
    host->StopRoutine(ha);
    frames.Step();
    // `a` ticks at the start and in the first frame, then is stopped. `b` also ticks in the
    // second, which shows that stopping `a` took only its own wait off the counter.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host->StopAllRoutines();
    host->StartRoutine(Looping(c, wait));
    frames.Step(2);
    // One tick at the start and one in each of two frames; a counter left too low by the stops
    // could make the phase skip this waiter.
    EXPECT_EQ(c, 3);
    host->StopAllRoutines();
  }
}

TEST_F(RoutineTest, ScaledSecondsStopWithTimeScaleWhileRealSecondsGoOn) {
  bool scaled = false, real = false;
  host->StartRoutine(AfterSeconds(scaled, 0.5));
  host->StartRoutine(AfterRealSeconds(real, 0.5));
  // With a scale of 0 the scaled clock stands still, so after one real second only the RealSeconds
  // wait has passed its 0.5.
  Time::SetTimeScale(0.0f);
  frames.StepSeconds(1.0);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1.0f);
  // Scaled time has now advanced 0.4 of the 0.5 needed; the 0.1 that follows completes it.
  frames.StepSeconds(0.4);
  EXPECT_FALSE(scaled);
  frames.StepSeconds(0.1);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, SecondsResumeOnTheFrameTheTimeIsReached) {
  bool done = false;
  host->StartRoutine(AfterSeconds(done, 1.0));
  // 29 frames of 1/30 s give about 0.967 s. The 30th reaches 1.0 only up to rounding, which the
  // scheduler's tolerance absorbs.
  frames.Step(29);
  EXPECT_FALSE(done);
  frames.Step();
  EXPECT_TRUE(done) << "30 frames of 1/30 s make one second";
}

// Each wait starts in the frame where the previous one ended and is first checked a frame later,
// so every stage takes at least one more frame.
TEST_F(RoutineTest, FramesUntilAndWhile) {
  int stage = 0;
  bool gate = false;
  host->StartRoutine([&]() -> Routine {
    co_await Frames(3);
    stage = 1;
    co_await Until([&] { return gate; });
    stage = 2;
    co_await While([&] { return gate; });
    stage = 3;
  });
  frames.Step(2);
  EXPECT_EQ(stage, 0);
  frames.Step();
  EXPECT_EQ(stage, 1);
  // The predicate is polled in each of these frames and stays false, so the stage holds.
  frames.Step(5);
  EXPECT_EQ(stage, 1);
  gate = true;
  frames.Step();
  EXPECT_EQ(stage, 2);
  gate = false;
  frames.Step();
  EXPECT_EQ(stage, 3);
}

TEST_F(RoutineTest, ANamedPredicateMayOwnWhatItReads) {
  // A named predicate is copied into the wait; what it owns is released
  // exactly once, when the routine and the predicate are gone.
  auto gate = std::make_shared<bool>(false);
  std::weak_ptr<bool> watch = gate;
  host->StartRoutine([gate]() -> Routine {
    std::function<bool()> open = [gate] { return *gate; };
    co_await Until(open);
  });
  // Moving empties `gate`, so the test itself holds one reference in the count below.
  const std::shared_ptr<bool> local = std::move(gate);
  frames.Step(2);
  EXPECT_EQ(watch.use_count(), 4);  // here, the routine's lambda, the named predicate, the wait's copy
  *local = true;
  frames.Step(2);
  // The routine has ended, which released its lambda, the named predicate and the wait's copy;
  // only `local` is left.
  EXPECT_EQ(watch.use_count(), 1);
}

// Three ticks are the start plus two frames, so disabling the behaviour changed nothing.
// Deactivating the object destroys the frame at once, without waiting for the next step.
TEST_F(RoutineTest, EndsWhenTheHostObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
  RoutineHandle h = host->StartRoutine(Forever(ticks, &destroyed));
  host->SetEnabled(false);
  frames.Step(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(h.IsRunning());
  hostObject->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(destroyed, 1);
  hostObject->SetActive(true);
  frames.Step(2);
  EXPECT_EQ(ticks, 3) << "a stopped routine does not come back with its object";
}

// The host's own active flag isn't touched here; the parent's deactivation alone ends the routine.
// Each of the two routines adds one to `destroyed`.
TEST_F(RoutineTest, EndsWhenAnAncestorIsDeactivatedOrTheHostDestroyed) {
  SceneObject* parent = SceneObject::Create("parent");
  hostObject->transform()->SetParent(parent->transform());
  RoutineHandle a = host->StartRoutine(Forever(ticks, &destroyed));
  parent->SetActive(false);
  EXPECT_FALSE(a.IsRunning());
  parent->SetActive(true);
  RoutineHandle b = host->StartRoutine(Forever(ticks, &destroyed));
  Object::Destroy(hostObject);
  frames.Step();
  EXPECT_FALSE(b.IsRunning());
  EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  int t1 = 0, t2 = 0, t3 = 0;
  RoutineHandle h1 = host->StartRoutine(Forever(t1, &destroyed));
  RoutineHandle h2 = host->StartRoutine(Forever(t2, &destroyed));
  RoutineHandle h3 = host->StartRoutine(Forever(t3, &destroyed));
  auto* other = SceneObject::Create("other")->AddComponent<Host>();
  other->StopRoutine(h1);  // not its routine: ignored
  EXPECT_TRUE(h1.IsRunning());
  host->StopRoutine(h1);
  EXPECT_FALSE(h1.IsRunning());
  // `t1` keeps the one tick from its start, while `t2` gains a second in this frame.
  frames.Step();
  EXPECT_EQ(t1, 1);
  EXPECT_EQ(t2, 2);
  host->StopAllRoutines();
  EXPECT_FALSE(h2.IsRunning());
  EXPECT_FALSE(h3.IsRunning());
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

// A stop from inside only marks the routine as ended; its frame is dropped when the step suspends,
// so the second increment is never reached.
TEST_F(RoutineTest, StoppingItselfRunsOnToTheNextAwaitThenEnds) {
  int after = 0;
  RoutineHandle self;
  self = host->StartRoutine([&]() -> Routine {
    // This pause lets StartRoutine return and assign `self` before the routine uses it.
    co_await NextFrame();
    host->StopRoutine(self);
    ++after;  // still runs: the routine is inside its step
    co_await NextFrame();
    ++after;
  });
  frames.Step(3);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(self.IsRunning());
}

Routine Inner(Journal& j, int frames) {
  j.Add("inner.begin");
  co_await Frames(frames);
  j.Add("inner.end");
}

Routine Thrower() {
  co_await NextFrame();
  throw std::runtime_error("inner failed");
}

// The inner wait of two frames holds the outer too, so the first frame logs nothing. In the
// second, the inner's end, the outer's continuation and the whole second call run in a single
// resume, because Frames(0) doesn't suspend.
TEST_F(RoutineTest, NestedRoutineResumesTheOuterWhenItEnds) {
  host->StartRoutine([&]() -> Routine {
    journal.Add("outer.begin");
    co_await Inner(journal, 2);
    journal.Add("outer.after");
    co_await Inner(journal, 0);  // finishes at once: no pause
    journal.Add("outer.end");
  });
  EXPECT_THAT(journal.Take(), ElementsAre("outer.begin", "inner.begin"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre());
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("inner.end", "outer.after", "inner.begin", "inner.end", "outer.end"));
}

// The inner exception is kept in its promise and rethrown at the outer co_await. Caught there, it
// never reaches the log, whereas the uncaught one is logged once. The healthy routine's three
// ticks are its start plus two frames.
TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndReachesTheOuterFirst) {
  engine::testing::LogCapture logs;
  bool caught = false;
  host->StartRoutine([&]() -> Routine {
    try {
      co_await Thrower();
    } catch (const std::runtime_error&) {
      caught = true;
    }
  });
  RoutineHandle failing = host->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("outer failed");
  });
  RoutineHandle healthy = host->StartRoutine(Forever(ticks, &destroyed));
  frames.Step(2);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(healthy.IsRunning());
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(logs.Count(LogLevel::Error, "outer failed"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Error, "inner failed"), 0);
}

TEST_F(RoutineTest, ThrowingFirstStepOrConditionIsContained) {
  engine::testing::LogCapture logs;
  RoutineHandle first = host->StartRoutine([]() -> Routine {
    throw std::runtime_error("first step");
    // Never reached, but it makes the lambda a coroutine, so the throw lands in the promise rather
    // than leaving the call itself.
    co_return;
  });
  EXPECT_FALSE(first.IsRunning());
  RoutineHandle cond = host->StartRoutine([]() -> Routine {
    // The predicate isn't called at the co_await but in the next frame phase, so this routine
    // fails during the frame step.
    co_await Until([]() -> bool { throw std::runtime_error("bad condition"); });
  });
  frames.Step();
  EXPECT_FALSE(cond.IsRunning());
  EXPECT_EQ(logs.Count(LogLevel::Error, "first step"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Error, "bad condition"), 1);
}

// A coroutine lambda reads its captures from the closure object, not from its frame, so the
// closure has to outlive every step.
TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
  auto shared = std::make_shared<int>(0);
  std::weak_ptr<int> watch = shared;
  RoutineHandle h = host->StartRoutine([shared]() -> Routine {
    for (int i = 0; i < 2; ++i) {
      co_await NextFrame();
      ++*shared;
    }
  });
  // From here the closure holds the last reference, so `watch` tells whether it is still alive.
  shared.reset();
  frames.Step();
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(*watch.lock(), 1);
  frames.Step();
  EXPECT_TRUE(watch.expired()) << "the lambda went with the routine";
  EXPECT_FALSE(h.IsRunning());
}

// The lambda body must not run at all, and the handle returned is one that isn't running.
TEST_F(RoutineTest, RefusedOnInactiveObject) {
  engine::testing::LogCapture logs;
  hostObject->SetActive(false);
  bool ran = false;
  RoutineHandle h = host->StartRoutine([&]() -> Routine {
    ran = true;
    co_return;
  });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(logs.Contains("StartRoutine refused"));
}

// Two frames are suspended when the reset comes. Only Forever holds a Sentinel, so `destroyed` is
// 1, and the live-frame count shows that the other went too.
TEST_F(RoutineTest, ResetTearsDownSuspendedFrames) {
  host->StartRoutine(Forever(ticks, &destroyed));
  host->StartRoutine(Inner(journal, 100));
  EXPECT_GT(Routine::LiveFrames(), baseline);
  Engine::Reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Routine::LiveFrames(), baseline);
}

}  // namespace
}  // namespace engine
