/*
 * Drives the item manager against recording fakes: server lists and pushes go in through
 * SetSubscribeData, UpdateSubscribeData or a direct call of an On_sc handler, and the lookups,
 * counts and recorded calls are then checked. No test calls Start, so answers arrive by hand. A
 * test takes the context from the request the connector recorded and puts it in the answer,
 * because that number is what pairs an answer with its callback. Static state such as the player's
 * values, the cached item rows and the event receiver's variables outlives a test, so fixtures and
 * tests clear it themselves.
 */
#include "features/items/model/MirelItemQueryManager.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/ItemTypeRules.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingWidgets.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Define::Inventory::InvenType;
using Define::Inventory::ItemSubscribeType;
using Group = MirelItemQueryManager::ItemSubscribeQueryType;

using InvenItemRecords::Record;

// The size becomes the inventory's capacity. With the default of 10, a bag list leaves OpenSlots
// at 10 however many records it carries, so tests about a full bag rely on this number.
KVNF::InvenItemQueryResult List(InvenType inven, ItemSubscribeType id, std::vector<KVNF::InvenItem> items,
                                int size = 10) {
  return InvenItemRecords::List(static_cast<int>(inven), static_cast<int>(id), std::move(items), size);
}

// Members are built in declaration order, so the fakes and the item rows exist before the manager
// is constructed and outlast it on destruction. A member the manager depends on has to stay above
// it.
class ItemQueryManager : public ::testing::Test {
 protected:
  // The receiver's variables are static. Clearing them on both sides of a test keeps one test's
  // state from reaching the next, whichever runs first.
  void SetUp() override { MirelNetowrkEventReceiver::ClearVariables(); }
  void TearDown() override { MirelNetowrkEventReceiver::ClearVariables(); }

  ItemsTestFaces faces;
  RecordingClientCore& core = faces.core;
  RecordingConnector& connector = faces.connector;
  RecordingUIFramework& ui = faces.ui;
  // Counts and equipment places are decided by sort and itemtype, so these rows choose the branch:
  // 101 is a currency, 200 an ordinary bag item, 300 a stone piece for the raw materials, 1 and 2
  // share the weapon sort. Key 999 is left out on purpose of the set and serves as the item
  // without a row.
  ItemRowTables rows{R"([
      {"Key": 101, "sort": "inGameMoney", "itemtype": "gold"},
      {"Key": 200, "sort": "potion", "itemtype": "potionUse"},
      {"Key": 300, "sort": "material", "itemtype": "stonePiece"},
      {"Key": 1, "sort": "weapon", "itemtype": "sword"},
      {"Key": 2, "sort": "weapon", "itemtype": "bow"},
      {"Key": 3, "sort": "box", "itemtype": "summonrandom"},
      {"Key": 4, "sort": "box", "itemtype": "packageselect"}])"};
  MirelItemQueryManager manager;
};

// The order matters beyond this test: lookups that span inventories return their records in it.
TEST_F(ItemQueryManager, MakesOneQueryPerInventoryInTheServersOrder) {
  const auto& all = manager.GetItemQueryAll();
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all.front()->InvenType(), InvenType::RawMaterial);
  EXPECT_EQ(all[2]->SubscribeType(), ItemSubscribeType::Inventory);
  EXPECT_EQ(all.back()->InvenType(), InvenType::UserInven);
  // Common and ItemStorage are valid enum values without a query, which is why later tests use
  // them for the "no query" answers.
  EXPECT_EQ(manager.GetItemQuery(ItemSubscribeType::Common), nullptr);
  EXPECT_EQ(manager.GetItemQuery(InvenType::ItemStorage), nullptr);
}

// A currency counts what the player holds of it, whichever subscription
// brought it.
TEST_F(ItemQueryManager, ACurrencyCountsThePlayersCommonAmount) {
  MirelPlayer::UpdateHaveCommonItems(101, 730);
  // The total flag adds the depository only for ordinary items, so a currency gives 730 either
  // way.
  EXPECT_EQ(manager.GetHaveInvenItemCount(101, false), 730);
  EXPECT_EQ(manager.GetHaveInvenItemCount(101, true), 730);
  // The amounts are static in MirelPlayer. Left in place, the 730 would still be there for
  // whichever test runs next.
  MirelPlayer::ClearCommonItems();
}

