// The servant skill row: set for a servant it selects the first skill
// (raising the selection callback once, before the icons are rebuilt),
// binds one icon per skill with the selection frame on the chosen one, and
// a tap on another icon selects its skill; the red dots follow the skill
// notices unless switched off.
#include "features/servants/ui/UIViewSkillList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "features/servants/model/DataSkillBasic.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIViewSkillIcon.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Fixture with one servant of two skills and a shown row, not yet set for any servant.
class UIViewSkillListTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The slots and the skill numbers run opposite ways: slot 1 holds 901 with number 2, slot 2
    // holds 902 with number 1. Icon 0 is therefore 902, which shows that the row follows skill
    // order, not slot order.
    tables.Add("GameActorData", R"([{"key": 7, "stringKey": "wolf", "skillEquipSlot1": 901, "skillEquipSlot2": 902}])")
        .Add("GameSkillData", R"([{"key": 901, "skillNum": 2, "skillSectionKey": 1, "skillIcon": "s901"},
                                  {"key": 902, "skillNum": 1, "skillSectionKey": 1, "skillIcon": "s902"}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    ServantTestBed::BuildShown("UIViewSkillList", [&](engine::SceneObject& root) { row = UIViewSkillList::BuildTemplate(root); });
  }
  void TearDown() override {
    bed.reset();
    // The servant caches are static and would otherwise hand this fixture's skills to a later test
    // with other tables.
    Data::Servant::Main::ClearCaches();
    EngineTest::TearDown();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  UIViewSkillList* row = nullptr;
};

TEST_F(UIViewSkillListTest, SettingAServantSelectsItsFirstSkillAndATapSelectsAnother) {
  std::vector<int> selected;
  int bound = 0;
  // The selection callback is given before Set, because Set itself raises it for the first skill.
  row->SetOnSelect([&](const UIViewSkillList::Skill& skill) { selected.push_back(skill->SkillKey); })
      ->Set(7, [&](UIViewSkillIcon& icon) {
        ++bound;
        // Only 902 counts as learned, so the two icons must end up with different lock states.
        icon.SetIsLearned(icon.SkillKey() == 902);
      });
  EXPECT_EQ(selected, (std::vector<int>{902})) << "the first skill in skill order, once";
  ASSERT_EQ(row->Icons().size(), 2u);
  EXPECT_EQ(bound, 2);
  ASSERT_NE(row->SelectIcon(), nullptr);
  EXPECT_EQ(row->SelectIcon()->SkillKey(), 902);
  EXPECT_TRUE(row->Icons()[0]->_selectFrame->activeSelf());
  EXPECT_FALSE(row->Icons()[1]->_selectFrame->activeSelf());
  EXPECT_FALSE(row->Icons()[0]->IsLocked());
  EXPECT_TRUE(row->Icons()[1]->IsLocked()) << "not learned";
  // Invoking the button's event acts as a tap on the icon of 901; the row then moves the frame and
  // reports the new skill.
  row->Icons()[1]->_buttonClick->onClick.Invoke();
  EXPECT_EQ(selected, (std::vector<int>{902, 901}));
  EXPECT_EQ(row->SelectIcon()->SkillKey(), 901);
  EXPECT_FALSE(row->Icons()[0]->_selectFrame->activeSelf());
}

TEST_F(UIViewSkillListTest, ASkillsRedDotFollowsItsNoticeUnlessRedDotsAreOff) {
  // The key names actor 7 and skill 901, so only icon 1 may show a dot.
  bed->hud.noticeValues = {{"summon_notice_skill_lvup#7#901", 1}};
  row->Set(7, nullptr);
  ASSERT_EQ(row->Icons().size(), 2u);
  EXPECT_FALSE(row->Icons()[0]->IsRedDot());
  EXPECT_TRUE(row->Icons()[1]->IsRedDot());
  // The switch alone does not redraw anything; the second Set binds the icons anew with it off,
  // while the notice is still at 1.
  row->SetEnableRedDot(false)->Set(7, nullptr);
  EXPECT_FALSE(row->Icons()[1]->IsRedDot()) << "red dots switched off before binding";
}

TEST_F(UIViewSkillListTest, ASkillIconReportsItsSkillKeyOnlyAsAnIntegerKey) {
  row->Set(7, nullptr);
  ASSERT_EQ(row->Icons().size(), 2u);
  // Kind 1 asks for an integer key and gets 902; kind 0 gets -1. std::get<int> would throw if the
  // value held another type.
  constexpr int kIndex = 0, kKeyInt = 1;
  EXPECT_EQ(std::get<int>(row->Icons()[0]->GetTutorialDynamicItemValue(kKeyInt, "tag")), 902);
  EXPECT_EQ(std::get<int>(row->Icons()[0]->GetTutorialDynamicItemValue(kIndex, "tag")), -1);
}

TEST_F(UIViewSkillListTest, ATutorialStepFindsEachSkillIconByItsSkillKey) {
  row->Set(7, nullptr);
  ASSERT_EQ(row->Icons().size(), 2u);
  for (UIViewSkillIcon* icon : row->Icons()) {
    // Each icon registers itself when it is bound, and the tag is the same for both, so the skill
    // key has to tell them apart.
    EXPECT_EQ(tutorials.FindTarget(UIViewSkillIcon::kTutorialTag, 0, icon->SkillKey()), icon->sceneObject())
        << icon->SkillKey();
  }
  // No bound icon reports 903, so the shared tag alone is not enough for a match.
  EXPECT_EQ(tutorials.FindTarget(UIViewSkillIcon::kTutorialTag, 0, 903), nullptr);
}

}  // namespace
