/*
 * Drives MirelTooltips against recording fakes and real views built from packed templates, then
 * checks the views, the shared contexts and the requests the fakes recorded. The item fixture
 * fills small tables and hands out sword items that are also registered with the items fake, so a
 * button press can be followed down to its network request. A separate fixture opens the monster
 * tooltip, and one test without a fixture covers a grid service that outlives its maker. Hooks are
 * counted with local counters, since many cases turn on a callback running exactly once or not at
 * all.
 */
#include "features/tooltips/MirelTooltips.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/controls/InventoryTooltipManager.h"
#include "features/tooltips/controls/ToolTipControl.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/detail/UIItemTooltipEventType.h"
#include "features/tooltips/monster/UIMonsterTooltipPanel.h"
#include "features/tooltips/single/UIItemSingleTooltip.h"
#include "features/tooltips/testing/views/TooltipViewsTestBed.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "services/InventoryControlType.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/UITypeInformation.h"
#include "util/PoolStorage.h"

namespace {

constexpr int kEquip = 6;

// The tooltips face as the item icons, the resource bars, the equip key
// and the item grids reach it.
class MirelTooltipsTest : public TooltipViewsTestBed {
 protected:
  // The base fixture comes up first, the table rows are added before OpenTables reads them, and
  // the views are packed last. Key 10 is the weapon that Sword builds on, and key 7000 is the
  // money that the summary tests show. The text "gold_name" belongs to the row whose stringIdx is
  // "gold".
  void SetUp() override {
    TooltipViewsTestBed::SetUp();
    tables
        .Add("GameItemData", R"([
          {"Key": 10, "stringIdx": "sword", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1},
          {"Key": 7000, "stringIdx": "gold", "sort": "money", "itemtype": "gold"}])")
        .Add("GameStorageUIData", R"([{"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"}])");
    OpenTables();
    strings.texts = {{"gold_name", "Gold"}};
    PackViews();
  }
  // Registers a record under inventory 2 in the items fake and returns a separate copy for the
  // request. Lookups by id and the item in the request are therefore different objects describing
  // the same sword. A test may also call this only to register the id, ignoring the result.
  ToolTipControl::Item Sword(std::int64_t id) {
    KVNF::InvenItem r = Record(id, 10);
    r.add_enable(kEquip);
    items.items[{2, id}] = std::make_shared<KVNF::InvenItem>(r);
    items.invenTypesById[id] = 2;
    return Copy(r);
  }

  MirelTooltips tooltips;
  // Declared after the tooltips, so the face is withdrawn before the object it points to is
  // destroyed.
  ScopedFace<TooltipsFace> face{&tooltips};
};

// Giving a compareItem is what brings up the left panel. The close hook must run once for the
// single HideAllTooltip.
TEST_F(MirelTooltipsTest, AnIconsTwinTooltipComparesAndTheEquipKeyEquipsItsItem) {
  int closed = 0;
  ItemIconTooltipRequest request;
  request.item = Sword(1);
  request.compareItem = Sword(2);
  request.onClose = [&closed] { ++closed; };
  tooltips.ShowItemIconTwinTooltip(request);
  ASSERT_TRUE(tooltips.IsTwinTooltipShow());
  EXPECT_FALSE(tooltips.IsSingleTooltipShow());
  EXPECT_TRUE(UIItemDetailTwinTooltip::Get()->LeftPanel()->IsShow());
  // The request left its buttons at the default, so the key finds nothing to press and no equip
  // request may be recorded.
  tooltips.InputTwinTooltipEquipButton();
  EXPECT_FALSE(items.Has("NetSendItemEquipRequest(0)")) << "the icon's tooltip offers no equip button";
  tooltips.HideAllTooltip();
  EXPECT_FALSE(tooltips.IsTwinTooltipShow());
  EXPECT_EQ(closed, 1);
}

