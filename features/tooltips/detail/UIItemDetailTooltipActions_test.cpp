/*
 * Drives the item detail panel's action, lock and shortcut buttons and checks what leaves the
 * panel: reported events, lock requests and calls to other services. The fixture packs small
 * tables and the real widget templates, creates the panel from them and records its events, while
 * recorders installed with ScopedFace stand in for the services. A test opens the panel with Open,
 * sets the buttons it needs, then invokes onClick or the click handler directly. Work that loads
 * or waits goes on when the test steps the frames.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetKind.h"
#include "engine/testing/PngBytes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/WeaponItemType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/testing/TooltipTestBed.h"
#include "net/connector/records/items.pb.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingExchange.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

using Event = UIItemTooltipEventType;
using UI::Common::PopupWindow::UIPopupWindow;
using Events = std::vector<std::pair<Event, std::int64_t>>;

class DetailTooltipActionsTest : public TooltipTestBed {
 protected:
  class RoutineHost : public engine::Behaviour {};
  void SetUp() override {
    TooltipTestBed::SetUp();
    // Item 10 is a sword that asks for level 20, the figure the level test compares with; item 20
    // is a potion, which has no enchant shortcut. The storage row sends the sort weapon to 7,
    // which the lock test expects as the request's inventory type, and quest q_1 gives the quest
    // lock popup a title.
    tables
        .Add("GameItemData", R"([
          {"Key": 10, "stringIdx": "item_10", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1,
           "equipItemType": 14, "requireLv": 20},
          {"Key": 20, "stringIdx": "item_20", "sort": "use", "itemtype": "potion"}])")
        .Add("GameItemStorageData", R"([{"key": 1, "sort": "weapon", "dataStoreLoc": 7}])")
        .Add("GameQuestData", R"([{"quest_id": "q_1", "quest_title": "q_1_title"}])");
    OpenTables();
    strings.texts = {{"Lock_UI_MSG3", "Locked by {0}"}, {"q_1_title", "The Lost Blade"}};
    AddTemplate(std::string(UIItemDetailTooltipInvenPanel::kTemplatePath) + ".template", "UIItemDetailTooltipInvenPanel",
                [](engine::SceneObject& root) { UIItemDetailTooltipInvenPanel::BuildTemplate(root); });
    ui_test::AddPopupWindowTemplates(*this);
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    AddAsset("UI/Mirel/Inventory/inventory_n_pop_btn_icon_01.png", engine::AssetKind::Sprite,
             engine::testing::Png(8, 8));
    Pack();
    panel = UIItemDetailTooltipInvenPanel::CreateOrGetDefault(canvas->transform());
    ASSERT_NE(panel, nullptr);
    // Zero makes the lock button ask before it sends. Prefs is one shared instance that outlives
    // the fixture, so the value is set here and again in TearDown; a test that turns it on would
    // otherwise change how later lock tests run.
    engine::Prefs::Instance().SetInt("popup_ask_toggle1", 0);
  }
  void TearDown() override {
    engine::Prefs::Instance().SetInt("popup_ask_toggle1", 0);
    TooltipTestBed::TearDown();
  }

  // Builds an item with id 5, the id that the expected events and requests carry. Item(10, {2},
  // {1}) is a locked sword that may be disassembled, Item(10, {}, {1}) the same sword without the
  // lock.
  UIItemDetailTooltipInvenPanel::Item Item(int key, std::vector<int> badges = {}, std::vector<int> enable = {}) {
    KVNF::InvenItem r = Record(5, key);
    for (int b : badges) r.add_icon_badge(b);
    for (int e : enable) r.add_enable(e);
    return Copy(r);
  }
  // Clear comes first because it drops the event callback, the target level and the buttons of an
  // earlier round, so a test sets those after Open. SetItem is needed besides Show, since it reads
  // the required level that SetEquipButton_new compares with. Show then fills in the id that
  // events are reported with.
  void Open(UIItemDetailTooltipInvenPanel::Item item) {
    panel->Clear();
    panel->SetEventCallBack([this](Event e, std::int64_t id) { events.push_back({e, id}); });
    panel->SetItem(item, nullptr);
    panel->Show(item, nullptr);
  }
  static bool Shown(const engine::Ref<UIIconTextButton>& b) { return b->sceneObject()->activeSelf(); }
  static void Press(const engine::Ref<UIIconTextButton>& b) { b->button()->onClick.Invoke(); }

  UIItemDetailTooltipInvenPanel* panel = nullptr;
  Events events;
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
};

TEST_F(DetailTooltipActionsTest, ButtonsReportTheirEventWithTheItemAndClose) {
  using P = UIItemDetailTooltipInvenPanel;
  // Each case sets one button and names it.
  struct Case {
    std::function<engine::Ref<UIIconTextButton>&(P&)> set;
    Event event;
  };
  const Case cases[] = {{[](P& p) -> engine::Ref<UIIconTextButton>& {
                           p.SetCancelButton();
                           return p.acCancelButton;
                         },
                         Event::Cancel},
                        {[](P& p) -> engine::Ref<UIIconTextButton>& {
                           p.SetMoveButton();
                           return p.acMoveButton;
                         },
                         Event::Move},
                        {[](P& p) -> engine::Ref<UIIconTextButton>& {
                           p.SetUnEquipButton_new();
                           return p.acUnequipButton;
                         },
                         Event::UnEquip}};
  for (const Case& c : cases) {
    events.clear();
    Open(Item(10));
    engine::Ref<UIIconTextButton>& button = c.set(*panel);
    // Open left the button area hidden, as no button was set yet. The unequip handler reports only
    // for a button that is active in the hierarchy, so its case needs the area shown again before
    // the press.
    panel->AlignButtons();
    ASSERT_TRUE(Shown(button));
    Press(button);
    EXPECT_EQ(events, (Events{{c.event, 5}}));
    EXPECT_FALSE(panel->IsShow());
  }
  events.clear();
  Open(Item(10));
  panel->SetChoiceButton_new(true);
  Press(panel->acUseButton);
  EXPECT_EQ(events, (Events{{Event::Use, 5}}));
}

// The unequip button's icon arrives later; a confirm button set in its place
// meanwhile keeps its own text and no icon.
TEST_F(DetailTooltipActionsTest, TheUnequipIconLandsOnlyOnTheUnequipButton) {
  Open(Item(10));
  panel->SetUnEquipButton_new();
  // The setter only starts the load. Its callback puts on the sprite and the label together, so
  // frames have to run before either can be checked.
  for (int i = 0; i < 5; ++i) frames.Step();
  ASSERT_NE(panel->acUnequipButton->image()->sprite(), nullptr) << "the icon arrives";
  EXPECT_EQ(panel->acUnequipButton->text()->text(), StringsFace::Text("invenUI_btn_removal"));

  Open(Item(10));
  panel->SetUnEquipButton_new();
  // Setting the confirm button raises the panel's load number, so the callback of the unequip icon
  // finds a newer number and leaves the button alone. The first half put an icon on this same
  // button, so the null sprite below also shows that the confirm text took it off.
  panel->SetOKButton_new();
  for (int i = 0; i < 5; ++i) frames.Step();
  EXPECT_EQ(panel->acUnequipButton->image()->sprite(), nullptr);
  EXPECT_EQ(panel->acUnequipButton->text()->text(), StringsFace::Text("popUp_btn_confirm"));
}

TEST_F(DetailTooltipActionsTest, EquipNeedsTheRequiredLevelAndUnequipHidesEquipAndDisassemble) {
  SpawnPlayer(8);
  actors.controlActorLevel = 10;
  // The row asks for level 20 and the actor has 10, so the button is shown but cannot be pressed.
  // Calling the handler directly must then report nothing, because it checks the button itself.
  Open(Item(10));
  panel->SetEquipButton_new();
  EXPECT_TRUE(Shown(panel->acEquipButton));
  EXPECT_FALSE(panel->acEquipButton->button()->interactable()) << "level 10 under 20";
  panel->OnClickEquipButton();
  EXPECT_TRUE(events.empty());
  // A target level other than zero replaces the actor's level, and the button has to be set again
  // for it to count: 25 against 20 passes while the actor stays at 10.
  panel->SetTargetLevel(25);
  panel->SetEquipButton_new();
  EXPECT_TRUE(panel->acEquipButton->button()->interactable());

  panel->SetDisassembleButton(false);
  panel->SetUnEquipButton_new();
  // Equip is still shown from before and disassemble was shown just now; AlignButtons lets unequip
  // win and hides both.
  panel->AlignButtons();
  EXPECT_FALSE(Shown(panel->acEquipButton));
  EXPECT_FALSE(Shown(panel->acDisassembleButton));
  EXPECT_TRUE(panel->acButtonArea->activeSelf());
  panel->OnClickUnEquipButton();
  EXPECT_EQ(events, (Events{{Event::UnEquip, 5}}));
}

// In the inventory screen's look view a weapon goes on only over a worn
// weapon of its own type.
TEST_F(DetailTooltipActionsTest, TheLookViewEquipsAWeaponOnlyOverAWornWeaponOfItsType) {
  // These two values bring IsPossibleEquipWeapon as far as its type comparison. If the filter did
  // not count as a weapon filter, or the mode were not the look mode, the wand case could not come
  // out false.
  constexpr int kWeaponFilter = 9;
  constexpr int kLook = 1;
  struct Case {
    const char* name;
    bool inventoryShown;
    int equipMode;
    int wornWeapon;
    bool equippable;
  };
  // The first two cases differ in the worn weapon alone. The last two keep the wand that fails in
  // the second, but return before the type comparison, one for the mode and one for the missing
  // inventory screen.
  const Case cases[] = {
      {"the look view over a sword", true, kLook, static_cast<int>(WeaponItemType::Sword), true},
      {"the look view over a wand", true, kLook, static_cast<int>(WeaponItemType::Wand), false},
      {"the normal view", true, 0, static_cast<int>(WeaponItemType::Wand), true},
      {"no inventory screen", false, kLook, static_cast<int>(WeaponItemType::Wand), true},
  };
  SpawnPlayer(8);
  actors.controlActorLevel = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items.inventoryPanelShown = c.inventoryShown;
    items.inventoryEquipMode = c.equipMode;
    actors.weaponItemType = c.wornWeapon;
    KVNF::InvenItem record = Record(5, 10);
    record.set_filter(kWeaponFilter);
    Open(Copy(record));
    panel->SetEquipButton_new();
    EXPECT_EQ(panel->acEquipButton->button()->interactable(), c.equippable);
  }
}

TEST_F(DetailTooltipActionsTest, AnOverflowItemKeepsOnlyTheButtonBeingSet) {
  Open(Item(10));
  // Set before the flag goes up, so move is on show when SetCancelButton runs. With the flag up,
  // setting cancel first hides every action button and then shows its own.
  panel->SetMoveButton();
  panel->bOverFlowItem = true;
  panel->SetCancelButton();
  EXPECT_FALSE(Shown(panel->acMoveButton));
  EXPECT_TRUE(Shown(panel->acCancelButton));
  panel->bForceDisableBtn = true;
  panel->SetEquipButton_new();
  EXPECT_FALSE(Shown(panel->acCancelButton));
  EXPECT_FALSE(Shown(panel->acEquipButton)) << "kept hidden by its owner";
}

TEST_F(DetailTooltipActionsTest, ALockedItemCannotBeDisassembled) {
  // Both items in this test carry enable entry 1, which allows disassembly, so badge 2 is the one
  // difference: it sets the lock state, raises the overlay and turns the press into a message
  // instead of an event.
  Open(Item(10, {2}, {1}));
  panel->SetDisassembleButton(false);
  EXPECT_TRUE(panel->acDisassembleLockObj->activeSelf());
  Press(panel->acDisassembleButton);
  EXPECT_TRUE(events.empty());
  ASSERT_FALSE(hud.topTexts.empty());
  EXPECT_EQ(hud.topTexts.back(), StringsFace::Text("Lock_UI_disassemble_disabled"));
  Open(Item(10, {}, {1}));
  panel->SetDisassembleButton(false);
  EXPECT_FALSE(panel->acDisassembleLockObj->activeSelf());
  Press(panel->acDisassembleButton);
  EXPECT_EQ(events, (Events{{Event::Disassemble, 5}}));
}

TEST_F(DetailTooltipActionsTest, TheLockRequestFollowsTheItemsStateAndTheStorageOfItsSort) {
  engine::Prefs::Instance().SetInt("popup_ask_toggle1", 1);
  panel->bShowLockImg = true;
  Open(Item(10));
  panel->acItemLockButton->onClick.Invoke();  // before any lock icon has loaded
  ASSERT_EQ(items.itemChanges.size(), 1u);
  // Action 5 asks for a lock, 6 further down for an unlock. The type 7 comes from the storage row
  // of the item's sort.
  EXPECT_EQ(items.itemChanges[0].action, 5);
  EXPECT_EQ(items.itemChanges[0].id, 5);
  EXPECT_EQ(items.itemChanges[0].invenType, 7) << "the storage row of the sort";
  EXPECT_TRUE(framework.indicatorShown);

  int reported = -1;
  // Registered after Open, because the Clear inside Open drops this callback. The start value -1
  // shows that nothing was reported yet.
  panel->SetUpdateDisassembleLockStateCallback([&reported](std::int64_t, int state) { reported = state; });
  // An answer for id 99 must leave the shown item alone, yet still stop the busy indicator that
  // the request started.
  KVNF::sc_management_item_change_res other;
  other.add_update_items()->mutable_item()->set_id(99);
  items.itemChanges[0].onAnswer(other);
  EXPECT_EQ(reported, -1) << "another item's answer";
  EXPECT_EQ(items.Count("UpdateInventoryDisassembleLock"), 0);
  EXPECT_FALSE(framework.indicatorShown);
  KVNF::sc_management_item_change_res res;
  KVNF::InvenItem* updated = res.add_update_items();
  updated->mutable_item()->set_id(5);
  // Copied into the shown item, badge 2 gives lock state 1. That state goes to the callback and to
  // the inventory, and it makes the next press ask for an unlock.
  updated->add_icon_badge(2);
  items.itemChanges[0].onAnswer(res);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(items.Has("UpdateInventoryDisassembleLock(5,1)")) << "the shown inventory's worn equipment hears it";

  panel->OnClickItemLockBtn();
  EXPECT_EQ(items.itemChanges.back().action, 6) << "now locked: unlock";
  // Type 3 skips the storage lookup; without that exception the row of the sort would turn it into
  // 7 again.
  panel->lockItemInvenType = 3;
  panel->OnClickItemLockBtn();
  EXPECT_EQ(items.itemChanges.back().invenType, 3) << "the depository keeps its own";
}

TEST_F(DetailTooltipActionsTest, AQuestLockShowsTheQuestAndSendsNothing) {
  KVNF::InvenItem r = Record(5, 10);
  // Badge 3 puts the item in the quest lock state, and property 3 holds the key from which the
  // popup finds the quest's title. The lock handler returns after opening that popup, before a
  // request is built.
  r.add_icon_badge(3);
  KVNF::TextItem* quest = r.add_property();
  quest->set_id(3);
  quest->set_value("q_1");
  auto item = Copy(r);
  ASSERT_EQ(item->itemQuestKey(), "q_1");
  Open(item);
  panel->OnClickItemLockBtn();
  frames.Step();
  EXPECT_TRUE(items.itemChanges.empty());
  EXPECT_TRUE(UIPopupWindow::IsOpened());
}

TEST_F(DetailTooltipActionsTest, WithoutTheAskAgainSettingTheLockAsksFirst) {
  Open(Item(10));
  panel->OnClickItemLockBtn();
  frames.Step();
  EXPECT_TRUE(items.itemChanges.empty());
  ASSERT_TRUE(UIPopupWindow::IsOpened());
  // Cancel is added before confirm, so the last button is confirm. Its click sends the request
  // that was put together when the lock was pressed.
  UIPopupWindow::Get()->Buttons().back()->_button->onClick.Invoke();
  ASSERT_EQ(items.itemChanges.size(), 1u);
  EXPECT_EQ(items.itemChanges[0].action, 5);
}

TEST_F(DetailTooltipActionsTest, ShortcutsEnableWhatTheFlagsAndTheItemAllow) {
  KVNF::InvenItem r = Record(5, 10);
  for (int type : {25, 26}) r.add_property()->set_id(type);
  auto sword = Copy(r);
  using namespace ToolTipShortCutFlags;
  struct Case {
    UIItemDetailTooltipInvenPanel::Item item;
    FLAG_USE_BUTTON_TYPE flag;
    bool exchange, pictorial, collection, enchantShown;
  };
  // The flag decides what can be pressed, not what is shown: under EXCHANGE the sword's other
  // buttons stay in place, disabled. Whether the enchant button shows goes by the item, so the
  // sword has it under both flags and the potion does not.
  const Case cases[] = {{sword, ALL, true, true, false, true},
                        {sword, EXCHANGE, true, false, false, true},
                        {Item(20), ALL, false, false, false, false}};
  for (const Case& c : cases) {
    Open(c.item);
    panel->SetShortCutButtons(c.flag, nullptr);
    EXPECT_TRUE(panel->acShortCutButtonLayout->activeSelf());
    EXPECT_TRUE(panel->acShortCutExchange->sceneObject()->activeSelf());
    EXPECT_EQ(panel->acShortCutExchange->interactable(), c.exchange);
    EXPECT_EQ(panel->acShortCutPictorial->interactable(), c.pictorial);
    EXPECT_EQ(panel->acShortCutCollection->interactable(), c.collection);
    EXPECT_EQ(panel->acShortCutEnchant->sceneObject()->activeSelf(), c.enchantShown);
  }
  panel->Clear();
  EXPECT_FALSE(panel->acShortCutButtonLayout->activeSelf());
}

// A collectable item's collection button tells its counts, also under a
// flag that leaves the collection out.
TEST_F(DetailTooltipActionsTest, TheCollectionButtonTellsTheCountsWhateverTheFlag) {
  strings.texts["btn_action_collection_reg"] = "Collection {0} / {1}";
  KVNF::InvenItem r = Record(5, 10);
  KVNF::TextItem* collectible = r.add_property();
  // Property 27 makes the item collectable. Its value is the collected count and its maximum the
  // second figure of the label.
  collectible->set_id(27);
  collectible->set_fvalue(2);
  collectible->set_max_fvalue(5);
  using namespace ToolTipShortCutFlags;
  for (FLAG_USE_BUTTON_TYPE flag : {ALL, EXCHANGE}) {
    Open(Copy(r));
    panel->SetShortCutButtons(flag, nullptr);
    EXPECT_EQ(panel->acShortCutCollectionText->text(), "Collection 2 / 5");
    EXPECT_EQ(panel->acShortCutCollection->interactable(), flag == ALL);
  }
}

// The enchant shortcut leaves the tooltip for the enchant window on its
// tooltip tab; under the contents top bar that carries the enchant title.
TEST_F(DetailTooltipActionsTest, TheEnchantShortcutOpensTheEnchantWindow) {
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  strings.texts["enchant_title"] = "Enchanting";
  UIContentsTopbar* bar = UIContentsTopbar::CreateOrGetDefault();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->titleText);
  KVNF::InvenItem r = Record(5, 10);
  r.add_enable(2);
  Open(Copy(r));
  panel->SetShortCutButtons(ToolTipShortCutFlags::ALL, nullptr);
  ASSERT_TRUE(panel->acShortCutEnchant->sceneObject()->activeSelf());
  panel->acShortCutEnchant->onClick.Invoke();
  EXPECT_EQ(crafting.calls, std::vector<std::string>{"OpenEnchant(enchant_ui)"});
  EXPECT_TRUE(tooltips.Has("HideAllTooltip()"));
  EXPECT_EQ(bar->titleText->text(), "Enchanting");
}

// Leaving a screen under the contents top bar for the shortcut's target
// first drops the screen's only-hide entry, then closes the contents.
TEST_F(DetailTooltipActionsTest, AShortcutDropsTheOnlyHideEntryBeforeClosingTheContents) {
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UIContentsTopbar* bar = UIContentsTopbar::CreateOrGetDefault();
  ASSERT_NE(bar, nullptr);
  // Gives the click something to drop and something to close: the pushed entry makes IsShowAny
  // true, and contentsShown marks the contents as open.
  UIContentsTopbar::PushOnlyHideEvent<UIItemDetailTooltipInvenPanel>([] {});
  ASSERT_TRUE(bar->IsShowAny());
  widgets.contentsShown = true;
  KVNF::InvenItem r = Record(5, 10);
  r.add_enable(2);
  Open(Copy(r));
  panel->SetShortCutButtons(ToolTipShortCutFlags::ALL, nullptr);
  panel->acShortCutEnchant->onClick.Invoke();
  EXPECT_FALSE(bar->IsShowAny());
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
  EXPECT_EQ(crafting.calls, std::vector<std::string>{"OpenEnchant(enchant_ui)"});
}

// With the main scene up, the target opens 10 ms after the contents close,
// from a routine of the main scene that outlives the closed tooltip.
TEST_F(DetailTooltipActionsTest, AShortcutOpensItsTargetAWhileAfterTheContentsClose) {
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  engine::Ref<RoutineHost> host = engine::SceneObject::Create("MainScene")->AddComponent<RoutineHost>();
  core_.routineHost = host.Get();
  widgets.contentsShown = true;
  KVNF::InvenItem r = Record(5, 10);
  r.add_enable(2);
  Open(Copy(r));
  panel->SetShortCutButtons(ToolTipShortCutFlags::ALL, nullptr);
  panel->acShortCutEnchant->onClick.Invoke();
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
  EXPECT_TRUE(crafting.calls.empty());
  // Switching the panel off before the wait is over shows that the routine does not hang on it.
  // The step of 0.05 s is longer than the 10 ms wait, so the target has opened by the next line.
  panel->sceneObject()->SetActive(false);
  frames.StepSeconds(0.05);
  EXPECT_EQ(crafting.calls, std::vector<std::string>{"OpenEnchant(enchant_ui)"});
  core_.routineHost = nullptr;
  engine::Object::Destroy(host->sceneObject());
}

// The exchange shortcut opens the exchange's search on the shown item; the
// item leaves with the tooltip's own copy, so closing the tooltip first
// loses nothing.
TEST_F(DetailTooltipActionsTest, TheExchangeShortcutSearchesTheExchangeForTheShownItem) {
  RecordingExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  KVNF::InvenItem r = Record(5, 10);
  for (int type : {25, 26}) r.add_property()->set_id(type);
  Open(Copy(r));
  panel->SetShortCutButtons(ToolTipShortCutFlags::EXCHANGE, nullptr);
  ASSERT_TRUE(panel->acShortCutExchange->interactable());
  panel->acShortCutExchange->onClick.Invoke();
  EXPECT_EQ(exchange.calls, std::vector<std::string>{"OpenExchangeSearchForItem(5)"});
  EXPECT_TRUE(tooltips.Has("HideAllTooltip()"));
}

// The collection shortcut opens the collection of the item's sort key with
// the item; an item without one opens the panel as the menu does.
TEST_F(DetailTooltipActionsTest, TheCollectionShortcutOpensTheCollectionOfTheItemsSortKey) {
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  struct Case {
    int sortKey;
    std::string call;
  };
  for (const Case& c : {Case{42, "OpenCollectionPanelForItem(42,5)"}, Case{0, "OpenCollectionPanel()"}}) {
    collections.calls.clear();
    KVNF::InvenItem r = Record(5, 10);
    KVNF::TextItem* collectible = r.add_property();
    collectible->set_id(27);
    collectible->set_fvalue(1);
    collectible->set_max_fvalue(3);
    // The sort key travels in lvalue: 42 opens that collection with item 5, while 0 counts as no
    // key and opens the panel without an item.
    collectible->set_lvalue(c.sortKey);
    Open(Copy(r));
    panel->SetShortCutButtons(ToolTipShortCutFlags::COLLECTION, nullptr);
    ASSERT_TRUE(panel->acShortCutCollection->interactable());
    panel->acShortCutCollection->onClick.Invoke();
    EXPECT_EQ(collections.calls, std::vector<std::string>{c.call});
  }
}

}  // namespace
