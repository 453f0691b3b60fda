#include "features/enchant/window/UIEnchantSystemPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/fusion/UIServantInventoryControl.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/multi/UIMultipleEnchantAddedEquipItems.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/succession/UIEnchantSuccessionPanel.h"
#include "features/enchant/succession/UIOptionSuccessionPanel.h"
#include "features/enchant/window/UIEnchantGroupPanel.h"
#include "features/enchant/window/UIEnchantMainPanel.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InventoryBagType.h"
#include "services/InventoryControlType.h"
#include "services/InventorySubTabType.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

constexpr std::int64_t kSwordId = 7, kPotionId = 8, kVestId = 9;

class EnchantWindow : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameItemData::CachedData.clear();
    tables.Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "equipItemSortType": 1, "tier": 3},
                                    {"Key": 2, "sort": "potion"},
                                    {"Key": 3, "sort": "armor", "equipItemSortType": 2, "tier": 3},
                                    {"Key": 4, "sort": "orb"}])")
        .Add("GameItemEnchantData", R"([{"uniqueId": "weapon_3_none_1", "price": 0}])")
        .Add("GameSystemValueData", R"([{"id": 3, "keyString": "multi_enchant_max_select", "value": 5}])")
        .Open();
    items.hasItemQueryManager = true;
    for (auto [id, key] : {std::pair{kSwordId, 1}, std::pair{kPotionId, 2}, std::pair{kVestId, 3}}) {
      KVNF::InvenItem record = InvenItemRecords::Record(id, key);
      record.add_enable(2);
      bag.push_back(std::make_shared<KVNF::InvenItem>(record));
      items.items[{2, id}] = bag.back();
    }
    items.invenLists[2] = bag;
    Make();
  }
  void TearDown() override {
    EnchantContext::ReleaseDefault();
    GameItemData::CachedData.clear();
    EngineTest::TearDown();
  }
  void Make() {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIEnchantSystemPanel");
    UIEnchantSystemPanel::BuildTemplate(*object);
    window = object->GetComponent<UIEnchantSystemPanel>();
    frames.Step();
  }
  UIEnchantInventoryControl& List() { return *window->InventoryControl(); }
  RecordingItems::InventoryControlRecord& Grid() { return items.inventoryControls[List()._UIInventoryControl.Get()]; }
  // The ids the items' list shows through the window's filter.
  std::vector<std::int64_t> ListedIds() {
    std::vector<std::int64_t> ids;
    for (const auto& item : items.InventoryControlItems(*List()._UIInventoryControl.Get())) ids.push_back(item->Id());
    return ids;
  }
  InventoryControlSetup::Item Copy(std::int64_t id) {
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(*items.items[{2, id}]);
    return item;
  }
  // The choice button of the item's tooltip in the list.
  bool Choose(std::int64_t id) { return Grid().setup.onAttach && Grid().setup.onAttach(Copy(id)); }
  // The cancel button of an attached item's tooltip.
  void Cancel(std::int64_t id) {
    if (Grid().setup.onDetach) Grid().setup.onDetach(Copy(id));
  }

  tablebuilder::FixtureTables tables;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  std::vector<std::shared_ptr<KVNF::InvenItem>> bag;
  UIEnchantSystemPanel* window = nullptr;
};

TEST_F(EnchantWindow, TheTabArgumentPicksTheTabAndTheTooltipsBackdrop) {
  const struct {
    const char* tab;
    UIEnchantSystemPanel::TabAttribute picked;
  } cases[] = {{"enchant", UIEnchantSystemPanel::TabAttribute::Enchant},
               {"option_success", UIEnchantSystemPanel::TabAttribute::OptionSuccession},
               {"enchantSuccession", UIEnchantSystemPanel::TabAttribute::EnchantSuccession},
               {"enchant_ui", UIEnchantSystemPanel::TabAttribute::Enchant},
               {"other", UIEnchantSystemPanel::TabAttribute::Enchant}};
  for (const auto& c : cases) EXPECT_EQ(UIEnchantSystemPanel::TabOf(c.tab), c.picked) << c.tab;
  window->OnShow(nullptr, {std::any(std::string("enchant_ui"))});
  EXPECT_TRUE(window->background_panel->activeSelf());
  window->OnShow(nullptr, {std::any(std::string("enchant"))});
  EXPECT_FALSE(window->background_panel->activeSelf());
  EXPECT_EQ(settings.skipEnchantBox, window->skipEnchantCutsceneOption.Get()) << "the cut-scene skip box";
  EXPECT_EQ(UIEnchantSystemPanel::uiEnchantSystemPanel.Get(), window);
}

