/*
 * Checks how the manager lends ground ranges to owners and takes them back, using an asset double
 * that builds the templates and counts the calls. A test shows ranges through a fresh manager,
 * then reads its shown list, its pool counts and the static release list. That list outlives the
 * managers, so the fixture empties it after each test.
 */
#include "combat/range/MirelFiredSkillRangeManager.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/range/MirelFiredSkillRange.h"
#include "combat/range/MirelIndicatorDecal.h"
#include "combat/range/SkillRangeTemplates.h"
#include "combat/testing/BuildingAssets.h"
#include "combat/testing/CombatTestFixture.h"
#include "core/MirelHelper.h"
#include "data/rows/GameDistanceMarkTypeData.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"

namespace {

using namespace combattest;

class MirelFiredSkillRangeManagerTest : public CombatTest {
 protected:
  // Row 1 is preloaded, row 3 gets its first range on demand, and row 4 names a template that
  // builds no range. Index 9, used below as an unknown view type, has no row.
  void AddTables(tablebuilder::FixtureTables& t) override {
    CombatTest::AddTables(t);
    t.Add("GameDistanceMarkTypeData", R"([
      {"index": 1, "areaEffectTemplate": "AreaEffect_Circle", "isPreLoad": true},
      {"index": 3, "areaEffectTemplate": "AreaEffect_Big", "isPreLoad": false},
      {"index": 4, "areaEffectTemplate": "AreaEffect_Empty", "isPreLoad": false}])");
  }

  // The manager comes last because its constructor reads the rows and instantiates the preloaded
  // template, so tables, builders and assets must be ready by then.
  void SetUp() override {
    CombatTest::SetUp();
    GameDistanceMarkTypeData::Clear();
    SkillRangeTemplates::Register();
    for (const char* name : {"AreaEffect_Circle", "AreaEffect_Big"}) {
      assets.builders[std::string("GUI/Templates/GamePlay/") + name + ".template"] =
          std::string(SkillRangeTemplates::kFiredBuilder);
    }
    assets.builders["GUI/Templates/GamePlay/AreaEffect_Empty.template"] = "none";
    manager = std::make_unique<MirelFiredSkillRangeManager>();
  }

  // The restart flag goes off first, so the manager leaves by its normal path even after a restart
  // test.
  void TearDown() override {
    MirelHelper::SetIsRestartApp(false);
    manager.reset();
    MirelFiredSkillRangeManager::ClearVariables();
    GameDistanceMarkTypeData::Clear();
    CombatTest::TearDown();
  }

  // Builds a target circle of scale 2, which the area-effect form of Show grows to 2.5.
  static SkillUIRange Area(std::int64_t owner, int viewType, float remain = 0.0f, bool fade = false) {
    SkillUIRange r;
    r.owner = owner;
    r.type = SkillUIRangeType::TargetCircle;
    r.scale = 2.0f;
    r.viewType = viewType;
    r.remainTime = remain;
    r.totalTime = remain;
    r.fadeOut = fade;
    return r;
  }

  BuildingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  std::unique_ptr<MirelFiredSkillRangeManager> manager;
};

TEST_F(MirelFiredSkillRangeManagerTest, OnlyPreloadedPoolsAreMadeAtCreation) {
  EXPECT_EQ(manager->PoolCount(1), 1);
  EXPECT_EQ(assets.Count("Instantiate"), 1);
}

TEST_F(MirelFiredSkillRangeManagerTest, RangesAreMadeUnderTheManagersObjectAndGoWithTheManager) {
  manager->Show(Area(7, 1));
  ASSERT_EQ(manager->FiredRanges().size(), 1u);
  engine::Ref<engine::SceneObject> range(manager->FiredRanges()[0]->sceneObject());
  engine::Transform* parent = range.Get()->transform()->parent();
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->sceneObject()->name(), "MirelFiredSkillRangeManager");
  EXPECT_EQ(range.Get()->transform()->localPosition(), engine::Vector3());
  engine::Ref<engine::SceneObject> holder(parent->sceneObject());
  manager.reset();
  Frame();
  EXPECT_FALSE(range.Get());
  EXPECT_FALSE(holder.Get());
}

TEST_F(MirelFiredSkillRangeManagerTest, TheMadeObjectsOfEveryManagerAreReleasedWhenOneGoesButNotInARestart) {
  // The preloaded range of each manager is listed in the one release list.
  auto second = std::make_unique<MirelFiredSkillRangeManager>();
  manager->Show(Area(7, 3));
  // One preloaded range per manager and the one that view type 3 makes on demand give 3.
  ASSERT_EQ(MirelFiredSkillRangeManager::ReleaseObjects().size(), 3u);
  second.reset();
  EXPECT_EQ(assets.Count("ReleaseAsset"), 3);
  EXPECT_TRUE(MirelFiredSkillRangeManager::ReleaseObjects().empty());

  // During a restart nothing is released and the list stays; the bulk
  // reset forgets it without releasing.
  manager->Show(Area(8, 1));
  // Owner 8 takes the preloaded range from the pool, so only owner 9 needs a new object and the
  // emptied list grows to 1.
  manager->Show(Area(9, 1));
  ASSERT_EQ(MirelFiredSkillRangeManager::ReleaseObjects().size(), 1u);
  MirelHelper::SetIsRestartApp(true);
  manager.reset();
  EXPECT_EQ(assets.Count("ReleaseAsset"), 3);
  EXPECT_EQ(MirelFiredSkillRangeManager::ReleaseObjects().size(), 1u);
  MirelFiredSkillRangeManager::ClearVariables();
  EXPECT_TRUE(MirelFiredSkillRangeManager::ReleaseObjects().empty());
  EXPECT_EQ(assets.Count("ReleaseAsset"), 3);
}