TEST_F(ItemQueryManager, CurrenciesAreKeyedByItemKeyAndTheirDeletionsFindThem) {
  // Record takes the instance id, the item key and the count. Here the server's id 555 and the key
  // 101 differ, so the lookups below can tell which of the two the record is held under.
  KVNF::InvenItem gold = Record(555, 101, 1200);
  gold.set_filter(3);
  manager.SetSubscribeData(List(InvenType::UserInven, ItemSubscribeType::Common_User, {gold}), true);
  ASSERT_NE(manager.GetItem(InvenType::UserInven, 101), nullptr);
  EXPECT_EQ(manager.GetItem(InvenType::UserInven, 555), nullptr);
  EXPECT_EQ(manager.GetHaveInvenItemCount(101, false), 1200);

  // The server deletes by its own id; the record held under the key goes.
  KVNF::PCControlUpdateSubscribeItem push;
  // The raw numbers address the user inventory and its subscription, the same pair the list above
  // used.
  push.set_inven_type(1);
  push.set_subscribe_id(2);
  // The deletion names 555 although the record is held under 101. The manager has to translate the
  // id through the pairing it kept from the list; without that step the gold record would stay.
  push.add_deleted_items(555);
  bool after = false;
  manager.UpdateSubscribeData(push, [&] { after = true; });
  EXPECT_EQ(manager.GetItem(InvenType::UserInven, 101), nullptr);
  EXPECT_FALSE(after);  // a currency push runs no after-update step
}

TEST_F(ItemQueryManager, BagFillCountsUnequippedOwnRecordsOncePerStack) {
  std::vector<int> fills;
  // Each report is packed into one number, used times 100 plus open, so 8 used of 10 reads as 810.
  // This stays unambiguous while the open figure is below 100.
  manager.CapacityObserver().Attach([&](int used, int open) { fills.push_back(used * 100 + open); });
  std::vector<KVNF::InvenItem> items;
  // Each record takes one slot whatever its count: eight stacks of 50 make 8 used slots, not 400.
  for (int i = 1; i <= 8; ++i) items.push_back(Record(i, 200, 50));
  for (int i = 9; i <= 10; ++i) {
    // Equipped records take no bag slot, so these two leave the fill at 8 although the list holds
    // 10 records.
    items.push_back(Record(i, 200));
    items.back().set_equipped(true);
  }
  manager.SetSubscribeData(List(InvenType::CharInven, ItemSubscribeType::Inventory, items), false);
  EXPECT_EQ(manager.UsedSlots(), 8);
  // OpenSlots is the bag's capacity, not what is left of it: it stays 10 with 8 slots used.
  EXPECT_EQ(manager.OpenSlots(), 10);
  EXPECT_FALSE(manager.IsFull());
  // Calling back() on an empty vector is undefined, so the test has to stop here if no report
  // came.
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.back(), 810);
  // Lowering the capacity to the 8 slots already used makes the bag full without any item
  // changing.
  manager.SetItemCapacity(InvenType::CharInven, 8);
  EXPECT_TRUE(manager.IsFull());
  // A negative capacity is refused and the previous 8 stays in force.
  manager.SetItemCapacity(InvenType::CharInven, -1);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::CharInven), 8);
}

TEST_F(ItemQueryManager, TheBagFullBubbleFollowsTheFillWhileAHudMenuIsOpen) {
  RecordingHud& hud = faces.hud;
  faces.strings.texts["item_bagOver_inven"] = "The bag is full";
  std::vector<KVNF::InvenItem> items;
  for (int i = 1; i <= 10; ++i) items.push_back(Record(i, 200));
  manager.SetSubscribeData(List(InvenType::CharInven, ItemSubscribeType::Inventory, items), false);
  EXPECT_EQ(hud.Count("SetHudMenuContentsMessage"), 0) << "no HUD menu open: the bubble is not touched";
  EXPECT_TRUE(manager.IsFull());
  hud.hasHudMenu = true;
  // The fill is still 10 of 10, yet recomputing it reaches the bubble again. That is how a HUD
  // menu opened after the bag filled up gets its message.
  manager.UpdateItemCapacity();
  EXPECT_EQ(hud.Count("SetHudMenuContentsMessage(0,true,The bag is full)"), 1);
  // With 10 of 20 slots used the bag is no longer full, so the same text goes out again with the
  // flag false, which takes the bubble down.
  manager.SetItemCapacity(InvenType::CharInven, 20);
  EXPECT_EQ(hud.Count("SetHudMenuContentsMessage(0,false,The bag is full)"), 1);

  // A list result's own fill; figures out of range are refused.
  KVNF::InvenItemQueryResult result;
  // The used count is derived as size less remaining slots: 30 - 5 = 25, with 30 as the open
  // figure.
  result.set_inven_size(30);
  result.set_inven_remains(5);
  manager.UpdateItemCapacity(result);
  EXPECT_EQ(manager.UsedSlots(), 25);
  EXPECT_EQ(manager.OpenSlots(), 30);
  // Each pair breaks one bound. 10 less 11 would give -1 used slots, a size of -1 is no size, and
  // 10 less -2 would give 12 used slots of 10. The earlier 25 has to survive all three.
  for (auto [size, remains] : {std::pair{10, 11}, std::pair{-1, 0}, std::pair{10, -2}}) {
    result.set_inven_size(size);
    result.set_inven_remains(remains);
    manager.UpdateItemCapacity(result);
    EXPECT_EQ(manager.UsedSlots(), 25) << size << "/" << remains;
  }
}

