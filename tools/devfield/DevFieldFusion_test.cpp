// Fusion in the field server: the servant information, a costume fusion
// giving up two hats, the shard and the gold for the crown, and what the
// server refuses.
#include <gtest/gtest.h>

#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldFusion.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldFusion;
using Player = devfield::testing::DevFieldPlayer;

constexpr int kDevFieldFusionTestGold = 101, kShard = 1002, kHat = 2501, kCrown = 2502;

class DevFieldFusionTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    player = &Join("dev");
  }
  // The records of an inventory as the server lists them.
  std::vector<KVNF::InvenItem> List(int inven) {
    const KVNF::InvenItemQueryResult listed = player->Listed(inven);
    return {listed.item().begin(), listed.item().end()};
  }
  std::int64_t Owned(int inven, int key) { return player->Held(inven, key); }
  std::vector<std::int64_t> Hats() {
    std::vector<std::int64_t> ids;
    for (const KVNF::InvenItem& i : List(12)) {
      if (i.item().key() == kHat) ids.push_back(i.item().id());
    }
    return ids;
  }
  KVNF::sc_fusion_action_res Fuse(const std::vector<std::int64_t>& hats, std::int64_t extraKey, int action = 3) {
    KVNF::cs_fusion_action_req req;
    req.set_action(action);
    req.set_count(1);
    for (std::int64_t id : hats) {
      KVNF::InvenItemId& item = *req.add_ids();
      item.set_inven_type(12);
      item.set_item_id(id);
    }
    if (extraKey > 0) {
      KVNF::InvenItemId& item = *req.add_ids();
      item.set_inven_type(0);
      item.set_item_id(extraKey);
    }
    player->Send(req);
    auto res = player->Next<KVNF::sc_fusion_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_fusion_action_res{});
  }

  Player* player = nullptr;
};

TEST_F(DevFieldFusionTest, TwoHatsTheShardAndTheGoldMakeTheCrown) {
  KVNF::cs_fusion_info_req info;
  info.set_type(1);
  player->Send(info);
  auto answer = player->Next<KVNF::sc_fusion_info_res>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result(), 0);
  EXPECT_EQ(answer->type(), 1);

  const std::vector<std::int64_t> hats = Hats();
  ASSERT_EQ(hats.size(), 2u);
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  const KVNF::sc_fusion_action_res res = Fuse(hats, kShard);
  EXPECT_EQ(res.result(), 0);
  EXPECT_EQ(res.action(), 3);
  ASSERT_EQ(res.result_list_size(), 1);
  EXPECT_EQ(res.result_list(0).make_result(), DevFieldFusion::kSuccess);
  ASSERT_EQ(res.result_list(0).result_items_size(), 1);
  EXPECT_EQ(res.result_list(0).result_items(0).item().key(), kCrown);
  EXPECT_TRUE(Hats().empty());
  EXPECT_EQ(Owned(12, kCrown), 1);
  EXPECT_EQ(Owned(7, kShard), 0);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold - 100);
}

TEST_F(DevFieldFusionTest, RefusalsChangeNothing) {
  const std::vector<std::int64_t> hats = Hats();
  ASSERT_EQ(hats.size(), 2u);
  struct Case {
    std::vector<std::int64_t> hats;
    std::int64_t extra;
    int action;
    int result;
  } cases[] = {
      {{hats[0], hats[0]}, kShard, 3, DevFieldFusion::kNotHeld},  // named twice
      {{hats[0], 999}, kShard, 3, DevFieldFusion::kNotHeld},
      {{hats[0]}, kShard, 3, DevFieldFusion::kRefused},        // one hat short
      {hats, 0, 3, DevFieldFusion::kRefused},                   // no shard named
      {hats, kShard, 5, DevFieldFusion::kRefused},             // a batch is not served
      {hats, (std::int64_t{1} << 32) + kShard, 3, DevFieldFusion::kRefused},  // not the shard's key
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fuse(c.hats, c.extra, c.action).result(), c.result) << c.action << " " << c.hats.size();
  }
  EXPECT_EQ(Hats(), hats);
  EXPECT_EQ(Owned(7, kShard), 1);
}

}  // namespace
