// The inventory list other screens embed through the items' face: built
// over the face's own item model, set up for the hosting screen, and let go
// of that model when the face goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "features/items/MirelItems.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/screen/UIInventoryControl.h"
#include "features/items/inventory/screen/testing/ItemScreenTestBed.h"
#include "services/CraftingFace.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingTooltips.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "services/InvenType.h"

namespace embedded_inventory_test {

using Define::Inventory::kCharInven;
// The seeded bag and the later item-list answers carry this number together with kCharInven. Keep
// them the same, so that an answer speaks of the bag the control lists.
constexpr int kInventorySubscription = 3;

// Holds a real item face, its bag of three items and a control built on it but not yet set up. A
// test fills an InventoryControlSetup, passes it through the face with the control's object as the
// handle, and then looks at the component's context or at the ids listed.
class EmbeddedInventoryList : public items_test::ItemScreenTestBed {
 protected:
  void SetUp() override {
    ItemScreenTestBed::SetUp();
    // The tables come before the face and its records, because the records name rows by key: key 1
    // is a sword, key 2 an ore.
    Prepare(R"([{"key": "searchUI_ALL", "text": "All"}])",
            {{"GameItemData", R"([
                {"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14},
                {"Key": 2, "sort": "material", "itemtype": "ore", "stackMax": 99}])"},
             {"GameStorageUIData", R"([
                {"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"},
                {"key": 2, "TabTop": 1, "TabSecond": "material", "itemType": "ore"}])"},
             {"GameStorageSlotData", R"([{"id": 1, "dataStoreLoc": 2, "slotCount": 60}])"}});
    real = std::make_unique<MirelItems>();
    // Items 10 and 12 are swords and 11 is an ore. The tests' filters single out 12, so a filtered
    // list reads 10, 11 and an unfiltered one has three entries.
    real->SetSubscribeData(
        InvenItemRecords::List(
            kCharInven, kInventorySubscription,
            {InvenItemRecords::Record(10, 1), InvenItemRecords::Record(11, 2), InvenItemRecords::Record(12, 1)}, 60),
        false);
    root = engine::SceneObject::CreateWith<engine::RectTransform>("screen");
    control = real->BuildInventoryControl(root->transform(), "UIInventoryControl");
  }
  void TearDown() override {
    // The face goes while what the base fixture set up still stands. A test may have dropped it
    // already, in which case this reset does nothing.
    real.reset();
    ItemScreenTestBed::TearDown();
  }
  UIInventoryControl* List() { return control->GetComponent<UIInventoryControl>(); }
  // Reads the list through the face, in the list's own order, so comparing the result with {10,
  // 11} checks the order as well as the filter.
  std::vector<std::int64_t> ShownIds() {
    std::vector<std::int64_t> ids;
    for (const auto& item : real->InventoryControlItems(*control)) ids.push_back(item->Id());
    return ids;
  }

  // Held by pointer so that a test can end the face's life while the control lives on.
  std::unique_ptr<MirelItems> real;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* control = nullptr;
};

