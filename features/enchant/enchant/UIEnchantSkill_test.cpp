/*
 * Checks the skill row against small in-memory tables: what it shows for a found skill, when it
 * hides, and how ShowPair treats two rows. The fixture installs data, strings and one packed
 * picture, then builds a row on a fresh scene object for each test. Tests feed text items made by
 * Skill and read the widgets back; only the picture needs frames to pass before it can be checked.
 */
#include "features/enchant/enchant/UIEnchantSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

// A passive orb skill with a description and a picture, and an active one
// whose picture is not in the bundle.
class UIEnchantSkillTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // The descriptions come from this string table, while names and captions come from the
    // recording strings filled below. The orb keys cover a whole value, "3001_2", and a fractional
    // one, "3001_2.5", whose level 3 differs from the value so that a mix-up would show.
    strings = std::make_unique<ui_test::StringFixture>(
        R"([{"key": "sk_gale_tip", "text": "Blows the foes away"}, {"key": "sk_strike_tip", "text": "Hits once"}])",
        std::initializer_list<ui_test::StringFixture::Table>{
            {"GameSkillData", R"([
              {"key": 3001, "skillNameString": "sk_gale", "skillToolTip": "sk_gale_tip", "skillIcon": "UI/Skill/gale",
               "skillSectionKey": 2, "skillCoolTime": 1500},
              {"key": 3002, "skillNameString": "sk_strike", "skillToolTip": "sk_strike_tip",
               "skillIcon": "UI/Skill/none", "skillSectionKey": 1}])"},
            {"GameSkillSPControlOrb", R"([{"primaryKey": "3001_2", "skillLevel": 2},
                                           {"primaryKey": "3001_2.5", "skillLevel": 3},
                                           {"primaryKey": "3002_1", "skillLevel": 1}])"}});
    // Only the first skill's picture is added, so the load for "UI/Skill/none" finds nothing in
    // the pack.
    AddAsset("UI/Skill/gale.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
    texts.texts = {{"sk_gale", "Gale"},
                   {"sk_strike", "Strike"},
                   {"skUI_skTabPassive", "Passive"},
                   {"smUI_ActiveSkill", "Active"},
                   {"skUI_skillText", "skill"}};
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UIEnchantSkill");
    row = UIEnchantSkill::BuildTemplate(*root);
    frames.Step();
  }
  void TearDown() override {
    // The row goes first and a frame passes, so that its clean-up runs while the tables and the
    // test bed still exist.
    engine::SceneObject::Destroy(root);
    frames.Step();
    strings.reset();
    UITestBed::TearDown();
  }
  // Builds the entry SetSkill reads: the skill key and the value that becomes the second half of
  // the orb key.
  static KVNF::TextItem Skill(int key, double level) {
    KVNF::TextItem skill;
    skill.set_string_id(key);
    skill.set_fvalue(level);
    return skill;
  }

  std::unique_ptr<ui_test::StringFixture> strings;
  RecordingStrings texts;
  // Declared after the strings it points to; members are destroyed in reverse order, so the face
  // goes before its target.
  ScopedFace<StringsFace> textsFace{&texts};
  engine::SceneObject* root = nullptr;
  UIEnchantSkill* row = nullptr;
};

TEST_F(UIEnchantSkillTest, ARowShowsTheSkillsDescriptionAndPicture) {
  const KVNF::TextItem gale = Skill(3001, 2);
  row->SetSkill(&gale, false, true);
  // The picture is loaded in the background and needs these frames; the texts are set within
  // SetSkill itself.
  frames.Step(3);
  ASSERT_TRUE(root->activeSelf());
  EXPECT_EQ(row->_skillName->text(), "Gale Lv2");
  EXPECT_EQ(row->_skillDesc->text(), "Blows the foes away");
  ASSERT_NE(row->_skillIcon->sprite(), nullptr);

  // A skill whose picture is missing keeps its own description.
  const KVNF::TextItem strike = Skill(3002, 1);
  row->SetSkill(&strike, false, false);
  frames.Step(3);
  EXPECT_EQ(row->_skillDesc->text(), "Hits once");
}

