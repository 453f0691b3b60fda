/*
 * Checks the exchange search cache, item actions and item service requests by sending through the
 * manager, reading the recorded request back and feeding an answer to the manager. Search answers
 * are built from the request they belong to, because an answer has to be recognised as that
 * request's own. The cache checks rely on a table of three items whose display order differs from
 * their key order. The last tests need no fixture and cover the price text and the copying of
 * filter options.
 */
#include "features/exchange/exchange/model/ExchangeManager.h"

#include "features/exchange/exchange/model/ExchangeEachPrice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameExchangeItemData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "features/exchange/exchange/testing/ExchangeRecords.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using UI::Exchange::ExchangeManager;
using Action = ExchangeManager::CS_EXCHANGE_ITEM_ACTION_TYPE;

// By order_index the items run 12, 13, 11, so sorting by display order can be told from sorting by
// key.
constexpr const char* kItems = R"([
  {"@lang": "Eng", "key": 11, "name": "Iron Sword", "order_index": 3, "tier": 1, "category_item_types": ["sword"]},
  {"@lang": "Eng", "key": 12, "name": "Oak Bow", "order_index": 1, "display_rarity": [1, 2]},
  {"@lang": "Eng", "key": 13, "name": "Herb", "order_index": 2}
])";

using Records = ExchangeRecords;

KVNF::InvenItemExchangeQueryResult Result(std::int64_t index, int key, std::int64_t price) {
  return Records::Result(index, key, price);
}

// The order id is what identifies an entry at the listings depth; the owner 500 and the count 2
// are the same for every listing made here.
KVNF::InvenItemExchangeQueryResult Listing(std::int64_t index, int key, std::int64_t order, std::int64_t price) {
  KVNF::InvenItemExchangeQueryResult r = Result(index, key, price);
  r.mutable_item()->set_order_id(order);
  r.mutable_item()->set_onwer_aid(500);
  r.mutable_item()->set_price(price);
  r.mutable_item()->set_count(2);
  return r;
}

// Members are destroyed in reverse order, so the manager goes first, and each scoped face goes
// before the recorder it points to. Keep the manager last and each recorder above its face.
class ExchangeManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelLanguageSetting::_languageApp = std::string("eng");
    GameExchangeItemData::SingleData = std::make_shared<GameExchangeItemData>();
    tables.Add("GameExchangeItemData", kItems).Open();
    items.hasItemQueryManager = true;
  }
  void TearDown() override {
    // The language is static and would otherwise carry over into later tests of the same process.
    MirelLanguageSetting::_languageApp = std::string();
    EngineTest::TearDown();
  }

  // The requests come in the order they were sent, so Searches()[1] is the second search of the
  // test.
  std::vector<const KVNF::cs_exchange_item_list_req*> Searches() const {
    return connector.SentOf<KVNF::cs_exchange_item_list_req>();
  }
  static KVNF::sc_exchange_item_list_res AnswerTo(const KVNF::cs_exchange_item_list_req& req,
                                                  std::vector<KVNF::InvenItemExchangeQueryResult> results) {
    return Records::AnswerTo(req, results);
  }
  void Answer(const KVNF::sc_exchange_item_list_res& res) { manager.On_sc_exchange_item_list_res(AGENTTYPE::FIELD, 0, res); }
  // A depth without a cache and a depth with an empty one both give an empty vector; where the
  // difference matters, the tests compare GetExchangeItemInfo with nullptr.
  std::vector<int> CachedKeys(int depth) {
    std::vector<int> keys;
    if (ExchangeManager::List* list = manager.GetExchangeItemInfo(depth)) {
      for (const ExchangeItemInfo& e : *list) keys.push_back(e._itemKey);
    }
    return keys;
  }

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  ExchangeManager manager;
};

