// The collection model: what it asks, how it merges the list and action
// replies, the order of a sort's list and the stat lines.
#include "core/MirelClock.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/model/CollectionSlotRule.h"

#include <gtest/gtest.h>

#include "data/rows/GameCollectionListData.h"
#include "data/rows/GameCollectionSortData.h"
#include "engine/testing/EngineTest.h"
#include "services/InvenType.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

using M = CollectionManager;

// Runs the real manager against recording services and a small set of static tables, and feeds it
// replies directly.
class CollectionManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The row caches are static and outlive a test, so they are reset before the fixture tables
    // are opened; otherwise a test could read rows from an earlier one.
    GameCollectionSortData::Clear();
    GameCollectionListData::SingleData = std::make_shared<GameCollectionListData>();
    GameCollectionListData::SingleDataRead = false;
    // Armor has key 2 but order 1 and weapon key 1 but order 2, so tests can tell sorting by order
    // from sorting by key. Collection 11 wants item 2102, collection 12 item 2101, and 40 names no
    // item.
    tables
        .Add("GameCollectionSortData", R"([
          {"key": 1, "category_key": 1, "category": "equip", "order": 2, "sort": "equip_weapon", "sort_title": "t_weapon"},
          {"key": 2, "category_key": 1, "category": "equip", "order": 1, "sort": "equip_armor", "sort_title": "t_armor"},
          {"key": 3, "category_key": 1, "category": "equip", "order": 9, "sort": "favorites_equip", "sort_title": "t_fav"},
          {"key": 4, "category_key": 4, "category": "sm", "order": 3, "sort": "sm_wolf", "sort_title": "t_wolf"}])")
        .Add("GameCollectionListData", R"([
          {"index": 1, "collection_key": 11, "order": 1, "item_key": 2102, "type_value_01": 0, "type_value_02": 0,
           "type_str_value_01": "null"},
          {"index": 2, "collection_key": 12, "order": 1, "item_key": 2101, "type_value_01": 0, "type_value_02": 0,
           "type_str_value_01": "null"},
          {"index": 3, "collection_key": 40, "order": 1, "type_value_01": 0, "type_value_02": 0,
           "type_str_value_01": "null"}])")
        .Add("GameCollectionFilterStatData", R"([
          {"key": 1, "category_key": 1, "category": "equip", "order": 2, "stat_key": 1, "stat": "atk", "max_stat": 30},
          {"key": 2, "category_key": 1, "category": "equip", "order": 1, "stat_key": 2, "stat": "def", "max_stat": 20},
          {"key": 3, "category_key": 4, "category": "sm", "order": 1, "stat_key": 1, "stat": "atk", "max_stat": 5}])")
        .Open();
    MirelClock::SetRealtimeSinceStartup(100.0f);
  }
  void TearDown() override {
    manager.Clear();
    MirelNoticeManager::ReleaseDefault();
    GameCollectionSortData::Clear();
    EngineTest::TearDown();
  }

  // Gives the collection one place with order 1, not marked as registered. The collection's order
  // equals its key, so without other differences a list comes out by rising key.
  static KVNF::Clt_ListUnit& Unit(KVNF::sc_clt_list_res& res, int key, int itemKey, bool complete = false) {
    KVNF::Clt_ListUnit& unit = *res.add_list();
    unit.set_clt_key(key);
    unit.set_clt_order(key);
    unit.set_complete(complete ? 1 : 0);
    KVNF::Clt_ListUnitItem& place = *unit.add_items();
    place.set_order(1);
    place.mutable_item()->mutable_item()->set_key(itemKey);
    return unit;
  }
  // Fields left unset give info type 0, context 0 and next index 0, which the manager takes as a
  // full first page with none to follow.
  static KVNF::sc_clt_list_res Reply(const std::string& sort, const std::string& category = "equip") {
    KVNF::sc_clt_list_res res;
    res.set_sort(sort);
    res.set_category(category);
    return res;
  }
  void Answer(const KVNF::sc_clt_list_res& res) { manager.On_sc_clt_list_res(AGENTTYPE::FIELD, 0, res); }
  void Answer(const KVNF::sc_clt_action_res& res) { manager.On_sc_clt_action_res(AGENTTYPE::FIELD, 0, res); }
  void Own(int invenType, int itemKey, std::int64_t id) {
    auto record = std::make_shared<KVNF::InvenItem>();
    record->mutable_item()->set_key(itemKey);
    record->mutable_item()->set_id(id);
    items.invenLists[invenType].push_back(record);
  }
  // A sort that is not held and one that is held but empty both give an empty result, so a test
  // that needs the difference has to ask GetCollectionList.
  std::vector<int> Keys(const std::string& sort) {
    std::vector<int> keys;
    if (const auto* list = manager.GetCollectionList(sort)) {
      for (const auto& c : *list) keys.push_back(c->Key);
    }
    return keys;
  }

  // Members are destroyed in reverse order: the manager goes first, and each recorder outlives the
  // ScopedFace that points to it. Moving a recorder below its face would break that.
  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  M manager;
};