TEST_F(EmbeddedInventoryList, ItListsTheBagThroughTheScreensFilterAndItsSubTabs) {
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(control->name(), "UIInventoryControl");
  EXPECT_TRUE(real->InventoryControlItems(*control).empty());  // nothing before its set-up
  InventoryControlSetup setup;
  setup.type = InventoryControlType::ExchangeSell;
  setup.bagType = InventoryBagType::Inventory;
  setup.isActiveSortButton = false;
  // The filter receives the items by value and returns the ones to list. Out of 10, 11 and 12 it
  // drops 12.
  setup.filter = [](std::vector<InventoryControlSetup::Item> items) {
    std::erase_if(items, [](const InventoryControlSetup::Item& item) { return item->Id() == 12; });
    return items;
  };
  // The setup is moved into the call, so its callbacks and filter must not be used from here on.
  real->SetUpInventoryControl(*control, std::move(setup));
  // The weapon tab is only offered, not applied: the ore, item 11, is still listed below.
  real->SetInventoryControlSubTabs(*control, {InventorySubTabType::ALL, InventorySubTabType::WEAPON}, true, kCharInven);
  real->RefreshInventoryControl(*control);
  EXPECT_EQ(List()->Context().InvenControlType(), InventoryControlType::ExchangeSell);
  EXPECT_FALSE(List()->itemSort->activeSelf());
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{10, 11}));
  // A new filter serves the next listing.
  real->SetInventoryControlFilter(*control, [](std::vector<InventoryControlSetup::Item> items) { return items; });
  // The list is refreshed again before it is read, and now that the filter passes everything
  // through, item 12 is back and the count is 3.
  real->RefreshInventoryControl(*control);
  EXPECT_EQ(ShownIds().size(), 3u);
  // The new bag type is visible in the context at once, without a refresh.
  real->SetInventoryControlBag(*control, InventoryBagType::Housing);
  EXPECT_EQ(List()->Context().BagType, InventoryBagType::Housing);
  real->SetInventoryControlTooltipPosition(*control, {3, 4, 0});
  real->ShowInventoryControl(*control, false);
  EXPECT_FALSE(control->activeSelf());
  real->ShowInventoryControl(*control, true);
  EXPECT_TRUE(control->activeSelf());
}

// The enchant window's callbacks reach the list's state, whose tooltips
// call them; the icon test reaches the grid.
TEST_F(EmbeddedInventoryList, TheScreensCallbacksReachTheList) {
  // The callbacks below keep references to these locals, so nothing may call them once the test
  // body has ended.
  std::vector<std::int64_t> attached, detached;
  std::vector<std::pair<std::int64_t, int>> locks;
  InventoryControlSetup setup;
  setup.type = InventoryControlType::Enchant;
  setup.isActiveDisassembleButton = false;
  setup.isActiveItemExcludeButton = false;
  setup.isActiveSortButton = false;
  setup.onAttach = [&attached](const InventoryControlSetup::Item& item) {
    attached.push_back(item->Id());
    return true;
  };
  setup.onDetach = [&detached](const InventoryControlSetup::Item& item) { detached.push_back(item->Id()); };
  setup.onItemLock = [&locks](std::int64_t id, int state) { locks.emplace_back(id, state); };
  real->SetUpInventoryControl(*control, std::move(setup));
  // A reference to the list's own context, not a copy, so the checks below read what the set-up
  // stored there.
  InventoryControlContext& context = List()->Context();
  EXPECT_EQ(context.InvenControlType(), InventoryControlType::Enchant);
  EXPECT_FALSE(context.IsActiveDisassembleButton);
  // A separate item with the id of a bag item. It is handed straight to the context's callbacks,
  // so the tooltips take no part here.
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(InvenItemRecords::Record(10, 1));
  ASSERT_TRUE(context.OnAttachItemCallbackEvent);
  // The screen's answer has to travel back to the caller, which is why the return value is checked
  // as well as the recorded id.
  EXPECT_TRUE(context.OnAttachItemCallbackEvent(item));
  context.OnDeAttachItemCallback(item);
  // Unlike attach and detach, the lock callback is given an id and a state instead of an item.
  context.OnItemLockCallback(10, 1);
  EXPECT_EQ(attached, (std::vector<std::int64_t>{10}));
  EXPECT_EQ(detached, (std::vector<std::int64_t>{10}));
  EXPECT_EQ(locks, (std::vector<std::pair<std::int64_t, int>>{{10, 1}}));
}