TEST_F(MirelFiredSkillRangeManagerTest, AnEngineResetForgetsTheMadeObjects) {
  MirelHelper::SetIsRestartApp(true);
  // The restart flag keeps the preloaded object listed after its manager is gone, so the engine
  // reset has an entry to forget.
  manager.reset();
  ASSERT_EQ(MirelFiredSkillRangeManager::ReleaseObjects().size(), 1u);
  engine::Engine::Reset(std::make_shared<engine::ManualClock>());
  EXPECT_TRUE(MirelFiredSkillRangeManager::ReleaseObjects().empty());
}

TEST_F(MirelFiredSkillRangeManagerTest, ASecondAreaEffectOfOneOwnerReusesItsShownRange) {
  manager->Show(Area(7, 1));
  SkillUIRange again = Area(7, 3);
  again.scale = 4.0f;
  manager->Show(again);
  ASSERT_EQ(manager->FiredRanges().size(), 1u);
  MirelFiredSkillRange* range = manager->FiredRanges()[0];
  // The owner's shown range wins over the view type asked for, so the index stays 1. The new size
  // still applies: 4 + 0.5 is a radius of 4.5, a diameter of 9.
  EXPECT_EQ(range->_index, 1);
  EXPECT_EQ(range->targetCircleRange.Get()->transform()->localScale().x, 9.0f) << "scale 4 grows by 0.5";
}

// Three cases give no range: view type 0, an index without a row, and a template that builds none.
// Hiding an owner with nothing shown is accepted too.
TEST_F(MirelFiredSkillRangeManagerTest, UnknownViewTypesAndTemplatesWithoutARangeShowNothing) {
  manager->Show(Area(7, 0));
  manager->Show(Area(8, 9));
  manager->Show(Area(9, 4));
  EXPECT_TRUE(manager->FiredRanges().empty());
  manager->Hide(12345);
}

TEST_F(MirelFiredSkillRangeManagerTest, ARangeGoesBackToThePoolOfTheViewTypeItWasMadeFor) {
  manager->Show(Area(7, 3));
  ASSERT_EQ(manager->PoolCount(3), 0);
  MirelFiredSkillRange* range = manager->FiredRanges()[0];
  manager->Hide(7);
  EXPECT_TRUE(manager->FiredRanges().empty());
  EXPECT_EQ(manager->PoolCount(3), 1);
  EXPECT_EQ(range->_owner_id, -1);
  EXPECT_FALSE(range->sceneObject()->activeSelf());
}

TEST_F(MirelFiredSkillRangeManagerTest, ARangeEndingByItsOwnTimerIsPooledOnceEvenAfterARelayStart) {
  manager->Show(Area(7, 1, 0.5f));
  EXPECT_EQ(manager->PoolCount(1), 0);
  // The ticks outlast the half second, so the range ends without a Hide call. The relay start must
  // not find it again, or the pool would hold it twice.
  Tick(20);
  EXPECT_TRUE(manager->FiredRanges().empty());
  EXPECT_EQ(manager->PoolCount(1), 1);
  manager->ClearRelayStart();
  EXPECT_EQ(manager->PoolCount(1), 1);
}

TEST_F(MirelFiredSkillRangeManagerTest, AFadingHideReturnsTheRangeAfterItsFadeAndFreesTheOwnerAtOnce) {
  manager->Show(Area(7, 1, 0.0f, true));
  MirelFiredSkillRange* first = manager->FiredRanges()[0];
  manager->Hide(7);
  EXPECT_TRUE(manager->FiredRanges().empty());
  // The owner is free at once, but the circle is still drawn; the range is pooled only after its
  // fade, so no other owner can take it half faded.
  EXPECT_EQ(manager->PoolCount(1), 0);
  EXPECT_TRUE(first->targetCircleRange.Get()->sceneObject()->activeSelf());
  Tick(20);
  EXPECT_EQ(manager->PoolCount(1), 1);
}

TEST_F(MirelFiredSkillRangeManagerTest, ARelayStartPoolsEveryShownRangeWithoutItsHideStep) {
  manager->Show(Area(7, 1));
  manager->Show(Area(8, 3));
  manager->ClearRelayStart();
  EXPECT_TRUE(manager->FiredRanges().empty());
  EXPECT_EQ(manager->PoolCount(1), 1);
  EXPECT_EQ(manager->PoolCount(3), 1);
}

TEST_F(MirelFiredSkillRangeManagerTest, TheShortFormKeepsSizesAndNeverFades) {
  manager->Show(5, SkillUIRangeType::TargetCircle, SkillUIRangeColorType::Ally, 2.0f, 0.0f, 0.0f, {1, 0, 1}, 0.0f,
                3.0f, 3.0f, 0.0f, 1);
  ASSERT_EQ(manager->FiredRanges().size(), 1u);
  const MirelFiredSkillRange* range = manager->FiredRanges()[0];
  // Scale 2 is a radius taken as given, so the diameter is 4; the area-effect form would make it
  // 5.
  EXPECT_EQ(range->targetCircleRange.Get()->transform()->localScale().x, 4.0f);
  EXPECT_FALSE(range->IsFadeOut());
}

}  // namespace