TEST_F(ItemQueryManager, ACrystalExchangeShowsItsChangedItemsInTheRewardPanel) {
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  faces.strings.texts["comn_buy_complete"] = "Bought";
  // Four changes go in and three come out as rewards: an entry needs an id or a key, and the last
  // one has neither.
  std::vector<ItemChangeStruct> changes(4);
  changes[0].key = 200;
  changes[0].count = 3;
  changes[1].key = 300;
  changes[1].count = 1;
  changes[2].item_id = 77;  // an id without a key still counts
  changes[3] = {};          // neither id nor key: left out
  // The reason has to match in full, including the leading @, so the bare "exchange_crystal" is
  // turned away as well.
  for (const char* other : {"", "@other", "exchange_crystal"}) {
    MirelItemQueryManager::SetIngameShopItemRewardByActorEvent(other, &changes);
  }
  // The right reason with no change list also shows nothing; the pointer may be null.
  MirelItemQueryManager::SetIngameShopItemRewardByActorEvent("@exchange_crystal", nullptr);
  EXPECT_EQ(widgets.Count("ShowCommonRewardPanel"), 0);

  MirelItemQueryManager::SetIngameShopItemRewardByActorEvent("@exchange_crystal", &changes);
  EXPECT_EQ(widgets.Count("ShowCommonRewardPanel(3,Bought,,false,,false,true)"), 1);
  ASSERT_EQ(widgets.rewardItems.size(), 3u);
  EXPECT_EQ(widgets.rewardItems[0]->Key(), 200);
  EXPECT_EQ(widgets.rewardItems[0]->Count(), 3);
  // The first change was given a key but no instance id, so its reward item carries id 0.
  EXPECT_EQ(widgets.rewardItems[0]->Id(), 0);
  EXPECT_EQ(widgets.rewardItems[1]->Key(), 300);
  // Calling an empty std::function throws, so the test makes sure the panel received a close
  // callback before running it. Closing the reward panel is what closes the exchange popup.
  ASSERT_TRUE(widgets.rewardClose);
  widgets.rewardClose();
  EXPECT_EQ(shop.Count("CloseInGameShopExchangePopup"), 1);
}

TEST_F(ItemQueryManager, CountsByTheRowsKind) {
  manager.SetSubscribeData(List(InvenType::CharInven, ItemSubscribeType::Inventory, {Record(1, 200, 3), Record(2, 200, 4)}),
                           false);
  manager.SetSubscribeData(List(InvenType::Depository, ItemSubscribeType::Depository, {Record(3, 200, 10)}), false);
  manager.SetSubscribeData(List(InvenType::RawMaterial, ItemSubscribeType::RawMaterial, {Record(4, 300, 6)}), false);
  // The two bag stacks add up to 3 + 4 = 7. The total flag on the next line brings in the
  // depository's 10, which gives 17.
  EXPECT_EQ(manager.GetHaveInvenItemCount(200, false), 7);
  EXPECT_EQ(manager.GetHaveInvenItemCount(200, true), 17);
  // The row's stonePiece type sends the count to the raw materials, so 6 comes back without the
  // bag or the depository being asked for.
  EXPECT_EQ(manager.GetHaveInvenItemCount(300, false), 6);
  EXPECT_EQ(manager.GetHaveInvenItemCount(999, true), 0);
  // The search goes by instance id, not by item key: record 3 lies in the depository, and an id
  // nobody holds gives None.
  EXPECT_EQ(manager.GetInvenTypeByItemId(3), InvenType::Depository);
  EXPECT_EQ(manager.GetInvenTypeByItemId(77), InvenType::None);
}

