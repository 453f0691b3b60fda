/*
 * Runs the inventory grid against recorded services and small in-memory tables, and checks what
 * its cells show and which calls leave it. The fixture opens the tables, builds a canvas, a toggle
 * group and a grid, and puts a recorder behind each service. A typical test calls InitControl,
 * fills the shared list, hands it to MakeList, then reads cells by index or turns a cell's toggle
 * on as a touch would. Results are read from the grid's context, from the cells' parts and from
 * the calls the recorders kept. Tables and row caches are static, so they are cleared around each
 * test.
 */
#include "features/items/grid/UICommonInvenItemPanel.h"

#include <gtest/gtest.h>

#include "data/rows/GameItemData.h"
#include "data/tables/GameStorageUIData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/ToggleGroup.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemmodel/HeldItemList.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Item = UICommonInvenItemPanel::Item;

// Builds a record and copies it into the wrapper the grid works with, so a test can go on changing
// the copy through record(). A nonzero fp adds one property carrying that value; with fp 0 the
// record has no such property at all.
Item MakeItem(std::int64_t id, int key, std::int64_t count = 1, int slot = 0, int fp = 0) {
  auto record = InvenItemRecords::Record(id, key, count);
  record.set_slot(slot);
  if (fp) {
    auto* level = record.add_property();
    level->set_id(18);
    level->set_string_id(2);
    level->set_fvalue(fp);
  }
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(record);
  return item;
}

// Key 1 has the highest tier and no stack limits. Keys 2 and 3 share sort, type and tier, so a
// comparison between them has to be settled by key or, in tutorial order, by tutoSort, which only
// key 3 has.
constexpr const char* kItemRows = R"([
      {"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14, "tier": 3, "icon": "a"},
      {"Key": 2, "sort": "material", "itemtype": "ore", "carryMax": 99, "stackMax": 99, "tier": 1, "icon": "b"},
      {"Key": 3, "sort": "material", "itemtype": "ore", "carryMax": 99, "stackMax": 99, "tier": 1, "tutoSort": 5, "icon": "c"}])";

// Holds what the grid needs to live outside the game. Tests that need other tables derive from it
// and override AddTables.
class ItemGrid : public engine::testing::EngineTest {
 protected:
  // The order matters: stale rows are dropped first, the tables are filled through the virtual
  // AddTables and only then opened, and the storage rows are read from the open tables. AddTables
  // is called here and not in a constructor, where a derived override would not be reached.
  void SetUp() override {
    EngineTest::SetUp();
    GameItemData::CachedData.clear();
    AddTables(tables);
    tables.Open();
    GameStorageUIData::ReadAll();
    engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
    engine::SceneObject* groupObject = engine::SceneObject::Create("group", canvas->transform());
    group = groupObject->AddComponent<engine::ToggleGroup>();
    // Lets the group stand with no toggle on, the state that the double touch and the refused
    // change are expected to leave behind.
    group->SetAllowSwitchOff(true);
    engine::RectTransform* area = engine::testing::UiTestScene::MakeRect("grid", canvas->transform(), {0, 0}, {560, 560});
    grid = UICommonInvenItemPanel::BuildTemplate(*area->sceneObject());
  }
  std::vector<UIInvenItem*> ShownIcons() const {
    std::vector<UIInvenItem*> icons;
    for (engine::RecyclingListItem* cell : grid->_itemListScrollView->shownItems())
      icons.push_back(cell->sceneObject()->GetComponent<UIInvenItem>());
    return icons;
  }
  // Answers null when no cell is shown for the index, so tests assert the pointer before they use
  // it.
  UIInvenItem* IconAt(int index) const {
    engine::RecyclingListItem* cell = grid->_itemListScrollView->GetShownItemByItemIndex(index);
    return cell ? cell->sceneObject()->GetComponent<UIInvenItem>() : nullptr;
  }

  // The tables of the test: the item rows, and what a test adds.
  virtual void AddTables(tablebuilder::FixtureTables& t) { t.Add("GameItemData", kItemRows); }
  // Both caches are static and would carry this test's rows into the next one, so they are emptied
  // before the engine is torn down.
  void TearDown() override {
    GameItemData::CachedData.clear();
    GameStorageUIData::Clear();
    EngineTest::TearDown();
  }

