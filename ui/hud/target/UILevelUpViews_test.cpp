#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/hud/MirelHud.h"
#include "ui/hud/target/UILevelUpPictorial.h"
#include "ui/hud/target/UILevelUpPrivateLand.h"
#include "ui/hud/target/UILevelUpServant.h"
#include "ui/hud/target/UILevelUpStamp.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

class UILevelUpViewsTest : public target_test::TargetTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameStampTypeData", R"([{"stampType": 3, "Name": "stamp_name_3", "iconPath": "UI/Stamp/icon_3.png"}])");
  }
  void SetUp() override {
    AddTemplate("GUI/Templates/LevelUp/UILevelUpPictorial.template", "UILevelUpPictorial",
                [](engine::SceneObject& root) { UILevelUpPictorial::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpPrivateLand.template", "UILevelUpPrivateLand",
                [](engine::SceneObject& root) { UILevelUpPrivateLand::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpServant.template", "UILevelUpServant",
                [](engine::SceneObject& root) { UILevelUpServant::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpStamp.template", "UILevelUpStamp",
                [](engine::SceneObject& root) { UILevelUpStamp::BuildTemplate(root); });
    TargetTestBed::SetUp();
  }

  // Frames of the manual clock until `seconds` of game time have passed.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds / frames.frameDelta()) + 1); }

  MirelHud hud;
  ScopedFace<HudFace> mirelHudFace{&hud};
};

TEST_F(UILevelUpViewsTest, APictorialLevelUpShowsItsLevelAndDescriptionAndClosesWhenItsAnimationEnds) {
  hud.OpenPictorialLevelUp(4, "pictorialUI_levelup");
  UILevelUpPictorial* view = UILevelUpPictorial::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "4");
  EXPECT_TRUE(view->_descriptionObj->activeSelf());
  EXPECT_EQ(view->_descriptionText->text(), std::string("W!") + "pictorialUI_levelup");
  Seconds(UILevelUpPictorial::kAnimationSeconds * 0.5);
  EXPECT_TRUE(UILevelUpPictorial::IsOpened());
  Seconds(UILevelUpPictorial::kAnimationSeconds);
  EXPECT_FALSE(UILevelUpPictorial::IsOpened());
}

TEST_F(UILevelUpViewsTest, ASecondPictorialLevelUpReplacesTheOpenOne) {
  hud.OpenPictorialLevelUp(4, "pictorialUI_levelup");
  Frame();
  hud.OpenPictorialLevelUp(5, "pictorialUI_levelup");
  EXPECT_EQ(UILevelUpPictorial::OpenUICount(), 1);
  EXPECT_EQ(UILevelUpPictorial::Get()->LevelText(), "5");
}

TEST_F(UILevelUpViewsTest, APrivateLandLevelUpShowsItsDescription) {
  hud.OpenPrivateLandLevelUp(7, "housing_sysmsg_43");
  UILevelUpPrivateLand* view = UILevelUpPrivateLand::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "7");
  EXPECT_EQ(view->_descriptionText->text(), std::string("W!") + "housing_sysmsg_43");
}

TEST_F(UILevelUpViewsTest, AServantLevelUpNamesTheServantAndPlaysItsSoundFifteenFramesLater) {
  hud.OpenServantLevelUp(target_test::kMonsterKey, 12);
  UILevelUpServant* view = UILevelUpServant::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "12");
  EXPECT_EQ(view->_nameText->text(), std::string("W!") + "actor_wolf_name");
  Frame(UILevelUpServant::kSoundFrames - 1);
  EXPECT_TRUE(platform.played.empty());
  Frame(2);
  ASSERT_EQ(platform.played.size(), 1u);
  EXPECT_EQ(platform.played.front(), UILevelUpServant::kSound);
  hud.CloseServantLevelUps();
  Frame();
  EXPECT_FALSE(UILevelUpServant::IsOpened());
}

TEST_F(UILevelUpViewsTest, AServantKeyWithoutARowOpensTheViewUnchangedAndItStillCloses) {
  hud.OpenServantLevelUp(99999, 3);
  UILevelUpServant* view = UILevelUpServant::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "");
  EXPECT_EQ(view->_nameText->text(), "");
  Seconds(UILevelUpServant::kAnimationSeconds * 1.5);
  EXPECT_FALSE(UILevelUpServant::IsOpened());
}

TEST_F(UILevelUpViewsTest, AStampLevelUpNamesTheStampTypeAndPlaysItsSound) {
  hud.OpenStampLevelUp(3, 9);
  UILevelUpStamp* view = UILevelUpStamp::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "9");
  EXPECT_EQ(view->_descriptionText->text(), std::string("W!") + "stamp_name_3");
  ASSERT_EQ(platform.played.size(), 1u);
  EXPECT_EQ(platform.played.front(), UILevelUpStamp::kSound);
  // A stamp type without a row keeps only the level.
  hud.OpenStampLevelUp(8, 2);
  EXPECT_EQ(UILevelUpStamp::Get()->LevelText(), "2");
  EXPECT_EQ(UILevelUpStamp::OpenUICount(), 1);
}

}  // namespace
