/*
 * Checks the looks on a loaded model by playing them, stepping the frame driver and reading back
 * the stored values, and in places the shader factor or layer on the parts themselves.
 * LooksTestBed supplies the loaded looks, the model and a world whose day rate can be set. Twinkle
 * tests also use the shared easing cap, both to count accepted flashes and to fill it up. Timed
 * checks compare against points on the easing curve, with a tolerance for frame steps.
 */
#include "actor/presentation/look/MirelModelLooks.h"

#include "actor/AnimationState.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/effect/MirelLimitCount.h"
#include "actor/presentation/look/testing/LooksTestBed.h"
#include "actor/state/MirelActorStates.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace presentation_test {
namespace {

using MirelModelLooksTest = LooksTestBed;

TEST_F(MirelModelLooksTest, TheSkillTwinkleHoldsRedAndKeepsHitFlashesOffUntilItStops) {
  MirelModelLooks& looks = LoadedLooks();
  // With no shown parts the setters would have nothing to write to, and the shader check below
  // would mean nothing.
  ASSERT_FALSE(Model().ModelAssetBundle().GetActivedModelAsset().empty());
  looks.PlaySkillTwincle();
  // The second call finds the type already set and returns early, so the state has to be the same
  // as after one.
  looks.PlaySkillTwincle();
  EXPECT_EQ(looks.twincleType(), MirelModelLooks::TwincleType::SkillSelect);
  EXPECT_FLOAT_EQ(looks.twincleValue(), MirelModelLooks::SKILL_TWINCLE_VALUE);
  EXPECT_EQ(looks.twincleColor(), engine::Color(1, 0, 0, 1));
  // Reads the factor from the shown parts, proving the strength reached them and not only the
  // field.
  EXPECT_FLOAT_EQ(Shown("_TwincleFactor"), MirelModelLooks::SKILL_TWINCLE_VALUE);
  looks.PlayDamageTwincle();
  EXPECT_EQ(looks.twincleColor(), engine::Color(1, 0, 0, 1)) << "no white flash while selecting";
  looks.StopSkillTwincle();
  EXPECT_EQ(looks.twincleType(), MirelModelLooks::TwincleType::Damage);
  EXPECT_FLOAT_EQ(looks.twincleValue(), 0.0f);
  looks.PlayDamageTwincle();
  EXPECT_EQ(looks.twincleColor(), engine::Color(1, 1, 1, 1));
  // Two hit flashes were asked for, but the one during the selection returned before reaching the
  // cap, so just one is counted.
  EXPECT_EQ(MirelLimitCount::getDefault()->Count(MirelLimitCount::TYPE_EASING), 1);
}

TEST_F(MirelModelLooksTest, AHitFlashesBrighterByFullDayThanAtNight) {
  MirelModelLooks& looks = LoadedLooks();
  world.dayRate = 0.3f;  // night
  looks.PlayDamageTwincle();
  Frame(1);
  // InQuint has hardly moved after one frame, so the value read is still practically the start
  // value.
  EXPECT_NEAR(looks.twincleValue(), 0.4f, 0.02f);
  world.dayRate = 1.0f;
  // The night flash is still running here; the new one cancels it and starts from its own value.
  looks.PlayDamageTwincle();
  Frame(1);
  EXPECT_NEAR(looks.twincleValue(), 0.77f, 0.02f);
}

TEST_F(MirelModelLooksTest, ATweenedTwinkleEndingAtZeroClearsAndAFullEasingCapDropsIt) {
  MirelModelLooks& looks = LoadedLooks();
  looks.PlayTwincle(1.0f, 1.0f, 0.0f, engine::Ease::Linear, false);
  Frame(15);
  // About halfway through a linear second from 1 to 0, so the value should be near 0.5.
  EXPECT_GT(looks.twincleValue(), 0.3f);
  EXPECT_LT(looks.twincleValue(), 0.7f);
  Frame(20);
  // The flag passed was false, yet the twinkle is cleared, because its end value is 0.
  EXPECT_FLOAT_EQ(looks.twincleValue(), 0.0f);
  // With the cap full the strength stays 0.
  MirelLimitCount& caps = *MirelLimitCount::getDefault();
  while (caps.IsCanLimit(MirelLimitCount::TYPE_EASING)) caps.Add(MirelLimitCount::TYPE_EASING, 100.0f);
  // Rises from 0 to 1, so after ten frames a tween that did start would be clearly above 0.
  looks.PlayTwincle(1.0f, 0.0f, 1.0f, engine::Ease::Linear, false);
  Frame(10);
  EXPECT_FLOAT_EQ(looks.twincleValue(), 0.0f);
}

TEST_F(MirelModelLooksTest, TimedDissolvesRunTheirWayAndTypeZeroStartsNothing) {
  MirelModelLooks& looks = LoadedLooks();
  looks.PlayDissolve(2.0f, 2);
  // Read before any frame has run: type 2 puts its start value of 1 on at once.
  EXPECT_FLOAT_EQ(looks.dissolveValue(), 1.0f);
  driver.StepSeconds(1.0);
  // One of two seconds gone: 1 - 1/2 = 0.5.
  EXPECT_NEAR(looks.dissolveValue(), 0.5f, 0.05f);
  // Brings the total to 2.1 s, just past the end of the two-second run.
  driver.StepSeconds(1.1);
  EXPECT_NEAR(looks.dissolveValue(), 0.0f, 0.02f);
  // Type 0 sets the value to 0 and returns before any tween is made.
  looks.PlayDissolve(0.0f, 0);
  EXPECT_FLOAT_EQ(looks.dissolveValue(), 0.0f);
  looks.PlayDissolve(1.0f, 1);
  driver.StepSeconds(0.5);
  EXPECT_NEAR(looks.dissolveValue(), 0.5f, 0.05f);
}

TEST_F(MirelModelLooksTest, TheDissolveEffectRunsAtLeastTwoPointOneSecondsOnceAtATime) {
  MirelModelLooks& looks = LoadedLooks();
  ASSERT_TRUE(Model().dissolveTemplate());
  ActorPresentationFace::Get().StartDissolveEffect(self->InstanceID());
  // The flag is set by the routine, so a frame is run before it is read.
  Frame();
  EXPECT_TRUE(looks.IsPlayingDissolve());
  EXPECT_TRUE(Model().dissolveTemplate()->sceneObject()->activeSelf());
  looks.StartDissolveEffect();  // a second call while it runs does nothing
  driver.StepSeconds(1.5);
  EXPECT_TRUE(looks.IsPlayingDissolve());
  // The template's 3 s is above the 2.1 s minimum and is used as it is, so 1.5 s is half way.
  EXPECT_NEAR(looks.dissolveValue(), 1.5f / 3.0f, 0.05f);  // the template's 3 s
  // 3.1 s in all: past the 3 s run, with room for the extra frame the routine waits before it
  // hides the object.
  driver.StepSeconds(1.6);
  EXPECT_FALSE(looks.IsPlayingDissolve());
  EXPECT_FLOAT_EQ(looks.dissolveValue(), 1.0f);
  EXPECT_FALSE(Model().dissolveTemplate()->sceneObject()->activeSelf());
}

TEST_F(MirelModelLooksTest, TheHeadTurnsTowardsANearTargetAtMostSeventyDegreesAndNotWhileAttacking) {
  MirelModelLooks& looks = LoadedLooks();
  // A delta time of 1 s in the calls below makes the smoothing factor 1, so an accepted turn is
  // complete after a single call.
  const engine::Vector3 at = self->Position();
  // 12 units away: left to the animation.
  looks.UpdateHeadView(at, at + engine::Vector3(0, 0, 12), AnimationState::IDLE01, 1.0f);
  EXPECT_EQ(looks.curHeadRotation(), engine::Quaternion::Identity());
  looks.UpdateHeadView(at, at + engine::Vector3(5, 0, 0), AnimationState::ATTACK, 1.0f);
  EXPECT_EQ(looks.curHeadRotation(), engine::Quaternion::Identity());
  // 5 units at 90 degrees to the right (the body faces +z): 70 at most.
  looks.UpdateHeadView(at, at + engine::Vector3(5, 0, 0), AnimationState::IDLE01, 1.0f);
  // Angle compares two rotations without a sign, so which side is which is checked separately on
  // SignedAngle below.
  EXPECT_NEAR(engine::Quaternion::Angle(looks.curHeadRotation(), engine::Quaternion::Identity()), 70.0f, 0.1f);
  EXPECT_NEAR(MirelModelLooks::SignedAngle({0, 0, 1}, {-1, 0, 0}), -90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(MirelModelLooks::SignedAngle({0, 0, 1}, {0, 0, 0}), 0.0f);
}

TEST_F(MirelModelLooksTest, HitReactionValuesComeFromTheRowAndAKeyBelowOneKeepsThem) {
  MirelModelLooks& looks = LoadedLooks();
  looks.SetHitActTypeData(0);
  // Key 0 is refused before the table is asked, so the default of 0.25 s remains.
  EXPECT_FLOAT_EQ(looks.damageTwincleDurationTime(), 0.25f);
  looks.SetHitActTypeData(77);  // no row
  EXPECT_FLOAT_EQ(looks.damageVibrationNormalScale(), 0.35f);
  EXPECT_FLOAT_EQ(MirelModelLooks::DamageTwincleStartValue(1.0f), 0.77f);
  // The closest float below 1; an exact comparison would take it for night and give 0.4.
  EXPECT_FLOAT_EQ(MirelModelLooks::DamageTwincleStartValue(0.99999994f), 0.77f);
  EXPECT_FLOAT_EQ(MirelModelLooks::DamageTwincleStartValue(0.5f), 0.4f);
}

// The nearby-target flash is green, fades from 0.43 over two seconds and is
// not held back by a full easing cap; it cuts a running twinkle short.
TEST_F(MirelModelLooksTest, TheSearchedTargetFlashesGreenAlsoWithTheEasingCapFull) {
  MirelModelLooks& looks = LoadedLooks();
  // Rises slowly from 0 over five seconds, so a frame later it would still be near 0 and cannot be
  // mistaken for the flash's 0.43.
  looks.PlayTwincle(5.0f, 0.0f, 1.0f, engine::Ease::Linear, false);
  MirelLimitCount& caps = *MirelLimitCount::getDefault();
  while (caps.IsCanLimit(MirelLimitCount::TYPE_EASING)) caps.Add(MirelLimitCount::TYPE_EASING, 100.0f);
  looks.PlayTargetSearchingTwincle();
  EXPECT_EQ(looks.twincleColor(), engine::Color(0, 1, 0, 1));
  Frame(1);
  EXPECT_NEAR(looks.twincleValue(), 0.43f, 0.01f) << "the searching flash, not the earlier twinkle";
  driver.StepSeconds(1.0);
  // Half way through, InQuint has used up 1/32 of the drop: 0.43 * 31/32 is about 0.417, still
  // below the start.
  EXPECT_GT(looks.twincleValue(), 0.0f);
  EXPECT_LT(looks.twincleValue(), 0.43f);
  // 2.1 s after the first frame, beyond the two-second fade, so the completion has set the value
  // to 0.
  driver.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(looks.twincleValue(), 0.0f);
}

// The selection outline moves the model socket's renderers to its layer and
// back; renderers already there are left alone.
TEST_F(MirelModelLooksTest, TheRenderersChangeLayerByTheModelSocket) {
  MirelModelLooks& looks = LoadedLooks();
  MirelModelSocket* socket = Model().ModelAssetBundle().modelSocket();
  ASSERT_NE(socket, nullptr);
  std::vector<engine::SceneObject*> objects;
  // Entries in the socket's lists can be empty, so they are skipped here as in the code under
  // test.
  for (const auto& r : socket->meshRenderer) if (r) objects.push_back(r->sceneObject());
  for (const auto& r : socket->skinnedMeshRenderer) if (r) objects.push_back(r->sceneObject());
  // Without this an empty list would let both loops below pass without checking anything.
  ASSERT_FALSE(objects.empty());
  looks.ChangeLayerRendererSceneObject(17);
  for (engine::SceneObject* o : objects) EXPECT_EQ(o->layer(), 17) << o->name();
  looks.ChangeLayerRendererSceneObject(3);
  for (engine::SceneObject* o : objects) EXPECT_EQ(o->layer(), 3) << o->name();
}

}  // namespace
}  // namespace presentation_test
