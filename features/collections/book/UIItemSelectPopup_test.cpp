// The item select popup and the registration items of the book: the pick
// with its tooltip, confirm with and without a pick, a locked pick, a press
// inside and outside, and the registration-state rule.
#include "features/collections/book/UIItemSelectPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/collections/book/UIItemSelectDetailRegistItem.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The icon badge that makes an item count as locked for the confirm button.
constexpr int kBadgeLock = 2;

// Gives each test a freshly built, still hidden popup, with recorders standing in for strings,
// tooltips and the HUD so that calls can be checked without the real services.
class UIItemSelectPopupTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    popup = UIItemSelectPopup::Build(canvas->transform());
    frames.Step();
  }
  void TearDown() override {
    // Lets go of the mouse button, so that no press is carried into the next test.
    engine::Input::manualSource().ReleaseMouseButton(0);
    // The fixture's recorders are members and outlive TearDown, so the popup is destroyed while
    // they are still in place.
    if (popup) engine::Object::DestroyImmediate(popup->sceneObject());
    WidgetsTestBed::TearDown();
  }
  // Each item has key 2101; only the id tells two copies apart, which is why the tests compare
  // Id().
  static KVNFCopyClass::InvenItem Item(std::int64_t id, bool locked = false) {
    KVNF::InvenItem record;
    record.mutable_item()->set_key(2101);
    record.mutable_item()->set_id(id);
    record.mutable_item()->set_count(1);
    if (locked) record.add_icon_badge(kBadgeLock);
    KVNFCopyClass::InvenItem item;
    item.CopyEx(record);
    return item;
  }
  // Press and release each get a frame of their own: Update can see the press begin, and the next
  // PressAt starts from a released button.
  void PressAt(engine::Vector2 at) {
    engine::Input::manualSource().SetMousePosition(at);
    engine::Input::manualSource().PressMouseButton(0);
    frames.Step();
    engine::Input::manualSource().ReleaseMouseButton(0);
    frames.Step();
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face is given back before its recorder goes.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  UIItemSelectPopup* popup = nullptr;
};

TEST_F(UIItemSelectPopupTest, AnEmptyListShowsNothingAndConfirmWithoutAPickAsksForOne) {
  popup->Show({}, nullptr);
  EXPECT_FALSE(popup->IsShow());
  int confirmed = 0;
  popup->Show({Item(1), Item(2)}, [&](const KVNFCopyClass::InvenItem&) { ++confirmed; });
  ASSERT_TRUE(popup->IsShow());
  // The index is still -1 here, so the message is shown and the counter stays at 0.
  popup->OnClickOkButton();
  EXPECT_EQ(confirmed, 0);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(pictorialUI_config_11)"));
  EXPECT_TRUE(popup->IsShow()) << "the popup stays";
}

TEST_F(UIItemSelectPopupTest, APickShowsItsTooltipAndConfirmHandsItOverUnlessItIsLocked) {
  std::int64_t confirmed = 0;
  // The second item carries the lock badge; the first is free and can be confirmed.
  popup->Show({Item(1), Item(2, true)}, [&](const KVNFCopyClass::InvenItem& item) { confirmed = item.Id(); });
  popup->OnClickItem(0);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 1);
  // The 2 is what kCharInven is expected to be in the tooltip request.
  EXPECT_EQ(tooltips.lastIconTooltip->lockInvenType, 2) << "the lock button works on the bag";
  ASSERT_TRUE(tooltips.lastTwinRightPanelPosition.has_value());
  EXPECT_EQ(tooltips.lastTwinRightPanelPosition->x, 435.0f) << "the detail stands beside the list";
  EXPECT_EQ(tooltips.lastTwinRightPanelPosition->y, 0.0f);
  EXPECT_TRUE(popup->ButtonOk->interactable());
  popup->OnClickOkButton();
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(popup->IsShow()) << "the caller decides";
  // The locked item becomes the pick all the same, so the index moves to 1 while the confirm
  // button goes dead.
  popup->OnClickItem(1);
  EXPECT_EQ(popup->SelectedIndex(), 1);
  EXPECT_FALSE(popup->ButtonOk->interactable()) << "a locked copy";
}

