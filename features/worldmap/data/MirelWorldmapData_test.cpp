/*
 * Feeds hand-built server records into the store and reads them back through its lookups. The
 * tests keep the pointer from the first lookup and send a second record under the same id, so they
 * check both what a refresh replaces or keeps and that it happens in the shared record. Head infos
 * are checked for replacement, for -1 on a miss and for clearing.
 */
#include "features/worldmap/data/MirelWorldmapData.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace {

// The store is static and outlives each test, so it is cleared in TearDown; otherwise one test's
// floors and layouts would show up in the next.
class MirelWorldmapDataTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    MirelWorldmapData::Clear();
    EngineTest::TearDown();
  }
  static KVNF::TTowerInfo Floor(const std::string& suid, int floor, std::initializer_list<int> rewards) {
    KVNF::TTowerInfo info;
    info.set_floor(floor);
    info.set_floor_suid(suid);
    info.set_floor_name("floor_name");
    for (int key : rewards) {
      KVNF::InvenItem& item = *info.add_reward_items();
      item.mutable_item()->set_key(key);
      item.mutable_item()->set_count(2);
      // Set so that the test can see the flag dropped when the reward is copied.
      item.set_equipped(true);
    }
    return info;
  }
};

TEST_F(MirelWorldmapDataTest, FloorInfoIsFiledByTheTowerOfItsStageIdAndKeepsEarlierRewardsAndNpcs) {
  // The third part of the stage id, 12, is the tower; the floor 3 comes from its own field.
  KVNF::TTowerInfo first = Floor("ttower_2_12_3", 3, {501});
  first.add_field_unit_list()->add_npc_list()->set_guid("elder");
  MirelWorldmapData::UpdateData(first, 0);
  EXPECT_EQ(MirelWorldmapData::GetTowerInfoDataKey(12, 3, 0), "0_12_3");
  MirelWorldmapData::InfoPtr info = MirelWorldmapData::Get(3, 12, 0);
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->reward_items.size(), 1u);
  EXPECT_EQ(info->reward_items[0]->GetKey(), 501);
  EXPECT_FALSE(info->reward_items[0]->record().equipped()) << "a bare copy: id, key and count";

  // Same stage id and floor, so it lands on the record that info already points to. It has neither
  // rewards nor units, and both earlier lists must survive while the name changes.
  KVNF::TTowerInfo second = Floor("ttower_2_12_3", 3, {});
  second.set_floor_name("renamed");
  MirelWorldmapData::UpdateData(second, 0);
  EXPECT_EQ(info->floor_name, "renamed") << "refreshed in place";
  EXPECT_EQ(info->reward_items.size(), 1u) << "an empty reward list keeps the rewards";
  ASSERT_EQ(info->field_NpcInfo.size(), 1u);
  EXPECT_EQ(info->field_NpcInfo[0].guid, "elder");

  MirelWorldmapData::UpdateData(Floor("field_7", 1, {}), 0);
  EXPECT_NE(MirelWorldmapData::Get(1, 0, 0), nullptr) << "an id that names no tower files under tower 0";

  google::protobuf::RepeatedPtrField<KVNF::TTowerInfo_UnitRewardStatus> statuses;
  statuses.Add()->set_floor(3);
  statuses.Mutable(0)->set_reward_status(2);
  // Floor 9 was never stored for tower 12, so its status must neither crash nor add an entry.
  statuses.Add()->set_floor(9);
  MirelWorldmapData::UpdateData(12, statuses);
  EXPECT_EQ(info->reward_status, 2);
  EXPECT_EQ(MirelWorldmapData::Get(9, 12, 0), nullptr) << "a floor not cached is skipped";
}

TEST_F(MirelWorldmapDataTest, MapLayoutsCentreOnTheirCapsulesAndKeepTheCentreWithoutThem) {
  KVNF::Worldmap_Mapdata map;
  map.set_suid("stage1");
  map.mutable_position()->set_x(10);
  map.mutable_position()->set_y(20);
  // A value that would stand out if the position's z were used; the stage must take its z from y.
  map.mutable_position()->set_z(99);
  // Capsules at x 0 and 4 on a stage at x 10 stand at 10 and 14, hence the centre of 12 expected
  // below.
  for (float x : {0.0f, 4.0f}) {
    KVNF::Worldmap_Mapdata_Capsule& c = *map.add_capsules();
    c.set_cuid("c" + std::to_string(static_cast<int>(x)));
    c.mutable_pos()->set_x(x);
  }
  map.add_portals()->set_dest_cuid("c4");
  MirelWorldmapData::SetTTowerWorldMapData(map);
  MirelWorldmapData::MapPtr layout = MirelWorldmapData::GetWorldMap("stage1");
  ASSERT_NE(layout, nullptr);
  EXPECT_FLOAT_EQ(layout->stagePos.z, 20) << "the position's y is the stage's z";
  EXPECT_FLOAT_EQ(layout->stagePos.y, 0);
  EXPECT_FLOAT_EQ(layout->centerPos.x, 12);
  EXPECT_EQ(layout->worldmapPortals.size(), 1u);

  // The same map comes again with both lists empty. The layout pointer isn't fetched anew, so this
  // also shows the refresh in place.
  map.clear_capsules();
  map.clear_portals();
  MirelWorldmapData::SetTTowerWorldMapData(map);
  EXPECT_TRUE(layout->worldMapCapsules.empty());
  EXPECT_TRUE(layout->worldmapPortals.empty());
  EXPECT_FLOAT_EQ(layout->centerPos.x, 12) << "no capsules keep the centre";

  KVNF::Worldmap_Mapdata bare;
  // A map that never had capsules has no earlier centre to keep and stays at the initial zero.
  bare.set_suid("stage2");
  MirelWorldmapData::SetTTowerWorldMapData(bare);
  EXPECT_FLOAT_EQ(MirelWorldmapData::GetWorldMap("stage2")->centerPos.x, 0);
}

TEST_F(MirelWorldmapDataTest, HeadInfoIsOnePerTowerAndMissingFloorsAnswerMinusOne) {
  EXPECT_EQ(MirelWorldmapData::GetClearFloor(5, 0), -1);
  EXPECT_FALSE(MirelWorldmapData::IsHeadInfo(5, 0));
  MirelWorldmapData::SetHeadInfo(0, 5, 0, 30);
  // The second call for the same tower must overwrite the first: the index remains 0 and the
  // floors become 7 and 40.
  MirelWorldmapData::SetHeadInfo(0, 5, 7, 40);
  TTowerHeadInfoData head;
  EXPECT_EQ(MirelWorldmapData::GetHeadInfo(0, 5, head), 0);
  EXPECT_EQ(head.clearFloor, 7);
  EXPECT_EQ(MirelWorldmapData::GetClearFloor(5, 0), 7) << "0 is a cleared floor, -1 none";
  EXPECT_EQ(MirelWorldmapData::GetRoofFloor(5, 0), 40);
  // The record still holds 7 and 40 from the hit above, so a roof floor of 0 proves that a miss
  // resets it.
  EXPECT_EQ(MirelWorldmapData::GetHeadInfo(1, 5, head), -1);
  EXPECT_EQ(head.roofFloor, 0);
  MirelWorldmapData::ClearHeadInfo();
  EXPECT_FALSE(MirelWorldmapData::IsHeadInfo(5, 0));
}

}  // namespace