TEST_F(ItemQueryManager, ListLookupsReachTheLiveListsAndSpanTheInventories) {
  KVNF::InvenItemQueryResult bag =
      List(InvenType::CharInven, ItemSubscribeType::Inventory, {Record(1, 200, 3), Record(2, 1), Record(5, 200, 2)});
  bag.set_inven_sort(1);
  manager.SetSubscribeData(bag, false);
  manager.SetSubscribeData(List(InvenType::Depository, ItemSubscribeType::Depository, {Record(3, 200, 10), Record(4, 2)}),
                           false);
  manager.SetSubscribeData(List(InvenType::RawMaterial, ItemSubscribeType::RawMaterial, {Record(6, 300, 6)}), false);

  std::int64_t context = 0;
  const auto& live = manager.GetItemList(InvenType::CharInven, context);
  // Comparing addresses shows that the caller gets the query's own list and not a copy of it.
  EXPECT_EQ(&live, &manager.GetItemQuery(InvenType::CharInven)->GetList());
  EXPECT_EQ(live.size(), 3u);
  KVNF::PCControlUpdateSubscribeItem push;
  push.set_inven_type(static_cast<int>(InvenType::CharInven));
  push.set_subscribe_id(static_cast<int>(ItemSubscribeType::Inventory));
  *push.add_added_items() = Record(7, 4);
  // The after-update step is optional, so an empty function is accepted here.
  manager.UpdateSubscribeData(push, nullptr);
  std::int64_t later = 0;
  EXPECT_EQ(manager.GetItemList(InvenType::CharInven, later).size(), 4u);
  // The changed context tells a holder of the list that the push altered it. Only inequality is
  // checked, so no direction or step size may be relied on.
  EXPECT_NE(later, context);
  EXPECT_TRUE(manager.GetItemList(InvenType::ItemStorage, later).empty());
  EXPECT_EQ(later, -1);

  // Starting with one record shows that the call appends: 1 + 2 from the depository makes 3. The
  // failing call after it leaves those 3 as they are.
  std::vector<MirelItemQueryManager::Item> appended{manager.GetItem(6)};
  EXPECT_TRUE(manager.TryGetItemList(InvenType::Depository, appended));
  EXPECT_EQ(appended.size(), 3u);
  EXPECT_FALSE(manager.TryGetItemList(InvenType::ItemStorage, appended));
  EXPECT_EQ(appended.size(), 3u);

  std::vector<MirelItemQueryManager::Item> byKey;
  manager.GetInvenItemListByItemKey(200, byKey);
  ASSERT_EQ(byKey.size(), 3u);  // the bag's two first, then the depository's
  EXPECT_EQ(byKey[0]->GetID(), 1);
  EXPECT_EQ(byKey[1]->GetID(), 5);
  EXPECT_EQ(byKey[2]->GetID(), 3);

  // Keys come out at first sight: the bag gives 200, 1 and, from the pushed record, 4, while its
  // second 200 is skipped. The depository's 200 is a duplicate too, so only its 2 is added.
  EXPECT_EQ(manager.GetItemKeyList({InvenType::CharInven, InvenType::Depository}),
            (std::vector<std::int32_t>{200, 1, 4, 2}));
  EXPECT_TRUE(manager.GetItemKeyList({}).empty());
  EXPECT_EQ(manager.GetFirstItemByKey(InvenType::CharInven, 200)->GetID(), 1);
  EXPECT_EQ(manager.GetRawMateralItemSumCountByItemKey(300), 6);
  EXPECT_EQ(manager.GetRawMateralItemSumCountByItemKey(200), 0);
  EXPECT_EQ(manager.GetSortType(InvenType::CharInven), 1);
  EXPECT_EQ(manager.GetSortType(InvenType::ItemStorage), -1);
}

TEST_F(ItemQueryManager, ListsForUnknownInventoriesAreLeftAlone) {
  // The subscription here has a query but the inventory does not, and the list is still dropped. A
  // usable subscription id alone is not enough to place a list.
  manager.SetSubscribeData(List(static_cast<InvenType>(99), ItemSubscribeType::Inventory, {Record(1, 200)}), false);
  manager.SetSubscribeData(List(InvenType::ItemStorage, static_cast<ItemSubscribeType>(42), {Record(2, 200)}), false);
  EXPECT_EQ(manager.GetItem(1), nullptr);
  EXPECT_EQ(manager.GetItem(2), nullptr);
  // A Common list goes to no query.
  manager.SetSubscribeData(List(InvenType::CharInven, ItemSubscribeType::Common, {Record(3, 200)}), false);
  EXPECT_EQ(manager.GetItem(3), nullptr);
}

TEST_F(ItemQueryManager, AnInventoryPushRunsTheAfterUpdateStep) {
  KVNF::PCControlUpdateSubscribeItem push;
  // The raw pair 2 and 3 addresses the bag. Unlike the currency push above, a push to this
  // inventory runs the step given by the caller.
  push.set_inven_type(2);
  push.set_subscribe_id(3);
  *push.add_added_items() = Record(8, 200);
  bool after = false;
  manager.UpdateSubscribeData(push, [&] { after = true; });
  EXPECT_TRUE(after);
  EXPECT_NE(manager.GetItem(InvenType::CharInven, 8), nullptr);
}

TEST_F(ItemQueryManager, TheListAnswerAppliesItsListsRunsItsOwnCallbackAndStopsTheIndicator) {
  int answers = 0;
  manager.SendInvenItemList(InvenType::Depository, [&](const KVNF::sc_management_item_list_res&) { ++answers; }, 0,
                            false);
  const auto sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->query(0).inven_type(), 3);
  KVNF::sc_management_item_list_res res;
  // The answer has to repeat the context of the recorded request, as that is the key its callback
  // is stored under.
  res.set_context(sent[0]->context());
  *res.add_query() = List(InvenType::Depository, ItemSubscribeType::Depository, {Record(4, 200)});
  manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, res.context(), res);
  // The second delivery of the same answer finds no callback, since the first one used it up, but
  // its lists are applied and the indicator is stopped again. Hence 1 answer and 2 stops.
  manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, res.context(), res);
  EXPECT_EQ(answers, 1);
  EXPECT_NE(manager.GetItem(InvenType::Depository, 4), nullptr);
  EXPECT_EQ(ui.Count("StopIndicator"), 2);
}

