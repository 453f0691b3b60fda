/*
 * Plays the flying focus effect frame by frame in a field with the player and three monsters, and
 * checks its launch, flight, rest and return to the pool. The first fixture supplies assets that
 * can make the template and a presentation that gives actors their sockets, then builds the pool
 * before it makes the object under test. The second fixture's assets do not yield the template, so
 * there the pool stays unbuilt and playing lists no item.
 */
#include "combat/range/MirelTargetFocusEffect.h"

#include <gtest/gtest.h>

#include "actor/MirelControlActor.h"
#include "combat/range/MirelTargetFocusEffect2.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/testing/InstantiatingAssets.h"
#include "combat/testing/LoadingActorPresentation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

using namespace combattest;

class TargetFocusFlightTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Must come before Init, which builds the pool from this template. Without it IsInit stays
    // false, as the last test shows.
    assets.instantiable.insert(std::string(MirelTargetFocusEffect::kTemplate));
    MirelTargetFocusEffect::Init();
    // The targets stand apart on x: ids 2, 3 and 4 are at 6, 9 and 12.
    for (std::int64_t id : {2, 3, 4}) {
      SpawnOther(id, actortest::kMonsterKey, actortest::kMonsterType, {static_cast<float>(id * 3), 0, 1});
    }
    flights = std::make_unique<MirelTargetFocusEffect>(self->InstanceID());
  }
  void TearDown() override {
    // The effect object goes while the base fixture's field is still up, so its own cleanup does
    // not meet a field already torn down.
    flights.reset();
    CombatTest::TearDown();
  }
  // One frame of 1/30 s, as the owner's update gives it.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The frame advances first, so that Update gets the delta of this frame and not of the one
      // before.
      Tick();
      flights->Update(static_cast<float>(driver.frameDelta()));
    }
  }
  // The id must belong to an actor with a centre socket, as the result is used unchecked.
  engine::Vector3 Centre(std::int64_t id) { return MirelTargetFocusEffect2::CentreOf(id)->position(); }

  // Each face is declared after the object it points to, so it is destroyed before that object.
  InstantiatingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  LoadingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  std::unique_ptr<MirelTargetFocusEffect> flights;
};

TEST_F(TargetFocusFlightTest, TheEffectFliesToItsTargetRestsThereOneSecondAndGoesBackToThePool) {
  ASSERT_TRUE(MirelTargetFocusEffect::IsInit());
  EXPECT_EQ(MirelTargetFocusEffect::PoolCount(), MirelTargetFocusEffect::kPoolCount);
  flights->PlayTargetFocusEffect(2);
  flights->PlayTargetFocusEffect(2);  // the same target within its two seconds
  ASSERT_EQ(flights->ActiveEffects().size(), 1u);
  // The copied pointer keeps the item reachable once the list has dropped it. The instance can be
  // checked at the end too, because going back to the pool hides it and does not destroy it.
  const MirelTargetFocusEffect::Item item = flights->ActiveEffects().front();
  engine::SceneObject* effect = item->effectObj.Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_LT(engine::Vector3::Distance(effect->transform()->position(), Centre(self->InstanceID())), 1e-4f)
      << "it starts at the owner's centre";
  EXPECT_LT(engine::Vector3::Distance(item->targetPosition, Centre(2)), 1e-4f);
  Step();
  EXPECT_TRUE(effect->activeSelf());
  Step(3);  // 4/30 s: on its way, above the straight line
  const engine::Vector3 midway = effect->transform()->position();
  EXPECT_GT(midway.y, 0.5f);
  EXPECT_GT(midway.x, Centre(self->InstanceID()).x);
  Step(6);  // 10/30 s: past 1/3.5 s, it sits on the target
  EXPECT_LT(engine::Vector3::Distance(effect->transform()->position(), Centre(2)), 1e-4f);
  // 35 frames make about 1.17 s. The arrival was near 0.29 s, so the rest lasts until about 1.29
  // s, which the next 10 frames (1.5 s in all) pass.
  Step(25);  // still resting
  EXPECT_EQ(flights->ActiveEffects().size(), 1u);
  EXPECT_TRUE(effect->activeSelf());
  Step(10);  // the rest ends one second after the arrival
  EXPECT_TRUE(flights->ActiveEffects().empty());
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(MirelTargetFocusEffect::PoolCount(), MirelTargetFocusEffect::kPoolCount);
}

TEST_F(TargetFocusFlightTest, ATargetThatLeavesMidFlightEndsItsEffectAndRemoveAllReturnsEveryOne) {
  for (std::int64_t id : {2, 3, 4}) flights->PlayTargetFocusEffect(id);
  flights->PlayTargetFocusEffect(99);  // not in the field
  ASSERT_EQ(flights->ActiveEffects().size(), 3u);
  Step();
  // The socket is destroyed at once and not at the end of the frame, so the next Step already
  // finds it gone and only the flights to 2 and 4 remain.
  engine::Object::DestroyImmediate(presentation.sockets[MirelActorManager::GetActor(3)].Get());
  Step();
  EXPECT_EQ(flights->ActiveEffects().size(), 2u);
  flights->RemoveAll();
  EXPECT_TRUE(flights->ActiveEffects().empty());
  // The full count covers both ways back: the flight that lost its target and the two ended by
  // RemoveAll.
  EXPECT_EQ(MirelTargetFocusEffect::PoolCount(), MirelTargetFocusEffect::kPoolCount);
}

class TargetFocusFlightWithoutTemplateTest : public CombatTest {
 protected:
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
};

TEST_F(TargetFocusFlightWithoutTemplateTest, WithoutItsTemplateNothingFlies) {
  MirelTargetFocusEffect::Init();
  EXPECT_FALSE(MirelTargetFocusEffect::IsInit());
  // The target itself is valid, which leaves the missing template as the reason that nothing is
  // listed.
  SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {3, 0, 1});
  MirelTargetFocusEffect flights(self->InstanceID());
  flights.PlayTargetFocusEffect(2);
  EXPECT_TRUE(flights.ActiveEffects().empty());
}

}  // namespace
