/*
 * Drives the tooltip controls through InventoryTooltipManager, with the items service and the HUD
 * replaced by recorders. The tests open the manager for a screen type, put records into the items
 * recorder, and then show a tooltip or call the control directly. They check the visible panels,
 * the recorded requests and togglesOff. That counter rises when the toggle event runs, which tells
 * a close with its callback from one without.
 */
#include "features/tooltips/controls/ToolTipControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "features/tooltips/controls/InventoryTooltipManager.h"
#include "features/tooltips/controls/ToolTipControl_Inventory.h"
#include "features/tooltips/controls/ToolTipShortCut.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/single/UIItemSingleTooltip.h"
#include "features/tooltips/testing/views/TooltipViewsTestBed.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "services/testing/RecordingHud.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::kCharInven;
constexpr int kEquip = 6;
constexpr int kUse = 8;

// The tooltip services of item grids over the shared tooltips, their item
// requests recorded by the items face.
class ToolTipControlTest : public TooltipViewsTestBed {
 protected:
  // The rows are added before OpenTables. The item type links the two tables: key 50 is a potion
  // and lands in the consume tab, while the gown, key 51, is a costume and lands in rawmaterial,
  // which gives the raw material test its item. The manager is made last because it is built over
  // the holder.
  void SetUp() override {
    TooltipViewsTestBed::SetUp();
    tables
        .Add("GameItemData", R"([
          {"Key": 10, "stringIdx": "sword", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1},
          {"Key": 11, "stringIdx": "axe", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1},
          {"Key": 50, "stringIdx": "potion", "sort": "use", "itemtype": "potion"},
          {"Key": 51, "stringIdx": "gown", "sort": "shape", "itemtype": "costume"}])")
        .Add("GameStorageUIData", R"([
          {"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"},
          {"key": 2, "TabTop": 2, "TabSecond": "consume", "itemType": "potion"},
          {"key": 3, "TabTop": 2, "TabSecond": "rawmaterial", "itemType": "costume"}])");
    OpenTables();
    PackViews();
    holder = std::make_unique<ToolTipShortCut>();
    manager = std::make_unique<InventoryTooltipManager>(*holder);
  }
  void TearDown() override {
    // The reverse of the order in SetUp: the manager was built over the holder, so it has to go
    // first.
    manager.reset();
    holder.reset();
    TooltipViewsTestBed::TearDown();
  }
  // A record the items face holds in the character inventory.
  ToolTipControl::Item Held(std::int64_t id, int key, std::int64_t count = 1, int enable = kEquip) {
    KVNF::InvenItem r = Record(id, key);
    r.mutable_item()->set_count(count);
    r.add_enable(enable);
    // Stored under inventory and id, with the id mapped to its inventory as well, so that a
    // control given nothing but an id can find the record.
    items.items[{kCharInven, id}] = std::make_shared<KVNF::InvenItem>(r);
    items.invenTypesById[id] = kCharInven;
    return Copy(r);
  }
  void Open(InventoryControlType type) {
    manager->Initialize(type);
    manager->SetToggleAllOffEvent([this] { ++togglesOff; });
  }
  static UIItemDetailTwinTooltip* Twin() { return UIItemDetailTwinTooltip::Get(); }
  // The check covers the whole chain of parents, so an active button inside a hidden panel does
  // not count as shown.
  static bool Shown(const engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }

  std::unique_ptr<ToolTipShortCut> holder;
  std::unique_ptr<InventoryTooltipManager> manager;
  int togglesOff = 0;
};

TEST_F(ToolTipControlTest, EquipmentOpensTheTwinComparedWithAnotherEquippedItemButNotWithItself) {
  Open(InventoryControlType::Inventory);
  const auto sword = Held(1, 10);
  manager->ShowTooltip(sword, Held(2, 11), nullptr, false, nullptr);
  ASSERT_NE(Twin(), nullptr);
  EXPECT_TRUE(holder->ItemDetailTwinTooltip.IsShow());
  EXPECT_TRUE(Twin()->LeftPanel()->IsShow());
  EXPECT_TRUE(Shown(Twin()->RightPanel()->acEquipButton.Get()));
  // The same item stands on both sides now, so the left panel filled by the first call has to be
  // hidden again. This also shows that an earlier comparison does not carry over.
  manager->ShowTooltip(sword, sword, nullptr, false, nullptr);
  EXPECT_FALSE(Twin()->LeftPanel()->IsShow());
}

