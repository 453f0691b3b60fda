// The crops of a land in the field server: a placed crop stands as an actor
// with a growth gauge, ripens on the server's clock, refuses to be gathered
// before, and once ripe puts its harvest into the bag and grows anew.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldPrivateLandCrops.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldWorldMapInfo.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldPrivateLandCrops;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// Actor of object id 9, the id the planting test gives its crop: 880000 + 9 = 880009.
constexpr std::int64_t kCropActor = DevFieldPrivateLandCrops::kActorBase + 9;

// One joined player and a land with a single crop kind. The helpers send requests and wait for the
// answers, while Seed and Harvested read the server's character state directly, so bag checks do
// not depend on which pushes arrived.
class DevFieldPrivateLandCropsTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void Adjust(DevFieldScenario& s) override {
    // The origin differs in x and z, so a mix-up of the axes would show in the position checks.
    // The short growMs keeps the test quick.
    s.privateLand = devfield::testing::DevFieldJson::Parsed(R"({"capsule": "cap1", "skin": 801, "tileOrigin": [10, 0, 20],
      "crops": [{"key": 805, "actor": 30101, "type": 6, "growMs": 200, "drop": 3,
                 "harvest": [{"key": 1001, "count": 2}]}]})");
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the player would join a server that may not have started.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
  }

  // Sends one housing action and expects it accepted. With plant 0 the request carries no object,
  // which suits the edit start; otherwise it places structure 805 under that id on tile x 4, z 6.
  void Act(int action, int plant = 0) {
    KVNF::cs_housing_action_req req;
    req.set_action(action);
    if (plant != 0) {
      auto* add = req.add_add_housing_data();
      add->mutable_data()->set_uniqueid(plant);
      add->mutable_data()->set_structure(805);
      add->mutable_data()->mutable_localtileindex()->set_x(4);
      add->mutable_data()->mutable_localtileindex()->set_z(6);
      // The item id is looked up in the character's state, because the save names one held item
      // and not its key.
      add->set_item_id(Seed());
    }
    dev->Send(req);
    const auto res = dev->Next<KVNF::sc_housing_action_res>();
    ASSERT_TRUE(res);
    ASSERT_EQ(res->result(), 0);
  }
  // Waits for the answer but does not check its result, so the same helper serves the unripe and
  // the ripe attempt. Once it returns, the bag can be compared.
  void Gather() {
    KVNF::cs_channel_action_req req;
    req.mutable_command()->set_id(DevFieldPrivateLandCrops::kGatherAction);
    req.mutable_command()->set_target_id(kCropActor);
    dev->Send(req);
    ASSERT_TRUE(dev->Next<KVNF::sc_channel_action_res>());
  }
  // The character's seed (805 grows from item 8105), 0 without one.
  std::int64_t Seed() const {
    const auto state = field->CharacterState(1001);
    if (!state) return 0;
    for (const auto& item : state->features.at("items").at("items")) {
      if (item.value("key", 0) == 8105) return item.value("id", std::int64_t{0});
    }
    return 0;
  }
  // Adds up every stack of item 1001, since a harvest may land in more than one. A missing
  // character gives -1, which cannot be mistaken for an empty bag.
  std::int64_t Harvested() const {
    const auto state = field->CharacterState(1001);
    if (!state) return -1;
    std::int64_t count = 0;
    for (const auto& item : state->features.at("items").at("items")) {
      if (item.value("key", 0) == 1001) count += item.value("count", std::int64_t{0});
    }
    return count;
  }
  // Update pushes can concern other actors or carry no gauge, so just an update of this crop with
  // a gauge counts.
  static std::optional<KVNF::PCUpdate> GaugeOf(const KVNF::sc_channel_update_push& push) {
    for (const KVNF::PCUpdate& u : push.pcupdate()) {
      if (u.id() == kCropActor && u.has_gauge_state()) return u;
    }
    return std::nullopt;
  }

  Player* dev = nullptr;
};

TEST_F(DevFieldPrivateLandCropsTest, APlantedCropRipensOnTheServersClockAndIsGatheredIntoTheBag) {
  // The land is put into edit mode first; the temporary save that follows places object 9.
  Act(1);
  Act(4, 9);
  const auto added = dev->Next<KVNF::sc_channel_add_push>();
  ASSERT_TRUE(added);
  ASSERT_EQ(added->pc_size(), 1);
  const KVNF::PC& crop = added->pc(0);
  EXPECT_EQ(crop.id(), kCropActor);
  EXPECT_EQ(crop.guid(), "ho@9");
  EXPECT_EQ(crop.type(), 6);
  EXPECT_EQ(crop.gauge_state().total_duration(), 200);
  // Strictly below the total, which shows the crop was sent while still growing.
  EXPECT_LT(crop.gauge_state().duration(), 200);
  EXPECT_EQ(crop.interaction_state().housing_crops().drop_id(), 3);
  EXPECT_FLOAT_EQ(crop.pos().current_pos().x(), 12.25f) << "tile 4 of the origin 10, half a unit a tile";
  // Worked out as 20 + (6 + 0.5) * 0.5.
  EXPECT_FLOAT_EQ(crop.pos().current_pos().z(), 23.25f);

  // Taken as a baseline because the character may already hold item 1001.
  const std::int64_t before = Harvested();
  // This has to reach the server within 200 ms of the planting, or the crop would be ripe and the
  // next check would fail.
  Gather();
  EXPECT_EQ(Harvested(), before) << "not ripe yet";

  const auto ripe = dev->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) { return GaugeOf(p).has_value(); }, 2000);
  ASSERT_TRUE(ripe) << "the server's clock did not ripen it";
  EXPECT_EQ(GaugeOf(*ripe)->gauge_state().duration(), 200);

  Gather();
  // The gather itself pushes the fresh gauge, ahead of the one the new timer sends at full growth,
  // so the first match should be nearly empty.
  const auto regrown = dev->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) { return GaugeOf(p).has_value(); }, 2000);
  ASSERT_TRUE(regrown);
  EXPECT_LT(GaugeOf(*regrown)->gauge_state().duration(), 200) << "planted anew";
  EXPECT_EQ(Harvested(), before + 2);
}

// The target panel of a crop asks what gathering gives by the crop's drop
// id: the answer holds the crop kind's harvest as key and count pairs.
TEST_F(DevFieldPrivateLandCropsTest, ADropGroupQuestionAnswersTheHarvestOfTheCropsOfThatDrop) {
  // No edit or planting comes first: the answer depends on the land's crop kinds and not on what
  // stands there.
  KVNF::cs_drop_info_req req;
  req.set_context(11);
  req.set_action(devfield::DevFieldWorldMapInfo::kByDropGroup);
  req.set_dropgroup_key_simple(3);
  dev->Send(req);
  const auto gain = dev->Next<KVNF::sc_drop_info_res>();
  ASSERT_TRUE(gain);
  EXPECT_EQ(gain->context(), 11);
  EXPECT_EQ(gain->dropgroup_key_simple(), 3);
  ASSERT_EQ(gain->items_simple_size(), 1);
  EXPECT_EQ(gain->items_simple(0).itemkey(), 1001);
  EXPECT_EQ(gain->items_simple(0).itemcount(), 2);
  // The harvest comes in the simple list alone.
  EXPECT_EQ(gain->items_size(), 0);

  // The rest of the request is reused, so the drop id is the single difference between the two
  // questions.
  req.set_dropgroup_key_simple(4);
  dev->Send(req);
  const auto none = dev->Next<KVNF::sc_drop_info_res>();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->items_simple_size(), 0) << "no crop kind drops 4";
}

}  // namespace