TEST_F(EnchantWindow, TheListShowsTheEquipmentAndItsTooltipAttachesOrTakesOff) {
  window->OnShow(nullptr, {});
  EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{kSwordId, kVestId}));
  ASSERT_TRUE(Choose(kSwordId));
  ASSERT_EQ(items.itemInfos.size(), 1u);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem()->Id(), kSwordId);
  EXPECT_TRUE(EnchantContext::getDefault()->IsContainEnchantItem(kSwordId));
  Cancel(kSwordId);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  EXPECT_FALSE(EnchantContext::getDefault()->IsContainEnchantItem(kSwordId));
}

// The item list waits for the character's own servants: it shows once
// they are known, and not when the window went in the meantime.
TEST_F(EnchantWindow, TheListShowsOnceTheOwnedServantsAreKnown) {
  servants.holdOwnedList = true;
  window->OnShow(nullptr, {});
  EXPECT_TRUE(servants.Has("SendServantListOwned()"));
  EXPECT_FALSE(items.Has("ShowEquipPresetPanel()")) << "the list is not shown yet";
  ASSERT_TRUE(servants.heldOwnedListAnswer);
  servants.heldOwnedListAnswer();
  EXPECT_TRUE(items.Has("ShowEquipPresetPanel()"));
  EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{kSwordId, kVestId}));

  window->OnHide(nullptr);
  items.calls.clear();
  window->OnShow(nullptr, {});
  const std::function<void()> late = servants.heldOwnedListAnswer;
  window->sceneObject()->SetActive(false);
  late();
  EXPECT_FALSE(items.Has("ShowEquipPresetPanel()")) << "the window went before the answer";
}

// The list is the items' inventory list set up for the enchant: in the
// window's toggle group, without its buttons, the bag's equipment sub-tabs with
// none chosen at start; the window's filter, icon test and tooltip frame
// reach it, the tabs show and hide it, and a lock change lists it again
// before the listener hears of it.
TEST_F(EnchantWindow, TheListIsTheItemsListSetUpForTheEnchant) {
  List()._inventoryTooltipPosition->SetPosition({10, 0, 0});
  List()._servantTooltipPosition->SetPosition({20, 0, 0});
  window->OnShow(nullptr, {});
  frames.Step();
  EXPECT_TRUE(items.Has("BuildInventoryControl(UIInventoryControl)"));
  EXPECT_EQ(List()._UIInventoryControl->transform()->parent(), List().listRoot->transform());
  const RecordingItems::InventoryControlRecord& grid = Grid();
  ASSERT_TRUE(grid.isSetUp);
  EXPECT_EQ(grid.setup.type, InventoryControlType::Enchant);
  EXPECT_EQ(grid.setup.bagType, InventoryBagType::Inventory);
  EXPECT_EQ(grid.setup.toggleGroup, window->invenItemControlToggleGroup.Get());
  EXPECT_FALSE(grid.setup.isActiveDisassembleButton);
  EXPECT_FALSE(grid.setup.isActiveItemExcludeButton);
  EXPECT_FALSE(grid.setup.isActiveSortButton);
  using T = InventorySubTabType;
  EXPECT_EQ(grid.subTabs, (std::vector<T>{T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY}));
  EXPECT_FALSE(grid.isStartToggleOn);
  EXPECT_EQ(grid.invenType, 2);
  EXPECT_TRUE(grid.shown);
  EXPECT_EQ(grid.tooltipPosition.x, 10.0f);

  const int refreshes = Grid().refreshes;
  List().RefreshInventory();
  EXPECT_EQ(Grid().refreshes, refreshes + 1);
  std::vector<std::pair<std::int64_t, int>> locks;
  List()._onItemLockCallback = [&](std::int64_t id, int state) {
    EXPECT_EQ(Grid().refreshes, refreshes + 2) << "listed again before the listener hears";
    locks.emplace_back(id, state);
  };
  ASSERT_TRUE(Grid().setup.onItemLock);
  Grid().setup.onItemLock(kVestId, 1);
  EXPECT_EQ(locks, (std::vector<std::pair<std::int64_t, int>>{{kVestId, 1}}));

  List().ChangeFilter(1);  // the option succession keeps what can pass an option on
  EXPECT_TRUE(ListedIds().empty());
  List().ChangeFilter(0);
  EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{kSwordId, kVestId}));
  List().SetVisibleIconCallback([](const KVNFCopyClass::InvenItem& item) { return item.Id() == kVestId; });
  ASSERT_TRUE(Grid().setup.visibleIcon);
  EXPECT_FALSE(Grid().setup.visibleIcon(Copy(kSwordId)));
  EXPECT_TRUE(Grid().setup.visibleIcon(Copy(kVestId)));

  List().SelectRaceToggles->SetToggleOn(UIEnchantInventoryControl::kServantTab, true);
  EXPECT_FALSE(Grid().shown);
  EXPECT_EQ(Grid().tooltipPosition.x, 20.0f);
  List().SelectRaceToggles->SetToggleOn(UIEnchantInventoryControl::kInventoryTab, true);
  EXPECT_TRUE(Grid().shown);
  EXPECT_EQ(Grid().tooltipPosition.x, 10.0f);
}

