// The private land in the field server: a housing action outside edit mode
// is refused, a temporary save with a used or unknown id changes nothing,
// an accepted one is pushed as the land's structures, each change once, and
// leaving without saving brings the kept objects back; on a land with a
// grid, a place off the grid or on another object's tiles is refused, also
// for objects fixed on another object's panel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldPrivateLand;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

class DevFieldPrivateLandTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = devfield::testing::DevFieldJson::Parsed(
        R"({"capsule": "cap2", "skin": 801, "objects": [{"id": 5, "key": 802, "itemKey": 8102, "tile": [2, 0, 3]}]})");
    HoldLamps(s);
  }
  // The character holds a stack of eleven lamps (803 stands placed from
  // item 8103), and a shelf (806) and a box (807) for the panels' lands.
  static void HoldLamps(DevFieldScenario& s);
  void SetUp() override;
  // The ids of the character's housing items of `key`, in the order it holds them.
  std::vector<std::int64_t> Housing(int key) const;

  // The next push of the land, past the bag's own pushes of its placed
  // counts, which come beside the land's, before or after them.
  std::optional<KVNF::sc_channel_update_push> LandPush() {
    return dev->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
      if (p.fieldupdate_size() > 0) return true;
      for (const KVNF::PCControlUpdate& c : p.controlupdate()) {
        if (!c.has_update_subscribe() || c.has_update_private_stage_state()) return true;
      }
      return false;
    });
  }
  int Act(KVNF::cs_housing_action_req req) {
    dev->Send(req);
    const auto res = dev->Next<KVNF::sc_housing_action_res>();
    return res ? res->result() : -1;
  }
  static KVNF::cs_housing_action_req Action(int action) {
    KVNF::cs_housing_action_req req;
    req.set_action(action);
    return req;
  }
  // A lamp added from the character's lamps.
  KVNF::cs_housing_action_req Adding(int id) const { return Placing(Action(4), id, 803, lamps); }
  // The save with one more object of `structure` placed from `item`.
  static KVNF::cs_housing_action_req Placing(KVNF::cs_housing_action_req req, int id, int structure, std::int64_t item) {
    auto* add = req.add_add_housing_data();
    add->mutable_data()->set_uniqueid(id);
    add->mutable_data()->set_structure(structure);
    add->set_item_id(item);
    return req;
  }

  // Each save's result, and its push when it was accepted.
  struct SaveCase {
    KVNF::cs_housing_action_req req;
    int result;
    const char* why;
  };
  void ExpectResults(const std::vector<SaveCase>& cases) {
    for (const SaveCase& c : cases) {
      EXPECT_EQ(Act(c.req), c.result) << c.why;
      if (c.result == 0) {
        EXPECT_TRUE(LandPush()) << c.why;
      }
    }
  }

  // The object of `id` as the server keeps it for the character, and how
  // many of its kept objects have that id.
  int KeptCount(int id, nlohmann::json* kept = nullptr) const {
    const auto state = field->CharacterState(kCharacter);
    if (!state || !state->features.contains(DevFieldPrivateLand::kFeature)) return 0;
    int count = 0;
    for (const nlohmann::json& o : state->features.at(DevFieldPrivateLand::kFeature).value("objects", nlohmann::json::array())) {
      if (o.value("id", 0) != id) continue;
      ++count;
      if (kept != nullptr) *kept = o;
    }
    return count;
  }

  static constexpr std::int64_t kCharacter = 1001;
  Player* dev = nullptr;
  std::int64_t lamps = 0;
};

void DevFieldPrivateLandTest::HoldLamps(DevFieldScenario& s) {
  for (devfield::DevItemCatalog::Kind& kind : s.items.kinds) {
    if (kind.key == 8103) kind.stackMax = 20;
  }
  for (int key : {8106, 8107}) {
    devfield::DevItemCatalog::Kind kind;
    kind.key = key;
    kind.inven = devfield::DevItemCatalog::kHousing;
    s.items.kinds.push_back(kind);
    s.items.start.push_back({key, 1, devfield::DevItemCatalog::kHousing});
  }
  s.items.start.push_back({8103, 11, devfield::DevItemCatalog::kHousing});
}

