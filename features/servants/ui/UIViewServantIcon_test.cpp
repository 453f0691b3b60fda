// The servant card: a servant kind from its actor row shows its portrait on
// the ground and frame line of its rarity, the card reports its actor key to
// the tutorials, an empty card shows the empty marker, and while shown its
// red dot follows the notice tree.
#include "features/servants/ui/UIViewServantIcon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/assets/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "features/servants/testing/ServantTestBed.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Builds one shown card per test against a single-row actor table and recording services, so tests
// can compare picture names and ask which card a tutorial step would find.
class UIViewServantIconTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The table is opened before the card is built, so SetData(7) finds its row. The portrait is
    // given without an extension, as the card adds it.
    tables
        .Add("GameActorData",
             R"([{"key": 7, "stringKey": "wolf", "rarity": "hero", "portraitIcon": "UI/Mirel/Portrait/wolf"}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    ServantTestBed::BuildShown("UIViewServantIcon", [&](engine::SceneObject& root) { icon = UIViewServantIcon::BuildTemplate(root); });
  }
  void TearDown() override {
    // The bed is released before the base class tears the engine down.
    bed.reset();
    EngineTest::TearDown();
  }
  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    // A missing image or picture gives an empty name, so a comparison fails with a readable
    // message instead of a null access.
    const engine::Sprite* sprite = image ? image->sprite() : nullptr;
    return sprite ? sprite->name() : std::string();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before the recorder it refers to.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  UIViewServantIcon* icon = nullptr;
};

TEST_F(UIViewServantIconTest, AServantKindShowsItsPortraitOnItsRaritysGroundAndLine) {
  icon->SetData(7);
  // The same rarity "hero" from the row gives both names; only the "_line" ending tells them
  // apart.
  EXPECT_EQ(SpriteName(icon->_imageRarity[0]), "UI/Mirel/Inventory/guardian_grade_bg_hero.png");
  EXPECT_EQ(SpriteName(icon->_imageRarity[1]), "UI/Mirel/Inventory/guardian_grade_bg_hero_line.png");
  EXPECT_EQ(SpriteName(icon->_imagePortrait), "UI/Mirel/Portrait/wolf.png");
  EXPECT_FALSE(icon->_gradeImage->sceneObject()->activeSelf()) << "the grade picture is never shown";
  EXPECT_FALSE(icon->_emptyMarker->activeSelf());
}

TEST_F(UIViewServantIconTest, ANewCardShowsNoSelectionFrameUntilItIsSelected) {
  icon->SetData(7);
  EXPECT_FALSE(icon->_selectFrame->activeSelf()) << "a card nothing selected shows no frame";
  icon->SetSelect(true);
  EXPECT_TRUE(icon->_selectFrame->activeSelf());
}

TEST_F(UIViewServantIconTest, TheCardReportsItsActorKeyOnlyAsAnIntegerKey) {
  icon->SetData(7);
  // The numbers are written out again here, so the test also pins the values a tutorial step
  // passes in.
  constexpr int kIndex = 0, kKeyInt = 1, kKeyString = 2;
  EXPECT_EQ(std::get<int>(icon->GetTutorialDynamicItemValue(kKeyInt, "tag")), 7);
  EXPECT_EQ(std::get<int>(icon->GetTutorialDynamicItemValue(kIndex, "tag")), -1);
  EXPECT_EQ(std::get<int>(icon->GetTutorialDynamicItemValue(kKeyString, "tag")), -1);
}

// A step finds a card by the servant it shows now; an emptied card answers
// for none.
TEST_F(UIViewServantIconTest, ATutorialStepFindsTheCardByTheServantItShowsNow) {
  icon->SetData(7);
  EXPECT_EQ(tutorials.FindTarget(UIViewServantIcon::kTutorialTag, 0, 7), icon->sceneObject());
  // The typed null pointer picks the servant overload of SetData, the one that empties a card.
  icon->SetData(std::shared_ptr<Data::Servant::DataInformation>());
  EXPECT_EQ(tutorials.FindTarget(UIViewServantIcon::kTutorialTag, 0, 7), nullptr);
}

TEST_F(UIViewServantIconTest, AnEmptyCardShowsTheEmptyMarker) {
  icon->SetData(std::shared_ptr<Data::Servant::DataInformation>());
  EXPECT_TRUE(icon->_emptyMarker->activeSelf());
  // Emptying must not switch off the card's own object, or its place in a list would close up.
  EXPECT_TRUE(icon->sceneObject()->activeSelf()) << "the empty card stays in its place";
  EXPECT_EQ(icon->ActorKey(), 0);
}

TEST_F(UIViewServantIconTest, ATapPlaysTheClickAndTellsTheActorKey) {
  RecordingPlatform platform;
  // Installed only for this test and before the tap, because the click sound is looked for in this
  // recorder.
  ScopedFace<PlatformFace> platformFace{&platform};
  std::int32_t told = 0;
  icon->OnClickIcon = [&](std::int32_t key) { told = key; };
  icon->SetData(7);
  // Invoking the button's event runs the listener BuildTemplate added, so the whole path from
  // button to callback is covered.
  icon->_button->onClick.Invoke();
  EXPECT_EQ(told, 7);
  EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_common_click"));
}

TEST_F(UIViewServantIconTest, WhileShownTheRedDotFollowsItsNoticeKeys) {
  icon->CheckRedDotKeyAdd("summon_notice_evolvable#7");
  icon->CheckRedDotKeyAdd("summon_notice_skill_lvup#7#902");
  // Only the second key is set, which shows that the card looks past a first key that is off.
  bed->hud.noticeValues["summon_notice_skill_lvup#7#902"] = 1;
  bed->hud.NotifyNotices();
  EXPECT_TRUE(icon->IsRedDot()) << "the last key is on";
  bed->hud.noticeValues["summon_notice_skill_lvup#7#902"] = 0;
  bed->hud.NotifyNotices();
  EXPECT_FALSE(icon->IsRedDot());
  // Hiding the card ends its subscription, so the notification two lines below does not reach it.
  icon->sceneObject()->SetActive(false);
  bed->hud.noticeValues["summon_notice_evolvable#7"] = 1;
  bed->hud.NotifyNotices();
  // The dot was off when the card was hidden, so it can only be lit by the read that comes with
  // the new subscription.
  icon->sceneObject()->SetActive(true);  // shown again: the tree is read at once
  EXPECT_TRUE(icon->IsRedDot());
}

}  // namespace