TEST_F(ItemQueryManager, TwoChangeRequestsInFlightEachGetTheirOwnAnswer) {
  std::vector<std::int64_t> answered;
  ItemChangeRequest req(Define::Inventory::ChangeAction::Equip, 0);
  const auto on = [&](const KVNF::sc_management_item_change_res& res) { answered.push_back(res.id()); };
  const std::int64_t first = manager.SendItemChange(req, on, true);
  const std::int64_t second = manager.SendItemChange(req, on, false);
  EXPECT_NE(first, second);
  // A context of 1 or more is sent as it stands; the two requests before had none and each got a
  // fresh number.
  req.context = 99999999;
  EXPECT_EQ(manager.SendItemChange(req, on, false), 99999999);
  // Of the three requests only the first asked for the busy indicator.
  EXPECT_EQ(ui.Count("StartIndicator"), 1);
  KVNF::sc_management_item_change_res res;
  // The answers come in the reverse order of the requests. Were callbacks matched by arrival
  // instead of context, the ids would not come back as 2 and then 1.
  res.set_context(second);
  res.set_id(2);
  manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, second, res);
  res.set_context(first);
  res.set_id(1);
  manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, first, res);
  EXPECT_EQ(answered, (std::vector<std::int64_t>{2, 1}));
  ASSERT_EQ(connector.SentOf<KVNF::cs_management_item_change_req>().size(), 3u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_management_item_change_req>()[0]->context(), first);
}

// The request record carries every part of the change asked for; without
// an inventory of its own it names the one holding the item (none for no
// item).
TEST_F(ItemQueryManager, AChangeRequestBecomesOneRecordWithTheItemsInventory) {
  manager.SetSubscribeData(List(InvenType::Depository, ItemSubscribeType::Depository, {Record(3, 200, 10)}), false);
  // The arguments are the action, the item id and the value. No inventory is set, so the manager
  // looks for item 3 and fills in the depository.
  ItemChangeRequest req(Define::Inventory::ChangeAction::Move, 3, 2);
  req.quickSlotIndex = 1002;
  req.parts = {7, 8};
  req.partsOption = {301};
  req.targetOption = {306};
  // The fields are the item id, the amount, the price and the slot, in this order; the checks on
  // itemidamounts below read them back one by one.
  req.itemAmounts.push_back({3, 4, 250, 1});
  req.dyes.push_back({3, {0u, 0xFF01u}});
  manager.SendItemChange(req, nullptr, false);
  ItemChangeRequest none(Define::Inventory::ChangeAction::IncreaseCapacity, 0);
  manager.SendItemChange(none, nullptr, false);
  ItemChangeRequest own(Define::Inventory::ChangeAction::Lock, 3);
  // Item 3 lies in the depository, yet the inventory named by the caller wins over the lookup.
  own.invenType = Define::Inventory::kCharInven;
  manager.SendItemChange(own, nullptr, false);

  const auto sent = connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 3u);
  const KVNF::cs_management_item_change_req& move = *sent[0];
  EXPECT_EQ(move.action(), 2);
  EXPECT_EQ(move.id(), 3);
  EXPECT_EQ(move.value(), 2);
  EXPECT_EQ(move.inven_type(), static_cast<int>(InvenType::Depository));
  EXPECT_EQ(move.quick_slot_index(), 1002);
  ASSERT_EQ(move.parts_size(), 2);
  EXPECT_EQ(move.parts(1), 8);
  EXPECT_EQ(move.parts_option(0), 301);
  EXPECT_EQ(move.target_option(0), 306);
  ASSERT_EQ(move.itemidamounts_size(), 1);
  EXPECT_EQ(move.itemidamounts(0).itemids(), 3);
  EXPECT_EQ(move.itemidamounts(0).amount(), 4);
  EXPECT_EQ(move.itemidamounts(0).price(), 250);
  EXPECT_EQ(move.itemidamounts(0).slot(), 1);
  ASSERT_EQ(move.dye_info_size(), 1);
  EXPECT_EQ(move.dye_info(0).item_id(), 3);
  ASSERT_EQ(move.dye_info(0).color_size(), 2);
  EXPECT_EQ(move.dye_info(0).color(1), 0xFF01u);
  EXPECT_EQ(sent[1]->inven_type(), 0);
  EXPECT_EQ(sent[2]->inven_type(), Define::Inventory::kCharInven);
}

TEST_F(ItemQueryManager, AnswersOlderThanThirtySecondsFindNoCallback) {
  int answers = 0;
  const ItemChangeRequest req;
  const std::int64_t context =
      manager.SendItemChange(req, [&](const KVNF::sc_management_item_change_res&) { ++answers; }, false);
  // The fake clock is moved past the 30 seconds a callback is kept. The late answer still stops
  // the indicator, so a screen is not left blocked by it.
  core.realtime = 31.0f;
  KVNF::sc_management_item_change_res res;
  res.set_context(context);
  manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, context, res);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(ui.Count("StopIndicator"), 1);
}

