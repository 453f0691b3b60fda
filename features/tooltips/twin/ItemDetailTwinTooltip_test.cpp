/*
 * Drives the twin tooltip through its chained setters in a scripted UI scene and checks what a
 * player would then see or touch. A chain usually starts with ClearContext, sets the items, asks
 * for buttons and ends in Show. The expectations then read the shared view, its two panels and a
 * counter raised by the close callback. Presses take effect only when frames are stepped, because
 * the view polls for them in its Update.
 */
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/testing/views/TooltipViewsTestBed.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

// Enable codes put on an item's record. An item with 6 alone is expected to get the equip button,
// one with both 6 and 7 the unequip button.
constexpr int kEquip = 6;
constexpr int kUnEquip = 7;

// The shared twin tooltip with its two detail panels.
class ItemDetailTwinTooltipTest : public TooltipViewsTestBed {
 protected:
  // The rows must be added before OpenTables and the views packed before a test shows anything.
  // The two weapons differ only in key and name, so a comparison between them is between items of
  // the same sort.
  void SetUp() override {
    TooltipViewsTestBed::SetUp();
    tables.Add("GameItemData", R"([
      {"Key": 10, "stringIdx": "sword", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1},
      {"Key": 11, "stringIdx": "axe", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1}])");
    OpenTables();
    strings.texts = {{"sword_name", "Iron Sword"}, {"axe_name", "Axe"}};
    PackViews();
  }
  // Without a third argument the item may be put on but not taken off.
  ItemDetailTwinTooltip::Item Weapon(std::int64_t id, int key, int enable = kEquip) {
    KVNF::InvenItem r = Record(id, key);
    r.add_enable(enable);
    return Copy(r);
  }
  static UIItemDetailTwinTooltip* View() { return UIItemDetailTwinTooltip::Get(); }
  // Asks for activity in the whole hierarchy, so a button that is itself on but sits in a hidden
  // panel counts as not shown, as does a null one.
  static bool Shown(const engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }
  // The tap alone closes nothing; the view's Update has to run and see the press, hence the steps.
  void TapAt(engine::Vector2 point) {
    input.Tap(point);
    frames.Step(2);
  }

  ItemDetailTwinTooltip twin;
  int closed = 0;
};

// Item 1 is the selected one and item 2 the one it is compared with, so id 2 must turn up twice:
// as the right panel's diff item and as the left panel's own item.
TEST_F(ItemDetailTwinTooltipTest, BothItemsShowTwoPanelsTheRightComparedAndOneItemOnlyTheRight) {
  twin.ClearContext(true).SetRightInvenItem(Weapon(1, 11)).SetLeftInvenItem(Weapon(2, 10)).Show();
  UIItemDetailTwinTooltip* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->RightPanel(), nullptr);
  EXPECT_TRUE(twin.IsShow());
  EXPECT_TRUE(view->RightPanel()->IsShow());
  EXPECT_TRUE(view->LeftPanel()->IsShow());
  EXPECT_EQ(view->RightPanel()->itemInstanceID(), 1);
  ASSERT_NE(view->RightPanel()->diffInvenItem(), nullptr);
  EXPECT_EQ(view->RightPanel()->diffInvenItem()->Id(), 2);
  EXPECT_EQ(view->LeftPanel()->itemInstanceID(), 2);

  // The pointer from the first show is used again, since one view serves every show. The left
  // panel was open a moment ago, so this proves that a show with one item switches it off.
  twin.ClearContext(true).SetRightInvenItem(Weapon(3, 10)).Show();
  EXPECT_TRUE(view->RightPanel()->IsShow());
  EXPECT_FALSE(view->LeftPanel()->IsShow());
}

TEST_F(ItemDetailTwinTooltipTest, TheEquipButtonIsTheUnequipButtonWhenTheItemMayBeTakenOff) {
  KVNF::InvenItem worn = Record(4, 10);
  worn.add_enable(kEquip);
  worn.add_enable(kUnEquip);
  twin.ClearContext(true).SetRightInvenItem(Copy(worn)).SetEquipButton().Show();
  UIItemDetailTooltipInvenPanel* right = View()->RightPanel();
  EXPECT_TRUE(Shown(right->acUnequipButton.Get()));
  EXPECT_FALSE(Shown(right->acEquipButton.Get()));
  // The same right panel is reused, so the unequip button left by the previous show must be gone
  // as well.
  twin.ClearContext(true).SetRightInvenItem(Weapon(5, 10)).SetEquipButton().Show();
  EXPECT_TRUE(Shown(right->acEquipButton.Get()));
  EXPECT_FALSE(Shown(right->acUnequipButton.Get()));
}

// Closing the right panel by its own button used to run the close
// callback twice; it runs once, as the controller's Hide does.
TEST_F(ItemDetailTwinTooltipTest, ThePanelsCloseButtonAndHideEachRunTheCloseCallbackOnce) {
  twin.ClearContext(true).SetRightInvenItem(Weapon(1, 10)).SetCloseEventCallBack([this] { ++closed; }).Show();
  ASSERT_NE(View(), nullptr);
  View()->RightPanel()->acCloseButton->onClick.Invoke();
  frames.Step(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(twin.IsShow());

  // The callback is set again because ClearContext resets the context. The counter stands at 1
  // here, so 2 after Hide means exactly one more run.
  twin.ClearContext(true).SetRightInvenItem(Weapon(1, 10)).SetCloseEventCallBack([this] { ++closed; }).Show();
  twin.Hide();
  EXPECT_EQ(closed, 2);
  twin.Hide();
  EXPECT_EQ(closed, 2) << "a hidden tooltip runs no callback";
}

// Outside the play scene a cleared context keeps no position: the right
// panel then stands at the screen's centre, wholly on the screen, not at
// its corner.
TEST_F(ItemDetailTwinTooltipTest, WithoutAPositionTheRightPanelStandsAtTheScreensCentre) {
  // RightDivision is built with an offset of 290, so finding its centre at (960, 540) shows that
  // Show placed it there.
  twin.ClearContext(true).SetRightInvenItem(Weapon(1, 10)).Show();
  frames.Step();
  ASSERT_NE(View(), nullptr);
  const engine::Vector2 centre = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(View()->RightDivision.Get()));
  EXPECT_NEAR(centre.x, 960.0f, 1.0f);
  EXPECT_NEAR(centre.y, 540.0f, 1.0f);
  // A panel centred on the screen's corner would have negative minimums, which these two checks
  // rule out.
  const engine::Rect frame = engine::testing::UiTestScene::ScreenRectOf(View()->RightPanel()->sceneObject());
  EXPECT_GE(frame.xMin(), 0.0f);
  EXPECT_GE(frame.yMin(), 0.0f);
}

