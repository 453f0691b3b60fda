// Collections in the field server: the lists of a sort and the overview,
// registering items and servants, favourites and what the server refuses.
#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/collection_list.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldCollection.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldCollection;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// The main road's collections: the wolf's fang (101), the vest (102) and
// the first wolf servant (201), one place each.
constexpr int kVest = 2201, kBlade = 2101;

// Joins one player per test and wraps the requests, so that the tests read as calls with a
// returned answer.
class DevFieldCollectionTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // join would go ahead on a fixture that failed to start.
    if (HasFatalFailure()) return;
    KVNF::cs_channel_relaystart_req relay;
    KVNF::InvenItemQuery& q = *relay.add_subscribe();
    q.set_inven_type(2);
    q.set_subscribe_id(3);
    player = &Join("dev", relay);
  }
  // Always asks for stats and notices. An empty sort brings the overview, and an infoType of 1 the
  // registration state instead of the full entries.
  KVNF::sc_clt_list_res List(const std::string& sort, int infoType = 0) {
    KVNF::cs_clt_list_req req;
    req.set_use_new_clt(true);
    req.set_sort(sort);
    req.set_include_stat(1);
    req.set_include_notice(1);
    req.set_info_type(infoType);
    player->Send(req);
    auto res = player->Next<KVNF::sc_clt_list_res>();
    EXPECT_TRUE(res);
    // If no answer came, the expectation above has already failed the test; the empty message lets
    // it go on without reading an absent value.
    return res.value_or(KVNF::sc_clt_list_res{});
  }
  // Action 1 registers a place and 2 toggles the favourite mark. The item id and inventory matter
  // only for a place that asks for an item.
  KVNF::sc_clt_action_res Act(int action, int key, int order = 0, std::int64_t itemId = 0, int inven = 0) {
    KVNF::cs_clt_action_req req;
    req.set_use_new_clt(true);
    req.set_action(action);
    req.set_clt_key(key);
    req.set_order(order);
    req.set_item_id(itemId);
    req.set_inven_type(inven);
    player->Send(req);
    auto res = player->Next<KVNF::sc_clt_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_clt_action_res{});
  }
  // Gives the ids of the held pieces of a key. A pile has one id, whatever its count.
  std::vector<std::int64_t> Held(int key) {
    KVNF::cs_management_item_list_req req;
    req.add_query()->set_inven_type(2);
    player->Send(req);
    auto res = player->Next<KVNF::sc_management_item_list_res>();
    std::vector<std::int64_t> ids;
    if (res && res->query_size() == 1) {
      for (const KVNF::InvenItem& i : res->query(0).item()) {
        if (i.item().key() == key) ids.push_back(i.item().id());
      }
    }
    return ids;
  }

  // Points at the player Join returned; the fixture does not delete it.
  Player* player = nullptr;
};

// The expected order is alphabetical, as both the categories and the lit sorts pass through sorted
// containers. The maximum of 3 is the two equip collections and the one servant collection.
TEST_F(DevFieldCollectionTest, TheOverviewGivesEachCategorysProgressAndTheSortsWhereSomethingFits) {
  const KVNF::sc_clt_list_res res = List("");
  ASSERT_EQ(res.category_progress_size(), 2);
  EXPECT_EQ(res.category_progress(0).category(), "equip");
  EXPECT_EQ(res.category_progress(0).max(), 2);
  EXPECT_EQ(res.total_progress_max(), 3);
  std::vector<std::string> lit;
  for (const KVNF::Notice& n : res.notices()) lit.push_back(n.category_str());
  EXPECT_EQ(lit, (std::vector<std::string>{"equip_armor", "sm_wolf"})) << "the fang is not held yet";
}