// The orb level is looked up by the skill key and the level value in its
// shortest form; the title part names the kind and the cool time; a row
// without a skill, at the same level, or without its rows hides itself.
TEST_F(UIEnchantSkillTest, TheOrbLevelAndTitleFollowTheSkillEntry) {
  const KVNF::TextItem half = Skill(3001, 2.5);
  row->SetSkill(&half, false, true);
  ASSERT_TRUE(root->activeSelf());
  // Level 3 proves that the orb row is used: the value 2.5 itself would not print as "Lv3".
  EXPECT_EQ(row->_skillName->text(), "Gale Lv3") << "3001_2.5";
  EXPECT_TRUE(row->_title->activeSelf());
  EXPECT_EQ(row->_skillTitle->text(), "Passive skill");
  EXPECT_TRUE(row->_skillCooltime->sceneObject()->activeSelf());
  EXPECT_EQ(row->_skillCooltime->text(), "1.5 s");

  // Section 1 and no cool time in its row give the active caption and a hidden cool time label.
  const KVNF::TextItem strike = Skill(3002, 1);
  row->SetSkill(&strike, false, true);
  EXPECT_EQ(row->_skillTitle->text(), "Active skill");
  EXPECT_FALSE(row->_skillCooltime->sceneObject()->activeSelf()) << "no cool time";
  row->SetSkill(&strike, false, false);
  EXPECT_FALSE(row->_title->activeSelf());

  struct Case {
    const char* name;
    const KVNF::TextItem* skill;
    bool sameLevel;
  };
  // The skill 3001 exists, but the orb table has no "3001_4"; 3999 is missing from both tables.
  const KVNF::TextItem noOrbLevel = Skill(3001, 4);
  const KVNF::TextItem noSkill = Skill(3999, 1);
  for (const Case& c : {Case{"no skill", nullptr, false}, Case{"same level", &strike, true},
                        Case{"no orb level", &noOrbLevel, false}, Case{"no skill row", &noSkill, false}}) {
    // Each case starts from a visible row, so a row left hidden by the case before cannot make the
    // check pass.
    row->SetSkill(&strike, false, false);
    ASSERT_TRUE(root->activeSelf());
    row->SetSkill(c.skill, c.sameLevel, false);
    EXPECT_FALSE(root->activeSelf()) << c.name;
  }
}

// The item skill before and after: the rows' place shows only with both;
// at the same level only the first row stays.
TEST_F(UIEnchantSkillTest, APairShowsTheSecondRowOnlyForANewLevel) {
  engine::SceneObject* skills = engine::SceneObject::CreateWith<engine::RectTransform>("Skills");
  engine::SceneObject* second = engine::SceneObject::CreateWith<engine::RectTransform>("UIEnchantSkill2");
  // The fixture's row serves as the first and a second one is built on its own object, so the two
  // can be hidden independently.
  const std::vector<engine::Ref<UIEnchantSkill>> rows{row, UIEnchantSkill::BuildTemplate(*second)};
  const KVNF::TextItem before = Skill(3001, 2);
  const KVNF::TextItem after = Skill(3001, 2.5);
  UIEnchantSkill::ShowPair(skills, rows, &before, &after);
  EXPECT_TRUE(skills->activeSelf());
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(row->_title->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FALSE(rows[1]->_title->activeSelf());
  EXPECT_EQ(rows[1]->_skillName->text(), "Gale Lv3");

  // The same entry on both sides gives equal values: the second row hides while the first stays.
  UIEnchantSkill::ShowPair(skills, rows, &before, &before);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(second->activeSelf());

  // Without an after entry the container is hidden, whatever the rows inside it show.
  UIEnchantSkill::ShowPair(skills, rows, &before, nullptr);
  EXPECT_FALSE(skills->activeSelf());
  engine::SceneObject::Destroy(skills);
  engine::SceneObject::Destroy(second);
}

}  // namespace
