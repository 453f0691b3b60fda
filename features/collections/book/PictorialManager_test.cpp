// The pictorial book model: what the manager asks, and how the list and
// action replies reach the level, the equipment lists and the three targets.
#include "features/collections/book/PictorialManager.h"

#include <gtest/gtest.h>

#include "data/rows/GameSmRankData.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/PictorialBookObserverScope.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/TargetPictorialBook.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "features/collections/book/TargetPictorialServant.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DataObserver.h"
#include "net/session/testing/SessionTestFixture.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/menu/NoticeInfoPictorial.h"
#include "ui/hud/menu/NoticeMain.h"

namespace {

using namespace Data::PictorialBook;
using Core::DataObserver::DataObserver;

// Runs the manager against recorded sends and replies dispatched through the network layer, so the
// tests cover registration and routing as well as the handlers.
class PictorialManagerTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    // Five ranks, matching the five that Ranks reads and the five entries per servant counted
    // further down.
    tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}, {"rank": 2, "maxLv": 20}, {"rank": 3, "maxLv": 30},
                                     {"rank": 4, "maxLv": 40}, {"rank": 5, "maxLv": 50}])")
        .Open();
    GameSmRankData::ReadAll();
    // Main's getters give none while the targets are not registered, so the scope has to exist
    // before a test reads them.
    observer_ = std::make_unique<PictorialBookObserverScope>();
    PictorialBookClasses::RegisterModules();
    manager.Init();
  }
  void TearDown() override {
    // Reset by hand because, as a member, the scope would otherwise outlive the session fixture's
    // teardown.
    observer_.reset();
    GameSmRankData::Clear();
    SessionTestFixture::TearDown();
  }

  // Delivers a copy of the record as a field server packet. New() makes an empty message of the
  // record's actual type, so one helper serves list and action replies, and a test can go on
  // editing its own message and send it again.
  static void Dispatch(const google::protobuf::Message& record) {
    ResultData r;
    r.agentEvent = AGENTEVENT::RECVPACKET;
    std::shared_ptr<google::protobuf::Message> copy(record.New());
    copy->CopyFrom(record);
    r.msg = std::move(copy);
    r.msgid = RecordRegistry::MessageIdOf(record).value();
    MirelNetwork::RecvPacket(AGENTTYPE::FIELD, r);
  }
  static void Item(KVNF::InvenItem& item, int key, std::int64_t id) {
    item.mutable_item()->set_key(key);
    item.mutable_item()->set_id(id);
  }
  // Adds one slot state to the reply. An itemKey of 0 leaves the item field unset, which is how
  // the tests build a state that names no item.
  static KVNF::Collection_Item_RegistState& State(KVNF::sc_collection_book_list_res& res, int slot, int itemKey,
                                                  int state) {
    KVNF::Collection_Item_RegistState& s = *res.mutable_collections()->add_registstate_units();
    s.set_slotnum(slot);
    s.set_state(state);
    if (itemKey > 0) Item(*s.mutable_item(), itemKey, 0);
    return s;
  }
  static KVNF::sc_collection_book_list_res List(int group) {
    KVNF::sc_collection_book_list_res res;
    res.set_group_key(group);
    // Touching the field makes has_collections true even with nothing inside, so the handler runs
    // its whole update instead of skipping it.
    res.mutable_collections();
    return res;
  }
  // States of ranks 1 to 5 in order, so rank 3 is at index 2.
  static std::vector<int> Ranks(int group, int slot, int actor) {
    std::vector<int> out;
    for (int r = 1; r <= 5; ++r) out.push_back(Main::Servant()->GetServant(group, slot, actor, r).Registered());
    return out;
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<PictorialBookObserverScope> observer_;
  PictorialManager manager;
};