// The servants' tab swaps the item list and the preset strip for the
// servants' list, which picks its first servant and shows what it wears;
// each tab opens the tooltips at its own frame.
// The window's tabs, the enchant tab's sub-tabs and the list's items and
// servants tabs stand side by side: a tap at each tab's centre turns it on.
TEST_F(EnchantWindow, ATapReachesEachTabOfTheWindowAndTheList) {
  engine::testing::UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  window->transform()->SetParent(canvas->transform(), false);
  window->OnShow(nullptr, {});
  frames.Step();
  engine::testing::UiTestInput input(frames);
  auto tapOn = [&](UICatagoryTab& tabs, int index) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(tabs.TabItem(index)->sceneObject())));
    return tabs.IsToggleOn(index);
  };
  UICatagoryTab& race = *List().SelectRaceToggles;
  EXPECT_TRUE(tapOn(race, UIEnchantInventoryControl::kServantTab));
  EXPECT_TRUE(tapOn(race, UIEnchantInventoryControl::kInventoryTab));
  UICatagoryTab& sub = *window->MainPanel()->EnchantGroupPanel()->_enchantTab;
  EXPECT_TRUE(tapOn(sub, 1));
  EXPECT_TRUE(tapOn(sub, 0));
  UICatagoryTab& category = *window->MainPanel()->_categoryTab;
  for (int tab : {2, 1, 0}) EXPECT_TRUE(tapOn(category, tab)) << tab;
}