TEST_F(CollectionManagerTest, TheOverviewAsksForNoticesOnlyAndItsCallbackRunsOnceWithTheNextCompleteList) {
  int calls = 0, events = 0;
  manager.EventCollectionListRes.Add([&](const KVNF::sc_clt_list_res&) { ++events; });
  manager.SendCollectionCategoryInfo([&](const KVNF::sc_clt_list_res&) { ++calls; });
  const auto sent = connector.SentOf<KVNF::cs_clt_list_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0]->use_new_clt());
  EXPECT_EQ(sent[0]->include_notice(), 1);
  EXPECT_FALSE(sent[0]->has_sort());
  EXPECT_EQ(sent[0]->include_stat(), 0);
  KVNF::sc_clt_list_res res = Reply("");
  res.add_category_progress()->set_category("equip");
  res.mutable_category_progress(0)->set_current(1);
  res.mutable_category_progress(0)->set_max(3);
  Answer(res);
  // The second reply finds the slot empty, so the callback count stays at 1, while the event is
  // raised for both. The category is updated in place, so the progress list still has one line.
  Answer(res);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(events, 2);
  ASSERT_EQ(manager.GetCategoryProgressList().size(), 1u);
  EXPECT_EQ(manager.GetCategoryProgressList()[0].Max, 3);
}

TEST_F(CollectionManagerTest, AnOverviewCallbackWhoseReplyWasLostDoesNotTakeALaterReply) {
  int calls = 0;
  manager.SendCollectionCategoryInfo([&](const KVNF::sc_clt_list_res&) { ++calls; });
  // The clock stands at 131, so the callback is 31 seconds old, past the limit of 30. The reply
  // takes it out of the slot without running it.
  MirelClock::SetRealtimeSinceStartup(100.0f + M::kOverviewExpireSeconds + 1.0f);
  Answer(Reply("equip_weapon"));
  EXPECT_EQ(calls, 0);
  // The new request stores 131 as its time, so the age is 0 and the reply reaches its callback.
  manager.SendCollectionCategoryInfo([&](const KVNF::sc_clt_list_res&) { ++calls; });
  Answer(Reply(""));
  EXPECT_EQ(calls, 1) << "a fresh request is answered";
}

TEST_F(CollectionManagerTest, PagesAreFollowedAndTheWindowsHearOfTheListOnlyAfterTheLast) {
  int events = 0;
  manager.EventCollectionListRes.Add([&](const KVNF::sc_clt_list_res&) { ++events; });
  manager.SendCollectionList("equip_weapon", 0);
  KVNF::sc_clt_list_res first = Reply("equip_weapon");
  Unit(first, 11, 2102);
  // A next index makes the handler request the next page and return before the event. With one
  // collection held, start 1 equals the held size, which is why full data is asked for.
  first.set_next_idx(1);
  Answer(first);
  EXPECT_EQ(events, 0);
  const auto sent = connector.SentOf<KVNF::cs_clt_list_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->start_idx(), 1);
  EXPECT_EQ(sent[1]->context(), 1);
  EXPECT_EQ(sent[1]->info_type(), 0) << "the next page of a full list";
  EXPECT_EQ(sent[1]->include_stat(), 1);
  KVNF::sc_clt_list_res second = Reply("equip_weapon");
  // Context 1 marks a continuation; with 0 the merge would drop 11, which this page does not name.
  second.set_context(1);
  Unit(second, 12, 2101);
  Answer(second);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Keys("equip_weapon"), (std::vector<int>{11, 12})) << "a continuation page removes nothing";
  // Two are held and the start is 0, so size and start differ and the request turns to info type
  // 1.
  manager.SendCollectionList("equip_weapon", 0);
  EXPECT_EQ(connector.SentOf<KVNF::cs_clt_list_req>().back()->info_type(), 1)
      << "a held sort asked again from the start asks for the registration state only";
}

