/*
 * Tests the static Show and Hide against one registered feature and two spawned monsters, whose
 * ids 2 and 3 identify them in the results. Time passes only through Tick, so a delayed hide can
 * be interrupted or allowed to finish. The checks read the pass's active flag and the recorded
 * actor, not the renderers' layers.
 */
#include "combat/range/MirelSelectOutlineFeature.h"

#include <gtest/gtest.h>

#include "combat/testing/CombatTestFixture.h"

namespace {

using namespace combattest;
using Outline = MirelSelectOutlineFeature;

class MirelSelectOutlineFeatureTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Named before Create, which registers the feature under the name it has then.
    feature.SetName(Outline::kSelectEnemy);
    feature.Create();
    // Starts switched off, so an active pass proves that Show did it.
    feature.SetActive(false);
    wolf = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {3, 0, 3});
    other = SpawnOther(3, actortest::kMonsterKey, actortest::kMonsterType, {5, 0, 3});
  }
  void TearDown() override {
    feature.Dispose();
    CombatTest::TearDown();
  }

  MirelSelectOutlineFeature feature;
  MirelActor* wolf = nullptr;
  MirelActor* other = nullptr;
};

TEST_F(MirelSelectOutlineFeatureTest, ShowingRecordsTheActorAndSwitchesThePassOn) {
  Outline::Show(Outline::kSelectEnemy, *wolf);
  EXPECT_TRUE(feature.isActive());
  EXPECT_EQ(Outline::OutlinedActor(Outline::kSelectEnemy), 2);
  Outline::Show(Outline::kSelectEnemy, *other);
  EXPECT_EQ(Outline::OutlinedActor(Outline::kSelectEnemy), 3);
}

TEST_F(MirelSelectOutlineFeatureTest, AWaitingHideIsCancelledByAShowWithinItsTime) {
  Outline::Show(Outline::kSelectEnemy, *wolf);
  Outline::Hide(Outline::kSelectEnemy, 1.0f);
  // Falls within the one-second wait; the 60 ticks after the show run well past its end, so an
  // uncancelled hide would have fired.
  Tick(15);
  Outline::Show(Outline::kSelectEnemy, *other);
  Tick(60);
  EXPECT_TRUE(feature.isActive());
  EXPECT_EQ(Outline::OutlinedActor(Outline::kSelectEnemy), 3);
}

TEST_F(MirelSelectOutlineFeatureTest, AHideAfterItsTimeSwitchesThePassOffAndForgetsTheActor) {
  Outline::Show(Outline::kSelectEnemy, *wolf);
  Outline::Hide(Outline::kSelectEnemy, 1.0f);
  // The wait is not over after 25 ticks but is after 35, which brackets the moment of the hide.
  Tick(25);
  EXPECT_EQ(Outline::OutlinedActor(Outline::kSelectEnemy), 2);
  Tick(10);
  EXPECT_FALSE(feature.isActive());
  EXPECT_EQ(Outline::OutlinedActor(Outline::kSelectEnemy), 0);
}

TEST_F(MirelSelectOutlineFeatureTest, ANameWithoutAPassChangesNothingAndADisposedPassForgetsItsActors) {
  // Show returns before it records a target when no pass has the name.
  Outline::Show("elsewhere", *wolf);
  EXPECT_EQ(Outline::OutlinedActor("elsewhere"), 0);
  Outline::Show(Outline::kSelectEnemy, *wolf);
  feature.Dispose();
  EXPECT_EQ(Outline::Find(Outline::kSelectEnemy), nullptr);
  EXPECT_EQ(Outline::OutlinedActor(Outline::kSelectEnemy), 0);
}

}  // namespace