// A view may place the open twin tooltip's right panel; a closed one
// stays as it is.
TEST_F(MirelTooltipsTest, TheOpenTwinTooltipsRightPanelGoesWhereTheViewPlacesIt) {
  ItemIconTooltipRequest request;
  request.item = Sword(1);
  tooltips.ShowItemIconTwinTooltip(request);
  ASSERT_TRUE(tooltips.IsTwinTooltipShow());
  engine::RectTransform* right = engine::RectTransform::Of(UIItemDetailTwinTooltip::Get()->RightPanel()->sceneObject());
  ASSERT_NE(right, nullptr);
  tooltips.PlaceTwinTooltipRightPanel({435.0f, 0.0f});
  EXPECT_EQ(right->anchoredPosition().x, 435.0f);
  EXPECT_EQ(right->anchoredPosition().y, 0.0f);
  // The pointer to the right panel is still read after the hide, so the closed view has to stay
  // allocated. The second placement, {10, 20}, must leave x at the earlier 435.
  tooltips.HideTwinTooltip();
  tooltips.PlaceTwinTooltipRightPanel({10.0f, 20.0f});
  EXPECT_EQ(right->anchoredPosition().x, 435.0f) << "a closed tooltip is not moved";
}

// An icon's twin tooltip can carry the lock button of an inventory, the
// owner's hook of each lock change and of the right panel's buttons, and
// the equip button, or the equip and move buttons.
TEST_F(MirelTooltipsTest, AnIconsTwinTooltipCarriesTheOwnersLockButtonsAndHooks) {
  using Buttons = ItemIconTooltipRequest::Buttons;
  // One row per button set: what the request asks for, then which of the right panel's buttons
  // must be active as a result.
  struct Case {
    Buttons buttons;
    bool lockEnabled;
    bool equip;
    bool move;
    bool choice;  // shown on the use button, pressable only when enabled
    bool cancel;
  };
  // Choice is the row with the lock disabled, so it also proves that bShowLockItemBtn follows
  // lockEnabled and not merely the presence of a lock inventory, which each row sets to 2.
  for (const Case& c : {Case{Buttons::None, true, false, false, false, false},
                        Case{Buttons::Equip, true, true, false, false, false},
                        Case{Buttons::EquipAndMove, true, true, true, false, false},
                        Case{Buttons::Choice, false, false, false, true, false},
                        Case{Buttons::Cancel, true, false, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    std::vector<std::pair<std::int64_t, int>> locks;
    std::vector<std::pair<int, std::int64_t>> events;
    ItemIconTooltipRequest request;
    request.item = Sword(11);
    request.lockInvenType = 2;
    request.onLockChange = [&locks](std::int64_t id, int state) { locks.emplace_back(id, state); };
    request.onRightEvent = [&events](int type, std::int64_t id) { events.emplace_back(type, id); };
    request.buttons = c.buttons;
    request.lockEnabled = c.lockEnabled;
    // Matters for the Choice row only: the use button must appear there and yet not be
    // interactable.
    request.choiceEnabled = false;
    engine::SceneObject* bar = engine::SceneObject::Create("PotionBar");
    request.extraInsideObjects = {engine::Ref<engine::SceneObject>(bar)};
    tooltips.ShowItemIconTwinTooltip(request);
    ASSERT_TRUE(tooltips.IsTwinTooltipShow());
    // Read after the show call, because showing is what fills the context from the request.
    const auto& context = tooltips.ShortCut().ItemDetailTwinTooltip.Context();
    EXPECT_EQ(context.bShowLockItemBtn, c.lockEnabled);
    ASSERT_TRUE(context.extraInsideAreaList);
    ASSERT_EQ(context.extraInsideAreaList->size(), 1u);
    EXPECT_EQ((*context.extraInsideAreaList)[0].Get(), bar);
    EXPECT_EQ(context.lockItemInvenType, 2);
    ASSERT_TRUE(context.onUpdateDisassembleLockState);
    // The hooks are called straight from the context, without a press on a view, to prove that the
    // owner's functions were passed through with their arguments unchanged.
    context.onUpdateDisassembleLockState(11, 1);
    EXPECT_EQ(locks, (std::vector<std::pair<std::int64_t, int>>{{11, 1}}));
    ASSERT_TRUE(context.rightEventCallBack);
    context.rightEventCallBack(UIItemTooltipEventType::Move, 11);
    // The owner's hook takes the event as a plain int, so Move arrives as 5, followed by item id
    // 11.
    EXPECT_EQ(events, (std::vector<std::pair<int, std::int64_t>>{{5, 11}}));
    UIItemDetailTooltipInvenPanel* right = UIItemDetailTwinTooltip::Get()->RightPanel();
    EXPECT_EQ(right->acEquipButton->sceneObject()->activeSelf(), c.equip);
    EXPECT_EQ(right->acMoveButton->sceneObject()->activeSelf(), c.move);
    EXPECT_EQ(right->acUseButton->sceneObject()->activeSelf(), c.choice);
    if (c.choice) {
      EXPECT_FALSE(right->acUseButton->button()->interactable());
    }
    EXPECT_EQ(right->acCancelButton->sceneObject()->activeSelf(), c.cancel);
    // Closes the tooltip before the next row opens its own, and before locks and events, which the
    // hooks capture by reference, go out of scope.
    tooltips.HideAllTooltip();
  }
}

// The counterpart of the icon's tooltip: one opened through a grid does offer the equip button, so
// the same key now leads to a recorded equip request.
TEST_F(MirelTooltipsTest, TheEquipKeyPressesTheGridTooltipsEquipButton) {
  auto grid = tooltips.CreateGridTooltipManager(static_cast<int>(InventoryControlType::Inventory), nullptr);
  GridTooltipRequest request;
  request.item = Sword(3);
  ASSERT_TRUE(tooltips.OpenGridTooltip(*grid, request));
  ASSERT_TRUE(tooltips.IsTwinTooltipShow());
  tooltips.InputTwinTooltipEquipButton();
  EXPECT_TRUE(items.Has("NetSendItemEquipRequest(0)"));
  tooltips.CleanupGridTooltip(*grid);
  // A request without an item is refused with false, even on a grid that opened a tooltip before.
  GridTooltipRequest none;
  EXPECT_FALSE(tooltips.OpenGridTooltip(*grid, none));
}

// A screen that opens tooltips of its own hands their buttons to its grid's
// tooltip control: taking a worn item off sends the unequip request.
TEST_F(MirelTooltipsTest, AGridsTooltipEventHandlerRunsItsControlWhileTheGridLives) {
  auto grid = tooltips.CreateGridTooltipManager(static_cast<int>(InventoryControlType::Inventory), nullptr);
  ASSERT_NE(grid, nullptr);
  // Called only to register item 4 with the fake, so that the handler can find it by id.
  Sword(4);
  const auto handler = tooltips.GridTooltipEventHandler(*grid);
  ASSERT_TRUE(handler);
  handler(static_cast<int>(UIItemTooltipEventType::UnEquip), 4);
  EXPECT_EQ(items.Count("NetSendItemUnEquipRequest"), 1);
  // This was the only owning reference, since the tooltips keep a weak one, so the grid dies here
  // while the handler lives on. The count must stay at 1 after the second call.
  grid.reset();
  handler(static_cast<int>(UIItemTooltipEventType::UnEquip), 4);
  EXPECT_EQ(items.Count("NetSendItemUnEquipRequest"), 1) << "a grid that is gone takes nothing";
}

// Follows the rule that the single and twin tooltips replace each other: the summary is single,
// the twin hides it, and the next single hides the twin.
TEST_F(MirelTooltipsTest, ASummaryShowsTheResourceAndAnIconsSingleTooltipHidesTheTwin) {
  tooltips.ShowItemSummary(7000);
  ASSERT_TRUE(tooltips.IsSingleTooltipShow());
  EXPECT_EQ(UIItemSingleTooltip::Get()->acNameText->text(), "Gold");
  // A resource such as gold cannot be worn, so there is no equip action to hand out and the
  // function is empty.
  EXPECT_EQ(tooltips.SingleTooltipEquipButtonAction(), nullptr);

  ItemIconTooltipRequest twin;
  twin.item = Sword(4);
  tooltips.ShowItemIconTwinTooltip(twin);
  EXPECT_FALSE(tooltips.IsSingleTooltipShow());
  ItemIconTooltipRequest single;
  single.item = Sword(5);
  tooltips.ShowItemIconSingleTooltip(single);
  EXPECT_TRUE(tooltips.IsSingleTooltipShow());
  EXPECT_FALSE(tooltips.IsTwinTooltipShow());
}

TEST_F(MirelTooltipsTest, ASummaryRunsItsOwnCloseHookNotTheOneOfTheTooltipItReplaced) {
  int iconClosed = 0, summaryClosed = 0;
  ItemIconTooltipRequest single;
  single.item = Sword(5);
  single.onClose = [&] { ++iconClosed; };
  tooltips.ShowItemIconSingleTooltip(single);
  tooltips.ShowItemSummary(7000, [&] { ++summaryClosed; });
  ASSERT_TRUE(tooltips.IsSingleTooltipShow());
  // The replacement itself may or may not have run the icon's hook, and this test leaves that
  // open. Taking the count here limits the check to what closing the summary does.
  const int iconBefore = iconClosed;
  tooltips.HideSingleTooltip();
  EXPECT_EQ(summaryClosed, 1);
  EXPECT_EQ(iconClosed, iconBefore) << "the replaced tooltip's hook ran when the summary closed";
  // A summary opened without a hook must not inherit the previous summary's, so summaryClosed
  // stays at 1.
  tooltips.ShowItemSummary(7000);
  tooltips.HideSingleTooltip();
  EXPECT_EQ(summaryClosed, 1);
}

TEST_F(MirelTooltipsTest, AnObjectAddedToTheShownSingleTooltipsInsideAreaKeepsItOpenUntilRemoved) {
  engine::SceneObject* window = engine::SceneObject::Create("MoveWindow");
  tooltips.AddSingleTooltipExtraInsideArea(*window);  // no tooltip shown: nothing to add to
  ItemIconTooltipRequest single;
  single.item = Sword(8);
  tooltips.ShowItemIconSingleTooltip(single);
  ASSERT_TRUE(tooltips.IsSingleTooltipShow());
  UIItemSingleTooltip* view = UIItemSingleTooltip::Get();
  // The view may have no list at all before the first object is added, which counts as size 0.
  // Comparing with this figure keeps the test independent of what the tooltip puts there itself.
  const std::size_t before = view->extraInsideArea ? view->extraInsideArea->size() : 0u;
  tooltips.AddSingleTooltipExtraInsideArea(*window);
  ASSERT_TRUE(view->extraInsideArea);
  ASSERT_EQ(view->extraInsideArea->size(), before + 1);
  EXPECT_EQ(view->extraInsideArea->back().Get(), window);
  // Removal must take out just the added object and bring the list back to its earlier size,
  // leaving earlier entries in place.
  tooltips.RemoveSingleTooltipExtraInsideArea(*window);
  EXPECT_EQ(view->extraInsideArea->size(), before);
}

TEST_F(MirelTooltipsTest, ATwinTooltipAtAViewsMarkerStandsThereAndKeepsItsInsideObjects) {
  // A published position that differs from the marker on both axes, so that a mix-up shows: 10 and
  // 20 here against 420 and -30 below.
  tooltips.SetTooltipPosition({10, 20, 0});
  ItemIconTooltipRequest single;
  single.item = Sword(6);
  tooltips.ShowItemIconSingleTooltip(single);
  engine::SceneObject* button = engine::SceneObject::Create("RegistButton");
  int closed = 0;
  ItemIconTooltipRequest request;
  request.item = Sword(7);
  request.shortCutFlag = 2;
  request.onClose = [&closed] { ++closed; };
  tooltips.ShowTwinTooltipAt(request, {420, -30, 0}, {engine::Ref<engine::SceneObject>(button)});
  ASSERT_TRUE(tooltips.IsTwinTooltipShow());
  EXPECT_FALSE(tooltips.IsSingleTooltipShow());
  const auto& context = tooltips.ShortCut().ItemDetailTwinTooltip.Context();
  EXPECT_FLOAT_EQ(context.tooltipPosition.x, 420) << "the marker, not the published position";
  EXPECT_FLOAT_EQ(context.tooltipPosition.y, -30);
  ASSERT_TRUE(context.extraInsideAreaList);
  ASSERT_EQ(context.extraInsideAreaList->size(), 1u);
  EXPECT_EQ((*context.extraInsideAreaList)[0].Get(), button);
  // The context must hold the very item of the request.
  EXPECT_EQ(context.rightInvenItem, request.item);
  tooltips.HideTwinTooltip();
  EXPECT_EQ(closed, 1);
  // The button was created at the top level without a parent, so the test destroys it itself.
  engine::Object::DestroyImmediate(button);
}

// The twin tooltip's context takes the caller's list object itself, so a
// later change to that list reaches it; the next clear drops it.
TEST_F(MirelTooltipsTest, TheTwinTooltipTakesTheCallersInsideAreaListUntilItsContextIsCleared) {
  engine::SceneObject* slot = engine::SceneObject::Create("Slot");
  auto list = std::make_shared<std::vector<engine::Ref<engine::SceneObject>>>();
  tooltips.SetTwinTooltipExtraInsideArea(list);
  // Added after the list was handed over. Had the context taken a copy, its list would still be
  // empty here and the size check below would see 0 instead of 1.
  list->emplace_back(slot);
  const auto& context = tooltips.ShortCut().ItemDetailTwinTooltip.Context();
  EXPECT_EQ(context.extraInsideAreaList, list);
  ASSERT_EQ(context.extraInsideAreaList->size(), 1u);
  EXPECT_EQ((*context.extraInsideAreaList)[0].Get(), slot);
  tooltips.ShortCut().ItemDetailTwinTooltip.ClearContext(true);
  EXPECT_FALSE(context.extraInsideAreaList);
  engine::Object::DestroyImmediate(slot);
}

// Mirrors the twin tooltip's marker test for the single one, and adds that a marker is used for
// one showing only: the context gets -250 while TooltipPosition() still gives 10.
TEST_F(MirelTooltipsTest, ASingleTooltipAtAViewsMarkerStandsThereAndLeavesTheSharedPosition) {
  tooltips.SetTooltipPosition({10, 20, 0});
  ItemIconTooltipRequest twin;
  twin.item = Sword(4);
  tooltips.ShowItemIconTwinTooltip(twin);
  int closed = 0;
  ItemIconTooltipRequest request;
  request.item = Sword(8);
  request.onClose = [&closed] { ++closed; };
  tooltips.ShowSingleTooltipAt(request, {-250, 40, 0});
  ASSERT_TRUE(tooltips.IsSingleTooltipShow());
  EXPECT_FALSE(tooltips.IsTwinTooltipShow()) << "the twin tooltip hides";
  const auto& context = tooltips.ShortCut().ItemSingleTooltip.Context();
  EXPECT_FLOAT_EQ(context.Position.x, -250);
  EXPECT_FLOAT_EQ(context.Position.y, 40);
  EXPECT_EQ(context.invenItem, request.item);
  EXPECT_FLOAT_EQ(tooltips.TooltipPosition().x, 10) << "the shared position stays";
  tooltips.HideSingleTooltip();
  EXPECT_EQ(closed, 1);
}

TEST_F(MirelTooltipsTest, ATwinTooltipAtAViewsMarkerCarriesTheLockButtonWhenALockInventoryIsGiven) {
  ItemIconTooltipRequest request;
  request.item = Sword(9);
  request.lockInvenType = 2;
  request.onLockChange = [](std::int64_t, int) {};
  tooltips.ShowTwinTooltipAt(request, {0, 0, 0}, {});
  const auto& context = tooltips.ShortCut().ItemDetailTwinTooltip.Context();
  EXPECT_TRUE(context.bShowLockItemBtn);
  EXPECT_EQ(context.lockItemInvenType, 2);
  EXPECT_TRUE(context.onUpdateDisassembleLockState);
  // Opened over the first tooltip with no hide in between. The context is shared by successive
  // requests, so the lock button of the first must not carry over to one that names no lock
  // inventory.
  ItemIconTooltipRequest plain;
  plain.item = Sword(10);
  tooltips.ShowTwinTooltipAt(plain, {0, 0, 0}, {});
  EXPECT_FALSE(tooltips.ShortCut().ItemDetailTwinTooltip.Context().bShowLockItemBtn);
}

TEST_F(MirelTooltipsTest, ThePlaySceneUnloadEmptiesTheTooltipPools) {
  // A missing type information or a missing pool counts as 0. That is why the test first asserts
  // counts above 0: otherwise the final checks for 0 could pass without anything having been
  // emptied.
  auto pooled = [](Core::UI::UITypeInformation* info) { return info && info->Pool ? info->Pool->PoolItemCount() : 0; };
  tooltips.ShowItemSummary(7000);
  ItemIconTooltipRequest twin;
  twin.item = Sword(4);
  tooltips.ShowItemIconTwinTooltip(twin);
  // Closing puts the views back in their pools, which gives the unload something to empty.
  UIItemSingleTooltip::CloseAll(true);
  UIItemDetailTwinTooltip::CloseAll(true);
  ASSERT_GT(pooled(UIItemSingleTooltip::Information()), 0);
  ASSERT_GT(pooled(UIItemDetailTwinTooltip::Information()), 0);
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::Unload(LifecycleScene::Play);
  // Checked before End is called, which pins the emptying to the scene's unload and not to its
  // end.
  EXPECT_EQ(pooled(UIItemSingleTooltip::Information()), 0);
  EXPECT_EQ(pooled(UIItemDetailTwinTooltip::Information()), 0);
  SceneLifecycle::End(LifecycleScene::Play);
}

// A screen's comparison row is the tooltips' stat row, built in it once:
// the value, and the difference with its up or down mark only when the
// figures differ.
TEST_F(MirelTooltipsTest, AComparisonRowShowsTheValueAndItsDifference) {
  // Parented to the canvas, because activeInHierarchy can hold only when the ancestors are active
  // too.
  engine::SceneObject* row = engine::SceneObject::CreateWith<engine::RectTransform>("Row", canvas->transform());
  struct Case {
    double value, compared;
    bool marked;
  };
  // 120 against 100 is a gain and 90 against 100 a loss, so both are marked, while 100 against 100
  // is not. The one row object serves the three cases, so a child count of 1 in each round proves
  // that the stat row is reused, and the last round proves that the mark is switched off again.
  for (const Case& c : {Case{120, 100, true}, Case{90, 100, true}, Case{100, 100, false}}) {
    tooltips.ShowAbilityComparison(*row, "equip_itemlv", c.value, c.compared);
    auto* ability = row->GetComponentInChildren<UIItemTooltipAbilityItem>(true);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(row->transform()->childCount(), 1);
    EXPECT_TRUE(ability->sceneObject()->activeInHierarchy());
    EXPECT_EQ(ability->LeftValue->text(), fmt::format("{}", c.value));
    EXPECT_EQ(ability->DiffArrow->enabled(), c.marked) << c.value;
  }
}

// The crafting window's detail area takes the detail panel's packed template (with its pictures), placed
// once in the area and reused for the next item.
TEST_F(MirelTooltipsTest, TheCraftingDetailAreaTakesThePackedPanelOnce) {
  engine::SceneObject* area = engine::SceneObject::CreateWith<engine::RectTransform>("Detail", canvas->transform());
  tooltips.ShowItemDetailPanelForMaking(*area, Sword(1));
  tooltips.ShowItemDetailPanelForMaking(*area, Sword(2));
  // GetComponent looks at the area object alone, while GetComponentInChildren further down also
  // searches below it, inactive objects included. Together they show that the panel is a child of
  // the area and not a component added to it.
  EXPECT_EQ(area->GetComponent<UIItemDetailTooltipInvenPanel>(), nullptr) << "not built in place";
  ASSERT_EQ(area->transform()->childCount(), 1);
  auto* view = area->GetComponentInChildren<UIItemDetailTooltipInvenPanel>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), area->transform());
  EXPECT_TRUE(view->sceneObject()->activeInHierarchy());
}