void DevFieldPrivateLandTest::SetUp() {
  DevFieldRoadTest::SetUp();
  if (HasFatalFailure()) return;
  dev = &Join("dev");
  const std::vector<std::int64_t> held = Housing(8103);
  ASSERT_FALSE(held.empty());
  lamps = held.back();
}

std::vector<std::int64_t> DevFieldPrivateLandTest::Housing(int key) const {
  std::vector<std::int64_t> ids;
  const auto state = field->CharacterState(kCharacter);
  if (!state || !state->features.contains("items")) return ids;
  for (const nlohmann::json& item : state->features.at("items").value("items", nlohmann::json::array())) {
    if (item.value("key", 0) == key && item.value("inven", 0) == devfield::DevItemCatalog::kHousing) {
      ids.push_back(item.value("id", std::int64_t{0}));
    }
  }
  return ids;
}

TEST_F(DevFieldPrivateLandTest, SavesAreCheckedWholeAndAnExitBringsTheKeptObjectsBack) {
  EXPECT_EQ(Act(Adding(9)), DevFieldPrivateLand::kResultStatus) << "not in edit mode";
  EXPECT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());

  EXPECT_EQ(Act(Adding(5)), DevFieldPrivateLand::kResultIdUsed);
  EXPECT_EQ(Act(Adding(1)), DevFieldPrivateLand::kResultIdUsed) << "the land's own id";
  KVNF::cs_housing_action_req unknown = Adding(9);
  unknown.add_del_housing_data(404);
  EXPECT_EQ(Act(unknown), DevFieldPrivateLand::kResultInvalidId);
  EXPECT_EQ(Act(Action(99)), DevFieldPrivateLand::kResultActionType);

  EXPECT_EQ(Act(Adding(9)), 0);
  const auto added = LandPush();
  ASSERT_TRUE(added);
  ASSERT_EQ(added->fieldupdate_size(), 1);
  ASSERT_EQ(added->fieldupdate(0).update_housing_structures_size(), 1) << "only the new object: nothing else changed";
  EXPECT_EQ(added->fieldupdate(0).update_housing_structures(0).uniqueid(), 9);

  EXPECT_EQ(Act(Action(3)), 0);
  const auto restored = LandPush();
  ASSERT_TRUE(restored);
  ASSERT_EQ(restored->fieldupdate_size(), 1);
  ASSERT_EQ(restored->fieldupdate(0).del_housing_structures_size(), 1);
  EXPECT_EQ(restored->fieldupdate(0).del_housing_structures(0), 9);
  EXPECT_EQ(restored->controlupdate(0).update_private_stage_state().state(), 0);
  EXPECT_EQ(Act(Action(4)), DevFieldPrivateLand::kResultStatus) << "the edit mode ended";
}

TEST_F(DevFieldPrivateLandTest, ASaveChangesWhatItNamesOnce) {
  ASSERT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());
  ASSERT_EQ(Act(Adding(9)), 0);
  ASSERT_TRUE(LandPush());

  // The table listed twice (as a changed object and again as a descendant
  // of another), the lamp moved and removed, and removed twice.
  KVNF::cs_housing_action_req save = Action(4);
  for (int x : {4, 6}) {
    auto* table = save.add_update_housing_data()->mutable_data();
    table->set_uniqueid(5);
    table->set_structure(802);
    table->mutable_localtileindex()->set_x(x);
  }
  save.add_update_housing_data()->mutable_data()->set_uniqueid(9);
  save.add_del_housing_data(9);
  save.add_del_housing_data(9);
  ASSERT_EQ(Act(save), 0);
  const auto push = LandPush();
  ASSERT_TRUE(push);
  ASSERT_EQ(push->fieldupdate_size(), 1);
  const KVNF::FieldUpdate& update = push->fieldupdate(0);
  ASSERT_EQ(update.update_housing_structures_size(), 1) << "the table once, the removed lamp not at all";
  EXPECT_EQ(update.update_housing_structures(0).uniqueid(), 5);
  EXPECT_EQ(update.update_housing_structures(0).localtileindex().x(), 6) << "as the save leaves it";
  ASSERT_EQ(update.del_housing_structures_size(), 1);
  EXPECT_EQ(update.del_housing_structures(0), 9);
  const auto& state = push->controlupdate(0).update_private_stage_state();
  ASSERT_EQ(state.update_items_size(), 1);
  EXPECT_EQ(state.update_items(0).data_id(), 5);
  EXPECT_EQ(state.update_items(0).item_id(), Housing(8102).front()) << "the table keeps its item";
  ASSERT_EQ(state.del_items_size(), 1);

  nlohmann::json table;
  EXPECT_EQ(KeptCount(5, &table), 1);
  EXPECT_EQ(table.at("tile"), nlohmann::json::array({6, 0, 0}));
  EXPECT_EQ(KeptCount(9), 0);
}

