/*
 * Checks the grade badge against the sprite cache, which is filled from recorded loads. SetUp
 * completes those loads before the test body runs, because SetGrade takes its sprite at once and
 * has no callback that could bring it later.
 */
#include "ui/widgets/controls/UIGradeIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "core/playfx/MirelIconCache.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingAssets.h"

namespace {

class GradeIconTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The cache is reached through static calls and is not part of the fixture, so it is reset
    // before and after each test to keep sprites from carrying over.
    MirelIconCache::ResetForTests();
    MirelIconCache::InitPlaySceneSprites();
    loader.CompleteAll(/*reverse=*/false);
  }
  void TearDown() override {
    MirelIconCache::ResetForTests();
    EngineTest::TearDown();
  }

  RecordingAssets loader;
  ScopedFace<AssetsFace> loaderFace{&loader};
};

TEST_F(GradeIconTest, AGradeShowsItsRankIconAndAnUnknownGradeHidesTheBadge) {
  struct Case {
    int grade;
    const char* sprite;  // none: hidden
  };
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("GradeIcon");
  UIGradeIcon* badge = UIGradeIcon::On(*object);
  EXPECT_EQ(UIGradeIcon::On(*object), badge) << "one badge per object";
  // One badge goes through all the cases in turn. 16 and -1 lie just outside the range of grades
  // and must also clear the sprite left by the case before.
  for (const Case& c : {Case{1, "UI/Mirel/Pvp/qb_i_rank_master_01.png"}, Case{7, "UI/Mirel/Pvp/qb_i_rank_gold_01.png"},
                        Case{15, "UI/Mirel/Pvp/qb_i_rank_bronze_03.png"},
                        Case{UIGradeIcon::kNoGrade, "UI/Mirel/Pvp/qb_i_rank_unrank.png"}, Case{16, nullptr},
                        Case{-1, nullptr}}) {
    badge->SetGrade(c.grade);
    EXPECT_EQ(badge->Grade(), c.grade);
    EXPECT_EQ(object->activeSelf(), c.sprite != nullptr) << c.grade;
    const engine::Sprite* shown = badge->_iconImage->sprite();
    EXPECT_EQ(shown ? shown->name() : std::string(), c.sprite ? c.sprite : "") << c.grade;
  }
}

}  // namespace