TEST_F(PictorialManagerTest, TheListRequestCarriesTheCallersValuesAndTheActionsTheirOwnFields) {
  manager.SendPictorialBookList(7, 3, 4, 12, true);
  manager.SendPictorialBookAction(1, 5, 6, 210, 30, 2, 3);
  manager.SendPictorialBookAction(2, 40);
  const auto lists = port.SentOf<KVNF::cs_collection_book_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->context(), 7);
  EXPECT_EQ(lists[0]->ttowerkey(), 3);
  EXPECT_EQ(lists[0]->floor(), 4);
  EXPECT_EQ(lists[0]->group_key(), 12);
  // The manager does not set the slot, so the default goes out.
  EXPECT_EQ(lists[0]->slotnum(), 0);
  const auto actions = port.SentOf<KVNF::cs_collection_book_action_req>();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0]->action(), 1);
  EXPECT_EQ(actions[0]->ttowerkey(), 5);
  EXPECT_EQ(actions[0]->floor(), 6);
  EXPECT_EQ(actions[0]->mon_key(), 210);
  EXPECT_EQ(actions[0]->stagetype(), 2);
  EXPECT_EQ(actions[0]->rank_value(), 3);
  // The 30 passed as level must not reach the request.
  EXPECT_FALSE(actions[0]->has_mon_lvl());
  EXPECT_EQ(actions[1]->action(), 2);
  EXPECT_EQ(actions[1]->group_key(), 40);
}

TEST_F(PictorialManagerTest, AnEmptyUnitsListKeepsTheGroupsEquipmentAndAFullOneReplacesIt) {
  KVNF::sc_collection_book_list_res res = List(12);
  for (int key : {100, 101}) {
    KVNF::Collection_Item_Regist& unit = *res.mutable_collections()->add_units();
    // Keys 100 and 101 take slots 1 and 2.
    unit.set_slotnum(key - 99);
    Item(*unit.mutable_item(), key, key);
  }
  Dispatch(res);
  // Same group, collections present but no units: both entries have to survive.
  Dispatch(List(12));
  ASSERT_EQ(manager.GetAllEquipmentInfo(12).size(), 2u);
  EXPECT_EQ(manager.GetAllEquipmentInfo(12)[1]._itemKey, 101);
  // One unit is left, renamed to 300 and still in slot 1. Since a list with units replaces the
  // group, two entries become one, not three.
  res.mutable_collections()->mutable_units()->RemoveLast();
  res.mutable_collections()->mutable_units(0)->mutable_item()->mutable_item()->set_key(300);
  Dispatch(res);
  ASSERT_EQ(manager.GetAllEquipmentInfo(12).size(), 1u);
  EXPECT_EQ(manager.GetAllEquipmentInfo(12)[0]._itemKey, 300);
  EXPECT_FALSE(manager.CheckEquipmentInfoByGroupKey(13));
  EXPECT_TRUE(manager.GetAllEquipmentInfo(13).empty());

  // An action naming an item the group does not hold changes nothing; one
  // naming a held item moves it to the new slot.
  KVNF::sc_collection_book_action_res action;
  action.set_group_key(12);
  KVNF::Collection_Item_Regist& unit = *action.mutable_collecion_change_list()->add_add_units();
  unit.set_slotnum(9);
  Item(*unit.mutable_item(), 999, 1);
  Dispatch(action);
  ASSERT_EQ(manager.GetAllEquipmentInfo(12).size(), 1u);
  EXPECT_EQ(manager.GetEquipmentItemInfo(12, 999), nullptr);
  // unit refers into action, so the same reply goes out again, now naming an item the group holds.
  unit.mutable_item()->mutable_item()->set_key(300);
  Dispatch(action);
  ASSERT_NE(manager.GetEquipmentItemInfo(12, 300), nullptr);
  // The slot was 1 from the list reply; the added unit's 9 replaces it.
  EXPECT_EQ(manager.GetEquipmentItemInfo(12, 300)->_slotOrder, 9);
}