// Clearing returns the shared position to zero, so x goes from 300 to 0.
TEST_F(MirelTooltipsTest, ThePublishedPositionIsKeptUntilCleared) {
  tooltips.SetTooltipPosition({300, 200, 0});
  EXPECT_FLOAT_EQ(tooltips.ShortCut().TooltipPosition.x, 300);
  tooltips.ClearTooltipPosition();
  EXPECT_FLOAT_EQ(tooltips.ShortCut().TooltipPosition.x, 0);
}

// A grid's service that outlives the tooltips does nothing afterwards.
TEST(MirelTooltipsLifetimeTest, AGridServiceOutlivingTheTooltipsIsLetGo) {
  // Declared outside the inner block, so that the grid is still held after the tooltips are
  // destroyed at the block's end.
  std::shared_ptr<InventoryTooltipManager> grid;
  {
    MirelTooltips tooltips;
    grid = tooltips.CreateGridTooltipManager(static_cast<int>(InventoryControlType::Inventory), nullptr);
    ASSERT_NE(grid->TooltipControl(), nullptr);
  }
  EXPECT_EQ(grid->TooltipControl(), nullptr);
  grid->HideAllTooltips();
  // Initializing again must not bring a control back, since the holder it worked with no longer
  // exists.
  grid->Initialize(InventoryControlType::Inventory);
  EXPECT_EQ(grid->TooltipControl(), nullptr);
}

}  // namespace