// A land of three tables where the character holds two: each standing
// table takes one, the third is not placed. A new object must come from a
// housing item the character holds, of the structure's own key, with a copy
// that stands nowhere; a removed object frees its copy.
class DevFieldLandItemsTest : public DevFieldPrivateLandTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = devfield::testing::DevFieldJson::Parsed(R"({"capsule": "cap2", "skin": 801,
        "structureItems": {"802": 8102, "803": 8103},
        "objects": [{"id": 5, "key": 802, "itemKey": 8102, "tile": [2, 0, 3]},
                    {"id": 6, "key": 802, "itemKey": 8102, "tile": [6, 0, 3]},
                    {"id": 7, "key": 802, "itemKey": 8102, "tile": [2, 0, 8]}]})");
    HoldLamps(s);
  }
  std::int64_t ItemOf(int id) const {
    nlohmann::json kept;
    return KeptCount(id, &kept) == 1 ? kept.value("item", std::int64_t{0}) : 0;
  }
  // How many copies of the item its record tells standing on the land.
  std::int64_t PlacedOf(std::int64_t item) const {
    const auto state = field->CharacterState(kCharacter);
    for (const nlohmann::json& i : state->features.at("items").at("items")) {
      if (i.value("id", std::int64_t{0}) == item) return i.value("placed", std::int64_t{0});
    }
    return -1;
  }
  std::int64_t BagItem() const {
    const auto state = field->CharacterState(kCharacter);
    for (const nlohmann::json& item : state->features.at("items").at("items")) {
      if (item.value("inven", 0) == devfield::DevItemCatalog::kCharInven) return item.value("id", std::int64_t{0});
    }
    return 0;
  }
};

TEST_F(DevFieldLandItemsTest, ANewObjectComesFromAHeldItemWithACopyLeft) {
  ASSERT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());
  const std::vector<std::int64_t> tables = Housing(8102);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(ItemOf(5), tables[0]);
  EXPECT_EQ(ItemOf(6), tables[1]);
  EXPECT_EQ(KeptCount(7), 0) << "no third table is held";
  EXPECT_EQ(PlacedOf(tables[0]), 1);
  EXPECT_EQ(PlacedOf(lamps), 0);
  ASSERT_NE(BagItem(), 0);

  KVNF::cs_housing_action_req moved = Action(4);
  moved.add_del_housing_data(6);
  ExpectResults({
      {Placing(Action(4), 9, 802, 404404), DevFieldPrivateLand::kResultItemNotFound, "an item the character lacks"},
      {Placing(Action(4), 9, 802, BagItem()), DevFieldPrivateLand::kResultItemNotFound, "an item of the bag"},
      {Placing(Action(4), 9, 803, tables[0]), DevFieldPrivateLand::kResultItemKeyNotFound, "a lamp from a table"},
      {Placing(Action(4), 9, 802, tables[1]), DevFieldPrivateLand::kResultItemUseCountOver, "its one copy stands"},
      {Placing(Placing(Action(4), 9, 803, lamps), 10, 802, tables[0]), DevFieldPrivateLand::kResultItemUseCountOver,
       "a whole save is refused for one object"},
  });
  EXPECT_EQ(KeptCount(9), 0) << "nothing of a refused save is kept";
  EXPECT_EQ(ItemOf(6), tables[1]);

  ExpectResults({
      {Placing(std::move(moved), 9, 802, tables[1]), 0, "table 6 taken back frees its copy for table 9"},
      {Placing(Action(4), 10, 802, tables[1]), DevFieldPrivateLand::kResultItemUseCountOver, "table 9 holds it now"},
      {Placing(Placing(Action(4), 10, 803, lamps), 11, 803, lamps), 0, "two lamps of a stack of eleven"},
      {[&] {
         KVNF::cs_housing_action_req both = Placing(Action(4), 12, 802, tables[1]);
         both.add_del_housing_data(12);
         return both;
       }(),
       0, "a table added and taken back by one save"},
  });
  EXPECT_EQ(ItemOf(9), tables[1]);
  EXPECT_EQ(KeptCount(6), 0);
  EXPECT_EQ(ItemOf(11), lamps);
  EXPECT_EQ(PlacedOf(tables[1]), 1) << "table 9's";
  EXPECT_EQ(PlacedOf(lamps), 2) << "two of its eleven copies stand";
  EXPECT_EQ(Housing(8102), tables) << "placed items stay in the housing inventory";
}