// The touched icon counts as inside a right-only tooltip, in later shows
// too, without growing the caller's own list.
TEST_F(ItemDetailTwinTooltipTest, TheRightIconKeepsTheTooltipOpenAndTheCallersListStaysAsItWas) {
  engine::SceneObject* iconObject = engine::SceneObject::CreateWith<engine::RectTransform>("Icon", canvas->transform());
  engine::RectTransform::Of(iconObject)->SetSizeDelta({60, 60});
  // Clear of the right panel, so that only the listed icon keeps it open.
  engine::RectTransform::Of(iconObject)->SetAnchoredPosition({900, -490});
  UIInvenItem* icon = UIInvenItem::GetOrBuild(*iconObject);
  auto list = std::make_shared<ItemDetailTwinTooltip::Objects>();
  // Set once, before the loop, and never again: the second pass stays open only if ClearContext
  // keeps the icon.
  twin.SetRightUIInvenItem(icon);
  for (int show = 0; show < 2; ++show) {
    twin.ClearContext(true).SetRightInvenItem(Weapon(1, 10)).SetExtraInsideArea(list).Show();
    frames.Step();
    TapAt(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(iconObject)));
    EXPECT_TRUE(twin.IsShow()) << "show " << show;
  }
  // The view adds the icon to a copy of the list. Had it used this one, two shows would have left
  // two entries here.
  EXPECT_TRUE(list->empty());
  // A tap that hits neither panel nor icon does close it, so the earlier taps were ignored because
  // of the icon and not because closing was off.
  TapAt(engine::testing::UiTestScene::PointOutside(View()->sceneObject()));
  EXPECT_FALSE(twin.IsShow());
}

// Components name their objects as inside: the given list is emptied in
// place and refilled; the controller reports the view's outside tests of
// the press.
TEST_F(ItemDetailTwinTooltipTest, ComponentsGivenAsInsideKeepItOpenAndTheOutsideTestsFollowThePress) {
  EXPECT_TRUE(twin.CheckClickOutSide()) << "no view: nothing is inside";
  EXPECT_FALSE(twin.OnClickAnyOutside());
  engine::SceneObject* marker = engine::SceneObject::CreateWith<engine::RectTransform>("Marker", canvas->transform());
  engine::RectTransform::Of(marker)->SetSizeDelta({60, 60});
  engine::RectTransform::Of(marker)->SetAnchoredPosition({900, -490});
  engine::SceneObject* old = engine::SceneObject::CreateWith<engine::RectTransform>("Old", canvas->transform());
  auto callers = std::make_shared<ItemDetailTwinTooltip::Objects>();
  // This entry must vanish when the components are set below.
  callers->emplace_back(old);
  // A typed null, so the template can deduce its component type; it must be skipped and not stored
  // as an empty entry.
  engine::RectTransform* absent = nullptr;
  twin.ClearContext(true)
      .SetRightInvenItem(Weapon(1, 10))
      .SetExtraInsideArea(callers)
      .SetExtraInsideArea(engine::RectTransform::Of(marker), absent)
      .Show();
  // The same pointer with one entry: "Old" was removed, the marker added and the null left out,
  // all inside the caller's own list.
  ASSERT_EQ(twin.Context().extraInsideAreaList, callers);
  ASSERT_EQ(callers->size(), 1u);
  EXPECT_EQ((*callers)[0].Get(), marker);
  frames.Step();
  const engine::Vector2 onMarker = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(marker));
  // Pressed and held instead of tapped, because the view renews its press flag in every Update;
  // the tests must be read right after the frame in which the press began.
  input.Press(onMarker);
  frames.Step();
  EXPECT_TRUE(twin.CheckClickOutSide()) << "the marker lies outside the panel";
  EXPECT_FALSE(twin.OnClickAnyOutside()) << "but it is listed as inside";
  input.Release();
  frames.Step(2);
  EXPECT_TRUE(twin.IsShow());
  TapAt(engine::testing::UiTestScene::PointOutside(View()->sceneObject()));
  EXPECT_FALSE(twin.IsShow());
}

TEST_F(ItemDetailTwinTooltipTest, ShowHidesTheOtherTooltipAndButtonsWaitForAView) {
  int otherHidden = 0;
  twin.SetHideOther([&otherHidden] { ++otherHidden; });
  // No view yet: the button setters do nothing and nothing breaks.
  twin.SetEquipButton().SetMoveButton();
  // ClearContext opens the shared view when there is none, so this SetMoveButton finds a panel,
  // unlike the call above.
  twin.ClearContext(true).SetRightInvenItem(Weapon(1, 10)).SetMoveButton().Show();
  EXPECT_EQ(otherHidden, 1);
  EXPECT_TRUE(Shown(View()->RightPanel()->acMoveButton.Get()));
}

}  // namespace
