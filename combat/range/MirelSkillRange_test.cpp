/*
 * Drives skill ranges through whole shows and checks their indicator decals: whether they are
 * active, how they are coloured, filled, turned and placed, and when they disappear. The fixture
 * registers template builders with a test asset source, so a range comes from instantiating its
 * template and already carries its decals. Tests then call Show with a start delay, remaining time
 * and total time, advance the scene at thirty frames a second, and read the decal's active flag
 * and property block. Timed checks sit a little to either side of a deadline, not on it.
 */
#include "combat/range/MirelSkillRange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "combat/range/MirelControlSkillRange.h"
#include "combat/range/MirelFiredSkillRange.h"
#include "combat/range/MirelIndicatorDecal.h"
#include "combat/range/SkillRangeTemplates.h"
#include "combat/testing/BuildingAssets.h"
#include "combat/testing/CombatTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace combattest;

constexpr const char* kFired = "GUI/Templates/GamePlay/fired.template";

class MirelSkillRangeTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    SkillRangeTemplates::Register();
    // Builders are keyed by template path, the same string that Fired() passes to Instantiate, so
    // they must be registered before a test asks for a range.
    assets.builders[MirelControlSkillRange::kTemplate] = std::string(SkillRangeTemplates::kControlBuilder);
    assets.builders[kFired] = std::string(SkillRangeTemplates::kFiredBuilder);
  }

  // Makes a new instance on every call. The result is null when the template cannot be made or has
  // no such component, so tests assert it before use.
  MirelFiredSkillRange* Fired() {
    engine::SceneObject* obj = assets.Instantiate(kFired);
    return obj ? obj->GetComponent<MirelFiredSkillRange>() : nullptr;
  }

  // Frames until the time has passed.
  void Run(float seconds) { Tick(static_cast<int>(seconds * 30.0f + 0.5f)); }

  // The value is the filled share of the cast, not a number of seconds: 0.6 means three fifths are
  // filled.
  static float Fill(const MirelIndicatorDecal& decal) { return decal.Block().GetFloat("_Duration"); }

  // Declared before the face that holds its address: members are destroyed in reverse order, so
  // the face goes first.
  BuildingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
};

// The instantiate count of one shows that the second Of() found the existing range and did not
// build another.
TEST_F(MirelSkillRangeTest, TheControlRangeIsMadeOnceUnderThePlayerAndStartsHidden) {
  MirelControlSkillRange* range = MirelControlSkillRange::Of(*self);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->transform()->parent(), self->transform());
  EXPECT_EQ(MirelControlSkillRange::Of(*self), range);
  EXPECT_EQ(assets.Count("Instantiate"), 1);
  for (const MirelIndicatorDecal* decal : range->Decals()) EXPECT_FALSE(decal->sceneObject()->activeSelf());
}

// With 2 of 5 seconds left, 3 have passed, so the fill starts at 3 / 5 = 0.6 and the first frame
// adds 1/30 of a second over 5, about 0.0067. That frame plus 57 and then 6 more put the two
// activity checks at about 1.93 and 2.13 seconds, on either side of the 2 second end.
TEST_F(MirelSkillRangeTest, ARemainTimeHidesTheRangeAndTheFillStartsAtTheElapsedShare) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  range->Show(3.0f, {1, 0, 1}, 0.0f, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Enemy, 0, 0, 0, 2.0f,
              5.0f, false);
  MirelIndicatorDecal* decal = range->targetCircleRange.Get();
  EXPECT_TRUE(decal->sceneObject()->activeSelf());
  EXPECT_TRUE(decal->IsCastAnimation());
  Tick();
  EXPECT_NEAR(Fill(*decal), 0.6f + (1.0f / 30.0f) / 5.0f, 1e-3f);
  EXPECT_EQ(decal->Block().GetColor("_Color"), engine::Color(1.1f, 0.25f, 0.1f, 1.0f));
  Run(1.9f);
  EXPECT_TRUE(decal->sceneObject()->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(decal->sceneObject()->activeSelf());
}