TEST_F(EnchantWindow, TheServantsTabShowsTheServantsAndTheirEquipmentInsteadOfTheItems) {
  servants.ownedServants = {{3001, 5, 12, "hero", 7001, false}, {3003, 2, 4, "normal", 7001, false}};
  List()._inventoryTooltipPosition->SetPosition({10, 0, 0});
  List()._servantTooltipPosition->SetPosition({20, 0, 0});
  window->OnShow(nullptr, {});
  frames.Step();
  ASSERT_TRUE(tooltips.position.has_value());
  EXPECT_EQ(tooltips.position->x, 10.0f);
  EXPECT_TRUE(List().IsGridShown());
  UICatagoryTab& tabs = *List().SelectRaceToggles;
  EXPECT_EQ(tabs.GetTabCount(), 2);
  EXPECT_TRUE(tabs.IsToggleOn(UIEnchantInventoryControl::kInventoryTab));

  tabs.SetToggleOn(UIEnchantInventoryControl::kServantTab, true);
  EXPECT_EQ(tooltips.position->x, 20.0f);
  EXPECT_FALSE(List().listRoot->activeSelf());
  EXPECT_FALSE(List().presetRoot->activeSelf());
  UIServantInventoryControl* servantList = List().ServantInventoryControl();
  ASSERT_NE(servantList, nullptr);
  EXPECT_TRUE(servantList->sceneObject()->activeSelf());
  ASSERT_EQ(servantList->ViewServantList().size(), 2u);
  ASSERT_TRUE(servantList->SelectedServant().has_value()) << "the first servant is picked by itself";
  EXPECT_EQ(servantList->SelectedServant()->actorKey, 3001);
  servants.calls.clear();
  List().RefreshInventory();
  EXPECT_TRUE(servants.Has("SendServantDetails(3001)")) << "the servant's equipment drawn again";

  // The buttons of the servant's equipment tooltips go to the grid's
  // tooltip control, as the preset strip's do: its choice attaches and its
  // cancel takes the item back through the list's callbacks.
  ASSERT_TRUE(items.equipPresetTooltipEvent);
  ASSERT_NE(List()._UIInventoryControl.Get(), nullptr);
  const auto& routed = items.inventoryControls[List()._UIInventoryControl.Get()].tooltipEvents;
  items.equipPresetTooltipEvent(1, kSwordId);
  items.equipPresetTooltipEvent(6, kSwordId);
  EXPECT_EQ(routed, (std::vector<std::pair<int, std::int64_t>>{{1, kSwordId}, {6, kSwordId}}));
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr) << "the servant list does not attach on its own as well";

  // Without that handler an item of the servant's equipment chosen on its
  // tooltip is attached; the tooltip's other buttons hand nothing over.
  servantList->_onEventItemTooltip = nullptr;
  items.equipPresetTooltipEvent(6, kSwordId);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  items.equipPresetTooltipEvent(1, kSwordId);
  ASSERT_NE(window->EnchantPanel()->GetAttachItem(), nullptr);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem()->Id(), kSwordId);

  // A lock change draws the servant's equipment again and tells the listener.
  std::vector<std::pair<std::int64_t, int>> locks;
  List()._onItemLockCallback = [&](std::int64_t id, int state) { locks.emplace_back(id, state); };
  servants.calls.clear();
  ASSERT_TRUE(items.equipPresetLockCallback);
  items.equipPresetLockCallback(kSwordId, 1);  // the servant's equipment panel
  EXPECT_TRUE(servants.Has("SendServantDetails(3001)"));
  EXPECT_EQ(locks, (std::vector<std::pair<std::int64_t, int>>{{kSwordId, 1}}));

  tabs.SetToggleOn(UIEnchantInventoryControl::kInventoryTab, true);
  EXPECT_EQ(tooltips.position->x, 10.0f);
  EXPECT_TRUE(List().listRoot->activeSelf());
  EXPECT_TRUE(List().presetRoot->activeSelf());
  EXPECT_FALSE(servantList->sceneObject()->activeSelf());
}

// The strip of what the player wears is the items' preset panel for the
// enchant window: it joins the window's toggle group, shows again with the
// list, and its slots' tooltips choose an item or take it off again.
TEST_F(EnchantWindow, ThePresetStripChoosesWornItemsAndShowsAgainAfterALockChange) {
  window->OnShow(nullptr, {});
  EXPECT_TRUE(items.Has("BuildEquipPresetPanel(5)"));
  ASSERT_NE(List()._UIEquipItemPanel.Get(), nullptr);
  EXPECT_EQ(List()._UIEquipItemPanel->transform()->parent(), List().presetRoot->transform());
  EXPECT_NE(items.equipPresetToggleGroup, nullptr);
  EXPECT_EQ(items.equipPresetToggleGroup, window->invenItemControlToggleGroup.Get());
  EXPECT_GT(items.Count("ShowEquipPresetPanel"), 0);

  ASSERT_TRUE(items.equipPresetTooltipEvent);
  EXPECT_FALSE(List().ChoosePresetItem(kSwordId, true)) << "the strip holds only worn items";
  items.items[{2, kSwordId}]->set_equipped(true);
  // The strip's buttons go to the grid's tooltip control, which attaches
  // through the same callbacks and refuses a groggy player.
  ASSERT_NE(List()._UIInventoryControl.Get(), nullptr);
  const auto& routed = items.inventoryControls[List()._UIInventoryControl.Get()].tooltipEvents;
  items.equipPresetTooltipEvent(1, kSwordId);
  items.equipPresetTooltipEvent(6, kSwordId);
  EXPECT_EQ(routed, (std::vector<std::pair<int, std::int64_t>>{{1, kSwordId}, {6, kSwordId}}));
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr) << "the list does not attach on its own as well";

  // Before the grid's control exists the list chooses the worn item itself.
  List()._ItemOnEventItemTooltip = nullptr;
  items.equipPresetTooltipEvent(0, kSwordId);  // closing the tooltip chooses nothing
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  items.equipPresetTooltipEvent(1, kSwordId);
  ASSERT_NE(window->EnchantPanel()->GetAttachItem(), nullptr);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem()->Id(), kSwordId);
  items.equipPresetTooltipEvent(6, kSwordId);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  EXPECT_TRUE(List().ChoosePresetItem(kSwordId, true));
  ASSERT_NE(window->EnchantPanel()->GetAttachItem(), nullptr);
  List().ChoosePresetItem(kSwordId, false);

  std::vector<std::pair<std::int64_t, int>> locks;
  List()._onItemLockCallback = [&](std::int64_t id, int state) { locks.emplace_back(id, state); };
  items.calls.clear();
  ASSERT_TRUE(items.equipPresetLockCallback);
  items.equipPresetLockCallback(kVestId, 1);
  EXPECT_EQ(items.Count("ShowEquipPresetPanel"), 1);
  EXPECT_EQ(locks, (std::vector<std::pair<std::int64_t, int>>{{kVestId, 1}}));
}