// Copies standing on the land stay with it: the market, the private shop
// and taking apart refuse a count above the copies not placed and change
// nothing; the free copies of a partly placed stack still go.
class DevFieldPlacedItemsTest : public DevFieldLandItemsTest {
 protected:
  void Adjust(DevFieldScenario& s) override;
  void SetUp() override;
  // The result of an item change on the bag's, housing's or shop's items.
  int Changed(int action, int from, int to, std::int64_t item, std::int64_t amount, std::int64_t price = 0, int slot = 0);
  std::int64_t CountOf(std::int64_t item) const;
  // The copies of every lamp record.
  std::int64_t LampCount() const;

  static constexpr int kMove = 2, kDisassemble = 3, kSell = 10, kShop = 5;
  std::vector<std::int64_t> tables;
};

void DevFieldPlacedItemsTest::Adjust(DevFieldScenario& s) {
  DevFieldLandItemsTest::Adjust(s);
  for (devfield::DevItemCatalog::Kind& kind : s.items.kinds) {
    if (kind.key == 8102 || kind.key == 8103) kind.parts = {{1001, 1}};
  }
}

void DevFieldPlacedItemsTest::SetUp() {
  DevFieldLandItemsTest::SetUp();
  if (HasFatalFailure()) return;
  ASSERT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());
  ExpectResults({{Placing(Placing(Action(4), 10, 803, lamps), 11, 803, lamps), 0, "two of the eleven lamps stand"}});
  tables = Housing(8102);
  ASSERT_EQ(tables.size(), 2u);
  ASSERT_EQ(PlacedOf(tables[0]), 1);
  ASSERT_EQ(PlacedOf(lamps), 2);
}

int DevFieldPlacedItemsTest::Changed(int action, int from, int to, std::int64_t item, std::int64_t amount,
                                     std::int64_t price, int slot) {
  KVNF::cs_management_item_change_req req;
  req.set_context(7);
  req.set_action(action);
  req.set_inven_type(from);
  req.set_value(to);
  KVNF::ItemIdAmountParam& entry = *req.add_itemidamounts();
  entry.set_itemids(item);
  entry.set_amount(amount);
  entry.set_price(price);
  entry.set_slot(slot);
  dev->Send(req);
  const auto res = dev->Next<KVNF::sc_management_item_change_res>();
  return res ? res->result() : -1;
}

std::int64_t DevFieldPlacedItemsTest::CountOf(std::int64_t item) const {
  const auto state = field->CharacterState(kCharacter);
  for (const nlohmann::json& i : state->features.at("items").at("items")) {
    if (i.value("id", std::int64_t{0}) == item) return i.value("count", std::int64_t{0});
  }
  return 0;
}

std::int64_t DevFieldPlacedItemsTest::LampCount() const {
  std::int64_t all = 0;
  for (const std::int64_t id : Housing(8103)) all += CountOf(id);
  return all;
}

