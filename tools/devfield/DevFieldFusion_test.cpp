// Fusion in the field server: the servant information, a costume fusion
// giving up two hats, the shard and the gold for the crown, a servant fused
// with its soul stones and gold into another, and what the server refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/connector/records/items.pb.h"
#include "net/connector/records/servant.pb.h"
#include "tools/devfield/DevFieldFusion.h"
#include "tools/devfield/DevFieldScenario.h"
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

// The fox of the main road raised to rank 5, so it may be fused.
class DevFieldServantFusionTest : public DevFieldFusionTest {
 protected:
  static constexpr int kFox = 40002, kBear = 40003, kFoxStone = 7002, kBearCard = 7503;

  void Adjust(devfield::DevFieldScenario& scenario) override {
    scenario.servants["owned"][1]["rank"] = 5;
    scenario.servants["owned"][0]["rank"] = 5;  // the wolf has no soul stones
    scenario.servants["stones"] = nlohmann::json::array();
    Change(scenario);
  }
  virtual void Change(devfield::DevFieldScenario& scenario) { (void)scenario; }
  KVNF::sc_fusion_action_res FuseServant(int actorKey, int count = 1) {
    KVNF::cs_fusion_action_req req;
    req.set_action(DevFieldFusion::kServantFusion);
    req.set_count(count);
    req.set_actor_key(actorKey);
    player->Send(req);
    auto res = player->Next<KVNF::sc_fusion_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_fusion_action_res{});
  }
  std::vector<int> OwnedServants() {
    KVNF::cs_get_monster_book_list_req req;
    req.set_flag(15);
    player->Send(req);
    auto res = player->Next<KVNF::sc_get_monster_book_list_res>();
    std::vector<int> keys;
    if (!res) return keys;
    for (const auto& servant : res->pc_owned_sm()) keys.push_back(servant.actor_key());
    return keys;
  }
};

TEST_F(DevFieldServantFusionTest, TheFoxItsStonesAndTheGoldMakeTheBear) {
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  const KVNF::sc_fusion_action_res res = FuseServant(kFox);
  EXPECT_EQ(res.result(), 0);
  EXPECT_EQ(res.action(), DevFieldFusion::kServantFusion);
  EXPECT_EQ(res.actor_key(), kFox);
  ASSERT_EQ(res.result_list_size(), 1);
  EXPECT_EQ(res.result_list(0).make_result(), DevFieldFusion::kSuccess);
  ASSERT_EQ(res.result_list(0).result_items_size(), 1);
  EXPECT_EQ(res.result_list(0).result_items(0).item().key(), kBearCard);
  ASSERT_EQ(res.del_sm_actor_keys_size(), 1);
  EXPECT_EQ(res.del_sm_actor_keys(0), kFox);
  EXPECT_EQ(OwnedServants(), (std::vector<int>{40001, kBear}));
  EXPECT_EQ(Owned(7, kFoxStone), 2);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold - 100);
  EXPECT_EQ(FuseServant(kFox).result(), DevFieldFusion::kNotHeld) << "the fox is gone";
}

TEST_F(DevFieldServantFusionTest, RefusalsChangeNothing) {
  struct Case {
    int actorKey;
    int count;
    int result;
  } cases[] = {
      {40003, 1, DevFieldFusion::kNotHeld},  // the bear is not owned
      {40001, 1, DevFieldFusion::kRefused},  // the wolf has no soul stones and no row
      {kFox, 2, DevFieldFusion::kRefused},   // one fusion at a time
  };
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  for (const Case& c : cases) {
    const KVNF::sc_fusion_action_res res = FuseServant(c.actorKey, c.count);
    EXPECT_EQ(res.result(), c.result) << c.actorKey << " " << c.count;
    EXPECT_EQ(res.del_sm_actor_keys_size(), 0);
  }
  EXPECT_EQ(OwnedServants(), (std::vector<int>{40001, kFox}));
  EXPECT_EQ(Owned(7, kFoxStone), 12);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold);
}

// The fox of rank 5 is mythic: nothing fuses above it.
class DevFieldMythicServantFusionTest : public DevFieldServantFusionTest {
 protected:
  void Change(devfield::DevFieldScenario& scenario) override { scenario.servants["owned"][1]["rarity"] = "mythic"; }
};

TEST_F(DevFieldMythicServantFusionTest, AMythicServantIsRefusedAndKeepsItsStones) {
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  const KVNF::sc_fusion_action_res res = FuseServant(kFox);
  EXPECT_EQ(res.result(), DevFieldFusion::kRefused);
  EXPECT_EQ(res.del_sm_actor_keys_size(), 0);
  EXPECT_EQ(OwnedServants(), (std::vector<int>{40001, kFox}));
  EXPECT_EQ(Owned(7, kFoxStone), 12);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold);
}

// The row's demands and chance changed, one case a server.
struct ServantFusionRule {
  const char* what;
  int rank;
  std::int64_t stones;
  std::int64_t gold;
  double rate;
  int result;
  bool kept;  // the fox stays with the character
};

class DevFieldServantFusionRuleTest : public DevFieldServantFusionTest,
                                      public ::testing::WithParamInterface<ServantFusionRule> {
 protected:
  void Change(devfield::DevFieldScenario& scenario) override {
    scenario.servants["owned"][1]["rank"] = GetParam().rank;
    nlohmann::json& row = scenario.fusion["servants"][0];
    row["stones"] = GetParam().stones;
    row["itemCount"] = GetParam().gold;
    row["rarityUpRate"] = GetParam().rate;
  }
};

TEST_P(DevFieldServantFusionRuleTest, TheServerDecides) {
  const ServantFusionRule& rule = GetParam();
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  const KVNF::sc_fusion_action_res res = FuseServant(kFox);
  EXPECT_EQ(res.result(), rule.result);
  const bool fox = OwnedServants() == std::vector<int>{40001, kFox};
  EXPECT_EQ(fox, rule.kept);
  const bool spent = rule.result == 0;
  EXPECT_EQ(Owned(7, kFoxStone), spent ? 12 - rule.stones : 12);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), spent ? gold - rule.gold : gold);
  if (spent) {
    ASSERT_EQ(res.result_list_size(), 1);
    EXPECT_EQ(res.result_list(0).make_result(), rule.kept ? DevFieldFusion::kFailure : DevFieldFusion::kSuccess);
    EXPECT_EQ(res.result_list(0).result_items_size(), rule.kept ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DevFieldServantFusionRuleTest,
    ::testing::Values(ServantFusionRule{"rank4", 4, 10, 100, 1.0, DevFieldFusion::kRefused, true},
                      ServantFusionRule{"fewStones", 5, 13, 100, 1.0, DevFieldFusion::kNotEnough, true},
                      ServantFusionRule{"poor", 5, 10, 100000, 1.0, DevFieldFusion::kNotEnough, true},
                      ServantFusionRule{"failed", 5, 10, 100, 0.0, 0, true},
                      ServantFusionRule{"allStones", 6, 12, 500, 1.0, 0, false}),
    [](const ::testing::TestParamInfo<ServantFusionRule>& info) { return std::string(info.param.what); });

}  // namespace
