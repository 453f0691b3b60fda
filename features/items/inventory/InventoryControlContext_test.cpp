/*
 * Drives an InventoryControlContext over a test item model and checks what the drawn list holds,
 * when it is built again and how many slots it reports. Most list tests push records with Fill,
 * name a screen through OnInitialize and then call CheckUpdateInvenItems, whose answer tells
 * whether the list was rebuilt. The table rows lead from an item key to its item type and from
 * there to a tab name, which is the path the sub-tab filter follows. Item rows, tab rows and the
 * event receiver's variables are static, so the fixture clears them on both sides of a test. The
 * later tests cover the sort button, the select-all rule, disassembly answers and the handler's
 * subscription.
 */
#include "features/items/inventory/InventoryControlContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameItemData.h"
#include "data/rows/GameStorageUIData.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Define::Inventory::InvenType;
using InvenItemRecords::Record;

// Appends one property to the record and returns a reference into it, so the reference lasts only
// as long as the record does. The value stays 0 where the mere presence of the id matters, as with
// id 25 further down.
KVNF::TextItem& Property(KVNF::InvenItem& r, int id, double fvalue = 0) {
  KVNF::TextItem* p = r.add_property();
  p->set_id(id);
  p->set_fvalue(fvalue);
  return *p;
}

class InventoryListState : public ::testing::Test {
 protected:
  void SetUp() override {
    // Variables and rows are cleared before the tables open, so that nothing cached by an earlier
    // test can answer for the rows added here.
    MirelNetowrkEventReceiver::ClearVariables();
    ClearRows();
    tables
        .Add("GameItemData", R"([
            {"Key": 1, "sort": "weapon", "itemtype": "sword", "tier": 2, "equipItemSortType": 1},
            {"Key": 2, "sort": "armor", "itemtype": "body", "tier": 3, "equipItemSortType": 2},
            {"Key": 3, "sort": "potion", "itemtype": "potionUse"}])")
        .Add("GameStorageUIData", R"([
            {"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"},
            {"key": 2, "TabTop": 1, "TabSecond": "armor", "itemType": "body"},
            {"key": 3, "TabTop": 1, "TabSecond": "consume", "itemType": "potionUse"}])")
        .Add("GameStorageSlotData", R"([
            {"id": 1, "dataStoreLoc": 2, "slotCount": 40}, {"id": 2, "dataStoreLoc": 2, "slotCount": 80}])")
        .Open({}, true);
    // categoryIndex picks from this list by position: 0 is ALL, 1 is WEAPON and 2 is ARMOR.
    context.SubTabTypes = {InventorySubTabType::ALL, InventorySubTabType::WEAPON, InventorySubTabType::ARMOR};
    context.BagType = InventoryBagType::Inventory;
    // The screen's filter hands the list back unchanged and only counts, so filterRuns tells how
    // often the list was really made. It captures the fixture, which owns the context and so
    // outlives this hook.
    context.OnGetFilteredItemListFuction = [this](InventoryControlContext::ItemList list) {
      ++filterRuns;
      return list;
    };
  }
  void TearDown() override {
    ClearRows();
    MirelNetowrkEventReceiver::ClearVariables();
  }
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameStorageUIData::Clear();
  }
  // A push replaces the whole list: after one of two records, a push of one record leaves one
  // item. The numbers 2 and 3 address the inventory that the Inventory bag reads.
  void Fill(std::vector<KVNF::InvenItem> items) {
    manager.SetSubscribeData(InvenItemRecords::List(2, 3, std::move(items), 60), false);
  }

  ItemsTestFaces faces;
  RecordingTutorials tutorials;
  // Holds the address of tutorials, so it stands after it and is destroyed before it.
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  tablebuilder::FixtureTables tables;
  items_test::ItemQueryModel manager;
  // The context is given a pointer to the manager's model. Members are destroyed in reverse order,
  // so the context has to stay below the manager.
  InventoryControlContext context{&manager.manager()};
  int filterRuns = 0;
};