TEST_F(CollectionManagerTest, AFirstPageDropsWhatItLacksAndAnEmptyListEmptiesTheSort) {
  KVNF::sc_clt_list_res res = Reply("equip_weapon");
  Unit(res, 11, 2102);
  Unit(res, 12, 2101);
  Answer(res);
  KVNF::sc_clt_list_res again = Reply("equip_weapon");
  Unit(again, 12, 2101);
  Answer(again);
  EXPECT_EQ(Keys("equip_weapon"), (std::vector<int>{12}));
  KVNF::sc_clt_list_res empty = Reply("equip_weapon");
  // The reply is marked as a continuation, yet an empty page clears the sort in that case too.
  empty.set_context(1);
  Answer(empty);
  EXPECT_TRUE(Keys("equip_weapon").empty());
  // The sort is still held, but its size 0 equals the start 0, so the request asks for full data.
  manager.SendCollectionList("equip_weapon", 0);
  EXPECT_EQ(connector.SentOf<KVNF::cs_clt_list_req>().back()->info_type(), 0) << "an empty sort asks for it all";
}

TEST_F(CollectionManagerTest, RegisterableCollectionsComeFirstAndCompleteOnesLast) {
  // The item has to be owned before the reply, because the merge builds the registerable set while
  // sorting and keeps it.
  Own(Define::Inventory::kCharInven, 2101, 900);
  KVNF::sc_clt_list_res res = Reply("equip_weapon");
  Unit(res, 5, 3001, true);
  Unit(res, 11, 2102);
  Unit(res, 12, 2101);  // the owned blade fits it
  Answer(res);
  // By key alone the result would be 5, 11, 12. Completion moves 5 to the end, and the owned 2101
  // lifts 12 above 11.
  EXPECT_EQ(Keys("equip_weapon"), (std::vector<int>{12, 11, 5}));
  EXPECT_TRUE(manager.GetRegistCollectionNoticeState("equip_weapon"));
  const auto info = manager.GetCollectionInfo("equip_weapon", 11);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->SortOrder, 2);
  EXPECT_EQ(info->Sort, "equip_weapon");
}

TEST_F(CollectionManagerTest, TheRegistrationMergeAddsPlacesAndIgnoresUnknownCollections) {
  KVNF::sc_clt_list_res res = Reply("equip_weapon");
  Unit(res, 11, 2102);
  Answer(res);
  KVNF::sc_clt_list_res state = Reply("equip_weapon");
  state.set_info_type(1);
  KVNF::Clt_RegistOrder& entry = *state.add_reg_list();
  entry.set_clt_key(11);
  entry.set_complete(1);
  entry.add_reg_order(1);
  // Collection 77 is not held, so its entry is skipped; the last check shows that nothing was
  // added to the list for it.
  state.add_reg_list()->set_clt_key(77);
  Answer(state);
  const auto info = manager.GetCollectionInfo("equip_weapon", 11);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->IsComplete);
  EXPECT_EQ(info->RegistOrderList, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Keys("equip_weapon"), (std::vector<int>{11}));
}

