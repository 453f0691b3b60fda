#include "features/items/inventory/InventoryMultiSelectManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewSlider.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Item = InventoryMultiSelectManager::Item;
using UI::Common::PopupWindow::UIPopupWindow;
using UI::Common::PopupWindow::UIViewSlider;

constexpr int kDisassemble = 1;
constexpr int kBadgeLock = 2;  // ItemBadge.Lock

class MultiSelect : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    strings = std::make_unique<ui_test::StringFixture>(
        R"([{"key": "popUp_btn_confirm", "text": "OK"}, {"key": "popUp_btn_cancel", "text": "Cancel"}])",
        std::initializer_list<ui_test::StringFixture::Table>{
            {"GameItemData", R"([{"Key": 1, "sort": "weapon", "itemtype": "sword"}])"}});
    // The stack tests open a real popup window, which is built from these templates.
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    manager.Initialize();
    // The equipped finder and the visibility check stay null, so no item is refused as not
    // available and tooltips get no item to compare with.
    manager.SetCallbacks([this] { ++listChanged; }, [this] { ++togglesOff; }, nullptr,
                         [this](const Item& item, const Item&, engine::Transform*, engine::SceneObject*,
                                engine::SceneObject*) { shownTooltips.push_back(item->Id()); },
                         [this] { ++tooltipsHidden; }, nullptr);
    manager.SetShownIconLookup([this](std::int64_t id) -> UIInvenItem* {
      auto it = icons.find(id);
      return it == icons.end() ? nullptr : it->second;
    });
    manager.OnItemSelected.Add([this](const MultiSelectItemInformation& e) { selected.push_back(e.Id); });
  }
  void TearDown() override {
    // The string tables are released before the base class takes down the test bed they were set
    // up on.
    strings.reset();
    UITestBed::TearDown();
  }
  // Of count copies, equipped are worn, so Make(2, 5, 2) leaves 3 to offer. With disassemble false
  // the enable flag is left out and the item is refused. Making the same id again replaces its
  // icon in the map.
  Item Make(std::int64_t id, std::int64_t count = 1, std::int64_t equipped = 0, bool disassemble = true) {
    KVNF::InvenItem r = InvenItemRecords::Record(id, 1, count);
    if (disassemble) r.add_enable(kDisassemble);
    r.set_equipped_count(equipped);
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(r);
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem");
    UIInvenItem* icon = UIInvenItemTemplate::BuildTemplate(*object);
    icon->SetData(item, InvenItemIconPreset::InventoryNormal, false, false);
    icons[id] = icon;
    return item;
  }
  // The item must come from Make: for an unknown id the map's operator[] would add a null icon.
  bool Touch(const Item& item) {
    return manager.HandleItemSelection(icons[item->Id()], item, InventoryControlType::Inventory, EquipmentMode::NORMAL,
                                       nullptr);
  }

  std::unique_ptr<ui_test::StringFixture> strings;
  RecordingHud hud;
  // Each recorder is declared before the scope that installs it, so the scope ends first on
  // destruction. The manager comes after them all and is destroyed while they are still in place.
  ScopedFace<HudFace> hudFace{&hud};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  InventoryMultiSelectManager manager;
  std::map<std::int64_t, UIInvenItem*> icons;
  std::vector<std::int64_t> selected;
  std::vector<std::int64_t> shownTooltips;
  int listChanged = 0, togglesOff = 0, tooltipsHidden = 0;
};

TEST_F(MultiSelect, OutsideTheModeTheGridHandlesTheTouch) {
  EXPECT_FALSE(Touch(Make(1)));
  EXPECT_TRUE(selected.empty());
}

