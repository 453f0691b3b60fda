/*
 * Runs the thumbnail against a small skill table and one packed picture: a complete skill, one
 * without pictures and an unknown key. The fixture puts data and assets in place before it builds
 * the template. The tests step a few frames after Set so that the portrait's load callback can
 * run.
 */
#include "ui/framework/UISkillThumbnail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"

namespace skill_thumbnail_test {

class SkillThumbnail : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // The icon path of 31 matches the asset added below; that of 32 matches none, so its load ends
    // without a sprite.
    strings = std::make_unique<ui_test::StringFixture>(
        "[]", std::initializer_list<ui_test::StringFixture::Table>{{"GameSkillData", R"([
            {"key": 31, "skillIcon": "UI/Skill/slash", "Attribute": "fire"},
            {"key": 32, "skillIcon": "UI/Skill/missing", "Attribute": "null"}])"}});
    AddAsset("UI/Skill/slash.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
    // The bed's client core answers the attribute pictures.
    core_.skillAttributeSprites["fire"] = &fire;
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UISkillThumbnail");
    UISkillThumbnail::BuildTemplate(*root);
    thumbnail = root->GetComponent<UISkillThumbnail>();
  }
  void TearDown() override {
    // The reverse of SetUp: the tables go before the bed they were made on.
    strings.reset();
    UITestBed::TearDown();
  }
  // Reads the part's own active flag; a missing part counts as not shown.
  bool Shown(engine::Component* part) const { return part && part->sceneObject()->activeSelf(); }

  std::unique_ptr<ui_test::StringFixture> strings;
  // Declared before platformFace, which is given its address, and therefore destroyed after it.
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  engine::Sprite fire{"fire", 8, 8};
  UISkillThumbnail* thumbnail = nullptr;
};

TEST_F(SkillThumbnail, ASkillShowsItsPortraitAndAttributeAndAClickRunsTheListener) {
  ASSERT_NE(thumbnail, nullptr);
  int clicks = 0;
  thumbnail->SetOnClickListener([&] { ++clicks; });
  // Turned on first, so that the check below proves Set clears the mark, which the template
  // already leaves off.
  thumbnail->SetSelected(true);
  thumbnail->Set(31);
  frames.Step(3);
  EXPECT_TRUE(Shown(thumbnail->ImagePortrait.Get()));
  ASSERT_NE(thumbnail->ImagePortrait->sprite(), nullptr);
  EXPECT_TRUE(Shown(thumbnail->ImageAttribute.Get()));
  EXPECT_EQ(thumbnail->ImageAttribute->sprite(), &fire);
  // A new skill clears the selection.
  EXPECT_FALSE(Shown(thumbnail->ImageSelected.Get()));
  ASSERT_TRUE(Shown(thumbnail->Button.Get()));
  // Goes through the handler that SetUp added, so a count of 1 also shows it was added just once,
  // although both Awake and Set call SetUp.
  thumbnail->Button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SkillThumbnail, WhatTheSkillLacksIsHidden) {
  struct Case {
    int key;
    bool portrait;
    bool attribute;
    bool button;
  };
  // 32 has no picture and the attribute "null"; 99 has no row at all.
  for (const Case& c : {Case{32, false, false, true}, Case{99, false, false, false}}) {
    SCOPED_TRACE(c.key);
    thumbnail->Set(c.key);
    // For 32, Set first shows the portrait and the failed load hides it in the callback; for 99,
    // Set itself hides all three parts.
    frames.Step(3);
    EXPECT_EQ(Shown(thumbnail->ImagePortrait.Get()), c.portrait);
    EXPECT_EQ(Shown(thumbnail->ImageAttribute.Get()), c.attribute);
    EXPECT_EQ(Shown(thumbnail->Button.Get()), c.button);
  }
}

}  // namespace skill_thumbnail_test