  tablebuilder::FixtureTables tables;
  ItemsTestFaces faces;
  // Each recorder is declared before the ScopedFace that takes its address. Members are destroyed
  // in reverse order, so the face goes first and never points at a dead recorder.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  engine::ToggleGroup* group = nullptr;
  UICommonInvenItemPanel* grid = nullptr;
  // Owned by the fixture and only lent to the grid through MakeList, so it outlives a grid that a
  // test destroys.
  HeldItemList list;
};

TEST_F(ItemGrid, AllSlotsGetACellAndClosedSlotsOfTheBagShowTheLock) {
  grid->InitControl(InventoryControlType::Inventory, group);
  grid->SetBagType(InventoryBagType::Inventory);
  list.Set({MakeItem(1, 2), MakeItem(2, 2), MakeItem(3, 1)});
  // Four open slots out of 30 cells. The three items take cells 0 to 2, cell 3 is open and empty,
  // and cell 4 is the first closed one, which is why those two indexes are compared below.
  grid->MakeList(false, list, 4, 30, InventoryControlType::Inventory);
  EXPECT_EQ(grid->_itemListScrollView->itemCount(), 30);
  UIInvenItem* item = IconAt(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->InvenItem()->Key(), 1);  // the higher tier first
  UIInvenItem* open = IconAt(3);
  UIInvenItem* closed = IconAt(4);
  ASSERT_TRUE(open && closed);
  EXPECT_EQ(open->InvenItem(), nullptr);
  EXPECT_FALSE(open->lockedSlotIcon->activeSelf());
  EXPECT_TRUE(closed->lockedSlotIcon->activeSelf());
}

TEST_F(ItemGrid, TheOrderFallsBackToKeyCountAndSlotAndTheTutorialGoesFirst) {
  // All four share a tier, so the later rules decide. By (key, count, slot) they are a (2,5,3), b
  // (2,2,9), c (2,2,1) and d (3,1,0).
  auto a = MakeItem(1, 2, 5, 3), b = MakeItem(2, 2, 2, 9), c = MakeItem(3, 2, 2, 1), d = MakeItem(4, 3, 1, 0);
  UICommonInvenItemPanel::ItemList list = {a, b, c, d};
  std::stable_sort(list.begin(), list.end(),
                   [](const Item& x, const Item& y) { return UICommonInvenItemPanel::Before(*x, *y, false, false); });
  // Key 2 comes before key 3, so d is last. Among the rest the smaller count goes first, which
  // puts a (5) behind b and c (2 each), and slot 1 beats slot 9, so c leads b.
  EXPECT_EQ(list, (UICommonInvenItemPanel::ItemList{c, b, a, d}));
  std::stable_sort(list.begin(), list.end(),
                   [](const Item& x, const Item& y) { return UICommonInvenItemPanel::Before(*x, *y, true, false); });
  // The slots are 0, 1, 3 and 9 for d, c, a and b; key and count no longer matter.
  EXPECT_EQ(list, (UICommonInvenItemPanel::ItemList{d, c, a, b}));  // by slot alone
  std::stable_sort(list.begin(), list.end(),
                   [](const Item& x, const Item& y) { return UICommonInvenItemPanel::Before(*x, *y, true, true); });
  EXPECT_EQ(list.front(), d);  // tutoSort 5
}

TEST_F(ItemGrid, AStrongerWeaponShowsTheUpArrowAndLookModeNone) {
  grid->InitControl(InventoryControlType::Inventory, group);
  // The worn weapon has fp 100. The candidates get the same filter and carry 120 and 100, so only
  // the first is an improvement and equal strength must not raise the arrow.
  auto equipped = MakeItem(10, 1, 1, 0, 100);
  equipped->record().set_equipped(true);
  equipped->record().set_equipped_type(1);
  equipped->record().set_filter(9);
  // The grid has to know the worn items before MakeList draws the cells, since the arrow comes
  // from comparing against them.
  grid->FindAllEquipItem({equipped});
  auto stronger = MakeItem(11, 1, 1, 0, 120), same = MakeItem(12, 1, 1, 0, 100);
  for (const auto& item : {stronger, same}) {
    item->record().set_filter(9);
    item->record().add_enable(6);
  }
  list.Set({stronger, same});
  grid->MakeList(false, list, 30, 2, InventoryControlType::Inventory);
  ASSERT_TRUE(IconAt(0) && IconAt(1));
  EXPECT_TRUE(IconAt(0)->arrowIconImg->sceneObject()->activeSelf());
  EXPECT_FALSE(IconAt(1)->arrowIconImg->sceneObject()->activeSelf());
  tooltips.gridEquipMode = 1;
  // The arrow is switched off by hand so that the refresh is what gets tested: in this equip mode
  // it must not bring the arrow back for the stronger weapon.
  IconAt(0)->SetArrowIcon(false, false);
  grid->RefreshScrollView();
  EXPECT_FALSE(IconAt(0)->arrowIconImg->sceneObject()->activeSelf());
}

