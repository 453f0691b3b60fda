/*
 * Checks the level-up panel, the two-text info slot and the CP slot item on a test canvas. The
 * panel and the CP item are built by their own builders and given a frame step before use, while
 * the info slot is put together by hand from two labels. Taps go through the simulated input at a
 * button's centre, so they also depend on the layout. Sounds and asset loads are recorded by test
 * doubles and compared afterwards.
 */
#include "combat/ui/skillsetting/UISkillLevelUpInfoPanel.h"

#include <gtest/gtest.h>

#include "combat/ui/skillsetting/UICPSlotListItem.h"
#include "combat/ui/skillsetting/UISkillLevelUpInfoSlot.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Adds recorded asset loading to the widget test bed. The recorder is declared before the face
// that points to it, so it is destroyed after that face.
class UISkillLevelUpInfoPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  UISkillLevelUpInfoPanel* MakePanel() {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Info", canvas->transform());
    UISkillLevelUpInfoPanel::BuildTemplate(*root);
    frames.Step();
    return root->GetComponent<UISkillLevelUpInfoPanel>();
  }
  // Gives the point to tap for a component: the centre of its rectangle.
  static engine::Vector2 At(const engine::Component* c) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c));
  }
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
};

TEST_F(UISkillLevelUpInfoPanelTest, ThePanelComparesTheLevelsAndShowsTheNextOnlyWhenThereIsOne) {
  UISkillLevelUpInfoPanel* panel = MakePanel();
  // The next level is 2 here, but the empty next description alone decides that the block stays
  // hidden.
  panel->Show("Slash", 0, "Cuts", 2, "");
  EXPECT_EQ(panel->_curNameText->text(), "Lv.1 Slash") << "level 0 reads as level 1";
  EXPECT_EQ(panel->_curDescText->text(), "Cuts");
  EXPECT_FALSE(panel->_nextInfoObj->activeSelf());
  // The second Show on the same panel must bring the hidden block back and replace the texts of
  // the first.
  panel->Show("Slash", 2, "Cuts", 3, "Cuts deeper");
  EXPECT_TRUE(panel->_nextInfoObj->activeSelf());
  EXPECT_EQ(panel->_nextNameText->text(), "Lv.3 Slash");
  EXPECT_EQ(panel->_nextDescText->text(), "Cuts deeper");
  EXPECT_TRUE(panel->IsShow());
  int hides = 0;
  // The listener is set after Show, which works because the button reads the event at the press
  // and not when it is prepared.
  panel->SetHideEvent([&hides] { ++hides; });
  input.Tap(At(panel->_closeButton.Get()));
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(panel->IsShow());
  ASSERT_FALSE(platform.played.empty());
  EXPECT_EQ(platform.played.back(), "event:/es2d/ui/UI_window_close") << "the popup-close button sound";
  engine::SceneObject::Destroy(panel->sceneObject());
}

TEST_F(UISkillLevelUpInfoPanelTest, TheInfoSlotSetsBothTexts) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>("Slot", canvas->transform());
  auto* slot = o->AddComponent<UISkillLevelUpInfoSlot>();
  slot->_curText = engine::SceneObject::Create("cur", o->transform())->AddComponent<engine::RichTextLabel>();
  slot->_nextText = engine::SceneObject::Create("next", o->transform())->AddComponent<engine::RichTextLabel>();
  slot->SetData("10", "12");
  EXPECT_EQ(slot->_curText->text(), "10");
  EXPECT_EQ(slot->_nextText->text(), "12");
}

TEST_F(UISkillLevelUpInfoPanelTest, ACPSlotShowsItsLevelAndSelectionAndReportsItsIndex) {
  UICPSlotListItem* item = UICPSlotListItem::Build(canvas->transform());
  frames.Step();
  int clicked = -1;
  // The item's own index and the selected index are both 2, so the selection image is expected on.
  item->SetData(2, "CP/icon_fire", 3, 2, [&clicked](int index) { clicked = index; });
  EXPECT_EQ(item->_CPLevelText->text(), "Lv 3");
  EXPECT_TRUE(item->_selectImage->sceneObject()->activeSelf());
  EXPECT_EQ(item->IconName(), "CP/icon_fire");
  item->SetCPIcon("0");
  EXPECT_EQ(item->IconName(), "CP/icon_fire") << "\"0\" keeps the icon";
  // Slot 1 becomes the selected one, so the item with index 2 must drop its selection image.
  item->OnChangeSelectSlotState(1);
  EXPECT_FALSE(item->_selectImage->sceneObject()->activeSelf());
  input.Tap(At(item->_selectButton.Get()));
  EXPECT_EQ(clicked, 2);
  EXPECT_EQ(item->GetTutorialDynamicItemValue(UICPSlotListItem::kValueTypeKeyInt, ""), TutorialDynamicValue(2));
  // A value type other than the key one answers -1 and not the index.
  EXPECT_EQ(item->GetTutorialDynamicItemValue(0, ""), TutorialDynamicValue(-1));
  // Level 0 is expected to leave the level text empty, where level 3 gave "Lv 3"; this call also
  // passes no click listener.
  item->SetData(4, "CP/icon_fire", 0, 2, nullptr);
  EXPECT_EQ(item->_CPLevelText->text(), "");
}

TEST_F(UISkillLevelUpInfoPanelTest, ACPIconOvertakenByAnotherIsHandedBackWhenItArrives) {
  UICPSlotListItem* item = UICPSlotListItem::Build(canvas->transform());
  frames.Step();
  item->SetCPIcon("CP/icon_fire");
  item->SetCPIcon("CP/icon_ice");
  // Both loads are still open here. Finishing them must release only the fire sprite, since the
  // ice path was asked for last.
  assets.CompleteAll();
  ASSERT_EQ(assets.released.size(), 1u);
  EXPECT_NE(assets.released[0].find("icon_fire"), std::string::npos) << assets.released[0];
  EXPECT_TRUE(item->_CPIconImage->sprite());
}

}  // namespace