// An item-list answer that reaches the items' list shows the preset strip
// again, so the worn items it holds follow the answer.
TEST_F(EnchantWindow, AnItemListAnswerShowsThePresetStripAgain) {
  window->OnShow(nullptr, {});
  ASSERT_TRUE(Grid().setup.onItemList);
  items.calls.clear();
  Grid().setup.onItemList();
  EXPECT_EQ(items.Count("ShowEquipPresetPanel"), 1);
}

TEST_F(EnchantWindow, ClosingAndOpeningAgainStartsWithNothingAttached) {
  window->OnShow(nullptr, {});
  Choose(kSwordId);
  window->OnHide(nullptr);
  EXPECT_FALSE(window->sceneObject()->activeSelf());
  // The top bar made the window as its default instance and drops it.
  engine::Lifecycle::Destroy(*window->sceneObject());
  frames.Step();
  EXPECT_FALSE(EnchantContext::IsDefault());
  EXPECT_EQ(UIEnchantSystemPanel::uiEnchantSystemPanel.Get(), nullptr);
  Make();
  window->OnShow(nullptr, {});
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  EXPECT_FALSE(EnchantContext::getDefault()->IsContainEnchantItem(kSwordId));
}

TEST_F(EnchantWindow, ClosingTheListBringsTheFieldsSkillBarBackIn) {
  window->OnShow(nullptr, {});
  EXPECT_FALSE(combat.Has("PlayAnimationActiveSkillSlot()"));
  List().OnValueChangedRace(UIEnchantInventoryControl::kServantTab);
  window->OnHide(nullptr);
  EXPECT_FALSE(List().IsShow());
  EXPECT_FALSE(List().listRoot->activeSelf());
  EXPECT_FALSE(List().ServantInventoryControl()->sceneObject()->activeSelf());
  EXPECT_EQ(combat.Count("PlayAnimationActiveSkillSlot"), 1);
}

// The tab host: the option succession argument opens its tab; another tab
// clears the single enchant, the current one again does not; the enchant
// tab's multi-level sub-tab takes the list's touches.
TEST_F(EnchantWindow, TheOptionSuccessionsAnimationLayerCoversTheWholeWindow) {
  window->OnShow(nullptr, {std::any(std::string("option_success"))});
  engine::SceneObject* layer = window->MainPanel()->OptionSuccessionPanel()->enchant_animate.Get();
  ASSERT_NE(layer, nullptr);
  const auto want = engine::RectTransform::Of(window->sceneObject())->GetWorldCorners();
  const auto got = engine::RectTransform::Of(layer)->GetWorldCorners();
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 0.01f) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 0.01f) << i;
  }
  EXPECT_NE(layer->transform()->parent(), window->transform()) << "it stays under its own parent";
  const auto own = engine::RectTransform::Of(layer->transform()->parent()->sceneObject())->GetWorldCorners();
  EXPECT_NE(own[0].x, want[0].x) << "its parent is smaller than the window";
}

TEST_F(EnchantWindow, TheTabHostRoutesTheListToTheCurrentTab) {
  window->OnShow(nullptr, {std::any(std::string("option_success"))});
  UIEnchantMainPanel* host = window->MainPanel();
  EXPECT_EQ(UIEnchantMainPanel::CurrentSelectCategoryIndex, 1);
  EXPECT_TRUE(host->OptionSuccessionPanel()->sceneObject()->activeSelf());
  EXPECT_FALSE(host->EnchantGroupPanel()->sceneObject()->activeSelf());
  host->OnValueChangedCategoryTab(0, true);
  ASSERT_TRUE(Choose(kSwordId));
  EXPECT_EQ(host->GetAttachItem().size(), 1u);
  host->OnValueChangedCategoryTab(0, true);
  EXPECT_EQ(host->GetAttachItem().size(), 1u) << "the current tab again keeps the item";
  host->OnValueChangedCategoryTab(2, true);
  EXPECT_TRUE(host->GetAttachItem().empty());
  host->OnValueChangedCategoryTab(0, true);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr) << "another tab cleared the single enchant";
  EXPECT_TRUE(host->GetAttachItem().empty());
  host->EnchantGroupPanel()->OnValueChangedEnchantTab(1);
  frames.Step();
  ASSERT_TRUE(Choose(kSwordId));
  EXPECT_EQ(EnchantContext::getDefault()->AddMultiEnchantItemCount(), 1);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  Cancel(kSwordId);  // the attached item's tooltip takes it off
  EXPECT_EQ(EnchantContext::getDefault()->AddMultiEnchantItemCount(), 0);
}