TEST_F(DevFieldPlacedItemsTest, CopiesStandingOnTheLandAreNotSoldMovedNorTakenApart) {
  constexpr int kHousing = devfield::DevItemCatalog::kHousing, kTooMany = devfield::DevFieldItems::kTooMany;
  const std::int64_t held = CountOf(lamps);
  ASSERT_GE(held, 11);
  struct Case {
    int action, from, to;
    std::int64_t item, amount, price;
    int slot, result;
    const char* why;
  };
  const std::vector<Case> cases = {
      {kMove, kHousing, kSell, tables[0], 1, 50, 0, kTooMany, "a table standing on the land put on the market"},
      {kMove, kHousing, kSell, lamps, held - 1, 50, 0, kTooMany, "more lamps on the market than those not placed"},
      {kMove, kHousing, kSell, lamps, held, 50, 0, kTooMany, "the whole stack of lamps on the market"},
      {kMove, kHousing, kShop, tables[1], 1, 50, 1, kTooMany, "a standing table in the private shop"},
      {kMove, kHousing, kShop, lamps, held, 50, 1, kTooMany, "the whole stack of lamps in the private shop"},
      {kDisassemble, kHousing, 0, tables[0], 1, 0, 0, kTooMany, "a standing table taken apart"},
      {kDisassemble, kHousing, 0, lamps, held - 1, 0, 0, kTooMany, "more lamps taken apart than those not placed"},
      {kMove, kHousing, devfield::DevItemCatalog::kDepository, tables[0], 1, 0, 0, devfield::DevFieldItems::kRefused,
       "a housing item into the storage"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Changed(c.action, c.from, c.to, c.item, c.amount, c.price, c.slot), c.result) << c.why;
  }
  EXPECT_EQ(Housing(8102), tables) << "both tables stay";
  EXPECT_EQ(CountOf(tables[0]), 1);
  EXPECT_EQ(CountOf(lamps), held) << "no lamp left";
  EXPECT_EQ(PlacedOf(lamps), 2);
  EXPECT_EQ(ItemOf(5), tables[0]) << "the land keeps its table";

  const std::int64_t allLamps = LampCount();
  EXPECT_EQ(Changed(kMove, kHousing, kSell, lamps, 8, 50), 0) << "eight free lamps go on the market";
  EXPECT_EQ(LampCount(), allLamps - 8);
  EXPECT_EQ(PlacedOf(lamps), 2) << "the standing lamps stay placed";
  ASSERT_GT(CountOf(lamps), 2);
  EXPECT_EQ(Changed(kDisassemble, kHousing, 0, lamps, CountOf(lamps) - 2), 0) << "the free lamps left are taken apart";
  EXPECT_EQ(CountOf(lamps), 2);
  EXPECT_EQ(Changed(kDisassemble, kHousing, 0, lamps, 1), kTooMany) << "every copy left stands";
  EXPECT_EQ(PlacedOf(lamps), 2);
}

// A land that asks for its edit tutorial: the owner's edit start sends the
// sample's tutorial of the land's edits in front, until it is finished.
class DevFieldLandTutorialTest : public DevFieldPrivateLandTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    DevFieldPrivateLandTest::Adjust(s);
    s.privateLand["editTutorials"] = true;
  }
  // The first tutorial of the next push that carries any, or 0.
  int NextTutorial() {
    const auto push = dev->NextWhere<KVNF::sc_channel_update_push>([](const auto& p) { return p.tutorial_size() > 0; });
    return push ? push->tutorial(0).key() : 0;
  }
};

TEST_F(DevFieldLandTutorialTest, AnEditStartSendsTheLandsTutorialUntilItIsFinished) {
  ASSERT_EQ(NextTutorial(), 100) << "the play start's first tutorial";
  ASSERT_EQ(Act(Action(1)), 0);
  EXPECT_EQ(NextTutorial(), 200);
  ASSERT_EQ(Act(Action(2)), 0);

  KVNF::cs_ui_interaction_push finished;
  finished.set_ui_tagid("tutorial");
  finished.set_event_type(1);
  finished.set_event_value(200);
  dev->Send(finished);
  ASSERT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());
  EXPECT_FALSE(dev->NextWhere<KVNF::sc_channel_update_push>([](const auto& p) { return p.tutorial_size() > 0; }))
      << "a finished tutorial is not sent again";
}

// A 10 x 10 tile land: the table takes 2 x 2 tiles, the lamp (803) one.
class DevFieldLandTilesTest : public DevFieldPrivateLandTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = devfield::testing::DevFieldJson::Parsed(R"({"capsule": "cap2", "skin": 801, "grid": [10, 10],
        "sizes": {"802": [2, 2], "803": [1, 1]}, "objects": [{"id": 5, "key": 802, "itemKey": 8102, "tile": [2, 0, 3]}]})");
    HoldLamps(s);
  }
  KVNF::cs_housing_action_req AddingAt(int id, int x, int z) const {
    KVNF::cs_housing_action_req req = Adding(id);
    req.mutable_add_housing_data(0)->mutable_data()->mutable_localtileindex()->set_x(x);
    req.mutable_add_housing_data(0)->mutable_data()->mutable_localtileindex()->set_z(z);
    return req;
  }
  static KVNF::cs_housing_action_req MovingTable(int x, int z, int rotate) {
    KVNF::cs_housing_action_req req = Action(4);
    auto* table = req.add_update_housing_data()->mutable_data();
    table->set_uniqueid(5);
    table->set_structure(802);
    table->mutable_localtileindex()->set_x(x);
    table->mutable_localtileindex()->set_z(z);
    table->set_rotate(rotate);
    return req;
  }
};