// The screen's own tooltips (the enchant window's strip of worn equipment)
// report items the list filters out: the list's control finds them in the
// bag; an id the bag does not hold attaches nothing.
TEST_F(EmbeddedInventoryList, AnItemOutsideTheListIsFoundInTheBag) {
  RecordingCrafting crafting;  // the enchant list's icons ask what is attached
  ScopedFace<CraftingFace> craftingFace{&crafting};
  std::vector<std::int64_t> attached;
  InventoryControlSetup setup;
  setup.type = InventoryControlType::Enchant;
  setup.filter = [](std::vector<InventoryControlSetup::Item> items) {
    std::erase_if(items, [](const InventoryControlSetup::Item& item) { return item->Id() == 12; });
    return items;
  };
  setup.onAttach = [&attached](const InventoryControlSetup::Item& item) {
    // The handler copes with a null item, so the check for id 99 holds whether the list passes
    // null on or does not call the handler.
    if (item) attached.push_back(item->Id());
    return item != nullptr;
  };
  real->SetUpInventoryControl(*control, std::move(setup));
  real->RefreshInventoryControl(*control);
  ASSERT_EQ(ShownIds(), (std::vector<std::int64_t>{10, 11}));
  // By now the tooltip recorder holds the grid's settings. Their attach callback takes an id,
  // which the control has to turn into an item.
  ASSERT_TRUE(tooltips.gridSettings.attachItemCallback);
  // Item 12 was filtered out of the list but is still in the bag, so it is found and attached. Id
  // 99 is in neither, gives false and leaves nothing in `attached`.
  EXPECT_TRUE(tooltips.gridSettings.attachItemCallback(12));
  EXPECT_FALSE(tooltips.gridSettings.attachItemCallback(99));
  EXPECT_EQ(attached, (std::vector<std::int64_t>{12}));
}

// An item-list answer of the face's model reaches the screen's handler
// while the list is shown, with the answer's items already in the list; a
// hidden list, or one set up again without a handler, hears none.
TEST_F(EmbeddedInventoryList, AnItemListAnswerReachesTheScreenWhileTheListIsShown) {
  std::vector<std::size_t> heard;
  InventoryControlSetup setup;
  setup.type = InventoryControlType::ExchangeSell;
  setup.filter = [](std::vector<InventoryControlSetup::Item> items) { return items; };
  // The handler refreshes and counts for itself, so a count of 4 shows that the answer's items
  // were in the model before the handler ran.
  setup.onItemList = [this, &heard] {
    real->RefreshInventoryControl(*control);
    heard.push_back(ShownIds().size());
  };
  real->SetUpInventoryControl(*control, std::move(setup));
  real->SetInventoryControlSubTabs(*control, {InventorySubTabType::ALL}, false, kCharInven);
  // The answer repeats the three seeded items and adds 13. A count of 4 can therefore be told from
  // the 3 held before, and receiving it a second time does not double the list.
  KVNF::sc_management_item_list_res answer;
  *answer.add_query() = InvenItemRecords::List(
      kCharInven, kInventorySubscription,
      {InvenItemRecords::Record(10, 1), InvenItemRecords::Record(11, 2), InvenItemRecords::Record(12, 1),
       InvenItemRecords::Record(13, 1)},
      60);
  // Setting the control up and giving it tabs does not count as showing it; the handler hears
  // nothing until ShowInventoryControl is called with true.
  real->QueryManager().On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_TRUE(heard.empty()) << "the list is not shown yet";
  real->ShowInventoryControl(*control, true);
  real->QueryManager().On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_EQ(heard, (std::vector<std::size_t>{4}));
  real->ShowInventoryControl(*control, false);
  real->QueryManager().On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_EQ(heard.size(), 1u) << "a hidden list hears no answer";
  // This set-up has no onItemList. The list is then shown again, so the silence that follows can
  // only come from the missing handler and not from hiding.
  InventoryControlSetup again;
  again.type = InventoryControlType::ExchangeSell;
  real->SetUpInventoryControl(*control, std::move(again));
  real->ShowInventoryControl(*control, true);
  real->QueryManager().On_sc_management_item_list_res(AGENTTYPE::FIELD, 0, answer);
  EXPECT_EQ(heard.size(), 1u) << "the set-up without a handler dropped the old one";
}

TEST_F(EmbeddedInventoryList, TheListLetsGoOfTheItemModelWithTheFace) {
  // The model is in the context from the moment the control is built, before any set-up.
  ASSERT_NE(List()->Context().ItemModel(), nullptr);
  // The control outlives the face here, so its pointer to the model must be cleared; otherwise the
  // list would go on holding a model that no longer exists.
  real.reset();
  EXPECT_EQ(List()->Context().ItemModel(), nullptr);
}

}  // namespace embedded_inventory_test
