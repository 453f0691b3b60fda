// The private land in the field server: a housing action outside edit mode
// is refused, a temporary save with a used or unknown id changes nothing,
// an accepted one is pushed as the land's structures, and leaving without
// saving brings the kept objects back; on a land with a grid, a place off
// the grid or on another object's tiles is refused.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldPrivateLand;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

class DevFieldPrivateLandTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = nlohmann::json::parse(
        R"({"capsule": "cap2", "skin": 801, "objects": [{"id": 5, "key": 802, "item": 100, "tile": [2, 0, 3]}]})");
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    dev = &Join("dev");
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
  static KVNF::cs_housing_action_req Adding(int id) {
    KVNF::cs_housing_action_req req = Action(4);
    auto* add = req.add_add_housing_data();
    add->mutable_data()->set_uniqueid(id);
    add->mutable_data()->set_structure(803);
    add->set_item_id(101);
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
      if (c.result == 0) EXPECT_TRUE(dev->Next<KVNF::sc_channel_update_push>()) << c.why;
    }
  }

  Player* dev = nullptr;
};

TEST_F(DevFieldPrivateLandTest, SavesAreCheckedWholeAndAnExitBringsTheKeptObjectsBack) {
  EXPECT_EQ(Act(Adding(9)), DevFieldPrivateLand::kResultStatus) << "not in edit mode";
  EXPECT_EQ(Act(Action(1)), 0);
  ASSERT_TRUE(dev->Next<KVNF::sc_channel_update_push>());

  EXPECT_EQ(Act(Adding(5)), DevFieldPrivateLand::kResultIdUsed);
  EXPECT_EQ(Act(Adding(1)), DevFieldPrivateLand::kResultIdUsed) << "the land's own id";
  KVNF::cs_housing_action_req unknown = Adding(9);
  unknown.add_del_housing_data(404);
  EXPECT_EQ(Act(unknown), DevFieldPrivateLand::kResultInvalidId);
  EXPECT_EQ(Act(Action(99)), DevFieldPrivateLand::kResultActionType);

  EXPECT_EQ(Act(Adding(9)), 0);
  const auto added = dev->Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(added);
  ASSERT_EQ(added->fieldupdate_size(), 1);
  ASSERT_EQ(added->fieldupdate(0).update_housing_structures_size(), 1) << "only the new object: nothing else changed";
  EXPECT_EQ(added->fieldupdate(0).update_housing_structures(0).uniqueid(), 9);

  EXPECT_EQ(Act(Action(3)), 0);
  const auto restored = dev->Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(restored);
  ASSERT_EQ(restored->fieldupdate_size(), 1);
  ASSERT_EQ(restored->fieldupdate(0).del_housing_structures_size(), 1);
  EXPECT_EQ(restored->fieldupdate(0).del_housing_structures(0), 9);
  EXPECT_EQ(restored->controlupdate(0).update_private_stage_state().state(), 0);
  EXPECT_EQ(Act(Action(4)), DevFieldPrivateLand::kResultStatus) << "the edit mode ended";
}

// A 10 x 10 tile land: the table takes 2 x 2 tiles, the lamp (803) one.
class DevFieldLandTilesTest : public DevFieldPrivateLandTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = nlohmann::json::parse(R"({"capsule": "cap2", "skin": 801, "grid": [10, 10],
        "sizes": {"802": [2, 2], "803": [1, 1]}, "objects": [{"id": 5, "key": 802, "item": 100, "tile": [2, 0, 3]}]})");
  }
  static KVNF::cs_housing_action_req AddingAt(int id, int x, int z) {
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
  ASSERT_TRUE(dev->Next<KVNF::sc_channel_update_push>());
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
    s.privateLand = nlohmann::json::parse(R"({"capsule": "cap2", "skin": 801, "grid": [10, 10],
        "sizes": {"802": [2, 2, 2], "803": [1, 1, 1]},
        "tops": {"802": [{"id": 1, "tile": [0, 2, 0], "size": [2, 2]}]},
        "heightLimits": {"801": 3, "802": 3},
        "objects": [{"id": 5, "key": 802, "item": 100, "tile": [2, 0, 3]}]})");
  }
  static KVNF::cs_housing_action_req AddingAt(int id, int key, int x, int y, int z, int parent = 0) {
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
  ASSERT_TRUE(dev->Next<KVNF::sc_channel_update_push>());
  ExpectResults({
      {AddingAt(9, 803, 3, 1, 4), DevFieldPrivateLand::kResultTileRefused, "in the air over the table"},
      {AddingAt(9, 803, 3, 2, 5), DevFieldPrivateLand::kResultTileRefused, "beside the top, at its height"},
      {AddingAt(9, 802, 2, 2, 3), DevFieldPrivateLand::kResultTileRefused, "a table on it would stand 4 tall"},
      {AddingAt(9, 803, 3, 0, 4), DevFieldPrivateLand::kResultTileRefused, "inside the table"},
      {AddingAt(9, 803, 2147483647, 0, 0), DevFieldPrivateLand::kResultTileRefused, "a tile far off the land"},
      {AddingAt(9, 803, 1, 1, 0, 5), DevFieldPrivateLand::kResultTileRefused, "on its panel, 2 + 1 + 1 tall"},
      {AddingAt(9, 803, 3, 2, 4), 0, "on the top"},
      {AddingAt(10, 803, 3, 2, 4), DevFieldPrivateLand::kResultTileRefused, "where the lamp stands"},
      {AddingAt(10, 803, 0, 0, 0, 5), 0, "on the table's panel"},
  });
}

}  // namespace