// The refusals come first on purpose: the same vest still registers afterwards, which shows that
// they took nothing and recorded nothing.
TEST_F(DevFieldCollectionTest, RegisteringTheLastPlaceTakesTheItemAndCompletesTheCollection) {
  const KVNF::sc_clt_list_res list = List("equip_armor");
  EXPECT_EQ(list.category(), "equip");
  ASSERT_EQ(list.list_size(), 1);
  EXPECT_EQ(list.list(0).items(0).item().item().key(), kVest);
  EXPECT_EQ(list.list(0).items(0).is_regist(), 0);
  const std::vector<std::int64_t> vests = Held(kVest);
  // Has to be fatal, since vests[0] is read from here on.
  ASSERT_EQ(vests.size(), 1u);
  EXPECT_EQ(Act(1, 102, 1, vests[0], 1).result(), DevFieldCollection::kNotFit) << "the wrong inventory";
  EXPECT_EQ(Act(1, 102, 1, Held(kBlade).at(0), 2).result(), DevFieldCollection::kNotFit) << "another item";
  EXPECT_EQ(Act(1, 102, 2, vests[0], 2).result(), DevFieldCollection::kUnknown) << "no such place";
  const KVNF::sc_clt_action_res done = Act(1, 102, 1, vests[0], 2);
  EXPECT_EQ(done.result(), 0);
  EXPECT_EQ(done.complete(), 1);
  EXPECT_EQ(done.sort(), "equip_armor");
  EXPECT_EQ(done.sort_progress(), 1);
  EXPECT_EQ(done.total_progress(), 1);
  ASSERT_EQ(done.stat_size(), 1);
  EXPECT_EQ(done.stat(0).string_id(), 2);
  EXPECT_DOUBLE_EQ(done.stat(0).fvalue(), 3.0);
  EXPECT_TRUE(Held(kVest).empty());
  // The vest is gone by now, yet the answer is kRegistered and not kNotFit, because the place is
  // checked before the item.
  EXPECT_EQ(Act(1, 102, 1, vests[0], 2).result(), DevFieldCollection::kRegistered);
  const KVNF::sc_clt_list_res state = List("equip_armor", 1);
  ASSERT_EQ(state.reg_list_size(), 1);
  EXPECT_EQ(state.reg_list(0).complete(), 1);
  EXPECT_EQ(state.reg_list(0).reg_order_size(), 1);
}

// Sends no item id or inventory, as a servant place needs neither. Key 999 belongs to no
// collection.
TEST_F(DevFieldCollectionTest, AServantPlaceNeedsAnOwnedServantAndKeepsIt) {
  const KVNF::sc_clt_action_res done = Act(1, 201, 1);
  EXPECT_EQ(done.result(), 0);
  EXPECT_EQ(done.complete(), 1);
  EXPECT_EQ(done.category(), "sm");
  EXPECT_EQ(Act(1, 999, 1).result(), DevFieldCollection::kUnknown);
}

// The second toggle has to empty the favourites list again, not mark the collection twice.
TEST_F(DevFieldCollectionTest, AFavouriteTogglesAndTheFavouritesSortListsIt) {
  const KVNF::sc_clt_action_res on = Act(2, 101);
  EXPECT_EQ(on.result(), 0);
  EXPECT_EQ(on.favorite(), 1);
  const KVNF::sc_clt_list_res favs = List("favorites_equip");
  ASSERT_EQ(favs.list_size(), 1);
  EXPECT_EQ(favs.list(0).clt_key(), 101);
  EXPECT_EQ(favs.list(0).items_size(), 1);
  EXPECT_EQ(Act(2, 101).favorite(), 0);
  EXPECT_EQ(List("favorites_equip").list_size(), 0);
}

// A collection of the two gift boxes the character starts with in one pile.
class DevFieldCollectionPileTest : public DevFieldCollectionTest {
 protected:
  static constexpr int kBox = 6001, kBoxes = 301;
  void Adjust(DevFieldScenario& scenario) override;
  std::int64_t Copies(int key);
};

// The collection gives no order and no stat, so Parse uses its key 301 as the order and completing
// it grants nothing.
void DevFieldCollectionPileTest::Adjust(DevFieldScenario& scenario) {
  scenario.collections["list"].push_back(
      {{"key", kBoxes}, {"category", "etc"}, {"sort", "etc_box"}, {"places", {{{"order", 1}, {"item", kBox}}}}});
}

// Sums the counts where Held lists ids: a pile of two is one id there and two copies here.
std::int64_t DevFieldCollectionPileTest::Copies(int key) {
  KVNF::cs_management_item_list_req req;
  req.add_query()->set_inven_type(2);
  player->Send(req);
  auto res = player->Next<KVNF::sc_management_item_list_res>();
  std::int64_t copies = 0;
  if (res && res->query_size() == 1) {
    for (const KVNF::InvenItem& i : res->query(0).item()) copies += i.item().key() == key ? i.item().count() : 0;
  }
  return copies;
}

// A place holds one copy: the rest of the pile stays in the bag.
TEST_F(DevFieldCollectionPileTest, APlaceTakesOneCopyOfAPile) {
  const std::vector<std::int64_t> boxes = Held(kBox);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(Copies(kBox), 2);
  const KVNF::sc_clt_action_res done = Act(1, kBoxes, 1, boxes[0], 2);
  EXPECT_EQ(done.result(), 0);
  EXPECT_EQ(done.complete(), 1);
  EXPECT_EQ(Copies(kBox), 1);
  // The id is unchanged, so the pile shrank from 2 to 1 and was not replaced by a new piece.
  EXPECT_EQ(Held(kBox), boxes);
}

}  // namespace