TEST_F(CollectionManagerTest, StatLinesFollowTheRepliesAndAnEmptyStatListZeroesThemAll) {
  // The pointer stays usable through the test, as replies change values in place and nothing
  // clears the cache. Index 0 is def with order 1, index 1 is atk with order 2.
  const auto* equip = manager.GetStatList("equip");
  ASSERT_NE(equip, nullptr);
  ASSERT_EQ(equip->size(), 2u);
  EXPECT_EQ((*equip)[0].StatStr, "def") << "ordered by their order";
  KVNF::sc_clt_list_res res = Reply("equip_weapon");
  res.set_include_stat(1);
  KVNF::TextItem& atk = *res.add_stat();
  // String id 1 matches stat key 1, which both categories have, so the category of the reply
  // decides whose line changes.
  atk.set_string_id(1);
  atk.set_fvalue(7.5);
  Answer(res);
  EXPECT_DOUBLE_EQ((*equip)[1].StatValue, 7.5);
  EXPECT_DOUBLE_EQ((*equip)[1].MaxStatvalue, 30.0);
  KVNF::sc_clt_list_res sm = Reply("sm_wolf", "sm");
  sm.set_include_stat(1);
  *sm.add_stat() = atk;
  Answer(sm);
  EXPECT_DOUBLE_EQ((*manager.GetStatList("sm"))[0].StatValue, 7.5);
  EXPECT_DOUBLE_EQ((*equip)[1].StatValue, 7.5) << "another category keeps its values";
  // The reply declares its stats but carries none, which resets both categories although it names
  // just equip.
  KVNF::sc_clt_list_res none = Reply("equip_weapon");
  none.set_include_stat(1);
  Answer(none);
  EXPECT_DOUBLE_EQ((*equip)[1].StatValue, 0.0);
  EXPECT_DOUBLE_EQ((*manager.GetStatList("sm"))[0].StatValue, 0.0);
  EXPECT_EQ(manager.GetStatList("housing"), nullptr);
}

TEST_F(CollectionManagerTest, RegisteringSendsThePlaceAndACompletionUpdatesProgressAndStats) {
  KVNF::sc_clt_list_res res = Reply("equip_weapon");
  Unit(res, 11, 2102);
  Unit(res, 12, 2101);
  Answer(res);
  manager.SendCollectionActionRegistItem(11, 1, 2, 900);
  const auto sent = connector.SentOf<KVNF::cs_clt_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->clt_key(), 11);
  EXPECT_EQ(sent[0]->order(), 1);
  EXPECT_EQ(sent[0]->inven_type(), 2);
  EXPECT_EQ(sent[0]->item_id(), 900);
  int events = 0;
  manager.EventCollectionActionRes.Add([&](const KVNF::sc_clt_action_res&) { ++events; });
  // The failed reply names a held collection and a place, so the still empty place list shows that
  // the nonzero result stopped it.
  KVNF::sc_clt_action_res failed;
  failed.set_result(3);
  failed.set_action(1);
  failed.set_sort("equip_weapon");
  failed.set_clt_key(11);
  failed.set_order(1);
  Answer(failed);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(manager.GetCollectionInfo("equip_weapon", 11)->RegistOrderList.empty());
  KVNF::sc_clt_action_res done = failed;
  done.set_result(0);
  done.set_category("equip");
  done.set_complete(1);
  done.set_sort_progress(1);
  done.set_sort_progress_max(2);
  done.set_total_progress(1);
  done.set_total_progress_max(9);
  // String id 2 is def, the first line by order, so the value is read at index 0.
  done.add_stat()->set_string_id(2);
  done.mutable_stat(0)->set_fvalue(4);
  Answer(done);
  EXPECT_EQ(events, 1);
  const auto info = manager.GetCollectionInfo("equip_weapon", 11);
  EXPECT_TRUE(info->IsComplete);
  EXPECT_EQ(info->RegistOrderList, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(manager.GetSortProgress("equip_weapon").MaxProgress, 2);
  EXPECT_EQ(manager.GetTotalProgress().MaxProgress, 9);
  EXPECT_DOUBLE_EQ((*manager.GetStatList("equip"))[0].StatValue, 4.0);
  // The copy still carries progress and a total of 50, but with complete at 0 the method returns
  // before storing them, so 9 stays.
  KVNF::sc_clt_action_res partial = done;
  partial.set_clt_key(12);
  partial.set_complete(0);
  partial.set_total_progress_max(50);
  Answer(partial);
  EXPECT_EQ(manager.GetTotalProgress().MaxProgress, 9) << "an incomplete registration changes no progress";
}