TEST_F(ItemGrid, TheTutorialScrollAnswersNotHereNotYetAndDone) {
  grid->InitControl(InventoryControlType::Inventory, group);
  EXPECT_EQ(grid->TutorialMoveToScrollView(0, 2), 0);  // no list yet
  list.Set({MakeItem(1, 2), MakeItem(2, 3)});
  grid->SetOnValueChangedInventoryItemListEvent(nullptr);
  grid->OnDisable();  // a build waits for the grid to be enabled
  grid->MakeList(false, list, 30, 2, InventoryControlType::Inventory);
  // An absent key is told apart from a waiting list: key 9 is in no item and answers 2, while key
  // 2 is in the list but has no cells yet and answers 0. Once OnEnable has built the cells, the
  // same key answers 1.
  EXPECT_EQ(grid->TutorialMoveToScrollView(0, 9), 2);
  EXPECT_EQ(grid->TutorialMoveToScrollView(0, 2), 0);
  grid->OnEnable();
  EXPECT_EQ(grid->_itemListScrollView->itemCount(), 2);
  EXPECT_EQ(grid->TutorialMoveToScrollView(0, 2), 1);
  // The tutorial search looks for the scroll interface on the grid's object.
  engine::Component* part = grid;
  // The cast starts from the Component base, so it is resolved at run time from the real object.
  // Casting from the grid's own type would be settled by the compiler and prove nothing about such
  // a search.
  EXPECT_NE(dynamic_cast<ITutorialMoveScrollview*>(part), nullptr);
}

TEST_F(ItemGrid, AScrollStepFindsTheGridByItsTagAndScrollsIt) {
  grid->InitControl(InventoryControlType::Inventory, group);
  list.Set({MakeItem(1, 1), MakeItem(2, 3)});
  grid->MakeList(false, list, 30, 2, InventoryControlType::Inventory);
  grid->OnEnable();
  ITutorialMoveScrollview* mover = tutorials.FindScrollView(UICommonInvenItemPanel::kTutorialScrollTag);
  // The grid pointer is converted to the interface first, because the interface part of an object
  // with several bases can lie at another address than the object itself.
  ASSERT_EQ(mover, static_cast<ITutorialMoveScrollview*>(grid));
  EXPECT_EQ(mover->TutorialMoveToScrollView(0, 3), ITutorialMoveScrollview::kMoved);
  EXPECT_EQ(mover->TutorialMoveToScrollView(0, 99), ITutorialMoveScrollview::kNoSuchItem);
}

TEST_F(ItemGrid, EveryCellIsATutorialTargetAnsweringItsIndexAndItemKey) {
  grid->InitControl(InventoryControlType::Inventory, group);
  list.Set({MakeItem(1, 1), MakeItem(2, 3)});
  grid->MakeList(false, list, 30, 2, InventoryControlType::Inventory);
  const std::vector<UIInvenItem*> icons = ShownIcons();
  ASSERT_EQ(icons.size(), 2u);
  // Asks for at least two, since only the shown cells matter here; the loop then checks that each
  // of them registered under its own object name.
  EXPECT_GE(tutorials.Count("RegisterDynamicTarget"), 2);
  for (UIInvenItem* icon : icons) {
    EXPECT_TRUE(tutorials.Has(std::string("RegisterDynamicTarget(") + icon->sceneObject()->name() + ",d_inventory_item)"));
  }
  UIInvenItem* second = IconAt(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "d_inventory_item"), TutorialDynamicValue(1));
  EXPECT_EQ(second->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "d_inventory_item"),
            TutorialDynamicValue(second->InvenItem()->Key()));
}