TEST_F(UIItemSelectPopupTest, ItsCellsDrawTheItemsAsInTheInventoryAndAPressedCellIsThePick) {
  // Put in place before Show, since filling the rows is what draws the items.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  popup->Show({Item(1), Item(2)}, nullptr);
  EXPECT_TRUE(items.Has("SetListItemInvenItem(2101,3)"));
  ASSERT_NE(popup->Cell(1), nullptr);
  EXPECT_FALSE(popup->Cell(1)->IsSelected());
  // Goes through the listener set by UpdateListItemListener, so it also covers the index each row
  // was given.
  popup->Cell(1)->OnClickButton();
  EXPECT_EQ(popup->SelectedIndex(), 1);
  EXPECT_TRUE(popup->Cell(1)->IsSelected());
  EXPECT_FALSE(popup->Cell(0)->IsSelected());
  popup->Cell(0)->OnClickButton();
  EXPECT_TRUE(popup->Cell(0)->IsSelected());
  EXPECT_FALSE(popup->Cell(1)->IsSelected()) << "the earlier pick lets go";
  // Hidden while the local item recorder is still installed; it goes at the end of this test,
  // before TearDown.
  popup->Hide();
}

TEST_F(UIItemSelectPopupTest, APressInsideKeepsThePopupAndOneOutsideClosesItWithTheTooltip) {
  popup->Show({Item(1)}, nullptr);
  popup->OnClickItem(0);
  const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(nullptr, popup->transform()->position());
  // The root's position turned into screen coordinates, the space in which Update compares the
  // press.
  PressAt(centre);
  EXPECT_TRUE(popup->IsShow());
  // OnClickItem hides the tooltip too before showing a new one, so without this clearing the count
  // below would pass even if Hide left the tooltip alone.
  tooltips.calls.clear();
  // 5000 in both directions is far beyond the popup's half size of 280 by 210.
  PressAt({centre.x + 5000, centre.y + 5000});
  EXPECT_FALSE(popup->IsShow());
  EXPECT_GT(tooltips.Count("HideTwinTooltip"), 0) << "the tooltip goes with it";
}

// On the phone a press is a touch: one beside the popup closes it as a
// mouse press does, one on it keeps it.
TEST_F(UIItemSelectPopupTest, ATouchInsideKeepsThePopupAndOneOutsideClosesIt) {
  popup->Show({Item(1)}, nullptr);
  const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(nullptr, popup->transform()->position());
  input.Tap(centre);
  EXPECT_TRUE(popup->IsShow());
  input.Tap({centre.x + 5000, centre.y + 5000});
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(UIItemSelectPopupTest, ARegistCellDrawsTheItemAtItsRarity) {
  tablebuilder::FixtureTables tables;
  tables.Add("GameItemData", R"([{"Key": 2101, "stringIdx": "blade", "tier": 1, "rarity": "normal", "stackMax": 1,
                                  "icon": "UI/i_sword"}])").Open();
  // Rows cached by earlier tests would stand in for the fixture table, and the clearing at the end
  // keeps this row out of later ones.
  GameItemData::CachedData.clear();
  UIItemSelectDetailRegistItem* cell = UIItemSelectDetailRegistItem::Build(canvas->transform());
  // The row itself says "normal" while the call asks for 3, so the grade image can only come from
  // the argument.
  cell->Set(2101, 1, 3, UIItemSelectDetailRegistItem::ItemRegistState::None);
  ASSERT_NE(cell->_itemIcon.Get(), nullptr);
  ASSERT_NE(cell->_itemIcon->gameItemData(), nullptr);
  EXPECT_EQ(cell->_itemIcon->gameItemData()->Key, 2101);
  EXPECT_TRUE(cell->_itemIcon->rarityGradeImg->sceneObject()->activeSelf()) << "the rarity asked for shows";
  GameItemData::CachedData.clear();
}