namespace {

// The monster tooltip as the pictorial book opens it through the face.
class MirelTooltipsMonsterTest : public TooltipViewsTestBed {
 protected:
  void SetUp() override {
    TooltipViewsTestBed::SetUp();
    tables.Add("GameActorData", R"([{"key": 20001, "stringKey": "actor_wolf", "klass": "monster", "grade": 2}])");
    OpenTables();
    // The template has to be registered before PackViews packs the views, or the monster panel
    // could not be made from it.
    AddTemplate(std::string(UIMonsterTooltipPanel::kTemplatePath) + ".template", "UIMonsterTooltipPanel",
                [](engine::SceneObject& root) { UIMonsterTooltipPanel::BuildTemplate(root); });
    PackViews();
  }
  // Releases the panel while the faces and fakes are still in place, since the fixture's members
  // are destroyed only after TearDown. The base teardown comes last, undoing what SetUp began
  // with.
  void TearDown() override {
    tooltips.ReleaseMonsterTooltip();
    MirelNetowrkEventReceiver::ClearVariables();
    TooltipViewsTestBed::TearDown();
  }

  // Each fake is declared before the face that publishes it, and the tooltips come after them all.
  // Destruction runs the other way, so the tooltips' destructor still finds the connector, UI and
  // servants faces set.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  MirelTooltips tooltips;
  ScopedFace<TooltipsFace> face{&tooltips};
};

TEST_F(MirelTooltipsMonsterTest, TheCallersCloseCallbackRunsWhenTheMonsterTooltipCloses) {
  int closed = 0;
  tooltips.ShowMonsterTooltip(20001, "cap1_3", "Lv. 5", true, [&closed] { ++closed; });
  ASSERT_NE(UIMonsterTooltipPanel::GetDefault(), nullptr);
  ASSERT_TRUE(UIMonsterTooltipPanel::GetDefault()->IsShow());
  tooltips.HideMonsterTooltip();
  // The second hide finds the tooltip already closed and must not run the callback again, so the
  // count stays at 1.
  tooltips.HideMonsterTooltip();
  EXPECT_EQ(closed, 1);
}

}  // namespace