TEST_F(ToolTipControlTest, TheEquipButtonSendsTheEquipRequestAndTurnsTheTogglesOff) {
  Open(InventoryControlType::Inventory);
  manager->ShowTooltip(Held(1, 10), nullptr, nullptr, false, nullptr);
  Twin()->RightPanel()->acEquipButton->button()->onClick.Invoke();
  EXPECT_TRUE(items.Has("NetSendItemEquipRequest(0)"));
  // At least one run is asked for, not exactly one, so the test does not fix how often an equip
  // turns the toggles off.
  EXPECT_GE(togglesOff, 1);
}

TEST_F(ToolTipControlTest, WhileMultiSelectingEquipmentOffersNoButtons) {
  // Set before the tooltip is shown, because the control reads the multi-select state while
  // opening.
  items.inventoryMultiSelect = true;
  Open(InventoryControlType::Inventory);
  manager->ShowTooltip(Held(1, 10), nullptr, nullptr, false, nullptr);
  ASSERT_NE(Twin(), nullptr);
  EXPECT_FALSE(Shown(Twin()->RightPanel()->acEquipButton.Get()));
  EXPECT_FALSE(Shown(Twin()->RightPanel()->acDisassembleButton.Get()));
}

TEST_F(ToolTipControlTest, AGroggyPlayersButtonIsRefusedAndNothingIsSent) {
  Open(InventoryControlType::Inventory);
  Held(1, 10);
  actors.controlActorDeadOrGroggy = true;
  // No tooltip is opened first. The event goes straight to the control with the item's id, so the
  // refusal rests on the player's state and not on a button being hidden.
  manager->TooltipControl()->OnEventItemTooltip(UIItemTooltipEventType::Equip, 1);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(comn_FailMsg_equip_groggy)"));
  EXPECT_FALSE(items.Has("NetSendItemEquipRequest(0)"));
  EXPECT_EQ(togglesOff, 0);
}

TEST_F(ToolTipControlTest, AStackOpensTheSingleTooltipAndUsingItsLastPieceClosesIt) {
  Open(InventoryControlType::Inventory);
  // The use flag matters here: the potion is no skin, so without the flag it would get no use
  // button. Its count of 1 leaves 0 after the use, which closes the tooltip.
  manager->ShowTooltip(Held(5, 50, 1, kUse), nullptr, nullptr, false, nullptr);
  UIItemSingleTooltip* single = UIItemSingleTooltip::Get();
  ASSERT_NE(single, nullptr);
  EXPECT_TRUE(Shown(single->acUseButton.Get()));
  single->acUseButton->button()->onClick.Invoke();
  EXPECT_TRUE(items.Has("NetSendUseItem(5)"));
  EXPECT_FALSE(holder->ItemSingleTooltip.IsShow());
  EXPECT_EQ(togglesOff, 1) << "closing ran the close callback; the use itself turns no toggles off";

  // A count of 3 leaves 2, so the tooltip has to stay. The view fetched above is used again
  // because both stacks open in the one shared single tooltip.
  manager->ShowTooltip(Held(6, 50, 3, kUse), nullptr, nullptr, false, nullptr);
  single->acUseButton->button()->onClick.Invoke();
  EXPECT_TRUE(holder->ItemSingleTooltip.IsShow()) << "two pieces are left";
}

