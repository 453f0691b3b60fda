/*
 * Checks the focus lines from play to return: the points drawn, the two second life, early ends,
 * and the number of idle items in the shared pool. The fixture lets the line template be
 * instantiated, builds the pool and places three monsters as targets; Step advances the scene and
 * then the effects by the same frame time. A second fixture leaves the template out to show that
 * nothing is drawn then.
 */
#include "combat/range/MirelTargetFocusEffect2.h"

#include <gtest/gtest.h>

#include "actor/MirelControlActor.h"
#include "combat/range/MirelTargetFocusEffects.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/testing/InstantiatingAssets.h"
#include "combat/testing/LoadingActorPresentation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"

namespace {

using namespace combattest;

class TargetFocusEffectTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Must precede Init, which builds the pool only if the template can be made.
    assets.instantiable.insert(std::string(MirelTargetFocusEffect2::kTemplate));
    MirelTargetFocusEffect2::Init();
    for (std::int64_t id : {2, 3, 4}) {
      // Places targets 2, 3 and 4 at x 6, 9 and 12.
      SpawnOther(id, actortest::kMonsterKey, actortest::kMonsterType, {static_cast<float>(id * 3), 0, 1});
    }
  }
  void TearDown() override {
    // The per-actor effects are reached through static calls and so outlast a fixture; they are
    // cleared before the base tears down its world.
    MirelTargetFocusEffects::Clear();
    CombatTest::TearDown();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Tick();
      MirelTargetFocusEffects::Update(static_cast<float>(driver.frameDelta()));
    }
  }
  MirelTargetFocusEffect2& Lines() { return MirelTargetFocusEffects::Of(self->InstanceID()); }

  InstantiatingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  LoadingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
};

TEST_F(TargetFocusEffectTest, ALineRunsTwoSecondsAlongItsCurveAndGoesBackToThePool) {
  ASSERT_TRUE(MirelTargetFocusEffect2::IsInit());
  EXPECT_EQ(MirelTargetFocusEffect2::PoolCount(), MirelTargetFocusEffect2::kPoolCount);
  Lines().PlayTargetFocusEffect(2);
  Lines().PlayTargetFocusEffect(2);  // the same target within two seconds
  ASSERT_EQ(Lines().ActiveEffects().size(), 1u);
  Step();
  // Holding the item itself lets the test look at its effect object after the list has dropped it.
  const MirelTargetFocusEffect2::Item item = Lines().ActiveEffects().front();
  ASSERT_TRUE(item->lineRenderer);
  ASSERT_EQ(item->lineRenderer->positionCount(), MirelTargetFocusEffect2::LINE_COUNT);
  EXPECT_LT(engine::Vector3::Distance(item->lineRenderer->GetPosition(0), self->Position()), 1e-4f);
  EXPECT_LT(engine::Vector3::Distance(item->lineRenderer->GetPosition(9), {6, 0, 1}), 1e-4f);
  EXPECT_GT(item->lineRenderer->GetPosition(5).y, 1.0f);  // it arcs above the ground
  EXPECT_TRUE(item->effectObj.Get()->activeSelf());
  // With the step above this makes 62 frames, about 2.07 seconds. The margin matters because a
  // line ends on the update after its counter has reached 2.
  Step(61);  // past two seconds
  EXPECT_TRUE(Lines().ActiveEffects().empty());
  EXPECT_FALSE(item->effectObj.Get()->activeSelf());
  EXPECT_EQ(MirelTargetFocusEffect2::PoolCount(), MirelTargetFocusEffect2::kPoolCount);
}

TEST_F(TargetFocusEffectTest, ATargetThatLeavesEndsItsLineAndRemoveAllReturnsEveryLine) {
  for (std::int64_t id : {2, 3, 4}) Lines().PlayTargetFocusEffect(id);
  // Without an actor there is no target transform, so no item becomes active and the count stays
  // at three.
  Lines().PlayTargetFocusEffect(99);  // not in the field
  ASSERT_EQ(Lines().ActiveEffects().size(), 3u);
  Step();
  // Its model goes: the socket is destroyed.
  engine::Object::DestroyImmediate(presentation.sockets[MirelActorManager::GetActor(3)].Get());
  // The item's reference to the destroyed socket now yields null, so this update ends that line
  // long before its two seconds.
  Step();
  EXPECT_EQ(Lines().ActiveEffects().size(), 2u);
  Lines().RemoveAll();
  EXPECT_TRUE(Lines().ActiveEffects().empty());
  EXPECT_EQ(MirelTargetFocusEffect2::PoolCount(), MirelTargetFocusEffect2::kPoolCount);
}

// The pooled line instances live for the run, across scene loads; one that
// has gone all the same is never handed out again.
TEST_F(TargetFocusEffectTest, TheLineInstancesOutliveSceneLoadsAndAGoneOneIsNotHandedOut) {
  Lines().PlayTargetFocusEffect(2);
  ASSERT_EQ(Lines().ActiveEffects().size(), 1u);
  engine::SceneObject* first = Lines().ActiveEffects().front()->effectObj.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->scene(), engine::SceneManager::DontDestroyOnLoadScene());
  // Puts the item back among the idle ones before its object is destroyed, so the pool itself
  // holds the dead instance when the next line is asked for.
  Lines().RemoveAll();
  engine::Object::DestroyImmediate(first);
  Lines().PlayTargetFocusEffect(3);
  ASSERT_EQ(Lines().ActiveEffects().size(), 1u);
  const MirelTargetFocusEffect2::Item item = Lines().ActiveEffects().front();
  ASSERT_NE(item->effectObj.Get(), nullptr);
  Step();
  ASSERT_TRUE(item->lineRenderer);
  EXPECT_EQ(item->lineRenderer->positionCount(), MirelTargetFocusEffect2::LINE_COUNT);
  EXPECT_TRUE(item->effectObj.Get()->activeSelf());
}

TEST(TargetFocusCurve, TheControlPointLiesAboveAndAheadOfTheStart) {
  const engine::Vector3 control = MirelTargetFocusEffect2::ControlPoint({0, 0, 0}, {10, 0, 0});
  EXPECT_FLOAT_EQ(control.x, 1.0f);
  EXPECT_FLOAT_EQ(control.y, 3.5f);
  EXPECT_FLOAT_EQ(control.z, 0.0f);
  // Start and target coincide, so only the fixed rise of 2.5 remains and no division by zero
  // spoils the result.
  const engine::Vector3 same = MirelTargetFocusEffect2::ControlPoint({1, 0, 1}, {1, 0, 1});
  EXPECT_FLOAT_EQ(same.y, 2.5f);
}

class TargetFocusWithoutTemplateTest : public CombatTest {
 protected:
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
};

// The pool is static and shared by the whole test process, so a pool built by an earlier test must
// have been reset for IsInit to be false here. Playing on a list without a built pool has to do
// nothing.
TEST_F(TargetFocusWithoutTemplateTest, WithoutItsTemplateNoLineIsDrawn) {
  MirelTargetFocusEffect2::Init();
  EXPECT_FALSE(MirelTargetFocusEffect2::IsInit());
  SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {3, 0, 1});
  MirelTargetFocusEffect2 lines(self->InstanceID());
  lines.PlayTargetFocusEffect(2);
  EXPECT_TRUE(lines.ActiveEffects().empty());
}

}  // namespace