// What the tabs report on the window's state reaches the current tab: the
// multi-level strip's close and reset buttons take its items out, the end of
// a run and the single enchant's remove button redraw the list.
TEST_F(EnchantWindow, TheTabsReportsReachTheCurrentTabThroughTheWindow) {
  window->OnShow(nullptr, {std::any(std::string("enchant_ui"))});
  frames.Step();
  window->MainPanel()->EnchantGroupPanel()->OnValueChangedEnchantTab(1);
  frames.Step();
  EnchantContext* state = EnchantContext::getDefault();
  ASSERT_TRUE(Choose(kSwordId));
  ASSERT_TRUE(Choose(kVestId));
  UIMultipleEnchantAddedEquipItems* strip = window->MultipleEnchantPanel()->_uiAddedEquipItems.Get();
  ASSERT_NE(strip, nullptr);
  strip->OnClickCloseButton(kSwordId);
  EXPECT_EQ(state->AddMultiEnchantItemCount(), 1) << "the close button detached one";
  strip->_resetBtn->onClick.Invoke();
  EXPECT_EQ(state->AddMultiEnchantItemCount(), 0) << "the reset cleared the rest";
  int refreshes = Grid().refreshes;
  state->MultiEnchantFinished.Invoke();
  EXPECT_GT(Grid().refreshes, refreshes) << "the run's end redraws the list";
  window->MainPanel()->EnchantGroupPanel()->OnValueChangedEnchantTab(0);
  frames.Step();
  ASSERT_TRUE(Choose(kSwordId));
  ASSERT_NE(window->EnchantPanel()->GetAttachItem(), nullptr);
  window->EnchantPanel()->OnClickedRemoveEnchantItem();
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr) << "the remove button cleared the single enchant";
}

// A result the window's full-screen screen cannot play (this window has no
// screen template) is told closed at once, so the tab that announced it
// goes on.
TEST_F(EnchantWindow, AResultWithoutItsScreenIsToldClosedAtOnce) {
  window->OnShow(nullptr, {std::any(std::string("enchant_ui"))});
  frames.Step();
  EnchantContext* state = EnchantContext::getDefault();
  int closed = 0;
  state->ResultClosed.Add([&closed] { ++closed; });
  KVNF::sc_management_item_change_res res;
  res.set_id(kSwordId);
  state->EnchantResult.Invoke(ItemChangeResCopyData(res), *Copy(kSwordId));
  EXPECT_EQ(closed, 1);
}

// The enchant tab's own sub-tabs carry the single and multi-level captions;
// a press on the multi-level tab shows its panel and refreshes the list.
TEST_F(EnchantWindow, TheEnchantTabsSubTabsSwitchThePanelsAndRefreshTheList) {
  window->OnShow(nullptr, {std::any(std::string("enchant_ui"))});
  frames.Step();
  UIEnchantGroupPanel* group = window->MainPanel()->EnchantGroupPanel();
  ASSERT_TRUE(group->sceneObject()->activeInHierarchy());
  UICatagoryTab* tabs = group->_enchantTab.Get();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->TabItem(0)->CaptionLabel()->text(), "W!single_enchant_title");
  EXPECT_EQ(tabs->TabItem(1)->CaptionLabel()->text(), "W!multi_enchant_title");
  const int before = Grid().refreshes;
  tabs->TabItem(1)->toggle->SetIsOn(true);
  EXPECT_TRUE(group->IsMultiShown());
  EXPECT_EQ(Grid().refreshes, before + 1);
  tabs->TabItem(0)->toggle->SetIsOn(true);
  EXPECT_FALSE(group->IsMultiShown());
  EXPECT_EQ(Grid().refreshes, before + 2);
}