TEST_F(ToolTipControlTest, ARawMaterialOpensInTheInventoryButNotInTheStorage) {
  Open(InventoryControlType::Inventory);
  manager->ShowTooltip(Held(7, 51), nullptr, nullptr, false, nullptr);
  EXPECT_TRUE(holder->ItemSingleTooltip.IsShow());
  // Closes the first tooltip, so that the last check sees only what the storage manager does and
  // not what the inventory left showing.
  holder->ItemSingleTooltip.HideOnly();
  frames.Step(2);
  InventoryTooltipManager storage(*holder);
  storage.Initialize(InventoryControlType::Storage);
  storage.ShowTooltip(Held(7, 51), nullptr, nullptr, false, nullptr);
  EXPECT_FALSE(holder->ItemSingleTooltip.IsShow());
}

TEST_F(ToolTipControlTest, TheStorageMoveTakesTheWholeStackButNotAWornCostumeNorOutsideTheStorage) {
  Open(InventoryControlType::Storage);
  Held(8, 50, 4);
  manager->TooltipControl()->Move(8);
  EXPECT_TRUE(items.Has("SendItemChangeToStorage(8,4)"));
  KVNF::InvenItem gown = Record(9, 51);
  // The equipped type makes the gown count as a worn costume, which Move refuses with a message.
  gown.set_equipped_type(2);
  items.items[{kCharInven, 9}] = std::make_shared<KVNF::InvenItem>(gown);
  items.invenTypesById[9] = kCharInven;
  manager->TooltipControl()->Move(9);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(chStorage_cosmetic_Impossible)"));
  // Only the control's type changes; the id is the one that was sent before. The final count of 1
  // therefore covers both refusals, the worn gown and the wrong screen type.
  manager->TooltipControl()->ShowType = InventoryControlType::Inventory;
  manager->TooltipControl()->Move(8);
  EXPECT_EQ(items.Count("SendItemChangeToStorage"), 1);
}

TEST_F(ToolTipControlTest, AnUnsupportedControlTypeIsLoggedAndLeavesTheServiceWithoutAControl) {
  engine::ScopedLogLevel errors{engine::LogLevel::Error};
  engine::testing::LogCapture log;
  Open(InventoryControlType::Default);
  EXPECT_EQ(manager->TooltipControl(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unsupported control type: 0"), 1);
  // With no control in place, a request to show has to return without opening a tooltip.
  manager->ShowTooltip(Held(1, 10), nullptr, nullptr, false, nullptr);
  EXPECT_FALSE(holder->ItemDetailTwinTooltip.IsShow());
}

TEST_F(ToolTipControlTest, ControlHideTooltipWaitsForTheLastToggleAndRunsTheCallbackOnlyForTheSelectedCell) {
  Open(InventoryControlType::Inventory);
  manager->ShowTooltip(Held(1, 10), nullptr, nullptr, false, nullptr);
  // The true flag keeps the tooltip open. With false it closes both times, but the close callback
  // runs only when the two cell numbers match: not for 3 and 4, but for 4 and 4.
  manager->ControlHideTooltip(3, 4, true);
  EXPECT_TRUE(holder->ItemDetailTwinTooltip.IsShow());
  manager->ControlHideTooltip(3, 4, false);
  EXPECT_FALSE(holder->ItemDetailTwinTooltip.IsShow());
  EXPECT_EQ(togglesOff, 0);
  manager->ShowTooltip(Held(1, 10), nullptr, nullptr, false, nullptr);
  manager->ControlHideTooltip(4, 4, false);
  EXPECT_EQ(togglesOff, 1);
}

TEST_F(ToolTipControlTest, TwoGridsShareTheTooltipsAndOnlyOneShowsAtATime) {
  Open(InventoryControlType::Inventory);
  // This second manager is given no toggle event, so togglesOff can rise only through the first
  // one, whose tooltip is being replaced.
  InventoryTooltipManager other(*holder);
  other.Initialize(InventoryControlType::Inventory);
  manager->ShowTooltip(Held(1, 10), nullptr, nullptr, false, nullptr);
  other.ShowTooltip(Held(5, 50, 2, kUse), nullptr, nullptr, false, nullptr);
  EXPECT_TRUE(holder->ItemSingleTooltip.IsShow());
  EXPECT_FALSE(holder->ItemDetailTwinTooltip.IsShow());
  EXPECT_EQ(togglesOff, 0) << "the replaced tooltip closed without its callback";
}

}  // namespace