TEST_F(InventoryListState, TheInventoryListSkipsARebuildWhenNothingChangedExceptDuringATutorial) {
  Fill({Record(10, 1), Record(11, 2)});
  ASSERT_TRUE(context.OnInitialize(InventoryControlType::Inventory));
  EXPECT_FALSE(context.OnInitialize(InventoryControlType::Enchant));  // once per context
  EXPECT_TRUE(context.CheckUpdateInvenItems());
  // No push came since the last call, so the list is kept; the filter count of 1 below confirms
  // that no second run happened.
  EXPECT_FALSE(context.CheckUpdateInvenItems());
  EXPECT_EQ(filterRuns, 1);

  // A playing tutorial forces the rebuild although nothing was pushed. The flag is taken back
  // afterwards, so the next rebuild can only come from the new list.
  tutorials.isPlayingAll = true;
  EXPECT_TRUE(context.CheckUpdateInvenItems());
  tutorials.isPlayingAll = false;

  Fill({Record(10, 1)});  // a new list changes the counter
  EXPECT_TRUE(context.CheckUpdateInvenItems());
  EXPECT_EQ(context.ShowItemCount(), 1);
}

TEST_F(InventoryListState, AnotherScreensListRebuildsEveryTime) {
  Fill({Record(10, 1)});
  context.OnInitialize(InventoryControlType::Enchant);
  EXPECT_TRUE(context.CheckUpdateInvenItems());
  // Nothing was pushed between the two calls, yet both report a rebuild: the skip seen on the
  // inventory screen does not hold for the enchant screen.
  EXPECT_TRUE(context.CheckUpdateInvenItems());
  // An enchant list has as many open slots as drawn ones.
  EXPECT_EQ(context.OpenSlotCount(), 80);
}

TEST_F(InventoryListState, TheFirstSubTabDrawsTheBagsSlotsAndOthersExactlyTheirItems) {
  Fill({Record(10, 1), Record(11, 2), Record(12, 3), Record(13, 1)});
  context.OnInitialize(InventoryControlType::Inventory);
  ASSERT_TRUE(context.CheckUpdateInvenItems());
  // On the first sub-tab the slots follow the bag, not its content: 80, the larger slotCount of
  // the two rows, against four items held.
  EXPECT_EQ(context.SlotMaxCount(), 80);
  EXPECT_EQ(context.HaveTotalItemCount, 4);

  // Moving the index is enough to make the next check rebuild; no push comes in between.
  context.categoryIndex = 1;  // weapons
  ASSERT_TRUE(context.CheckUpdateInvenItems());
  ASSERT_NE(context.FilteringListItem(), nullptr);
  ASSERT_EQ(context.ShowItemCount(), 2);
  // Records 10 and 13 both have key 1, a sword, whose tab row says weapon. They keep the order in
  // which they were pushed.
  EXPECT_EQ((*context.FilteringListItem())[0]->Id(), 10);
  EXPECT_EQ((*context.FilteringListItem())[1]->Id(), 13);
  // On this sub-tab there are no empty slots to draw, so the maximum is the two filtered items.
  EXPECT_EQ(context.SlotMaxCount(), 2);
  EXPECT_EQ(context.HaveTotalItemCount, 4);  // kept from the first sub-tab
  // The open slots are not cut down to the sub-tab: the answer is 30 although only two items are
  // drawn.
  EXPECT_EQ(context.OpenSlotCount(), 30);
}

// The sub-tab filter the shop screens use on their own lists: each
// sub-tab keeps the item types of its tab name, in the list's order.
TEST_F(InventoryListState, TheSubTabFilterKeepsTheItemTypesOfTheTab) {
  Fill({Record(10, 1), Record(11, 2), Record(12, 3), Record(13, 1)});
  context.OnInitialize(InventoryControlType::ExchangeSell);
  ASSERT_TRUE(context.CheckUpdateInvenItems());
  // Each case lists the ids expected in order. Record 12, for example, has key 3, whose item type
  // potionUse carries the tab name consume. No tab row matches HOUSE, so that case must give an
  // empty list and not the unfiltered one.
  const struct {
    InventorySubTabType subTab;
    std::vector<std::int64_t> ids;
  } cases[] = {{InventorySubTabType::WEAPON, {10, 13}},
               {InventorySubTabType::ARMOR, {11}},
               {InventorySubTabType::CONSUME, {12}},
               {InventorySubTabType::HOUSE, {}}};
  for (const auto& c : cases) {
    // Puts the sub-tab's number in a failure message, since the cases share the same expectation
    // line.
    SCOPED_TRACE(static_cast<int>(c.subTab));
    std::vector<std::int64_t> ids;
    for (const auto& item : InventoryControlContext::FilterBySubTab(context.InvenItemList(), c.subTab))
      ids.push_back(item->Id());
    EXPECT_EQ(ids, c.ids);
  }
}