TEST_F(ExchangeManagerTest, PagesOfTheFirstDepthMergeInTheServersOrderWithTheirStaticData) {
  int heard = 0;
  manager.SendExchangeSearchItemInfo(1, true, 7, nullptr, nullptr, nullptr, 0, [&](const auto&) { ++heard; });
  ASSERT_EQ(Searches().size(), 1u);
  const KVNF::cs_exchange_item_list_req first = *Searches()[0];
  EXPECT_EQ(first.step(), 1);
  EXPECT_EQ(first.filter(), 7);
  EXPECT_EQ(first.start_idx(), 0);
  EXPECT_EQ(first.view_count(), ExchangeManager::PAGE_COUNT);
  // The results arrive with indexes 4 and 2 and are cached as 2 and 4, which puts item 12 before
  // item 11.
  Answer(AnswerTo(first, {Result(4, 11, 900), Result(2, 12, 50)}));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(CachedKeys(1), (std::vector<int>{12, 11}));
  EXPECT_EQ((*manager.GetExchangeItemInfo(1))[1]._itemData.name, "Iron Sword");

  // The next page starts at the last result's index; a repeated result is
  // updated in place.
  manager.SendExchangeSearchItemInfo(1, false, 7, nullptr, nullptr, nullptr, 0, nullptr);
  const KVNF::cs_exchange_item_list_req second = *Searches()[1];
  // The position is the index of the last result as received, 2, and not the highest one, 4.
  EXPECT_EQ(second.start_idx(), 2);
  // Item 11 is a repeat and only has its price changed, the result with item key 0 is skipped, and
  // item 13 is new.
  Answer(AnswerTo(second, {Result(4, 11, 800), Result(5, 0, 1), Result(6, 13, 5)}));
  EXPECT_EQ(CachedKeys(1), (std::vector<int>{12, 11, 13}));
  EXPECT_EQ((*manager.GetExchangeItemInfo(1))[1]._minPrice, 800);
  EXPECT_EQ(manager.SearchStartIndex(1), 6);
  // The second search gave no callback, and the first search's callback must not be called again
  // for it.
  EXPECT_EQ(heard, 1);
}

TEST_F(ExchangeManagerTest, AnEmptyPageLeavesThePositionAndAFirstPageRestartsTheDepth) {
  manager.SendExchangeSearchItemInfo(1, true, 0, nullptr, nullptr, nullptr, 0, nullptr);
  Answer(AnswerTo(*Searches()[0], {Result(5, 11, 1)}));
  manager.SendExchangeSearchItemInfo(1, false, 0, nullptr, nullptr, nullptr, 0, nullptr);
  Answer(AnswerTo(*Searches()[1], {}));
  // An empty page has no last result to take an index from, so the position stays at 5 and the
  // cached entries stay too.
  EXPECT_EQ(manager.SearchStartIndex(1), 5);
  EXPECT_EQ(CachedKeys(1), (std::vector<int>{11}));
  // The address is kept to show that a pointer to the list stays valid when a first page restarts
  // the depth.
  ExchangeManager::List* list = manager.GetExchangeItemInfo(1);
  manager.SendExchangeSearchItemInfo(1, true, 0, nullptr, nullptr, nullptr, 0, nullptr);
  Answer(AnswerTo(*Searches()[2], {Result(1, 12, 1)}));
  EXPECT_EQ(CachedKeys(1), (std::vector<int>{12}));
  EXPECT_EQ(manager.GetExchangeItemInfo(1), list);  // the same list, emptied
}

TEST_F(ExchangeManagerTest, TheListingsDepthKeepsEveryOrderOnceEvenWhenAPageRepeatsOne) {
  // The request takes its item key 11, rarity 2 and enchant level 5 from this selected entry.
  ExchangeItemInfo selected(1, 11, 2, 5, 0, 0, 0, {});
  manager.SendExchangeSearchItemInfo(3, true, 0, nullptr, nullptr, &selected, 1, nullptr);
  const KVNF::cs_exchange_item_list_req req = *Searches()[0];
  EXPECT_EQ(req.item_key(), 11);
  EXPECT_EQ(req.rarity(), 2);
  EXPECT_EQ(req.elv(), 5);
  EXPECT_EQ(req.query().order_type(), 1);
  Answer(AnswerTo(req, {Listing(1, 11, 100, 30), Listing(2, 11, 101, 30)}));
  EXPECT_EQ(CachedKeys(3).size(), 2u);  // two listings of one variant stay two
  manager.SendExchangeSearchItemInfo(3, false, 0, nullptr, nullptr, &selected, 1, nullptr);
  // Order 101 is repeated with a new price and order 102 is new, so the two entries become three
  // and the second one's price goes from 30 to 25.
  Answer(AnswerTo(*Searches()[1], {Listing(2, 11, 101, 25), Listing(3, 11, 102, 40)}));
  ExchangeManager::List& list = *manager.GetExchangeItemInfo(3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]._detailInfo->_orderID, 101);
  EXPECT_EQ(list[1]._detailInfo->_price, 25);
  EXPECT_EQ(list[2]._detailInfo->_ownerAid, 500);
  // The name comes from the static row that the merge looks up by item key, as the listings carry
  // none.
  EXPECT_EQ(list[0]._itemData.name, "Iron Sword");
}