TEST_F(ItemQueryManager, SubscribingAGroupSendsItsQueriesAndMarksThemActive) {
  manager.SendSubscribeReq(Group::Inventory, nullptr, false, false);
  const auto sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  // The group's three inventories travel in a single request. They count as active once it is
  // sent, without waiting for the answer.
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0]->subscribe_size(), 3);
  EXPECT_EQ(sent[0]->subscribe(0).subscribe_id(), 3);
  EXPECT_EQ(sent[0]->subscribe(1).subscribe_id(), 9);
  EXPECT_EQ(sent[0]->subscribe(2).subscribe_id(), 15);
  EXPECT_TRUE(sent[0]->pcstat());
  auto& controller = manager.SubscribeController();
  EXPECT_TRUE(controller.IsSubScribeType(ItemSubscribeType::RawMaterial));
}

TEST_F(ItemQueryManager, UnsubscribingSendsNothingAndTheRelayStartResendsTheEndedQueries) {
  // Nothing subscribed yet: the relay start sends nothing.
  manager.CheckRelayStartRes();
  EXPECT_TRUE(connector.sent.empty());
  // An inactive group: the flag stays and the kept request is left empty.
  manager.SendUnSubScribeReq(Group::Depository);
  EXPECT_TRUE(connector.sent.empty());
  EXPECT_EQ(manager.SubscribeController().CurrentRequest().subscribe_size(), 0);
  manager.CheckRelayStartRes();
  EXPECT_TRUE(connector.sent.empty());

  manager.SendSubscribeReq(Group::Depository, nullptr, true, true);
  ASSERT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u);
  // Ending the group sends nothing. It clears the active mark and rebuilds the kept request from
  // the queries just ended, which is what the next relay start sends.
  manager.SendUnSubScribeReq(Group::Depository);
  EXPECT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u) << "the server keeps it";
  EXPECT_FALSE(manager.SubscribeController().IsSubScribeType(ItemSubscribeType::Depository));

  manager.CheckRelayStartRes();
  auto sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(sent[1]->subscribe_size(), 1);
  EXPECT_EQ(sent[1]->subscribe(0).subscribe_id(), 6);
  // The subscribe was made with the tower check and private shop flags on, but the request rebuilt
  // at the unsubscribe carries none of them.
  EXPECT_FALSE(sent[1]->pcstat());
  EXPECT_FALSE(sent[1]->towercheck());
  EXPECT_FALSE(sent[1]->privatestore());
  EXPECT_EQ(sent[1]->unsubscribe_size(), 0);

  // A later subscribe is kept in its place.
  manager.SendSubscribeReq(Group::Inventory, nullptr, false, false);
  manager.CheckRelayStartRes();
  sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  // The count goes from 2 to 4: one for the new subscribe and one for its repeat at the relay
  // start.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3]->subscribe_size(), 3);
  EXPECT_TRUE(sent[3]->pcstat());
  // The repeat is the kept request itself, context included, so it goes out under the number of
  // the first sending.
  EXPECT_EQ(sent[3]->context(), sent[2]->context());
}

// A subscribe whose types have no inventory rebuilds the kept request
// empty: nothing goes out, and the relay start has nothing to send again;
// no types at all leave the kept request as it was.
TEST_F(ItemQueryManager, ASubscribeWithoutInventoriesEmptiesTheKeptRequest) {
  // A controller of its own with a narrowed lookup: every type but the depository resolves to
  // null, which stands for a type without an inventory.
  MirelItemQuerySubscribeController controller([&](ItemSubscribeType type) {
    return type == ItemSubscribeType::Depository ? manager.GetItemQuery(type) : nullptr;
  });
  controller.Subscribe({ItemSubscribeType::Depository}, nullptr, false, false);
  ASSERT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u);
  // An empty type list returns before the kept request is touched, so the tower check flag passed
  // here does not show up in it.
  controller.Subscribe({}, nullptr, true, true);
  EXPECT_EQ(controller.CurrentRequest().subscribe_size(), 1) << "no types: left alone";
  EXPECT_FALSE(controller.CurrentRequest().towercheck());

  // Housing resolves to null here, so the rebuilt request holds no query. It replaces the
  // depository one but is not sent, and the type is not marked active.
  controller.Subscribe({ItemSubscribeType::Housing}, nullptr, true, false);
  EXPECT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u);
  EXPECT_EQ(controller.CurrentRequest().subscribe_size(), 0);
  EXPECT_FALSE(controller.IsSubScribeType(ItemSubscribeType::Housing));
  controller.SubscribeCurrent();
  EXPECT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u);
}

TEST_F(ItemQueryManager, TheRelayStartCarriesTheInitialSubscriptions) {
  KVNF::cs_channel_relaystart_req req;
  // The manager only adds its subscriptions to the caller's record. Their order is part of what is
  // checked, from the first entry to the ninth.
  manager.SendRelayStarReqSubscribe(req);
  ASSERT_EQ(req.subscribe_size(), 9);
  EXPECT_EQ(req.subscribe(0).subscribe_id(), 1);
  EXPECT_EQ(req.subscribe(0).itemkey_size(), 4);
  EXPECT_EQ(req.subscribe(0).filter(0), 7);
  EXPECT_EQ(req.subscribe(1).inven_type(), 8);
  EXPECT_EQ(req.subscribe(2).subscribe_id(), 2);
  EXPECT_EQ(req.subscribe(8).subscribe_id(), 15);
}