TEST_F(ItemGrid, SelectingRemembersTheIndexTellsThePotionSlotsAndADoubleTouchClearsIt) {
  grid->InitControl(InventoryControlType::Inventory, group);
  list.Set({MakeItem(1, 2), MakeItem(2, 2)});
  grid->MakeList(false, list, 30, 2, InventoryControlType::Inventory);
  UIInvenItem* icon = IconAt(1);
  ASSERT_NE(icon, nullptr);
  // Turning the toggle on stands in for a touch: it raises the change event that leads to the
  // grid's selection code.
  icon->SetisOn(true);
  EXPECT_EQ(grid->Context().CurrentSelectItemIndex, 1);
  EXPECT_EQ(grid->GetSelectedInvenItem(), icon->InvenItem());
  // Counted before the double touch, so the single call belongs to the selection alone.
  EXPECT_EQ(combat.Count("OnSelectedInvenItem"), 1);
  grid->OnDoubleClickInvenItem(icon, 1);
  EXPECT_EQ(grid->Context().CurrentSelectItemIndex, -1);
  EXPECT_FALSE(icon->isOn());
  EXPECT_TRUE(tooltips.Has("HideGridTooltip()"));
  // The lookup goes from the id of the second item in the grid's sorted list back to the cell that
  // shows it, which ties list order and cell index together.
  EXPECT_EQ(grid->GetShownUIInvenItemById(grid->ShownItems()->Items()[1]->Id()), icon);
}

// The click control's work that outlasts its call (a use request's answer)
// reaches the grid's tooltip service through the context, only while the
// grid keeps it.
TEST_F(ItemGrid, TheContextReachesTheGridsTooltipServiceUntilTheGridGoes) {
  EXPECT_TRUE(grid->Context().TooltipService.expired());
  grid->InitControl(InventoryControlType::Inventory, group);
  // Held weakly on purpose: a shared pointer here would keep the service alive and the last check
  // could not succeed.
  const std::weak_ptr<InventoryTooltipManager> service = grid->Context().TooltipService;
  EXPECT_FALSE(service.expired());
  engine::Object::DestroyImmediate(grid->sceneObject());
  // The fixture's raw pointer would dangle after the destruction, so it is cleared at once.
  grid = nullptr;
  EXPECT_TRUE(service.expired());
}

// An item change answer ends the selection. A taken change's items come
// with the owner's push, which draws them; a refused one has none, so the
// grid draws its cleared selection itself.
TEST_F(ItemGrid, AnAnswerEndsTheSelectionAndOnlyARefusalDrawsIt) {
  items_test::ItemQueryModel model;
  MirelItemChangeControl changes(model.manager(), nullptr);
  // The context only borrows this pointer. The control is a local that dies with the test body,
  // before TearDown, so the end of the test clears the pointer and destroys the grid while the
  // control still exists.
  grid->Context().ChangeControl = &changes;
  grid->InitControl(InventoryControlType::Inventory, group);
  list.Set({MakeItem(1, 2), MakeItem(2, 2)});
  grid->MakeList(false, list, 30, 2, InventoryControlType::Inventory);
  UIInvenItem* icon = IconAt(1);
  ASSERT_NE(icon, nullptr);
  // A fresh answer has result 0 and counts as taken; result 1 further down makes it a refusal.
  KVNF::sc_management_item_change_res answer;
  icon->SetisOn(true);
  changes.OnItemChangeEvent().Call(answer);
  EXPECT_EQ(grid->Context().CurrentSelectItemIndex, -1);
  EXPECT_TRUE(icon->isOn());  // drawn again by the push that follows
  // The index is put back by hand because the toggle is still on from the first round. That gives
  // the refusal both an index and a lit cell to clear.
  grid->Context().CurrentSelectItemIndex = 1;
  answer.set_result(1);
  changes.OnItemChangeEvent().Call(answer);
  EXPECT_EQ(grid->Context().CurrentSelectItemIndex, -1);
  EXPECT_FALSE(icon->isOn());
  grid->Context().ChangeControl = nullptr;
  engine::Object::DestroyImmediate(grid->sceneObject());
}