// The default fade of 0.5 seconds follows the 2 second remaining time, so the range is due to
// vanish at 2.5. The checks fall after 68 frames, about 2.27 seconds, and after 80 frames, about
// 2.67.
TEST_F(MirelSkillRangeTest, AFadeOutKeepsTheRangeWholeHalfASecondLongerThenHidesIt) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  range->Show(3.0f, {1, 0, 1}, 0.0f, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Ally, 0, 0, 0, 2.0f,
              5.0f, true);
  MirelIndicatorDecal* decal = range->targetCircleRange.Get();
  Run(2.25f);
  EXPECT_TRUE(decal->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(decal->Alpha(), 1.0f) << "the decal keeps its intensity while the range fades out";
  Run(0.4f);
  EXPECT_FALSE(decal->sceneObject()->activeSelf());
}

// Hiding must not depend on a running cast fill: none runs here, yet the decal has to be gone
// after 33 frames, just past its 1 second.
TEST_F(MirelSkillRangeTest, ASelfCircleShowsNoFillButStillHidesWhenItsTimeRunsOut) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  range->Show(3.0f, {1, 0, 1}, 0.0f, SkillUIRangeType::SelfCircle, SkillUIRangeColorType::Ally, 0, 0, 0, 1.0f, 1.0f,
              false);
  MirelIndicatorDecal* decal = range->selfCircleRange.Get();
  EXPECT_FALSE(decal->IsCastAnimation());
  EXPECT_EQ(decal->Block().GetFloat("_Indicator"), 1.0f);
  Run(1.1f);
  EXPECT_FALSE(decal->sceneObject()->activeSelf());
}

// Colours are written while the decal is still inactive, so only the drawing waits for the delay.
// The checks come after 27 and 33 frames, around the 1 second mark.
TEST_F(MirelSkillRangeTest, AStartDelayDrawsNothingNewButColoursAtOnce) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  range->Show(3.0f, {1, 0, 1}, 0.0f, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Ally, 0, 0, 1.0f, 0, 0,
              false);
  MirelIndicatorDecal* decal = range->targetCircleRange.Get();
  EXPECT_FALSE(decal->sceneObject()->activeSelf());
  EXPECT_EQ(decal->Block().GetColor("_Color"), engine::Color(0.32f, 1.2f, 1.2f, 1.0f));
  Run(0.9f);
  EXPECT_FALSE(decal->sceneObject()->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(decal->sceneObject()->activeSelf());
}

// A range hidden (or reset into its pool) while its show waits for the
// start delay stays hidden when the delay ends.
TEST_F(MirelSkillRangeTest, AHideDuringTheStartDelayKeepsTheRangeHidden) {
  struct Case {
    const char* name;
    bool reset;
  };
  for (const Case& c : {Case{"hide", false}, Case{"reset", true}}) {
    MirelFiredSkillRange* range = Fired();
    ASSERT_NE(range, nullptr);
    range->Show(3.0f, {1, 0, 1}, 0.0f, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Ally, 0, 0, 1.0f, 0,
                0, false);
    if (c.reset) {
      range->ResetProperty();
    } else {
      range->Hide();
    }
    // Runs half a second past the delay, so a show that was still pending would have switched the
    // decal on by now.
    Run(1.5f);
    EXPECT_FALSE(range->targetCircleRange.Get()->sceneObject()->activeSelf()) << c.name;
    // ResetProperty must also switch off the range's own object; for Hide only the decal is
    // checked.
    if (c.reset) EXPECT_FALSE(range->sceneObject()->activeSelf()) << c.name;
  }
}

// The cast value 2 has no colour of its own, so the Enemy colour from the first show has to
// survive the second.
TEST_F(MirelSkillRangeTest, AnUnknownColourTypeKeepsThePreviousColours) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  range->Show(3.0f, {}, 0.0f, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Enemy, 0, 0, 0, 0, 0, false);
  range->Show(3.0f, {}, 0.0f, SkillUIRangeType::TargetCircle, static_cast<SkillUIRangeColorType>(2), 0, 0, 0, 0, 0,
              false);
  EXPECT_EQ(range->targetCircleRange.Get()->Block().GetColor("_Color"), engine::Color(1.1f, 0.25f, 0.1f, 1.0f));
}