TEST_F(MultiSelect, TouchesTickUpToTheMaximumAndSelectAllIgnoresIt) {
  std::vector<Item> list = {Make(1), Make(2), Make(3)};
  manager.SetMultipleSelectMode(true, 2);
  EXPECT_TRUE(Touch(list[0]));
  EXPECT_TRUE(Touch(list[1]));
  // Drops the sounds of the two accepted touches, so the comparison below sees only what the third
  // one plays.
  platform.played.clear();
  EXPECT_TRUE(Touch(list[2]));
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/cant_click"}));
  EXPECT_EQ(selected, (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(shownTooltips, (std::vector<std::int64_t>{1, 2}));

  Touch(list[0]);  // a ticked item is unticked
  EXPECT_FALSE(manager.IsItemSelected(1));
  EXPECT_TRUE(platform.Has("Play2dShot(event:/es2d/ui/select_cancel)") ||
              platform.played.back() == "event:/es2d/ui/select_cancel");

  selected.clear();
  // One entry, id 2, is still ticked here. Select-all starts from an empty map, so all three ids
  // are reported again, past the maximum of 2.
  manager.SelectAllTargetItems(list, nullptr);
  EXPECT_EQ(manager.SelectedItemCount(), 3);
  EXPECT_EQ(selected, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(MultiSelect, AStackAsksHowManyOfWhatIsNotWorn) {
  manager.SetMultipleSelectMode(true, 10);
  // Two copies with one worn leave one, so the touch ticks it without a popup.
  Item pair = Make(1, 2, 1);
  Touch(pair);
  ASSERT_NE(manager.GetSelectedItemInfo(1), nullptr);
  EXPECT_EQ(manager.GetSelectedItemInfo(1)->Count, 1);
  EXPECT_EQ(manager.GetSelectedItemInfo(1)->BeforeCount, 2);

  Item stack = Make(2, 5, 2);
  Touch(stack);
  // The popup has not been answered yet, so nothing is in the map.
  EXPECT_FALSE(manager.IsItemSelected(2));
  UIViewSlider* slider = UIViewSlider::Get();
  ASSERT_NE(slider, nullptr);
  // The slider starts at its upper end, 5 - 2 = 3; one press on minus makes it 2, the count
  // expected after confirming.
  EXPECT_EQ(slider->Current(), 3);
  slider->_minusButton->onClick.Invoke();
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  // Cancel is added first and confirm second, so confirm is at index 1.
  UI::Common::PopupWindow::UIPopupButton* confirm = UIPopupWindow::Get()->Buttons()[1].Get();
  confirm->_button->onClick.Invoke();
  ASSERT_NE(manager.GetSelectedItemInfo(2), nullptr);
  EXPECT_EQ(manager.GetSelectedItemInfo(2)->Count, 2);
}

TEST_F(MultiSelect, AStackPopupClosedWithoutConfirmTicksNothing) {
  manager.SetMultipleSelectMode(true, 10);
  Touch(Make(2, 5));
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  UIPopupWindow::Get()->Buttons()[0].Get()->_button->onClick.Invoke();
  EXPECT_FALSE(manager.IsItemSelected(2));
  // Closing without confirming sends the empty answer, and ApplyOffer hides the tooltips for it.
  EXPECT_GE(tooltipsHidden, 1);
}

TEST_F(MultiSelect, RefusalsSayWhyInOrder) {
  manager.SetMultipleSelectMode(true, 10);
  Item noFlag = Make(1, 1, 0, false);
  // The item breaks two rules at once; only the message of the earlier check, the missing flag,
  // may appear.
  noFlag->record().add_icon_badge(kBadgeLock);
  Touch(noFlag);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(invenUI_disassemble_item)"));
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(Lock_UI_disassemble_disabled)"));
  Item locked = Make(2);
  locked->record().add_icon_badge(kBadgeLock);
  Touch(locked);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(Lock_UI_disassemble_disabled)"));
  Item worn = Make(3, 1, 1);
  worn->record().set_equipped(true);
  Touch(worn);
  // Covers all three refusals: none of them may leave an entry behind.
  EXPECT_EQ(manager.SelectedItemCount(), 0);
}

TEST_F(MultiSelect, LeavingTheModeEmptiesTheSelection) {
  manager.SetMultipleSelectMode(true, 10);
  Touch(Make(1));
  manager.SetMultipleSelectMode(false, 10);
  EXPECT_GE(togglesOff, 1);
  // Turning the mode on does not clear the map, so the zero below proves that leaving it did.
  manager.SetMultipleSelectMode(true, 10);
  EXPECT_EQ(manager.SelectedItemCount(), 0);
}

TEST_F(MultiSelect, OutsideTheInventoryScreenATouchTicksNothing) {
  // With no lookup ApplyOffer finds no icon and drops the entry, yet the touch still counts as
  // handled.
  manager.SetShownIconLookup(nullptr);
  manager.SetMultipleSelectMode(true, 10);
  Item item = Make(1);
  EXPECT_TRUE(Touch(item));
  EXPECT_EQ(manager.SelectedItemCount(), 0);
}

}  // namespace