TEST_F(CollectionManagerTest, AFavouriteIsCopiedIntoTheHeldFavouritesSortAndTakenOutAgain) {
  KVNF::sc_clt_list_res res = Reply("equip_weapon");
  Unit(res, 11, 2102);
  Answer(res);
  // An empty reply makes the favourites sort held. Without it the action would find no list to add
  // the copy to.
  KVNF::sc_clt_list_res fav = Reply("favorites_equip");
  Answer(fav);
  manager.SendCollectionActionFavorite(11);
  const auto sent = connector.SentOf<KVNF::cs_clt_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 2);
  EXPECT_EQ(sent[0]->item_id(), 0);
  EXPECT_EQ(sent[0]->order(), 0);
  KVNF::sc_clt_action_res on;
  on.set_action(2);
  on.set_sort("equip_weapon");
  on.set_category("equip");
  on.set_clt_key(11);
  on.set_favorite(1);
  Answer(on);
  Answer(on);
  EXPECT_EQ(Keys("favorites_equip"), (std::vector<int>{11})) << "held once";
  const auto copy = manager.GetCollectionInfo("favorites_equip", 11);
  // The copy keeps the sort it came from and that sort's order 2, not the 9 of favorites_equip.
  EXPECT_EQ(copy->Sort, "equip_weapon");
  EXPECT_EQ(copy->SortOrder, 2);
  EXPECT_EQ(copy->InvenItems.size(), 1u);
  EXPECT_TRUE(manager.GetCollectionInfo("equip_weapon", 11)->IsFavorite);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(sysmsg_favorites_register)"));
  KVNF::sc_clt_action_res off = on;
  off.set_favorite(0);
  Answer(off);
  EXPECT_TRUE(Keys("favorites_equip").empty());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(sysmsg_favorites_cancel)"));
}

TEST_F(CollectionManagerTest, ClearKeepsTheSortTable) {
  // The titles follow the order column with 1, 2 and 9, not the row keys.
  EXPECT_EQ(manager.GetAllSortTitleByCategory("equip"), (std::vector<std::string>{"t_armor", "t_weapon", "t_fav"}));
  KVNF::sc_clt_list_res res = Reply("equip_weapon");
  Unit(res, 11, 2102);
  Answer(res);
  manager.Clear();
  EXPECT_EQ(manager.GetCollectionList("equip_weapon"), nullptr);
  EXPECT_EQ(manager.GetAllSortByCategory("").size(), 4u);
  // Clear emptied the key map, so this lookup refills it from the kept sort rows; an unknown sort
  // still gives 0.
  EXPECT_EQ(manager.GetCategoryKey("sm_wolf"), 4);
  EXPECT_EQ(manager.GetCategoryKey("nowhere"), 0);
  EXPECT_EQ(manager.GetSortProgress("equip_weapon").MaxProgress, 0);
}

TEST_F(CollectionManagerTest, AServantCollectionIsRegisterableWhileAnOwnedServantFitsAPlace) {
  servants.ownedServants = {{.actorKey = 700, .rank = 2, .level = 5, .rarity = {}}};
  KVNF::sc_clt_list_res res = Reply("sm_wolf", "sm");
  for (int key : {40, 41}) {
    KVNF::Clt_ListUnit& unit = *res.add_list();
    unit.set_clt_key(key);
    unit.set_clt_order(key);
    KVNF::Clt_ListUnitItem& place = *unit.add_items();
    place.set_order(1);
    place.set_is_regist(1);
    // Both collections have their single place marked as registered and ask for rank 2; they
    // differ in the servant, and just 700 is owned. So 40 enters the set and 41 does not.
    place.set_summon_actorkey(key == 40 ? 700 : 701);
    place.set_summon_rank(2);
  }
  Answer(res);
  const auto* set = manager.GetRegistCollectionList("sm_wolf", 4);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(*set, (std::vector<std::int32_t>{40})) << "its registered place does not count against it";
}

}  // namespace