TEST_F(ItemGrid, InMultiSelectModeATouchTicksWithoutSelectingOrTellingThePotionSlots) {
  grid->InitControl(InventoryControlType::Inventory, group);
  auto part = MakeItem(1, 1);
  // Marks the item before the mode is switched on. It also has the higher tier, so it is the one
  // at cell 0.
  part->record().add_enable(1);  // can be taken apart
  list.Set({part, MakeItem(2, 2)});
  grid->MakeList(false, list, 30, 2, InventoryControlType::Inventory);
  ASSERT_TRUE(grid->SetMultipleSelectMode(true, 5));
  EXPECT_TRUE(grid->IsMultiSelectMode());
  UIInvenItem* icon = IconAt(0);
  ASSERT_NE(icon, nullptr);
  icon->SetisOn(true);
  // The touch lands in the set of ticked items, which is looked up by item id, and leaves the
  // single selection at -1.
  EXPECT_EQ(grid->Context().CurrentSelectItemIndex, -1);
  EXPECT_EQ(combat.Count("OnSelectedInvenItem(1,true"), 0);
  EXPECT_EQ(grid->SelectedItemCount(), 1);
  EXPECT_EQ(grid->MultiSelectedItems().count(part->Id()), 1u);
  grid->Clear();
  EXPECT_EQ(grid->SelectedItemCount(), 0);
}

TEST_F(ItemGrid, TheModeIsRefusedWhileTheSelectedItemCannotBeTakenApart) {
  grid->InitControl(InventoryControlType::Inventory, group);
  list.Set({MakeItem(1, 2)});
  grid->MakeList(false, list, 30, 1, InventoryControlType::Inventory);
  // The selected item has no enable entry, unlike the one in the test above, and that selection is
  // what makes the grid refuse. The refusal must leave the mode off as well as answer false.
  IconAt(0)->SetisOn(true);
  ASSERT_EQ(grid->Context().CurrentSelectItemIndex, 0);
  EXPECT_FALSE(grid->SetMultipleSelectMode(true, 5));
  EXPECT_FALSE(grid->IsMultiSelectMode());
}

// Swaps in tables with a stone item. The override does not call the base, so only item keys 7 and
// 2 exist here.
class ServantStones : public ItemGrid {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([{"Key": 7, "sort": "etc", "itemtype": "stonePiece", "carryMax": 99, "icon": "s"},
                              {"Key": 2, "sort": "material", "itemtype": "ore", "carryMax": 99, "icon": "b"}])")
        .Add("GameStorageUIData", R"([{"key": 1, "TabTop": 2, "TabSecond": "contentsMaterial", "itemType": "stonePiece"}])")
        .Add("GameSmStoneData", R"([{"key": 7, "smRequirePieceNum": 10, "smSummonItemValue": 0, "actorKey": 55}])");
  }
};

TEST_F(ServantStones, AStoneBelowItsPiecesLosesItsDot) {
  grid->InitControl(InventoryControlType::Inventory, group);
  // The 55 is the actorKey of the stone row with key 7, so this is the dot that item key 7 looks
  // up.
  hud.noticeValues["inven_notice_purchaseable#55"] = 1;
  auto stone = MakeItem(1, 7, 12);
  EXPECT_TRUE(grid->IsReddot(stone));
  EXPECT_FALSE(grid->IsReddot(MakeItem(2, 2)));
  grid->RefreshReddot(stone);
  // The stone row asks for 10 pieces. A count of 12 leaves the notice alone, while a count of 4
  // falls short and switches it off.
  EXPECT_EQ(hud.Count("SetNotice"), 0);  // enough pieces
  grid->RefreshReddot(MakeItem(3, 7, 4));
  EXPECT_TRUE(hud.Has("SetNotice(inven_notice_purchaseable#55,false)"));
}

TEST_F(ItemGrid, DestroyingTheGridLeavesTheOwnersListAlone) {
  grid->InitControl(InventoryControlType::Inventory, group);
  list.Set({MakeItem(1, 2)});
  grid->MakeList(false, list, 30, 1, InventoryControlType::Inventory);
  engine::Object::DestroyImmediate(grid->sceneObject());
  // The grid was lent the list, so its end must clean up its tooltip but leave the owner's one
  // item in place.
  EXPECT_EQ(list.Items().size(), 1u);
  EXPECT_TRUE(tooltips.Has("CleanupGridTooltip()"));
}

}  // namespace