// The drawn list is a model over the bag's item query: each push of the
// bag's inventory reaches it once, pushes of other inventories do not, and
// it is made again (the screen's filter run) only when read after one.
TEST_F(InventoryListState, APushOfTheBagReachesTheListOnceAndIsFilteredWhenRead) {
  Fill({Record(10, 1)});
  context.OnInitialize(InventoryControlType::Enchant);
  ASSERT_TRUE(context.CheckUpdateInvenItems());
  int changes = 0;
  const engine::EventToken token = context.FilteredItems().Changed().Add([&changes] { ++changes; });
  // The check above has already run the filter, so later runs are measured against this count and
  // not against 0.
  const int runs = filterRuns;
  Fill({Record(10, 1), Record(11, 2)});
  // The push is announced at once, but the filter has not run for it; the work waits for the first
  // reader.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(filterRuns, runs);  // not read yet
  // This read is what runs the filter, exactly once for the push.
  EXPECT_EQ(context.FilteredItems().Items().size(), 2u);
  EXPECT_EQ(filterRuns, runs + 1);
  // A list of another inventory goes through the same model, so this shows that the context tells
  // the inventories apart.
  manager.SetSubscribeData(InvenItemRecords::List(7, 7, {Record(30, 2)}, 60), false);  // the raw materials
  EXPECT_EQ(changes, 1);
  // The handler writes to a local of this test, while the context lives on in the fixture, so it
  // is taken off before that local goes out of scope.
  context.FilteredItems().Changed().Remove(token);
}

TEST_F(InventoryListState, WithoutAScreenFilterOrItemModelNothingIsDrawn) {
  // With no filter hook the check answers false, even though the context has a model and a bag.
  context.OnGetFilteredItemListFuction = nullptr;
  EXPECT_FALSE(context.CheckUpdateInvenItems());
  // This context has a filter but no item model. The check still answers true, the list is just
  // empty, and the capacity text shows 30 as its limit.
  InventoryControlContext lone;
  lone.BagType = InventoryBagType::Inventory;
  lone.OnGetFilteredItemListFuction = [](InventoryControlContext::ItemList list) { return list; };
  EXPECT_TRUE(lone.CheckUpdateInvenItems());
  EXPECT_EQ(lone.ShowItemCount(), 0);
  EXPECT_EQ(lone.CapacityString(), "0 / 30");
}

TEST_F(InventoryListState, BagsAndSubTabsNameTheirInventoriesAndTabs) {
  // The last pair covers the fallback: a bag of None reads the same inventory as the Inventory
  // bag.
  const std::vector<std::pair<InventoryBagType, InvenType>> bags = {
      {InventoryBagType::Inventory, InvenType::CharInven},   {InventoryBagType::Costume, InvenType::CostumeInven},
      {InventoryBagType::ContentsMaterial, InvenType::RawMaterial}, {InventoryBagType::Housing, InvenType::Housing},
      {InventoryBagType::None, InvenType::CharInven}};
  for (const auto& [bag, inven] : bags) {
    context.BagType = bag;
    EXPECT_EQ(context.GetCurrentInvenType(), inven) << static_cast<int>(bag);
  }
  // The fixture lists three sub-tabs, so index 7 is past the end. It must give NONE and an empty
  // tab name instead of reading outside the list.
  context.categoryIndex = 7;
  EXPECT_EQ(context.GetSubTabType(), InventorySubTabType::NONE);
  EXPECT_EQ(context.GetSecondTabName(), "");

  std::string name, icon;
  // Starts as true so that the false expected after the failed lookup proves that the lookup wrote
  // it.
  bool showName = true;
  engine::Sprite* sprite = nullptr;
  EXPECT_FALSE(InventoryControlContext::TryGetSubInventoryTab(InventorySubTabType::NONE, name, icon, showName, sprite));
  EXPECT_FALSE(showName);
  ASSERT_TRUE(InventoryControlContext::TryGetSubInventoryTab(InventorySubTabType::ARMOR, name, icon, showName, sprite));
  // No text is set for the tab yet. That leaves the name empty but does not fail the lookup, and
  // the icon path is still filled in.
  EXPECT_EQ(name, "");
  EXPECT_EQ(icon, "UI/Mirel2/Inventory/qb_inventory_armor.png");
  faces.strings.texts = {{"searchUI_ALL", "All"}};
  ASSERT_TRUE(InventoryControlContext::TryGetSubInventoryTab(InventorySubTabType::ALL, name, icon, showName, sprite));
  EXPECT_EQ(name, "All");
  EXPECT_TRUE(showName);
}