TEST_F(ItemQueryManager, ClearEmptiesTheInventoriesAndKeepsTheirSizes) {
  // The size of 25 differs from the helper's default of 10, so the capacity read after Clear can
  // only come from this list.
  manager.SetSubscribeData(List(InvenType::CharInven, ItemSubscribeType::Inventory, {Record(1, 200)}, 25), false);
  manager.Clear();
  EXPECT_EQ(manager.GetItem(1), nullptr);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::CharInven), 25);
}

// Zeroing the player's item values tells every watcher; without the local
// player's actor nothing changes.
TEST_F(ItemQueryManager, ResetItemDataZeroesThePlayersValuesAndTellsTheirWatchers) {
  MirelPlayer::ResetForTests();
  MirelPlayer::SetGold(900);
  MirelPlayer::SetQuestMedal(7);
  MirelPlayer::SetCach(40);
  MirelPlayer::SetStoneMagic(12);
  MirelPlayer::SetMoveItem(3);
  // These four keys are owned amounts the reset sets to zero along with the player's fields. Key
  // 101 below is outside that set and has to keep its 900.
  for (int key : {104, 105, 107, 115}) MirelPlayer::UpdateHaveCommonItems(key, 5);
  MirelPlayer::UpdateHaveCommonItems(101, 900);

  manager.ResetItemData();
  EXPECT_EQ(MirelPlayer::gold, 900) << "no local player yet";
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(104), 5);

  faces.actors.controlActorId = 1;
  // The bare index expression is not idle: it creates the entry for actor 1, and with it the local
  // player's actor the reset requires.
  faces.actors.spawned[1];
  std::vector<std::pair<std::string, std::int64_t>> heard;
  // The name is captured by value because the parameter is gone once watch returns, while the
  // inner function is called much later.
  auto watch = [&](const char* name) { return [&heard, name](const std::int64_t& v) { heard.emplace_back(name, v); }; };
  MirelPlayer::GoldObserver.Attach(watch("gold"));
  MirelPlayer::QuestMedalObserver.Attach(watch("medal"));
  MirelPlayer::CashObserver.Attach(watch("cash"));
  MirelPlayer::StoneMagic.Attach(watch("stone"));
  MirelPlayer::MoveItemObserver.Attach(watch("move"));
  // Drops whatever was heard while attaching, so that the comparison sees the reset alone.
  heard.clear();

  manager.ResetItemData();
  const std::vector<std::pair<std::string, std::int64_t>> zeroes{
      {"gold", 0}, {"medal", 0}, {"cash", 0}, {"stone", 0}, {"move", 0}};
  // Comparing the whole vector fixes the order of the reports as well, and that each observer is
  // told exactly once.
  EXPECT_EQ(heard, zeroes);
  EXPECT_EQ(MirelPlayer::gold, 0);
  EXPECT_EQ(MirelPlayer::QuestMedal, 0);
  EXPECT_EQ(MirelPlayer::moveItem, 0);
  for (int key : {104, 105, 107, 115}) EXPECT_EQ(MirelPlayer::GetHaveCommonItem(key), 0) << key;
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(101), 900) << "other owned amounts stay";
  faces.actors.spawned.clear();
  MirelPlayer::ResetForTests();
}

}  // namespace

namespace {

TEST_F(ItemQueryManager, EquipmentPlacesPackagesAndSortSlots) {
  // Only this sword is worn; the bow beside it lies unequipped in the same bag.
  KVNF::InvenItem worn = Record(1, 1);
  worn.set_equipped(true);
  KVNF::InvenItemQueryResult bag = List(InvenType::CharInven, ItemSubscribeType::Inventory, {worn, Record(2, 2)});
  bag.set_inven_sort(1);
  manager.SetSubscribeData(bag, false);
  const auto bow = GameItemData::Find(2);
  ASSERT_NE(bow, nullptr);
  ASSERT_NE(manager.GetSameEquipItem(*bow), nullptr);  // both weapons
  // The bow's row is asked about and the worn sword comes back, since the two share the weapon
  // sort. The bow's own record 2 does not qualify because it is not worn.
  EXPECT_EQ(manager.GetSameEquipItem(*bow)->GetID(), 1);
  EXPECT_EQ(ItemTypeRules::GetPackageItemType(GameItemData::Find(3).get()), 3);
  EXPECT_EQ(ItemTypeRules::GetPackageItemType(GameItemData::Find(4).get()), 2);
  EXPECT_EQ(ItemTypeRules::GetPackageItemType(nullptr), 0);
  // An int argument picks the overload that takes a server sort slot, not an inventory type: 0 is
  // the bag, and 3 is past the last known slot.
  EXPECT_EQ(manager.GetSortType(0), 1);
  EXPECT_EQ(manager.GetSortType(3), -1);
  EXPECT_TRUE(manager.IsContainItem(InvenType::CharInven, 2));
  EXPECT_EQ(manager.GetItemListByItemKey(InvenType::CharInven, 2).size(), 1u);
}

}  // namespace