TEST_F(ExchangeManagerTest, FilterGroupsRestrictOnlyWithSomeButNotAllOptionsChosen) {
  // Tier has three of three options chosen, rarity none of three and enchant two of three, so only
  // enchant reaches the query. The last group has its single option chosen, which is again a full
  // choice.
  FilterGroupMainOption tier("tier"), rarity("rarity"), enchant("enchant"), odd("colour");
  tier._optionList = {1, 2, 3};
  tier._optionValues = {1, 2, 3};  // all: no restriction
  rarity._optionList = {1, 2, 3};  // none chosen: none either
  enchant._optionList = {0, 5, 10};
  enchant._optionValues = {5, 10};
  odd._optionList = {1};
  odd._optionValues = {1};
  std::vector<FilterGroupMainOption> main = {tier, rarity, enchant, odd};
  FilterSubOption on, off;
  on._statViewKey = 40;
  on._value = true;
  off._statViewKey = 41;
  std::vector<FilterSubOption> sub = {off, on};
  manager.SendExchangeSearchItemInfo(2, true, 3, &main, &sub, nullptr, 0, nullptr);
  const KVNF::InvenItemExchangeQuery& query = Searches()[0]->query();
  EXPECT_EQ(query.tier_size(), 0);
  EXPECT_EQ(query.rarity_size(), 0);
  EXPECT_EQ(std::vector<int>(query.elv().begin(), query.elv().end()), (std::vector<int>{5, 10}));
  // Of the two sub options only the one with _value set is sent, by its stat key.
  EXPECT_EQ(std::vector<int>(query.stat_view_id().begin(), query.stat_view_id().end()), (std::vector<int>{40}));
  // Without a selected entry the field is left out altogether rather than sent as zero.
  EXPECT_FALSE(Searches()[0]->has_item_key());

  // A search by key list puts the keys into the query and still applies the main groups, but it
  // has no sub options and leaves order_type unset.
  manager.SendExchangeSearchItemInfoByItemKeyList(1, true, 3, {12, 13}, &main, 1, nullptr);
  const KVNF::cs_exchange_item_list_req& byKeys = *Searches()[1];
  EXPECT_EQ(std::vector<int>(byKeys.query().item_key().begin(), byKeys.query().item_key().end()),
            (std::vector<int>{12, 13}));
  EXPECT_EQ(byKeys.query().elv_size(), 2);
  EXPECT_EQ(byKeys.query().stat_view_id_size(), 0);
  EXPECT_FALSE(byKeys.query().has_order_type());
}

TEST_F(ExchangeManagerTest, ALateAnswerOfAnEarlierSearchOfTheDepthIsDropped) {
  std::vector<std::string> heard;
  manager.SendExchangeSearchItemInfo(1, true, 1, nullptr, nullptr, nullptr, 0, [&](const auto&) { heard.push_back("weapons"); });
  manager.SendExchangeSearchItemInfo(1, true, 2, nullptr, nullptr, nullptr, 0, [&](const auto&) { heard.push_back("armour"); });
  const auto searches = Searches();
  // Both searches are for the same depth, so their contexts are what separates a late answer from
  // the current one.
  EXPECT_NE(searches[0]->context(), searches[1]->context());
  Answer(AnswerTo(*searches[1], {Result(1, 12, 5)}));
  // The first search's answer arrives last. It must neither call its callback nor add item 11 to
  // the cache.
  Answer(AnswerTo(*searches[0], {Result(1, 11, 5)}));
  EXPECT_EQ(heard, (std::vector<std::string>{"armour"}));
  EXPECT_EQ(CachedKeys(1), (std::vector<int>{12}));
}

