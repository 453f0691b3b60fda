/*
 * Checks the boss clear trail pool against a bare play scene and a recording asset service. The
 * fixture's tests fill the pool with Init, take trails with Create, then advance frames by hand to
 * watch position, busy state and pool size. The pool is static and so shared between tests, which
 * is why the fixture empties it after each one. The easing curve needs no scene and is tested
 * outside the fixture.
 */
#include "features/dungeons/boss/MirelBossClearTrail.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/testing/RecordingAssets.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Trail = MirelBossClearTrail;

class BossClearTrailTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    assets.instantiable.insert(Trail::kEffectPath);
    scene = engine::SceneObject::Create(Trail::kPlaySceneName);
  }
  void TearDown() override {
    // Trails left in the static pool would carry over into the next test, so they go before the
    // scene does.
    Trail::Cleanup();
    engine::Object::DestroyImmediate(scene);
    WidgetsTestBed::TearDown();
  }
  RecordingAssets assets;
  // Declared after assets because it keeps a pointer to it; members are destroyed in reverse
  // order.
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* scene = nullptr;
};

TEST_F(BossClearTrailTest, APoolOfFifteenFliesAndASixteenthGetsNothing) {
  Trail::Init();
  frames.Step();
  ASSERT_EQ(Trail::PoolSize(), Trail::MAX_MAKE_TRAIL);
  std::vector<Trail*> flying;
  for (int i = 0; i < Trail::MAX_MAKE_TRAIL; ++i) {
    Trail* trail = Trail::Create({0, 0, 0}, {10, 0, 0}, 0.0f, 5.0f);
    ASSERT_NE(trail, nullptr) << i;
    flying.push_back(trail);
  }
  EXPECT_EQ(Trail::Create({0, 0, 0}, {10, 0, 0}, 0.0f, 5.0f), nullptr);
  EXPECT_FLOAT_EQ(flying[0]->Speed(), 5.0f) << "a positive speed is kept";
  // L / (speed^2 * dt) = 10 / (25 * 0.02) = 20 frames of flight, then a second.
  for (int i = 0; i < 30; ++i) frames.Step();
  // About 20 of the 30 frames were flight, so roughly 10 frames, or 0.2 seconds, of the final
  // second have passed; the 1.2 seconds stepped below outlast the rest.
  const engine::Vector3 at = flying[0]->transform()->position();
  EXPECT_NEAR(at.x, 10.0f, 0.2f);
  EXPECT_NEAR(at.y, 1.0f, 0.2f) << "the flight ends one unit above the target";
  EXPECT_TRUE(flying[0]->IsPlay()) << "the final wait";
  frames.StepSeconds(1.2);
  EXPECT_FALSE(flying[0]->IsPlay());
  EXPECT_NE(Trail::Create({0, 0, 0}, {1, 0, 0}, 0.0f, 0.0f), nullptr) << "a free trail serves again";
}

TEST_F(BossClearTrailTest, ASpeedOfZeroDrawsOneAndTheMiddlePointBendsUpwards) {
  Trail::Init();
  frames.Step();
  Trail* trail = Trail::Create({0, 0, 0}, {4, 0, 0}, 0.0f, 0.0f);
  ASSERT_NE(trail, nullptr);
  EXPECT_GE(trail->Speed(), 4.5f);
  EXPECT_LE(trail->Speed(), 5.5f);
  // Both ends are raised to y = 1, so the straight midpoint is (2, 1, 0). The bounds allow a bend
  // of up to 4, the flight's length: y up to 1 + 4 = 5, z from -4 to 4.
  const engine::Vector3 mid = trail->MiddlePoint();
  EXPECT_NEAR(mid.x, 2.0f, 1e-4f) << "a level flight bends only sideways and up";
  EXPECT_GE(mid.y, 1.0f);
  EXPECT_LE(mid.y, 5.0f + 1e-4f);
  EXPECT_LE(std::abs(mid.z), 4.0f + 1e-4f);
}

TEST_F(BossClearTrailTest, TheSamePlaceEndsAtOnceWithoutMoving) {
  Trail::Init();
  frames.Step();
  Trail* trail = Trail::Create({3, 0, 3}, {3, 0, 3}, 0.0f, 5.0f);
  ASSERT_NE(trail, nullptr);
  frames.Step();
  frames.Step();
  const engine::Vector3 at = trail->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 3.0f);
  EXPECT_FLOAT_EQ(at.y, 1.0f);
  frames.StepSeconds(1.2);
  EXPECT_FALSE(trail->IsPlay());
}

TEST_F(BossClearTrailTest, CleanupReleasesThePoolAndTheNextInitBuildsAFreshOne) {
  Trail::Init();
  Trail::Init();
  frames.Step();
  EXPECT_EQ(Trail::PoolSize(), Trail::MAX_MAKE_TRAIL) << "Init builds once";
  Trail::Cleanup();
  frames.Step();
  EXPECT_EQ(Trail::PoolSize(), 0);
  EXPECT_EQ(Trail::Create({0, 0, 0}, {1, 0, 0}, 0.0f, 1.0f), nullptr);
  Trail::Init();
  frames.Step();
  EXPECT_EQ(Trail::PoolSize(), Trail::MAX_MAKE_TRAIL);
}

TEST_F(BossClearTrailTest, WithoutThePlaySceneThePoolStaysEmpty) {
  engine::Object::DestroyImmediate(scene);
  // Cleared so that TearDown does not pass on a pointer to a destroyed object.
  scene = nullptr;
  Trail::Init();
  frames.Step();
  EXPECT_EQ(Trail::PoolSize(), 0);
  EXPECT_EQ(Trail::Create({0, 0, 0}, {1, 0, 0}, 0.0f, 1.0f), nullptr);
}

TEST(BossClearTrailEase, EaseInOutCubic) {
  EXPECT_FLOAT_EQ(Trail::EaseInOutCubic(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Trail::EaseInOutCubic(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Trail::EaseInOutCubic(1.0f), 1.0f);
  // The one point here that tells the cubic from a straight line: 4 * 0.25^3 = 0.0625, where a
  // line gives 0.25.
  EXPECT_FLOAT_EQ(Trail::EaseInOutCubic(0.25f), 0.0625f);
}

}  // namespace