TEST_F(MirelSkillRangeTest, DisablingTheCircleHidesTheSectorDecalTheyShare) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  range->Show(3.0f, {}, 60.0f, SkillUIRangeType::Angle, SkillUIRangeColorType::Ally, 30.0f, 0, 0, 0, 0, false);
  MirelIndicatorDecal* sector = range->circleAngleRange.Get();
  EXPECT_TRUE(sector->sceneObject()->activeSelf());
  EXPECT_EQ(sector->Block().GetFloat("_Sector"), 1.0f);
  EXPECT_EQ(sector->Block().GetFloat("_Angle"), 60.0f);
  EXPECT_NEAR(sector->transform()->localEulerAngles().y, 120.0f, 1e-3f);
  // An Angle show switched this decal on, but Circle draws with the same one, so disabling Circle
  // turns it off.
  range->SetDisable(SkillUIRangeType::Circle);
  EXPECT_FALSE(sector->sceneObject()->activeSelf());
}

TEST_F(MirelSkillRangeTest, SectorAndCircleShowsStraightenTheRangeAndOnlyTheSectorTurns) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  for (const SkillUIRangeType type : {SkillUIRangeType::Angle, SkillUIRangeType::Circle}) {
    // Both transforms start at odd angles so that a value left untouched can be told from one that
    // was set: the range must return to 0 for both types, while the decal goes to 120 for the
    // sector and keeps its 10 for the circle.
    range->transform()->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    range->circleAngleRange->transform()->SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    range->Show(3.0f, {}, 60.0f, type, SkillUIRangeColorType::Ally, 30.0f, 0, 0, 0, 0, false);
    EXPECT_NEAR(range->transform()->localEulerAngles().y, 0.0f, 1e-3f) << static_cast<int>(type);
    const float yaw = range->circleAngleRange->transform()->localEulerAngles().y;
    EXPECT_NEAR(yaw, type == SkillUIRangeType::Angle ? 120.0f : 10.0f, 1e-3f) << static_cast<int>(type);
  }
}

TEST_F(MirelSkillRangeTest, AFiredRangeFollowsOnlyATargetThatIsInTheField) {
  MirelActor* wolf = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {5, 0, 5});
  struct Case {
    std::int64_t target;
    bool follows;
  };
  // No target, a negative id and an id that was never spawned must all leave the range without a
  // target actor; only the spawned wolf, id 2, is followed.
  for (const Case& c : std::vector<Case>{{0, false}, {-3, false}, {77, false}, {2, true}}) {
    MirelFiredSkillRange* range = Fired();
    ASSERT_NE(range, nullptr);
    range->_target_id = c.target;
    range->Show(3.0f, {5, 0, 5}, 0, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Ally, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(range->TargetActor() != nullptr, c.follows) << c.target;
    if (!c.follows) continue;
    EXPECT_EQ(wolf->RefreshActorInfo().Count(), 1u);
    range->Refresh({7, 0, 5});
    EXPECT_NEAR(range->CurRange()->transform()->position().x, 7.0f, 1e-4f);
    range->Hide();
    // Show registered the range once with the wolf; Hide has to undo that, or a hidden range would
    // stay attached to the actor.
    EXPECT_EQ(wolf->RefreshActorInfo().Count(), 0u);
  }
}

TEST_F(MirelSkillRangeTest, HalfRectanglesSitOnTheirHolderMovedForwardByHalfTheLength) {
  MirelFiredSkillRange* range = Fired();
  ASSERT_NE(range, nullptr);
  // Set before Show, which then draws the two-part rectangle. With a length of 4 the holder's z
  // becomes 4 / 2 = 2.
  range->SetSkillUIRangeSubType(1);
  range->Show(4.0f, {0, 0, 0}, 0, SkillUIRangeType::Rectangle, SkillUIRangeColorType::Ally, 0, 2.0f, 0, 0, 0, false);
  engine::Transform* holder = range->rectangleRange2[0].Get()->transform()->parent();
  EXPECT_NEAR(holder->localPosition().z, 2.0f, 1e-4f);
  for (const auto& half : range->rectangleRange2) {
    EXPECT_TRUE(half.Get()->sceneObject()->activeSelf());
    EXPECT_EQ(half.Get()->transform()->localScale(), engine::Vector3(4.0f, 1.0f, 1.0f));
  }
}

}  // namespace