TEST_F(PictorialManagerTest, ItemEntriesKeepTheirIdsFollowTheSlotsItemAndTakeTheRegistrableCopies) {
  KVNF::sc_collection_book_list_res res = List(12);
  // Slot 3 holds item 450 in state 2, with two registrable copies told apart by their ids 71 and
  // 72.
  KVNF::Collection_Item_RegistState& s = State(res, 3, 450, 2);
  Item(*s.add_item_list(), 450, 71);
  Item(*s.add_item_list(), 450, 72);
  State(res, 4, 0, 8);  // no item and no entry yet: nothing is made
  Dispatch(res);
  TargetPictorialItem& items = *Main::Item();
  // The entry is kept across the replies below, so the later checks also show that updates change
  // this object and do not put a new one in its place.
  auto entry = items.GetPictorial(12, 3);
  ASSERT_NE(entry, nullptr);
  // The id is built from group, slot and the item key first seen there.
  EXPECT_EQ(entry->Id(), "12#3#450");
  EXPECT_EQ(TargetPictorialItem::GetPictorialItemKey(entry.get()), 450);
  ASSERT_NE(items.GetRegistrableItems(entry.get()), nullptr);
  EXPECT_EQ(items.GetRegistrableItems(entry.get())->size(), 2u);
  EXPECT_EQ(items.GetPictorial(12, 4), nullptr);
  EXPECT_EQ(items.GetPictorialsByGroup(12).size(), 1u);

  // The server names another item for the slot: the id stays, the key
  // read for the slot follows the server.
  KVNF::sc_collection_book_list_res next = List(12);
  State(next, 3, 451, 6);
  Dispatch(next);
  EXPECT_EQ(entry->Id(), "12#3#450");
  EXPECT_EQ(entry->Registered(), 6);
  EXPECT_EQ(TargetPictorialItem::GetPictorialItemKey(entry.get()), 451);
  // Without item_list the registrable list is the state's own item.
  ASSERT_EQ(items.GetRegistrableItems(entry.get())->size(), 1u);
  EXPECT_EQ(items.GetRegistrableItems(entry.get())->at(0)->Key(), 451);

  // A state without an item for a known slot changes the state and empties
  // the list; an action reply changes the state only.
  KVNF::sc_collection_book_list_res bare = List(12);
  // Item key 0 leaves the item off while the state moves from 6 to 14.
  State(bare, 3, 0, 14);
  Dispatch(bare);
  EXPECT_EQ(entry->Registered(), 14);
  EXPECT_TRUE(items.GetRegistrableItems(entry.get())->empty());
  KVNF::sc_collection_book_action_res action;
  action.set_group_key(12);
  KVNF::Collection_Item_RegistState& u = *action.mutable_collecion_change_list()->add_update_items();
  u.set_slotnum(3);
  u.set_state(62);
  // A copy is put in on purpose: the list must still be empty afterwards, which shows that an
  // action reply does not fill it.
  Item(*u.add_item_list(), 451, 80);
  Dispatch(action);
  EXPECT_EQ(entry->Registered(), 62);
  EXPECT_TRUE(items.GetRegistrableItems(entry.get())->empty());
  // Null is accepted and answered with -1, a value no entry above has as its key.
  EXPECT_EQ(TargetPictorialItem::GetPictorialItemKey(nullptr), -1);
}