TEST_F(DevFieldLandTilesTest, AnOccupiedOrOffGridTileIsRefusedAndNothingChanges) {
  ASSERT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());
  ExpectResults({
      {AddingAt(9, 3, 4), DevFieldPrivateLand::kResultTileRefused, "on the table's tiles"},
      {AddingAt(9, 10, 0), DevFieldPrivateLand::kResultTileRefused, "past the grid"},
      {AddingAt(9, -1, 0), DevFieldPrivateLand::kResultTileRefused, "before the grid"},
      {MovingTable(9, 0, 0), DevFieldPrivateLand::kResultTileRefused, "half off the grid"},
      {MovingTable(1, 0, 90), DevFieldPrivateLand::kResultTileRefused, "turned off the grid"},
      {AddingAt(9, 4, 3), 0, "beside the table"},
      {MovingTable(0, 0, 0), 0, "into the corner"},
      {AddingAt(10, 9, 9), 0, "the far corner"},
  });
}

// A table (802, 2 x 2 tiles and 2 tall) with a 2 x 2 top at its height
// of 2 on a land whose height limit is 3; the lamp (803) is 1 x 1 and 1
// tall. What stands on the table's top stands on the land at the top's
// height.
class DevFieldLandTopsTest : public DevFieldLandTilesTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = devfield::testing::DevFieldJson::Parsed(R"({"capsule": "cap2", "skin": 801, "grid": [10, 10],
        "sizes": {"802": [2, 2, 2], "803": [1, 1, 1]},
        "tops": {"802": [{"id": 1, "tile": [0, 2, 0], "size": [2, 2]}]},
        "heightLimits": {"801": 3, "802": 3},
        "objects": [{"id": 5, "key": 802, "itemKey": 8102, "tile": [2, 0, 3]}]})");
    HoldLamps(s);
  }
  KVNF::cs_housing_action_req AddingAt(int id, int key, int x, int y, int z, int parent = 0) const {
    KVNF::cs_housing_action_req req = Adding(id);
    auto* data = req.mutable_add_housing_data(0)->mutable_data();
    data->set_structure(key);
    data->set_parent(parent);
    data->set_parentnode(1);
    data->mutable_localtileindex()->set_x(x);
    data->mutable_localtileindex()->set_y(y);
    data->mutable_localtileindex()->set_z(z);
    return req;
  }
};

TEST_F(DevFieldLandTopsTest, ATableTopHoldsWhatFitsUnderTheHeightLimit) {
  ASSERT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());
  ExpectResults({
      {AddingAt(9, 803, 3, 1, 4), DevFieldPrivateLand::kResultTileRefused, "in the air over the table"},
      {AddingAt(11, 803, 3, 2, 5), 0, "beside the top at its height: on the floor as the client presses it"},
      {AddingAt(9, 802, 2, 2, 3), DevFieldPrivateLand::kResultTileRefused, "a table on it would stand 4 tall"},
      {AddingAt(9, 803, 3, 0, 4), DevFieldPrivateLand::kResultTileRefused, "inside the table"},
      {AddingAt(9, 803, 2147483647, 0, 0), DevFieldPrivateLand::kResultTileRefused, "a tile far off the land"},
      {AddingAt(9, 803, 1, 1, 0, 5), DevFieldPrivateLand::kResultTileRefused, "on its panel, 2 + 1 + 1 tall"},
      {AddingAt(9, 803, 3, 2, 4), 0, "on the top"},
      {AddingAt(10, 803, 3, 2, 4), DevFieldPrivateLand::kResultTileRefused, "where the lamp stands"},
      {AddingAt(10, 803, 0, 0, 0, 5), 0, "on the table's panel"},
  });
}