// The host's own tabs: the opened page's tab is marked without a sound; a
// press on another tab shows its page (with the tab sound) and hides the
// one before, and the list takes that tab's filter.
TEST_F(EnchantWindow, TheHostsTabsSwitchThePages) {
  window->OnShow(nullptr, {std::any(std::string("enchantSuccession"))});
  frames.Step();
  UIEnchantMainPanel* host = window->MainPanel();
  UICatagoryTab* tabs = host->_categoryTab.Get();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetTabCount(), 3);
  EXPECT_EQ(tabs->TabItem(0)->CaptionLabel()->text(), "W!enchant_title");
  EXPECT_TRUE(tabs->TabItem(2)->toggle->isOn());
  EXPECT_FALSE(tabs->TabItem(0)->toggle->isOn());
  EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), "event:/es2d/ui/select_tab"), 0);
  tabs->TabItem(0)->toggle->SetIsOn(true);
  EXPECT_EQ(UIEnchantMainPanel::CurrentSelectCategoryIndex, 0);
  EXPECT_TRUE(host->EnchantGroupPanel()->sceneObject()->activeSelf());
  EXPECT_FALSE(host->EnchantSuccessionPanel()->sceneObject()->activeSelf());
  EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), "event:/es2d/ui/select_tab"), 1);
  EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{kSwordId, kVestId})) << "the enchant's filter";
  // The shown page's visible-icon test stays on the list, whatever page hid.
  ASSERT_TRUE(Grid().setup.visibleIcon) << "the single enchant's test";
  EXPECT_TRUE(Grid().setup.visibleIcon(Copy(kSwordId)));
  EXPECT_FALSE(Grid().setup.visibleIcon(Copy(kPotionId)));
  tabs->TabItem(1)->toggle->SetIsOn(true);
  EXPECT_EQ(UIEnchantMainPanel::CurrentSelectCategoryIndex, 1);
  EXPECT_TRUE(host->OptionSuccessionPanel()->sceneObject()->activeSelf());
  EXPECT_FALSE(host->EnchantGroupPanel()->sceneObject()->activeSelf());
  EXPECT_TRUE(Grid().setup.visibleIcon) << "the option succession's test";
  EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), "event:/es2d/ui/select_tab"), 2)
      << "one tab sound per change";
}

// The enchant's list keeps equipment and orbs that lie free in the bag:
// nothing worn, nothing a servant holds, no other kind of item.
TEST_F(EnchantWindow, TheEnchantFilterKeepsFreeEquipmentAndOrbs) {
  const auto item = [](std::int64_t id, int key, bool equipped = false, std::int64_t owner = 0) {
    KVNF::InvenItem record = InvenItemRecords::Record(id, key);
    record.set_equipped(equipped);
    record.set_owner_actorkey(owner);
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    return copy;
  };
  const std::vector<UIEnchantInventoryControl::Item> given = {
      item(1, 1), nullptr, item(2, 2), item(3, 4), item(4, 1, true), item(5, 3, false, 77), item(6, 3)};
  std::vector<std::int64_t> kept;
  for (const auto& entry : UIEnchantInventoryControl::FilterInEnchant(given)) kept.push_back(entry->Id());
  EXPECT_EQ(kept, (std::vector<std::int64_t>{1, 3, 6}));
}

TEST_F(EnchantWindow, NoTabChangeWhileAnEnchantPlays) {
  window->OnShow(nullptr, {});
  ASSERT_TRUE(Choose(kSwordId));
  KVNF::sc_management_item_info_res preview;
  KVNF::InvenItemInfoQueryResult* result = preview.add_result();
  *result->mutable_query() = items.itemInfos.back().req.query(0);
  *result->add_item() = *bag[0];
  items.itemInfos.back().onAnswer(preview);
  MirelPlayer::GoldObserver.SetValue(100);
  window->EnchantPanel()->OnClickedEnchantButton();
  ASSERT_TRUE(window->EnchantPanel()->IsEnchantEffectPlay());
  window->MainPanel()->OnValueChangedCategoryTab(1, true);
  EXPECT_EQ(UIEnchantMainPanel::CurrentSelectCategoryIndex, 0);
  EXPECT_FALSE(window->MainPanel()->OptionSuccessionPanel()->sceneObject()->activeSelf());
  MirelPlayer::GoldObserver.SetValue(0);
}

}  // namespace
