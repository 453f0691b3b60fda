/*
 * Checks the counted resources through a real query manager: subscription lists and pushes go in,
 * and the static values of MirelPlayer and the amounts heard by a listener are compared. The
 * fixture provides a local player, since lists are ignored without one. The last test covers the
 * manager's currency info, which asks the server and later answers from its cache.
 */
#include "features/items/model/MirelItemCommon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/MirelPlayer.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/testing/ItemRowTables.h"
#include "services/testing/RecordingQuests.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Define::Inventory::InvenType;
using InvenItemRecords::List;
using InvenItemRecords::Record;
using Heard = std::vector<std::pair<int, std::int64_t>>;

class ResourceItems : public ::testing::Test {
 protected:
  // MirelPlayer's values are static, so they are reset before and after each test. The control
  // actor needs both an id and a spawned entry, and spawned[1] creates that entry merely by being
  // named.
  void SetUp() override {
    MirelPlayer::ResetForTests();
    MirelNetowrkEventReceiver::ClearVariables();
    actors.controlActorId = 1;
    actors.spawned[1];
    // The listener writes into heard, which lets a test check the order of the amounts as well as
    // their values.
    manager.ItemCommon().AddUpdateResourceItemsEvent([this](int key, std::int64_t count) {
      heard.emplace_back(key, count);
    });
  }
  void TearDown() override {
    MirelPlayer::ResetForTests();
    MirelNetowrkEventReceiver::ClearVariables();
  }

  ItemsTestFaces faces;
  // A reference into faces, so faces has to be declared first.
  RecordingActors& actors = faces.actors;
  ItemRowTables rows{R"([{"Key": 101, "sort": "inGameMoney"}, {"Key": 7000, "sort": "inGameMoney"}])"};
  MirelItemQueryManager manager;
  Heard heard;
};

TEST_F(ResourceItems, ACommonListSetsThePlayersValuesAndOwnedAmounts) {
  // One record of key 101 has two effects: the gold becomes 500, and so does the owned amount of
  // key 101.
  manager.SetSubscribeData(List(2, 1, {Record(9, 101, 500)}), true);
  EXPECT_EQ(MirelPlayer::gold, 500);
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(101), 500);
  EXPECT_EQ(heard, (Heard{{101, 500}}));
}

// The quest boards hear of a new medal count, and of nothing else.
TEST_F(ResourceItems, AQuestMedalCountTellsTheQuestsSubTabListeners) {
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  // Gold takes another branch than the medals, so this list must leave the boards' count at 0.
  manager.SetSubscribeData(List(2, 1, {Record(9, 101, 500)}), true);
  EXPECT_EQ(quests.Count("RaiseUpdateSubTabQuest"), 0);

  manager.SetSubscribeData(List(2, 1, {Record(8, 109, 6)}), true);
  EXPECT_EQ(MirelPlayer::QuestMedal, 6);
  EXPECT_EQ(quests.Count("RaiseUpdateSubTabQuest"), 1);
}

TEST_F(ResourceItems, WithoutTheLocalPlayerACommonListSetsNoValue) {
  // The control actor id stays 1, but no spawned actor carries it any more, and that is enough for
  // the list to be ignored.
  actors.spawned.clear();
  manager.SetSubscribeData(List(2, 1, {Record(9, 101, 500)}), true);
  EXPECT_EQ(MirelPlayer::gold, 0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ResourceItems, DeletingTheMoveItemOfTheUserInventoryZeroesIt) {
  KVNF::InvenItem move = Record(321, 7000, 4);
  move.set_filter(3);
  manager.SetSubscribeData(List(1, 2, {move}), true);
  EXPECT_EQ(MirelPlayer::moveItem, 4);
  EXPECT_EQ(heard.size(), 2u);  // from the common items and from the user inventory
  heard.clear();

  // The push names the inventory and subscription of the list above and carries the bare id 321.
  // Key 7000 can only come from the record still held.
  KVNF::PCControlUpdateSubscribeItem push;
  push.set_inven_type(1);
  push.set_subscribe_id(2);
  push.add_deleted_items(321);
  manager.UpdateSubscribeData(push, nullptr);
  EXPECT_EQ(MirelPlayer::moveItem, 0);
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(7000), 0);
  // front() on an empty vector is undefined behaviour, so the test stops here if nothing was
  // heard.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), (std::pair<int, std::int64_t>{7000, 0}));
  EXPECT_EQ(manager.GetItem(InvenType::UserInven, 7000), nullptr);
}

TEST_F(ResourceItems, CurrencyInfoIsAskedOfTheServerAndThenServedFromTheCache) {
  auto& info = manager.CurrencyInfo();
  std::vector<std::int64_t> counts;
  const auto remember = [&](const KVNFCopyClass::InvenItem& item) { counts.push_back(item.Count()); };
  info.GetCurrenyItemInfo(101, remember);
  // The first question has no answer yet, so the cache is empty and the second call sends a
  // request of its own.
  info.GetCurrenyItemInfo(101, remember);
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_info_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->query(0).itemkey(), 101);
  EXPECT_TRUE(sent[0]->query(0).need_item_only());

  // An answer without results runs nothing and does not fail.
  KVNF::sc_management_item_info_res empty;
  empty.set_context(sent[0]->context());
  manager.On_sc_management_item_info_res(AGENTTYPE::FIELD, empty.context(), empty);
  EXPECT_TRUE(counts.empty());

  KVNF::sc_management_item_info_res res;
  res.set_context(sent[1]->context());
  *res.add_result()->add_item() = Record(1, 101, 77);
  manager.On_sc_management_item_info_res(AGENTTYPE::FIELD, res.context(), res);
  // One count, not two: the empty answer belonged to the first request, so this one runs the
  // second callback alone.
  EXPECT_EQ(counts, std::vector<std::int64_t>{77});
  // The answer has filled the cache, so the callback runs within this call and the number of
  // requests stays at 2.
  info.GetCurrenyItemInfo(101, remember);  // at once, from the cache
  EXPECT_EQ(counts, (std::vector<std::int64_t>{77, 77}));
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_management_item_info_req>().size(), 2u);
}

}  // namespace