namespace {

// Members are constructed before the constructor's body runs, so the manager already exists when
// the tables are opened. The rows are there by the time a test starts.
class ItemRequests : public ::testing::Test {
 protected:
  ItemRequests() {
    ClearRows();
    // Key 700 shares the sort "box" with the storage row and so gets location 2. Key 701 has an
    // item row but no storage row for its sort.
    tables.Add("GameItemData", R"([{"Key": 700, "sort": "box"}, {"Key": 701, "sort": "nowhere"}])")
        .Add("GameItemStorageData", R"([{"key": 1, "sort": "box", "dataStoreLoc": 2}])")
        .Open();
    MirelNetowrkEventReceiver::ClearVariables();
  }
  ~ItemRequests() override {
    ClearRows();
    MirelNetowrkEventReceiver::ClearVariables();
  }
  // Item rows are cached in static containers. Without clearing them, a lookup could return rows
  // left by another fixture instead of the ones in these tables.
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
  }

  ItemsTestFaces faces;
  tablebuilder::FixtureTables tables;
  MirelItemQueryManager manager;
};

TEST_F(ItemRequests, BoxOpeningAsksByInstanceOrByKeyAndLeavesOutWhatHasNoStorage) {
  google::protobuf::RepeatedPtrField<KVNF::ItemChange> changes;
  const auto add = [&](std::int64_t id, int key, std::int64_t count) {
    // Add returns a pointer to an element the repeated field owns, so it must not be deleted.
    KVNF::ItemChange* c = changes.Add();
    c->set_item_id(id);
    c->set_key(key);
    c->set_count(count);
  };
  add(0, 700, 2);   // by key
  add(5, 700, 1);   // by instance
  add(0, 0, 1);     // names nothing
  add(6, 701, 1);   // no storage row
  add(7, 999, 1);   // no row
  add(8, 700, -3);  // a negative count
  manager.SendBoxOpenItemInfo(changes, nullptr, false);
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_info_req>();
  ASSERT_EQ(sent.size(), 1u);
  // Six changes leave two queries. The entry that names nothing, the one without a storage row,
  // the one without an item row and the one with a negative count are dropped.
  ASSERT_EQ(sent[0]->query_size(), 2);
  EXPECT_EQ(sent[0]->query(0).itemkey(), 700);
  EXPECT_EQ(sent[0]->query(0).value1(), 2);
  // The inventory asked for is the storage row's location, found through the item's sort.
  EXPECT_EQ(sent[0]->query(0).inven_type(), 2);
  EXPECT_EQ(sent[0]->query(1).item_id(), 5);
  EXPECT_EQ(sent[0]->query(1).seq_id(), 1);
}

TEST_F(ItemRequests, RewardInfoRunsItsCallbackThenTheListenersUntilTheSceneClears) {
  std::vector<std::string> heard;
  manager.EventRewardInfoRes().Add([&](const KVNF::sc_reward_info_res&) { heard.push_back("listener"); });
  const std::vector<int> keys = {3, 4};
  manager.SendRewardInfo(0, "quest", nullptr, &keys, [&](const KVNF::sc_reward_info_res&) { heard.push_back("cb"); });
  // With no callback to match, the context 42 goes out untouched; the call before passed 0
  // together with a callback.
  manager.SendRewardInfo(42, "quest", nullptr, nullptr, nullptr);
  const auto sent = faces.connector.SentOf<KVNF::cs_reward_info_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->reward_key_size(), 2);
  EXPECT_EQ(sent[1]->context(), 42);
  KVNF::sc_reward_info_res res;
  res.set_context(sent[0]->context());
  manager.On_sc_reward_info_res(AGENTTYPE::FIELD, res.context(), res);
  EXPECT_EQ(heard, (std::vector<std::string>{"cb", "listener"}));
  // Clear removes the reward-info listeners. The callback was used up by the first answer, so the
  // repeated answer reaches nobody and the count stays at 2.
  manager.Clear();
  manager.On_sc_reward_info_res(AGENTTYPE::FIELD, res.context(), res);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ItemRequests, SortAndExchangeListsAskForOneInventory) {
  manager.SendReqSort(InvenType::CharInven, 3, 1, nullptr);
  // The given context is kept even though there is no callback.
  manager.SendInvenItemListForExchange(77, InvenType::ExchangeSell, nullptr);
  manager.SendPrivateShopState(nullptr);
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_list_req>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]->query(0).req_sort_slot(), 1);
  EXPECT_EQ(sent[0]->query(0).sort_type(), 3);
  EXPECT_EQ(sent[1]->context(), 77);
  EXPECT_TRUE(sent[2]->privatestore());
  EXPECT_EQ(sent[2]->context(), 0);
  // The sort and the exchange list each start the indicator; the private shop request does not.
  EXPECT_EQ(faces.ui.Count("StartIndicator"), 2);
}

}  // namespace