TEST_F(ExchangeManagerTest, ItemActionsSendWhatTheirKindNeedsAndEachAnswerFindsItsOwnRequest) {
  // A purchase without any item id is refused: the call returns 0 and nothing is sent.
  EXPECT_EQ(manager.SendExchangeItemAction(0, Action::Purchase, 5, {}, 10, 11, 1, [](const auto&) {}), 0);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_exchange_item_action_req>().empty());

  // A price edit sends only the first id, 7, in item_id, while the registration below sends its
  // ids as a list in item_ids.
  manager.SendExchangeItemAction(0, Action::EditPrice, 0, {7, 8, 9}, 300, 0, 0, nullptr);
  manager.SendExchangeItemAction(0, Action::Reregist, 0, {7, 8}, 0, 0, 0, nullptr);
  std::vector<int> done;
  manager.SendExchangeItemAction(0, Action::Purchase, 55, {70}, 120, 11, 2,
                                 [&](const KVNF::sc_exchange_item_action_res&) { done.push_back(70); });
  manager.SendExchangeItemAction(0, Action::Purchase, 56, {71}, 80, 12, 1,
                                 [&](const KVNF::sc_exchange_item_action_res&) { done.push_back(71); });
  const auto sent = connector.SentOf<KVNF::cs_exchange_item_action_req>();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0]->item_id(), 7);
  EXPECT_EQ(sent[0]->item_ids_size(), 0);
  EXPECT_EQ(sent[0]->price(), 300);
  EXPECT_EQ(sent[1]->item_ids_size(), 2);
  EXPECT_EQ(sent[2]->aid(), 55);
  EXPECT_EQ(sent[2]->value(), 2);
  EXPECT_EQ(sent[2]->item_key(), 11);
  EXPECT_EQ(sent[2]->action(), 0);

  // The second purchase's answer comes first: each finishes its own.
  KVNF::sc_exchange_item_action_res res;
  res.set_context(sent[3]->context());
  manager.On_sc_exchange_item_action_res(AGENTTYPE::FIELD, 0, res);
  res.set_context(sent[2]->context());
  manager.On_sc_exchange_item_action_res(AGENTTYPE::FIELD, 0, res);
  // The same answer a second time finds no waiting request, so done still holds two entries.
  manager.On_sc_exchange_item_action_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(done, (std::vector<int>{71, 70}));
}

// Both overloads, one by item key, rarity and enchant level and the other by order id, share one
// place for the latest request. The first answer comes after the second request was sent and is
// therefore ignored.
TEST_F(ExchangeManagerTest, OnlyTheLatestItemInformationRequestHearsItsAnswer) {
  std::vector<int> shown;
  manager.SendRequestCustomInvenItemInfo(11, 2, 5, [&](const auto&) { shown.push_back(11); });
  manager.SendRequestCustomInvenItemInfo(500, 101, [&](const auto&) { shown.push_back(101); });
  ASSERT_EQ(items.itemInfos.size(), 2u);
  EXPECT_EQ(items.itemInfos[0].req.query(0).make_info().item_key(), 11);
  EXPECT_EQ(items.itemInfos[0].req.query(0).make_info().elv(), 5);
  EXPECT_EQ(items.itemInfos[1].req.query(0).exhange_order_id(), 101);
  items.itemInfos[0].onAnswer({});
  items.itemInfos[1].onAnswer({});
  EXPECT_EQ(shown, (std::vector<int>{101}));
}

TEST_F(ExchangeManagerTest, ListsAndMovesGoThroughTheItemService) {
  int lists = 0;
  engine::EventToken token = manager.EventManagementItemListRes.Add([&](const auto&) { ++lists; });
  manager.SendRequestInventoryItemListByQuery(12, 10);
  ASSERT_EQ(items.itemLists.size(), 1u);
  EXPECT_EQ(items.itemLists[0].context, 12);
  EXPECT_EQ(items.itemLists[0].invenType, 10);
  items.itemLists[0].onAnswer({});
  EXPECT_EQ(lists, 1);
  // The listener refers to a local variable and the manager outlives the test body, so it has to
  // be removed before the body ends.
  manager.EventManagementItemListRes.Remove(token);

  KVNF::ItemIdAmountParam sale;
  sale.set_itemids(90);
  sale.set_amount(3);
  sale.set_price(600);
  manager.SendManagementItemChangeReq(2, Define::Inventory::ChangeAction::Move, {sale}, 2, 10, nullptr);
  ASSERT_EQ(items.itemChanges.size(), 1u);
  const ItemChangeRequest& move = items.lastItemChange;
  EXPECT_EQ(move.context, 2);
  EXPECT_EQ(static_cast<int>(move.action), 2);
  EXPECT_EQ(move.invenType, 2);
  EXPECT_EQ(move.value, 10);
  EXPECT_EQ(move.itemAmounts[0].price, 600);
}

