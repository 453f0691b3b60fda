#include "features/enchant/enchant/UIEnchantSkill.h"

#include <gtest/gtest.h>

#include <memory>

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
    strings = std::make_unique<ui_test::StringFixture>(
        R"([{"key": "sk_gale_tip", "text": "Blows the foes away"}, {"key": "sk_strike_tip", "text": "Hits once"}])",
        std::initializer_list<ui_test::StringFixture::Table>{
            {"GameSkillData", R"([
              {"key": 3001, "skillNameString": "sk_gale", "skillToolTip": "sk_gale_tip", "skillIcon": "UI/Skill/gale",
               "skillSectionKey": 2, "skillCoolTime": 1500},
              {"key": 3002, "skillNameString": "sk_strike", "skillToolTip": "sk_strike_tip",
               "skillIcon": "UI/Skill/none", "skillSectionKey": 1}])"},
            {"GameSkillSPControlOrb", R"([{"primaryKey": "3001_2", "skillLevel": 2},
                                           {"primaryKey": "3002_1", "skillLevel": 1}])"}});
    AddAsset("UI/Skill/gale.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
    texts.texts = {{"sk_gale", "Gale"}, {"sk_strike", "Strike"}};
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UIEnchantSkill");
    row = UIEnchantSkill::BuildTemplate(*root);
    frames.Step();
  }
  void TearDown() override {
    engine::SceneObject::Destroy(root);
    frames.Step();
    strings.reset();
    UITestBed::TearDown();
  }
  static KVNF::TextItem Skill(int key, double level) {
    KVNF::TextItem skill;
    skill.set_string_id(key);
    skill.set_fvalue(level);
    return skill;
  }

  std::unique_ptr<ui_test::StringFixture> strings;
  RecordingStrings texts;
  ScopedFace<StringsFace> textsFace{&texts};
  engine::SceneObject* root = nullptr;
  UIEnchantSkill* row = nullptr;
};

TEST_F(UIEnchantSkillTest, ARowShowsTheSkillsDescriptionAndPicture) {
  const KVNF::TextItem gale = Skill(3001, 2);
  row->SetSkill(&gale, false, true);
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

}  // namespace