TEST_F(InventoryListState, TheSortButtonShowsByBagSubTabAndScreen) {
  struct Case {
    InventoryBagType bag;
    InventoryControlType type;
    int subTab;
    bool shown;
  };
  // Replaces the fixture's list, so that index 1 in the cases below means MATERIAL.
  context.SubTabTypes = {InventorySubTabType::ALL, InventorySubTabType::MATERIAL};
  // The first row is the shown case; the next three change only the sub-tab or the screen and lose
  // the button. The last row shows that the bag None has it even on the ExchangeSell screen, where
  // the Inventory bag has not.
  const std::vector<Case> cases = {
      {InventoryBagType::Inventory, InventoryControlType::Inventory, 0, true},
      {InventoryBagType::Inventory, InventoryControlType::Inventory, 1, false},
      {InventoryBagType::Inventory, InventoryControlType::Enchant, 0, false},
      {InventoryBagType::Inventory, InventoryControlType::ExchangeSell, 0, false},
      {InventoryBagType::Costume, InventoryControlType::Inventory, 0, false},
      {InventoryBagType::Housing, InventoryControlType::Inventory, 0, false},
      {InventoryBagType::None, InventoryControlType::ExchangeSell, 0, true},
  };
  for (const Case& c : cases) {
    context.BagType = c.bag;
    // OnInitialize is accepted once per context, so the setter is used to take one context through
    // all the screens.
    context.SetInvenControlType(c.type);
    context.categoryIndex = c.subTab;
    EXPECT_EQ(context.IsSortButtonView(), c.shown) << static_cast<int>(c.bag) << "/" << static_cast<int>(c.type);
  }
}

TEST_F(InventoryListState, SelectAllTakesUnenchantedEquipmentTheRuleCovers) {
  faces.actors.SetControlActor(1);
  // Maps a rarity to a tier: rarity 2 has the entry 3, and the items accepted below are of tiers 2
  // and 3. Rarity 3 has no entry, so items of that rarity are refused.
  faces.actors.disassembleTierByRarity = {{2, 3}};
  // Builds an item whose property 10 carries the rarity and property 11 the enchant level. The
  // shared pointer is a temporary at the calls below and lives until the whole expression is done.
  auto item = [](std::int64_t id, int key, int rarity, int elv) {
    KVNF::InvenItem r = Record(id, key);
    r.add_enable(1);
    Property(r, 10, rarity);
    Property(r, 11, elv);
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(r);
    return copy;
  };
  EXPECT_TRUE(context.SelectAllDisassembleFilter(*item(1, 1, 2, 0)));
  EXPECT_FALSE(context.SelectAllDisassembleFilter(*item(2, 1, 2, 1)));  // enchanted
  EXPECT_FALSE(context.SelectAllDisassembleFilter(*item(3, 1, 3, 0)));  // rarity not covered
  EXPECT_FALSE(context.SelectAllDisassembleFilter(*item(4, 3, 2, 0)));  // no equipment

  KVNF::InvenItem tradeable = Record(5, 2);
  tradeable.add_enable(1);
  Property(tradeable, 10, 2);
  // Id 25 marks the item as tradeable by being there; its value stays 0. The item is accepted
  // until the rule excludes tradeable ones, which is the only thing changed between the two
  // checks.
  Property(tradeable, 25);
  KVNFCopyClass::InvenItem copy;
  copy.CopyEx(tradeable);
  EXPECT_TRUE(context.SelectAllDisassembleFilter(copy));
  faces.actors.excludeTradeable = true;
  EXPECT_FALSE(context.SelectAllDisassembleFilter(copy));

  // With no controlled actor even the item accepted in the first check is refused.
  faces.actors.controlActorId = -1;
  EXPECT_FALSE(context.SelectAllDisassembleFilter(*item(1, 1, 2, 0)));
}