TEST_F(ExchangeManagerTest, StaticRowsAndMadeEntriesFollowTheServersInDisplayOrder) {
  manager.SendExchangeSearchItemInfo(1, true, 0, nullptr, nullptr, nullptr, 0, nullptr);
  Answer(AnswerTo(*Searches()[0], {Result(9, 13, 1)}));
  std::optional<GameExchangeItemData::List> rows;
  ASSERT_TRUE(GameExchangeItemData::FindAll_ItemKeys({11, 12, 13}, rows));
  manager.UpdateExchangeItemInfo(1, *rows);
  // Item 13 has a server index and comes first. The two static rows follow by order_index, 12 with
  // 1 and 11 with 3.
  EXPECT_EQ(CachedKeys(1), (std::vector<int>{13, 12, 11}));
  // An index of -1 marks an entry that no server result has supplied.
  EXPECT_EQ((*manager.GetExchangeItemInfo(1))[1]._index, -1);

  ItemData bow;
  bow.order = 1;
  // Depth 2 has not been searched, so the update itself creates its cache. The last two entries
  // are the same variant, which leaves two of three.
  manager.UpdateExchangeItemInfo(2, ExchangeManager::List{ExchangeItemInfo(-1, 12, 2, 0, 0, 0, 0, bow),
                                                           ExchangeItemInfo(-1, 12, 1, 0, 0, 0, 0, bow),
                                                           ExchangeItemInfo(-1, 12, 1, 0, 0, 0, 0, bow)});
  EXPECT_EQ(manager.GetExchangeItemInfo(2)->size(), 2u);

  manager.Clear();
  // Clear drops the lists themselves, so the manager returns null and not an empty list.
  EXPECT_EQ(manager.GetExchangeItemInfo(1), nullptr);
  EXPECT_EQ(manager.GetExchangeItemInfo(2), nullptr);
}

}  // namespace

namespace {

TEST(ExchangeEachPriceTest, ThePriceOfOnePieceKeepsItsDigitsAndItsFloor) {
  struct Case {
    std::int64_t price, count;
    const char* text;
  };
  // 2/3 rounds to 0.67, 1/1000 is raised to the floor of 0.01, whole results show no decimals, and
  // a count of 0 gives the price itself. 33554433 is 2^25 + 1, which a 32-bit float cannot hold,
  // so the last two cases fail if the digits pass through one.
  const Case cases[] = {{2, 3, "0.67"},     {1, 1000, "0.01"},  {100, 4, "25"},     {7, 1, "7"}, {7, 0, "7"},
                        {33554433, 1, "33,554,433"}, {33554433, 2, "16,777,216.50"}};
  for (const Case& c : cases) EXPECT_EQ(ExchangeEachPrice::Text(c.price, c.count), c.text) << c.price << "/" << c.count;
}

TEST(ExchangeFilterModelsTest, CopiesFromNothingChangeNothing) {
  FilterGroupMainOption group("tier");
  group._optionList = {1, 2};
  group.Copy(nullptr);
  EXPECT_EQ(group._filterType, "tier");
  EXPECT_EQ(group._optionList.size(), 2u);
  // The cast picks one of the two pointer constructors; a bare nullptr would be ambiguous.
  FilterSubOption none(static_cast<const FilterSubOption*>(nullptr));
  EXPECT_EQ(none._statViewKey, 0);
  EXPECT_FALSE(none._value);
  FilterSubOption on;
  on._statViewKey = 9;
  on._value = true;
  FilterSubOption copy(&on);
  EXPECT_EQ(copy._statViewKey, 9);
  EXPECT_TRUE(copy._value);
}

}  // namespace