TEST_F(PictorialManagerTest, ServantRanksFollowTheRankRuleAndSkinsTheirState) {
  KVNF::sc_collection_book_list_res res = List(20);
  KVNF::Collection_Mons_NotReg& n = *res.mutable_collections()->add_notreg_summonned_monsters();
  n.set_key(210);
  n.set_slotnum(1);
  // Not registered, with current rank 3: ranks 1 to 3 read 2 and the ranks above read 0.
  n.set_current_rank(3);
  KVNF::Collection_Mons_Regist& m = *res.mutable_collections()->add_regist_summonned_monsters();
  m.set_key(211);
  m.set_slotnum(2);
  // Rewarded up to rank 2 and now at rank 4: ranks 1 and 2 read 1, ranks 3 and 4 read 2, and rank
  // 5 reads 0.
  m.set_last_reward_rank(2);
  m.set_current_rank(4);
  KVNF::Collection_Item_RegistState& skin = *res.mutable_collections()->add_regist_skins();
  skin.set_slotnum(2);
  skin.set_state(2);
  Item(*skin.mutable_item(), 880, 0);
  res.mutable_collections()->add_regist_skins()->set_state(2);  // no item: skipped
  Dispatch(res);
  EXPECT_EQ(Ranks(20, 1, 210), (std::vector<int>{2, 2, 2, 0, 0}));
  EXPECT_EQ(Ranks(20, 2, 211), (std::vector<int>{1, 1, 2, 2, 0}));
  EXPECT_EQ(Main::Servant()->GetSkine(20, 2, 880).Registered(), 2);
  // Five ranks for each of the two servants plus one skin make 11; the skin without an item adds
  // none.
  EXPECT_EQ(Main::Servant()->Collections().size(), 11u);

  // A claimed rank comes back as an update.
  KVNF::sc_collection_book_action_res action;
  action.set_group_key(20);
  KVNF::Collection_Mons_Regist& up = *action.mutable_collecion_change_list()->add_update_summonned_monsters();
  // Copies key, slot and current rank 4 from the list's servant, so the last rewarded rank is the
  // only difference. Raised from 2 to 4, it turns ranks 3 and 4 from 2 to 1.
  up = m;
  up.set_last_reward_rank(4);
  Dispatch(action);
  EXPECT_EQ(Ranks(20, 2, 211), (std::vector<int>{1, 1, 1, 1, 0}));
  // Still 11, so the update changed the existing entries and added none.
  EXPECT_EQ(Main::Servant()->Collections().size(), 11u);
}

TEST_F(PictorialManagerTest, AFailedListReplyRaisesItsEventOnceAndChangesNothing) {
  int lists = 0;
  manager.EventCollectionBookListRes.Add([&](const KVNF::sc_collection_book_list_res&) { ++lists; });
  // Before a first reply both experience values are 0, and equal values count as the maximum
  // level.
  EXPECT_TRUE(manager.CheckMaxLevel());
  KVNF::sc_collection_book_list_res res = List(12);
  // Any result but 0 is a failure: the event still comes, while level, entries and progress in the
  // same message must be ignored.
  res.set_result(3);
  res.set_pictorial_lv(4);
  State(res, 1, 450, 2);
  res.add_progress()->set_filter_key(2);
  res.mutable_progress(0)->set_total_pp(9);
  Dispatch(res);
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(manager.GetLevelData().Level, 0);
  EXPECT_TRUE(Main::Item()->GetPictorialsByGroup(12).empty());
  EXPECT_EQ(Main::Information()->GetCategoryProgress(2).MaxProgress(), 0);

  // The same message is sent again as a success, so the level, entry and progress it already
  // carried now count.
  res.set_result(0);
  res.set_pictorial_exp(5);
  res.set_pictorial_max_exp(10);
  KVNF::Notice& notice = *res.add_notices();
  // Category 2 is the group notice of PictorialGroupTabs, and its index is the group key, here 12.
  notice.set_category(2);
  notice.set_index(12);
  notice.set_value(1);
  Dispatch(res);
  EXPECT_EQ(lists, 2);
  EXPECT_EQ(manager.GetLevelData().Level, 4);
  // Experience 5 of 10 is no longer equal, so the level is not at its maximum.
  EXPECT_FALSE(manager.CheckMaxLevel());
  // PictorialManager reads neither progress nor notices; these last two checks rely on the other
  // handlers of the same reply set up in SetUp.
  EXPECT_EQ(Main::Information()->GetCategoryProgress(2).MaxProgress(), 9);
  EXPECT_TRUE(Data::Notice::Main::GetNoticeStateByGroup(Data::Notice::NoticeGroupType::PictorialTab));
}

TEST_F(PictorialManagerTest, ACategoryWithoutPointsGetsOneEntryThatStays) {
  TargetPictorialBook& book = *Main::Information();
  const IDataCategoryProgress& first = book.GetCategoryProgress(5);
  EXPECT_EQ(first.CurrentProgress(), 0);
  EXPECT_EQ(first.MaxProgress(), 0);
  // Compares addresses, not values: asking again must give the very same entry, so a view may hold
  // on to the reference. The size of 1 confirms that the second and third requests added nothing.
  EXPECT_EQ(&book.GetCategoryProgress(5), &first);
  EXPECT_EQ(book.CategoryProgress().size(), 1u);
}

}  // namespace
