/*
 * Checks tweens from the outside: each test starts some through Tween, steps the fixture's frame
 * clock by hand and compares values, callback counts and active tweens. With 0.1 s frames,
 * expected numbers follow from counting frames, such as five for a 0.5 s tween. Several tests step
 * further than needed to show that nothing more happens after the end. Callbacks capture locals by
 * reference, so those locals must outlive the steps that run them.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/Easing.h"

namespace engine {
namespace {

// Frames of 0.1 s make times exact enough to compare values directly.
class TweenTest : public testing::EngineTest {
 protected:
  // The base set-up comes first; the 0.1 s delta set after it is what each test starts with.
  void SetUp() override {
    testing::EngineTest::SetUp();
    frames.SetFrameDelta(0.1);
  }
};

// Nothing is written at creation: the first of five frames gives 10 × 0.1 = 1, the fifth gives 5.
// The tenth lands on the end value and leaves no active tween.
TEST_F(TweenTest, ValueFollowsTheFrameClockFromTheNextFrame) {
  std::vector<float> seen;
  Tween::Value(nullptr, 0.0f, 10.0f, 1.0f, [&](float v) { seen.push_back(v); });
  frames.Step(5);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[0], 1.0f, 1e-4);
  EXPECT_NEAR(seen[4], 5.0f, 1e-4);
  frames.Step(5);
  EXPECT_NEAR(seen.back(), 10.0f, 1e-4);
  EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, MoveLocalWithDelayAndCompletion) {
  SceneObject* obj = SceneObject::Create("mover");
  int completed = 0;
  Tween::MoveLocal(obj->transform(), {10, 0, 0}, 0.5f).SetDelay(0.3f).SetOnComplete([&] { ++completed; });
  frames.Step(3);  // 0.3 s: the delay is over, the move has not advanced yet
  EXPECT_NEAR(obj->transform()->localPosition().x, 0.0f, 1e-4);
  frames.Step(2);  // 0.2 s into the move
  EXPECT_NEAR(obj->transform()->localPosition().x, 4.0f, 1e-4);
  EXPECT_EQ(completed, 0);
  // Three frames of delay and five of movement make eight in all, so this step ends exactly on the
  // last one.
  frames.Step(3);
  EXPECT_NEAR(obj->transform()->localPosition().x, 10.0f, 1e-4);
  EXPECT_EQ(completed, 1);
}

// The parent is offset and turned by 30 degrees, so world and local results differ and a tween
// that drove the wrong one would show.
TEST_F(TweenTest, WorldAndLocalTweensDriveTheirOwnProperty) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->SetPosition({5, 0, 0});
  parent->transform()->SetEulerAngles({0, 30, 0});
  SceneObject* mover = SceneObject::Create("mover", parent->transform());
  SceneObject* turner = SceneObject::Create("turner", parent->transform());
  SceneObject* localTurner = SceneObject::Create("local turner", parent->transform());
  Tween::Move(mover->transform(), {8, 0, 0}, 0.5f);
  Tween::Rotate(turner->transform(), {0, 90, 0}, 0.5f);
  Tween::RotateLocal(localTurner->transform(), {0, 20, 0}, 0.5f);
  frames.Step(6);
  EXPECT_NEAR(mover->transform()->position().x, 8.0f, 1e-4);
  // The world goal is 8 and the parent stands at 5, so the distance is 3. Its length is compared
  // because the parent's turn spreads it over the local axes.
  EXPECT_NEAR(mover->transform()->localPosition().Magnitude(), 3.0f, 1e-4);
  EXPECT_NEAR(turner->transform()->eulerAngles().y, 90.0f, 1e-3);
  // A world angle of 90 under a parent turned by 30 leaves 60 locally; below, a local 20 gives 50
  // in the world.
  EXPECT_NEAR(turner->transform()->localEulerAngles().y, 60.0f, 1e-3);
  EXPECT_NEAR(localTurner->transform()->localEulerAngles().y, 20.0f, 1e-3);
  EXPECT_NEAR(localTurner->transform()->eulerAngles().y, 50.0f, 1e-3);
}

TEST_F(TweenTest, ExplicitStartValueWinsOverTheTarget) {
  SceneObject* obj = SceneObject::Create("scaler");
  Tween::Scale(obj->transform(), {2, 2, 2}, 1.0f).SetFrom(Vector3(0, 0, 0));
  frames.Step(5);
  // Halfway from 0 to 2 is 1; a start read from a target at scale 1 would give 1.5.
  EXPECT_NEAR(obj->transform()->localScale().x, 1.0f, 1e-4);
}

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
  // Walks the enum by value, so every ease up to InOutElastic must run from 0 to 1. Eases that
  // return to the start have to stay outside this range and are checked separately below.
  for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5) << e;
    EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5) << e;
  }
  EXPECT_NEAR(Easing::Evaluate(Ease::Spring, 1.0f), 1.0f, 1e-5);
  EXPECT_GT(Easing::Evaluate(Ease::Spring, 0.4f), 1.0f);  // overshoots
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  // Shake and punch return to the start.
  EXPECT_NEAR(Easing::Evaluate(Ease::Shake, 1.0f), 0.0f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(Ease::Punch, 1.0f), 0.0f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(Ease::Punch, 1.0f / 6.0f), 1.0f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
  // One minus the cube of the remaining half: 1 - 0.125 = 0.875.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
}

TEST_F(TweenTest, PunchShakesAndReturns) {
  SceneObject* obj = SceneObject::Create("button");
  obj->transform()->SetPosition({100, 0, 0});
  float peak = 0.0f;
  Tween::MoveX(obj->transform(), 110.0f, 0.6f).SetEase(Ease::Punch).SetOnUpdate([&](float e) {
    peak = std::max(peak, e);
  });
  frames.Step(1);  // 1/6 of the way: the peak
  // At eased progress 1 the position is 100 + 10 × 1 = 110; at the end progress is 0 again, which
  // gives 100.
  EXPECT_NEAR(obj->transform()->position().x, 110.0f, 1e-3);
  // Seven frames in all make 0.7 s, one more than the 0.6 s tween needs.
  frames.Step(6);
  EXPECT_NEAR(obj->transform()->position().x, 100.0f, 1e-3);
  EXPECT_NEAR(peak, 1.0f, 1e-3);
}

// A 0.2 s pass takes two frames, so two passes write four values and the fifth frame must add
// none. The completion counts once for the whole tween, not once per pass.
TEST_F(TweenTest, RestartAndYoyoPasses) {
  std::vector<float> restart;
  std::vector<float> yoyo;
  int restartDone = 0;
  Tween::Value(nullptr, 0.0f, 1.0f, 0.2f, [&](float v) { restart.push_back(v); })
      .SetLoop(TweenLoop::Restart)
      .SetRepeat(2)
      .SetOnComplete([&] { ++restartDone; });
  Tween::Value(nullptr, 0.0f, 1.0f, 0.2f, [&](float v) { yoyo.push_back(v); }).SetLoop(TweenLoop::Yoyo).SetRepeat(2);
  frames.Step(5);
  ASSERT_EQ(restart.size(), 4u);
  EXPECT_NEAR(restart[0], 0.5f, 1e-4);
  EXPECT_NEAR(restart[1], 1.0f, 1e-4);
  EXPECT_NEAR(restart[2], 0.5f, 1e-4);
  EXPECT_NEAR(restart[3], 1.0f, 1e-4);
  EXPECT_EQ(restartDone, 1);
  ASSERT_EQ(yoyo.size(), 4u);
  EXPECT_NEAR(yoyo[1], 1.0f, 1e-4);  // there
  EXPECT_NEAR(yoyo[2], 0.5f, 1e-4);  // and back
  EXPECT_NEAR(yoyo[3], 0.0f, 1e-4);
}

TEST_F(TweenTest, RepeatRulesOfTheLoopKinds) {
  // A null value callback is accepted, which lets tests run a tween for its state alone.
  TweenHandle endless = Tween::Value(nullptr, 0.0f, 1.0f, 0.1f, nullptr).SetRepeat(-1);
  EXPECT_EQ(endless.loop(), TweenLoop::Restart);  // once with an endless count restarts
  TweenHandle once = Tween::Value(nullptr, 0.0f, 1.0f, 0.1f, nullptr).SetRepeat(1);
  EXPECT_EQ(once.loop(), TweenLoop::Once);
  int endlessDone = 0;
  endless.SetOnComplete([&] { ++endlessDone; });
  // Two seconds cover twenty passes of the endless tween, and the single pass of the other is long
  // over.
  frames.Step(20);
  EXPECT_TRUE(endless.IsActive());  // never completes
  EXPECT_EQ(endlessDone, 0);
  EXPECT_FALSE(once.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsAtEveryPass) {
  int calls = 0;
  // Three passes of 0.2 s are due after 2, 4 and 6 frames; the later ten frames show that no
  // fourth call comes.
  Tween::DelayedCall(nullptr, 0.2f, [&] { ++calls; }).SetRepeat(3);
  frames.Step(2);
  EXPECT_EQ(calls, 1);
  frames.Step(10);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Tween::activeCount(), 0);
  // Setting a completion replaces the call; the start delay comes first.
  int replaced = 0;
  // Delay and pass take 0.2 s each, so the call is due on the fourth frame. The old count staying
  // at 3 shows that the first callback was replaced, not joined.
  Tween::DelayedCall(nullptr, 0.2f, [&] { ++calls; }).SetDelay(0.2f).SetOnComplete([&] { ++replaced; });
  frames.Step(3);
  EXPECT_EQ(replaced, 0);
  frames.Step(1);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTimeIsStopped) {
  float scaled = 0.0f;
  float real = 0.0f;
  Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
  Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetIgnoreTimeScale(true);
  // Stops scaled time for tweens that already exist, while real time still adds 0.1 s a frame: 4 ×
  // 0.1 = 0.4.
  Time::SetTimeScale(0.0f);
  frames.Step(4);
  EXPECT_NEAR(scaled, 0.0f, 1e-5);
  EXPECT_NEAR(real, 0.4f, 1e-4);
}

TEST_F(TweenTest, CancelByIdAndByTarget) {
  SceneObject* obj = SceneObject::Create("target");
  int done = 0;
  TweenHandle a = Tween::MoveLocal(obj->transform(), {1, 0, 0}, 1.0f).SetOnComplete([&] { ++done; });
  Tween::Scale(obj->transform(), {2, 2, 2}, 1.0f);
  // Has no target, so cancelling by object must leave it running.
  TweenHandle other = Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, nullptr);
  EXPECT_TRUE(Tween::IsTweening(obj));
  EXPECT_TRUE(Tween::IsTweening(obj->transform()));  // a component counts as its object
  EXPECT_TRUE(Tween::Cancel(a));
  EXPECT_FALSE(a.IsActive());
  // The move was already cancelled through its handle, so only the scale tween is left to count.
  EXPECT_EQ(Tween::Cancel(obj), 1);
  EXPECT_FALSE(Tween::IsTweening(obj));
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(done, 0);
  // With callComplete the completion runs.
  TweenHandle b = Tween::DelayedCall(obj, 5.0f, [&] { ++done; });
  // No frame is stepped, so the completion can only come from the cancel itself.
  b.Cancel(true);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  SceneObject* obj = SceneObject::Create("doomed");
  int done = 0;
  Tween::MoveLocal(obj->transform(), {5, 0, 0}, 1.0f).SetOnComplete([&] { ++done; });
  Tween::DelayedCall(obj, 0.5f, [&] { ++done; });
  frames.Step(2);
  // Destroyed after 0.2 s, before either tween is due; the 2 s that follow would have reached both
  // ends.
  Object::Destroy(obj);
  frames.Step(20);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, ZeroDurationFinishesAtTheNextUpdateOnEndValues) {
  float value = -1.0f;
  int done = 0;
  TweenHandle h = Tween::Value(nullptr, 0.0f, 8.0f, 10.0f, [&](float v) { value = v; }).SetOnComplete([&] { ++done; });
  frames.Step(1);
  // Shortened while running, one frame into 10 s: the next frame must write the end value 8 and
  // complete.
  h.SetDuration(0.0f);
  frames.Step(1);
  EXPECT_FLOAT_EQ(value, 8.0f);
  EXPECT_EQ(done, 1);
}

// Ten frames cover the full second, so the whole 90 degrees about z must be reached.
TEST_F(TweenTest, RotateAroundTurnsAboutTheLocalAxis) {
  SceneObject* obj = SceneObject::Create("wheel");
  Tween::RotateAround(obj->transform(), {0, 0, 1}, 90.0f, 1.0f);
  frames.Step(10);
  EXPECT_NEAR(obj->transform()->localEulerAngles().z, 90.0f, 1e-2);
}

TEST_F(TweenTest, CapacityIsReportedAndEnforced) {
  ASSERT_TRUE(Tween::SetCapacity(3));
  Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, nullptr);
  Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, nullptr);
  // Two tweens fill slots 0 and 1, and the highest slot is 2; the third tween takes it.
  EXPECT_FALSE(Tween::IsAtCapacity());
  Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, nullptr);
  EXPECT_TRUE(Tween::IsAtCapacity());
  testing::LogCapture log;
  // The fourth tween finds no slot: the caller gets an inactive handle and one error is logged.
  TweenHandle none = Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, nullptr);
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(log.Count(LogLevel::Error, "no free tween"), 1);
  EXPECT_FALSE(Tween::SetCapacity(2));  // slots in use
  none.SetDelay(1.0f).SetEase(Ease::OutBack);  // stale handles ignore settings
}

TEST_F(TweenTest, CallbacksMayCancelAndStartTweens) {
  std::vector<int> order;
  TweenHandle second;
  // Both tweens are due on the same frame, and this one completes first, so its cancel must keep
  // the other from running. The handle is captured by reference because it is assigned only later,
  // before the first frame.
  Tween::Value(nullptr, 0.0f, 1.0f, 0.1f, [&](float) {}).SetOnComplete([&] {
    order.push_back(1);
    second.Cancel();
    // Started from inside a callback, it must still run within the three frames stepped.
    Tween::DelayedCall(nullptr, 0.1f, [&] { order.push_back(3); });
  });
  second = Tween::DelayedCall(nullptr, 0.1f, [&] { order.push_back(2); });
  frames.Step(3);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(TweenTest, ResetForgetsEveryTween) {
  Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, nullptr);
  Engine::Reset();
  frames.Install();
  EXPECT_EQ(Tween::activeCount(), 0);
  EXPECT_EQ(Tween::capacity(), Tween::kDefaultCapacity);
  float v = 0.0f;
  // Frames must drive tweens again after the reset; five of them cover this one's 0.5 s.
  Tween::Value(nullptr, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; });
  frames.Step(5);
  EXPECT_NEAR(v, 1.0f, 1e-5);
}

}  // namespace
}  // namespace engine