TEST_F(UIItemSelectPopupTest, ItsButtonsAndCellsPlayTheClickAsTheyAct) {
  popup->Show({Item(1), Item(2)}, nullptr);
  ASSERT_NE(popup->Cell(1), nullptr);
  platform.played.clear();
  // Invokes the button's own event instead of OnClickButton, so the listener wiring and the sound
  // are covered together.
  popup->Cell(1)->_button->onClick.Invoke();
  EXPECT_EQ(popup->SelectedIndex(), 1);
  popup->ButtonOk->onClick.Invoke();
  // Two presses, the cell and the confirm button, with one click sound each.
  EXPECT_EQ(platform.played, (std::vector<std::string>(2, "event:/es2d/ui/UI_common_click")));
  for (engine::Button* closing : {popup->ButtonClose.Get(), popup->ButtonCancel.Get()}) {
    // Shown again in each round, because the button of the round before has hidden the popup.
    popup->Show({Item(1)}, nullptr);
    platform.played.clear();
    closing->onClick.Invoke();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  }
}

TEST_F(UIItemSelectPopupTest, ARegisteredCellGreysItsItemAndAnotherStateDrawsItNormally) {
  UIItemSelectDetailRegistItem* cell = UIItemSelectDetailRegistItem::Build(canvas->transform());
  UIInvenItem* icon = cell->_itemIcon.Get();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->inactiveLayerImg.Get(), nullptr);
  const auto greyLayer = std::make_unique<engine::Sprite>("grey", 8, 8);
  icon->inactiveLayerImg->SetSprite(greyLayer.get());
  using S = UIItemSelectDetailRegistItem::ItemRegistState;
  struct Case {
    S state;
    bool select, mark, greyed;
  };
  // Registed runs first, so Available has to take the mark and the greying off again, and None
  // then has to clear the selection too.
  for (const Case& c : {Case{S::Registed, true, true, true}, Case{S::Available, true, false, false},
                        Case{S::None, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    cell->SetRegistState(c.state);
    EXPECT_EQ(cell->_selectImage->activeSelf(), c.select);
    EXPECT_EQ(cell->_stateImage->activeSelf(), c.mark);
    EXPECT_EQ(!cell->IsIconActive(), c.greyed);
    EXPECT_EQ(icon->inactiveLayerImg->sceneObject()->activeSelf(), c.greyed)
        << "the drawn item itself is greyed";
  }
}

// The rule is static and needs no scene, so this test does without the fixture.
TEST(UIItemSelectDetailRegistItemRule, RegisteredReachingTheTargetThenTheSelectedRarity) {
  using S = UIItemSelectDetailRegistItem::ItemRegistState;
  struct Case {
    std::uint16_t target, selected;
    bool registed;
    std::uint16_t registedRarity;
    S state;
  };
  // The target is 3 throughout. Registered at 4 wins although nothing is selected; a selected 2
  // falls short and a selected 3 just reaches it. Registered at 2 is too low, so the selected
  // rarity decides: 5 gives Available, 1 gives None.
  for (const Case& c : {Case{3, 0, true, 4, S::Registed}, Case{3, 2, false, 0, S::None}, Case{3, 3, false, 0, S::Available},
                        Case{3, 5, true, 2, S::Available}, Case{3, 1, true, 2, S::None}}) {
    EXPECT_EQ(UIItemSelectDetailRegistItem::GetRegistStateByItemRarity(c.target, c.selected, c.registed, c.registedRarity),
              c.state)
        << c.target << " " << c.selected << " " << c.registed << " " << c.registedRarity;
  }
}

}  // namespace
