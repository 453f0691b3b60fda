/*
 * Drives an animator through the test engine frame by frame and checks how far its states have
 * run. The fixture attaches it to a scene object with a clip source that knows two states; the
 * tests then play, fade, disable or detach it, step some frames and compare normalised times
 * worked out by hand. Expected values build on one another within a test, so changing one step
 * count shifts the checks after it.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

class AnimatorTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A quarter second is exact in binary floating point, so sums such as 3 x 0.25 carry no
    // rounding error.
    frames.SetFrameDelta(0.25);
    controller = SceneObject::Create("pc_humanm_override");
    animator = SceneObject::Create("model")->AddComponent<Animator>();
    // A name not listed here answers nullopt, an unknown length; the layer test relies on that
    // with "hopping".
    animator->SetClipSource([](std::string_view state) -> std::optional<Animator::ClipInfo> {
      if (state == "idle") return Animator::ClipInfo{2.0f, true};
      if (state == "attack") return Animator::ClipInfo{1.0f, false};
      return std::nullopt;
    });
    animator->SetController(controller);
  }

  float Normalized(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }

  SceneObject* controller = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, NormalisedTimeRunsOnTheClockOverTheClipLength) {
  EXPECT_FALSE(animator->isInitialized());
  // One frame with a controller is enough to initialise the animator, even though no state plays
  // yet.
  frames.Step();
  EXPECT_TRUE(animator->isInitialized());
  animator->Play("attack");
  const AnimatorStateInfo entered = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(entered.IsName("attack"));
  EXPECT_FLOAT_EQ(entered.length, 1.0f);
  EXPECT_FALSE(entered.loop);
  EXPECT_DOUBLE_EQ(entered.startTime, Time::time());
  EXPECT_FLOAT_EQ(entered.normalizedTime, 0.0f);
  frames.Step(3);
  EXPECT_FLOAT_EQ(Normalized(), 0.75f);
  frames.Step(2);
  EXPECT_FLOAT_EQ(Normalized(), 1.25f);  // past its end it keeps counting

  animator->Play("idle", 0, 0.5f);  // from the middle of a 2 s loop
  // Two frames add 0.5 s, a quarter of the 2 s clip, to the starting 0.5.
  frames.Step(2);
  EXPECT_FLOAT_EQ(Normalized(), 0.75f);
  // At double speed one 0.25 s frame covers 0.5 s of the clip, so the time goes from 0.75 to 1.
  animator->SetSpeed(2.0f);
  frames.Step();
  EXPECT_FLOAT_EQ(Normalized(), 1.0f);
  animator->SetSpeed(0.0f);
  frames.Step(4);
  EXPECT_FLOAT_EQ(Normalized(), 1.0f);  // paused
  animator->SetSpeed(1.0f);
  // The offset is in seconds here: 0.25 s of a 1 s clip is 0.25.
  animator->PlayInFixedTime("attack", 0, 0.25f);
  EXPECT_FLOAT_EQ(Normalized(), 0.25f);
  EXPECT_EQ(animator->lastRequest(0).kind, Animator::PlayRequest::Kind::PlayInFixedTime);
}

TEST_F(AnimatorTest, ACrossFadeKeepsTheOldStateCurrentUntilItEnds) {
  animator->Play("attack");
  frames.Step(2);
  animator->CrossFadeInFixedTime("idle", 0.5f, 0, 0.5f);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("idle"));
  EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f);  // 0.5 s into 2 s
  // Halfway through the 0.5 s fade both states advance: "attack" goes from 0.5 to 0.75 while
  // "idle" goes from 0.25 to 0.375.
  frames.Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_FLOAT_EQ(Normalized(), 0.75f);
  frames.Step();
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_FLOAT_EQ(Normalized(), 0.5f);  // (0.5 + 0.5) / 2

  // A normalised cross-fade lasts that part of the current state: 0.5 x 2 s.
  animator->CrossFade("attack", 0.5f);
  // The fade lasts 1 s, which is four frames, so it is still running after three. By the fourth
  // "attack" has played for 1 s of its 1 s length.
  frames.Step(3);
  EXPECT_TRUE(animator->IsInTransition(0));
  frames.Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
  EXPECT_FLOAT_EQ(Normalized(), 1.0f);
  // Without a state to fade from, the new state starts at once.
  animator->Rebind();
  animator->CrossFadeInFixedTime("idle", 0.2f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorTest, LayersWeightsAndParameters) {
  animator->SetLayerCount(3);
  EXPECT_EQ(animator->layerCount(), 3);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f);
  animator->SetLayerWeight(2, 0.7f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.7f);
  // Layer 2 has no state yet, so the fade is skipped and "hopping" becomes current at once.
  animator->CrossFadeInFixedTime("hopping", 0.1f, 2);
  frames.Step();
  // No clip length known: it plays out at its first update.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("hopping"));
  EXPECT_FLOAT_EQ(Normalized(2), 1.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).name.empty());

  animator->SetFloat("MoveBlend", 1.7f);
  animator->SetBool("DamageBlend", true);
  animator->SetInteger("step", 3);
  animator->SetTrigger("hit");
  EXPECT_FLOAT_EQ(animator->GetFloat("MoveBlend"), 1.7f);
  EXPECT_TRUE(animator->GetBool("DamageBlend"));
  EXPECT_EQ(animator->GetInteger("step"), 3);
  EXPECT_TRUE(animator->IsTriggerSet("hit"));
  animator->ResetTrigger("hit");
  EXPECT_FALSE(animator->IsTriggerSet("hit"));
  EXPECT_FLOAT_EQ(animator->GetFloat("unknown"), 0.0f);

  testing::LogCapture logs;
  // Three layers have the indexes 0 to 2, so 3 is the first one refused.
  animator->Play("idle", 3);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "no layer 3"), 1);
  EXPECT_EQ(animator->lastRequest(3).kind, Animator::PlayRequest::Kind::None);
}

TEST_F(AnimatorTest, WithoutAControllerOrWhileDisabledNothingRuns) {
  animator->Play("attack");
  frames.Step();
  EXPECT_FLOAT_EQ(Normalized(), 0.25f);
  // Disabling clears the initialised flag but keeps the state and its time. The two disabled
  // frames are not caught up later: one enabled frame moves 0.25 to 0.5.
  animator->SetEnabled(false);
  EXPECT_FALSE(animator->isInitialized());
  frames.Step(2);
  EXPECT_FLOAT_EQ(Normalized(), 0.25f);
  animator->SetEnabled(true);
  frames.Step();
  EXPECT_TRUE(animator->isInitialized());
  EXPECT_FLOAT_EQ(Normalized(), 0.5f);

  // Dropping the controller takes the layers with it, so the play request is refused and even
  // layer 0 reports an empty state.
  animator->SetController(nullptr);
  EXPECT_EQ(animator->layerCount(), 0);
  EXPECT_FALSE(animator->isInitialized());
  testing::LogCapture logs;
  animator->Play("attack");
  frames.Step();
  EXPECT_FALSE(animator->isInitialized());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).name.empty());
}

}  // namespace
}  // namespace engine