// Objects fixed on another object's panel: a table (802, 2 x 2, 2 tall,
// its top at 2) turned a quarter with its corner on tile (2, 3), so that it
// and its top take x 2..4, z 1..3; a lamp (8) fixed on the top's corner
// tile, unturned, reaching off the top at x 2..3, z 3..4 (as the sample's
// chair does); a shelf (806, 4 x 4, 1 tall, its top at 1) at x 6..10,
// z 5..9 holding a box (807, 2 x 2, 1 tall, its top at 1) on its top at
// x 6..8, z 5..7. The lamps (803) are 1 x 1 and 1 tall, unturned. The table
// holds up to 4 tiles, the shelf 4, the land 5.
class DevFieldLandPanelsTest : public DevFieldLandTopsTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = devfield::testing::DevFieldJson::Parsed(R"({"capsule": "cap2", "skin": 801, "grid": [10, 10],
        "sizes": {"802": [2, 2, 2], "803": [1, 1, 1], "806": [4, 4, 1], "807": [2, 2, 1]},
        "tops": {"802": [{"id": 1, "tile": [0, 2, 0], "size": [2, 2]}],
                 "806": [{"id": 1, "tile": [0, 1, 0], "size": [4, 4]}],
                 "807": [{"id": 1, "tile": [0, 1, 0], "size": [2, 2]}]},
        "heightLimits": {"801": 5, "802": 4, "806": 4},
        "objects": [{"id": 5, "key": 802, "itemKey": 8102, "tile": [2, 0, 3], "rotate": 90},
                    {"id": 8, "key": 803, "itemKey": 8103, "parent": 5, "panel": 1, "tile": [0, 0, 0]},
                    {"id": 6, "key": 806, "itemKey": 8106, "tile": [6, 0, 5]},
                    {"id": 7, "key": 807, "itemKey": 8107, "parent": 6, "panel": 1, "tile": [0, 0, 0]}]})");
    HoldLamps(s);
  }
  // A lamp added at `tile` on panel 1 of `parent` (0: on the land).
  KVNF::cs_housing_action_req Lamp(int id, int parent, int x, int y, int z) const {
    return AddingAt(id, 803, x, y, z, parent);
  }
  // The box moved onto panel 1 of `parent`.
  static KVNF::cs_housing_action_req BoxOn(int parent) {
    KVNF::cs_housing_action_req req = Action(4);
    auto* box = req.add_update_housing_data()->mutable_data();
    box->set_uniqueid(7);
    box->set_structure(807);
    box->set_parent(parent);
    box->set_parentnode(1);
    return req;
  }
};

TEST_F(DevFieldLandPanelsTest, WhatIsFixedOnAPanelMeetsEveryObjectOfTheLand) {
  ASSERT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(LandPush());
  ExpectResults({
      {Lamp(10, 5, 1, 0, 0), 0, "on the turned top at x 2, z 2, though lamp 8 reaches off it"},
      {Lamp(11, 5, 0, 0, 1), DevFieldPrivateLand::kResultTileRefused, "from the top's corner row off the turned top"},
      {Lamp(11, 0, 2, 2, 2), DevFieldPrivateLand::kResultTileRefused, "from the land onto the top, into lamp 10"},
      {Lamp(11, 0, 3, 2, 1), 0, "from the land onto the top beside lamp 10"},
      {Lamp(12, 5, 2, 0, 1), DevFieldPrivateLand::kResultTileRefused, "on the top, into lamp 11 standing on the land"},
      {Lamp(12, 5, 1, 2, 1), DevFieldPrivateLand::kResultTileRefused, "over the table's height limit"},
      {Lamp(12, 6, 0, 0, 0), DevFieldPrivateLand::kResultTileRefused, "on the shelf, into the box"},
      {Lamp(12, 6, 0, 1, 0), 0, "on the box's top on the shelf"},
      {Lamp(13, 6, 3, 0, 3), 0, "on the shelf beside the box"},
      {Lamp(14, 404, 0, 0, 0), DevFieldPrivateLand::kResultTileRefused, "on an object that is not there"},
      {BoxOn(7), DevFieldPrivateLand::kResultTileRefused, "the box on its own top"},
  });
}

}  // namespace
