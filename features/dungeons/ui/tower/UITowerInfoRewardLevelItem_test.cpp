/*
 * Checks a built cell in both states: the single shadow tween rests at first, moves the shadow
 * while the grade is active, and gives the recorded scale back when it stops.
 */
#include "features/dungeons/ui/tower/UITowerInfoRewardLevelItem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/TweenerBase.h"

namespace {

class UITowerInfoRewardLevelItemTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Levels");
    item = UITowerInfoRewardLevelItem::Build(root->transform(), "grade1", 0);
  }
  engine::Transform* Shadow() const { return item->imageRewardIconShadow->transform(); }

  engine::SceneObject* root = nullptr;
  UITowerInfoRewardLevelItem* item = nullptr;
};

TEST_F(UITowerInfoRewardLevelItemTest, TheActiveGradesChestTweensAndStoppedItReturnsToRest) {
  // Build adds one pulse to the shadow, and Awake has already collected it by the time Build
  // returns.
  ASSERT_EQ(item->tweens.size(), 1u);
  EXPECT_FALSE(item->tweens[0]->enabled()) << "an inactive grade plays nothing";
  const engine::Vector3 rest = item->initTweenLocalScales[0];
  item->SetState(true);
  EXPECT_TRUE(item->tweens[0]->enabled());
  // Half of the pulse's 0.6 second leg, so the scale is sampled away from both ends.
  frames.StepSeconds(0.3);
  EXPECT_NE(Shadow()->localScale(), rest) << "the chest moves while its grade is active";
  item->SetState(false);
  EXPECT_FALSE(item->tweens[0]->enabled());
  EXPECT_EQ(Shadow()->localScale(), rest);
  // Stepping on shows that nothing moves the shadow again after the reset.
  frames.StepSeconds(0.3);
  EXPECT_EQ(Shadow()->localScale(), rest) << "a stopped tween leaves the rest pose";
}

}  // namespace