TEST_F(InventoryListState, DisassemblyResultsListTheAnswersItemsAndRefuseNegativeCounts) {
  KVNF::sc_management_item_change_res res;
  // An answer without entries is valid and gives an empty list.
  context.SetDisassembleChangedItems(res);
  EXPECT_TRUE(context.ItemChangeList.empty());
  KVNF::ItemChange* a = res.add_item_update_list();
  a->set_key(7);
  a->set_tier(2);
  a->set_rarity(3);
  a->set_count(4);
  a->set_slot(9);
  // The second entry differs in its negative count, and it is dropped without taking the first one
  // with it: one of two entries remains.
  res.add_item_update_list()->set_key(8);
  res.mutable_item_update_list(1)->set_count(-1);
  context.SetDisassembleChangedItems(res);
  ASSERT_EQ(context.ItemChangeList.size(), 1u);
  EXPECT_EQ(context.ItemChangeList[0].key, 7);
  EXPECT_EQ(context.ItemChangeList[0].count, 4);
  // The answer said slot 9, but the listed entry has 0: the slot is not taken over from the
  // answer.
  EXPECT_EQ(context.ItemChangeList[0].slot, 0);
}

TEST_F(InventoryListState, ShowingAndHidingFollowTheDisassemblyUnlockAndRunTheHideHookOnce) {
  context.OnInitialize(InventoryControlType::Inventory);
  context.OnListShown(nullptr);
  EXPECT_FALSE(context.IsOpenContentDisassemble);
  // The unlock is looked up at each show, so content opened after the first show counts from the
  // second one on.
  tutorials.openContents = {InventoryControlContext::kItemDismantleContents};
  context.OnListShown(nullptr);
  EXPECT_TRUE(context.IsOpenContentDisassemble);
  int hides = 0;
  context.OnHideEvent = [&] { ++hides; };
  context.OnListHidden();
  // The list is already hidden here, so the hook must not run again.
  context.OnListHidden();
  EXPECT_EQ(hides, 1);
  // Hiding resets the flag although the content is still open; the next show has to look it up
  // again.
  EXPECT_FALSE(context.IsOpenContentDisassemble);
}

// The list's handler hears the model's item-list answers only between its
// show and its hide; a show without a handler keeps the one set before, a
// show with one replaces it, and a context that went hears nothing more.
TEST_F(InventoryListState, AnItemListAnswerReachesTheHandlerOnlyWhileTheListIsShown) {
  std::vector<std::string> heard;
  context.OnResponseItemList = [&heard](const google::protobuf::Message&) { heard.push_back("set-up"); };
  KVNF::sc_management_item_list_res answer;
  *answer.add_query() = InvenItemRecords::List(2, 3, {Record(10, 1)}, 60);
  // The handler is set but the list was not shown, so there is no subscription that could bring it
  // this answer.
  manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_TRUE(heard.empty()) << "not shown yet";
  context.OnListShown(nullptr);
  context.OnListShown(nullptr);  // shown twice, heard once per answer
  manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  // One entry after two shows: the second show must not add a second subscription.
  EXPECT_EQ(heard, (std::vector<std::string>{"set-up"}));
  context.OnListHidden();
  manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_EQ(heard.size(), 1u);
  context.OnListShown([&heard](const google::protobuf::Message&) { heard.push_back("shown"); });
  // The handler given at this show takes the place of the set-up one, so the answer adds "shown"
  // and no further "set-up".
  manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_EQ(heard, (std::vector<std::string>{"set-up", "shown"}));
  {
    InventoryControlContext other{&manager.manager()};
    other.OnResponseItemList = [&heard](const google::protobuf::Message&) { heard.push_back("other"); };
    // This context is shown but never hidden, so only its destruction at the end of the block can
    // end its subscription. The vector it writes to outlives it.
    other.OnListShown(nullptr);
  }
  manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  // The shown list hears the answer once more, and no "other" appears from the destroyed context.
  EXPECT_EQ(heard, (std::vector<std::string>{"set-up", "shown", "shown"}));
}

}  // namespace
