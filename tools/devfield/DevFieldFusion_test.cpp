// Fusion in the field server: the servant information, a costume fusion
// giving up two hats, the shard and the gold for the crown, a servant fused
// with its soul stones and gold into another, and what the server refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "net/connector/records/items.pb.h"
#include "net/connector/records/servant.pb.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldFusion.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldFusion;
using Player = devfield::testing::DevFieldPlayer;

// Item keys the shared scenario has to define. The tests below rely on its hat row costing 100
// gold and one shard for two hats, so a change there changes the sums asserted here.
constexpr int kDevFieldFusionTestGold = 101, kShard = 1002, kHat = 2501, kCrown = 2502;
// The character id Draws() looks up in the server's state. It must be the one Join("dev") brings
// in, or the draws counted would belong to somebody else.
constexpr std::int64_t kDevFieldFusionTestTester = 1001;

// Runs one joined player against a field server and wraps the exchanges the fusion tests repeat.
// The derived classes change the scenario through Adjust and keep these helpers, so each test
// reads as requests followed by what the character then holds.
class DevFieldFusionTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check
    // Join would run against a server that may not have come up.
    if (HasFatalFailure()) return;
    player = &Join("dev");
  }
  // The records of an inventory as the server lists them.
  std::vector<KVNF::InvenItem> List(int inven) {
    // Asks the server each time instead of remembering an earlier listing, so comparing two calls
    // shows what a request changed.
    const KVNF::InvenItemQueryResult listed = player->Listed(inven);
    return {listed.item().begin(), listed.item().end()};
  }
  std::int64_t Owned(int inven, int key) { return player->Held(inven, key); }
  // The actor keys of the character's servants, as the book lists them.
  std::vector<int> OwnedServants() {
    KVNF::cs_get_monster_book_list_req req;
    req.set_flag(15);
    player->Send(req);
    auto res = player->Next<KVNF::sc_get_monster_book_list_res>();
    std::vector<int> keys;
    // Without an answer the list is empty, so a caller that expects servants fails on its
    // comparison and no empty optional is read.
    if (!res) return keys;
    for (const auto& servant : res->pc_owned_sm()) keys.push_back(servant.actor_key());
    return keys;
  }
  // How many draws of its random the character's fusions have used.
  std::uint64_t Draws() {
    // Reads the server's own state, not an answer, since the draw counter is what tells whether a
    // refused request used up randomness.
    const std::optional<devfield::DevFieldCharacter> state = field->CharacterState(kDevFieldFusionTestTester);
    // ASSERT macros return void and cannot be used in a function that returns a value, so the
    // failure is recorded here and the next line leaves with 0.
    EXPECT_TRUE(state);
    // A character without a "fusion" entry in its features counts as having drawn nothing, which
    // lets a test take its starting count before the first fusion.
    if (!state || !state->features.contains(DevFieldFusion::kFeature)) return 0;
    // The type of the default decides the type value() returns, so the counter is read as 64 bits
    // and not as int.
    return state->features.at(DevFieldFusion::kFeature).value("draws", std::uint64_t{0});
  }
  // Record ids of the hats in the order the server lists them. Comparing two results therefore
  // checks that the very same records are still there, not just as many.
  std::vector<std::int64_t> Hats() {
    std::vector<std::int64_t> ids;
    for (const KVNF::InvenItem& i : List(12)) {
      if (i.item().key() == kHat) ids.push_back(i.item().id());
    }
    return ids;
  }
  // Sends a fusion by ids and returns its answer. Hats are named by record id in inventory 12,
  // while the material is named by its item key with inventory type 0, both in the same list.
  KVNF::sc_fusion_action_res Fuse(const std::vector<std::int64_t>& hats, std::int64_t extraKey, int action = 3) {
    KVNF::cs_fusion_action_req req;
    req.set_action(action);
    req.set_count(1);
    for (std::int64_t id : hats) {
      KVNF::InvenItemId& item = *req.add_ids();
      item.set_inven_type(12);
      item.set_item_id(id);
    }
    // With 0 no material is sent at all, which is how a test leaves out the one the row asks for.
    if (extraKey > 0) {
      KVNF::InvenItemId& item = *req.add_ids();
      item.set_inven_type(0);
      item.set_item_id(extraKey);
    }
    player->Send(req);
    auto res = player->Next<KVNF::sc_fusion_action_res>();
    EXPECT_TRUE(res);
    // An empty message stands in for a missing answer. Its fields read as defaults, so the
    // EXPECT_TRUE before it is what marks the failure.
    return res.value_or(KVNF::sc_fusion_action_res{});
  }

  // Set by SetUp to the player Join returns by reference; it is not owned here and must not be
  // deleted.
  Player* player = nullptr;
};

// Expects a success, so the hat row's chance and the scenario's seed must make the first draw
// succeed. Changing either can turn this test around.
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
  // Taken before the fusion so that the last check is on the difference, 100, and holds whatever
  // gold the scenario starts with.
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
  // The one shard the character starts with lies in inventory 7 and is used up, although the
  // request named it with inventory type 0.
  EXPECT_EQ(Owned(7, kShard), 0);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold - 100);
}

// The cases run one after another against the same server. That works only because each refusal
// leaves the hats, the shard and the draws as the next case needs them.
TEST_F(DevFieldFusionTest, RefusalsChangeNothing) {
  const std::vector<std::int64_t> hats = Hats();
  ASSERT_EQ(hats.size(), 2u);
  // The hat named twice makes up the row's count of two, so only the check for repeats can refuse
  // it. Fuse fills no `once` entry, so the action 5 case is a batch without entries. The last case
  // sends 4294967296 + 1002 = 4294968298, which cut to 32 bits would be 1002, the shard's key; the
  // server has to compare the whole number.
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
  const std::uint64_t draws = Draws();
  for (const Case& c : cases) {
    EXPECT_EQ(Fuse(c.hats, c.extra, c.action).result(), c.result) << c.action << " " << c.hats.size();
  }
  EXPECT_EQ(Hats(), hats);
  EXPECT_EQ(Owned(7, kShard), 1);
  EXPECT_EQ(Draws(), draws) << "a refused fusion draws nothing";
}

// Six caps fused three a time, with the gold of each fusion; a failure
// earns costume mileage points, which a mileage fusion spends.
class DevFieldCostumeBatchTest : public DevFieldFusionTest {
 protected:
  // Keys that Adjust below gives their kinds, rows and starting counts; the two mileage keys are
  // balances, read back from inventory 1.
  static constexpr int kCap = 2601, kCapRaised = 2602, kHeroMileage = 160, kServantMileage = 157;

  // Adds to the scenario the caps, their row and the mileage rows. Derived classes call it and
  // then change what it added, except for capRate, which it copies into the row and which must be
  // set before the call.
  void Adjust(devfield::DevFieldScenario& scenario) override {
    using Kind = devfield::DevItemCatalog::Kind;
    using Start = devfield::DevItemCatalog::Start;
    auto kind = [&](int key, int filter, int inven) {
      // The reference holds only until the vector grows again, so it is used within this one call
      // and not kept.
      Kind& k = scenario.items.kinds.emplace_back();
      k.key = key;
      k.filter = filter;
      k.stackMax = filter == 22 ? 1000000 : 1;  // a costume is one a record
      k.inven = inven;
    };
    // Neither kind is given a grade, and an ungraded costume may go into a batch. The derived
    // class for unique caps changes just that.
    kind(kCap, 0, 12);
    kind(kCapRaised, 0, 12);
    for (int key : {kHeroMileage, kServantMileage}) {
      // The balances start at 150, whatever the main road gives.
      std::erase_if(scenario.items.kinds, [&](const Kind& k) { return k.key == key; });
      // The old starting entries go together with the old kinds; otherwise one balance would have
      // two entries and the 150 the tests count from would not be certain.
      std::erase_if(scenario.items.start, [&](const Start& s) { return s.key == key; });
      kind(key, 22, 0);
      scenario.items.start.push_back(Start{.key = key, .count = 150, .inven = 1});
    }
    // Six entries of one cap each, since a costume does not stack: each cap needs a record id of
    // its own to be named in a fusion.
    for (int i = 0; i < 6; ++i) scenario.items.start.push_back(Start{.key = kCap, .count = 1, .inven = 12});
    // Three caps and 10 gold make one raised cap. A failure makes no item, since "fail" is 0, but
    // adds 30 points to the hero mileage.
    scenario.fusion["rows"].push_back({{"stringKey", std::to_string(kCap)}, {"costumes", 3}, {"requiredItemkey", 101},
                                       {"itemCount", 10}, {"rarityUpRate", capRate}, {"success", kCapRaised},
                                       {"fail", 0}, {"failMileage", {{"key", kHeroMileage}, {"count", 30}}}});
    // Replaces whatever mileage rows the scenario had. The JSON library takes a braced list as an
    // object only when each element is a pair starting with a string, so the outer list becomes an
    // array and each row in it an object.
    scenario.fusion["mileage"] = {
        {{"key", 9001}, {"balance", kHeroMileage}, {"points", 100}, {"makes", kCapRaised}},
        {{"key", 9101}, {"balance", kServantMileage}, {"points", 100},
         {"servant", {{"actorKey", 40003}, {"item", 7503}, {"hp", 250}, {"nameKey", "actor_sm_mossbear_name"}}}}};
  }
  std::vector<std::int64_t> Caps() {
    std::vector<std::int64_t> ids;
    for (const KVNF::InvenItem& i : List(12)) {
      if (i.item().key() == kCap) ids.push_back(i.item().id());
    }
    return ids;
  }
  // Sends one `once` entry for each inner list and leaves the request's own ids empty. The length
  // of an entry is not checked here, so a test can send two caps where three are asked.
  KVNF::sc_fusion_action_res Batch(const std::vector<std::vector<std::int64_t>>& entries) {
    KVNF::cs_fusion_action_req req;
    req.set_action(DevFieldFusion::kBatchCostumeFusion);
    req.set_count(1);
    for (const std::vector<std::int64_t>& entry : entries) {
      KVNF::cs_fusion_action_req::action_once& once = *req.add_once();
      for (std::int64_t id : entry) {
        KVNF::InvenItemId& item = *once.add_ids();
        item.set_inven_type(12);
        item.set_item_id(id);
      }
    }
    player->Send(req);
    auto res = player->Next<KVNF::sc_fusion_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_fusion_action_res{});
  }
  // A mileage fusion names only a row key; the action says whether a costume's or a servant's row
  // is meant, and the price comes from the row.
  KVNF::sc_fusion_action_res Mileage(int action, int key) {
    KVNF::cs_fusion_action_req req;
    req.set_action(action);
    req.set_count(1);
    req.set_key(key);
    player->Send(req);
    auto res = player->Next<KVNF::sc_fusion_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_fusion_action_res{});
  }

  // The chance in the caps' row. At 1.0 every draw, 0 to 9999, succeeds and at 0.0 none does, so
  // the tests do not depend on the seed.
  double capRate = 1.0;
};

TEST_F(DevFieldCostumeBatchTest, EachTripleIsFusedAndPaid) {
  const std::vector<std::int64_t> caps = Caps();
  ASSERT_EQ(caps.size(), 6u);
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  const KVNF::sc_fusion_action_res res = Batch({{caps[0], caps[1], caps[2]}, {caps[3], caps[4], caps[5]}});
  EXPECT_EQ(res.result(), 0);
  EXPECT_EQ(res.action(), DevFieldFusion::kBatchCostumeFusion);
  // A batch answers in its `once_result` entries, one for each triple, and leaves the list of the
  // single fusions empty.
  EXPECT_EQ(res.result_list_size(), 0);
  ASSERT_EQ(res.once_result_size(), 2);
  for (const KVNF::FusionOnce_Result& once : res.once_result()) {
    ASSERT_EQ(once.result_list_size(), 1);
    EXPECT_EQ(once.result_list(0).make_result(), DevFieldFusion::kSuccess);
    ASSERT_EQ(once.result_list(0).result_items_size(), 1);
    EXPECT_EQ(once.result_list(0).result_items(0).item().key(), kCapRaised);
  }
  EXPECT_TRUE(Caps().empty());
  EXPECT_EQ(Owned(12, kCapRaised), 2);
  // Two triples at 10 gold each.
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold - 20);
}

TEST_F(DevFieldCostumeBatchTest, ABatchIsRefusedWholeAndChangesNothing) {
  const std::vector<std::int64_t> caps = Caps();
  const std::vector<std::int64_t> hats = Hats();
  ASSERT_EQ(caps.size(), 6u);
  ASSERT_EQ(hats.size(), 2u);
  // In the second and fourth cases the first entry could be fused alone, so they show that one bad
  // entry stops the others too. The entry with hats breaks several rules at once: its costumes
  // differ in kind and the hat's row asks for two costumes and a material. Each of them gives
  // kRefused.
  struct Case {
    const char* what;
    std::vector<std::vector<std::int64_t>> entries;
    int result;
  } cases[] = {
      {"no entry", {}, DevFieldFusion::kRefused},
      {"two caps", {{caps[0], caps[1], caps[2]}, {caps[3], caps[4]}}, DevFieldFusion::kRefused},
      {"the hats' row asks a material", {{hats[0], hats[1], caps[0]}}, DevFieldFusion::kRefused},
      {"a cap in two entries", {{caps[0], caps[1], caps[2]}, {caps[2], caps[3], caps[4]}}, DevFieldFusion::kNotHeld},
      {"a cap not held", {{caps[0], caps[1], 999}}, DevFieldFusion::kNotHeld},
  };
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  const std::uint64_t draws = Draws();
  // The draws are compared inside the loop so that a failure names the case that used one; the
  // items are compared once after it.
  for (const Case& c : cases) {
    const KVNF::sc_fusion_action_res res = Batch(c.entries);
    EXPECT_EQ(res.result(), c.result) << c.what;
    EXPECT_EQ(res.once_result_size(), 0) << c.what;
    EXPECT_EQ(Draws(), draws) << c.what << ": a refused batch draws nothing";
  }
  EXPECT_EQ(Caps(), caps);
  EXPECT_EQ(Hats(), hats);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold);

  // The caps named in the refused batches still fuse, so no refusal left them marked as used.
  EXPECT_EQ(Batch({{caps[0], caps[1], caps[2]}, {caps[3], caps[4], caps[5]}}).result(), 0);
  EXPECT_EQ(Draws(), draws + 2) << "one draw an entry once the batch goes through";
}

// The caps are graded unique: a batch leaves them to the single fusion.
class DevFieldUniqueBatchTest : public DevFieldCostumeBatchTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    // Runs first because the caps' kind does not exist until the base class has added it.
    DevFieldCostumeBatchTest::Adjust(scenario);
    for (devfield::DevItemCatalog::Kind& kind : scenario.items.kinds) {
      // One above kBatchTopRarity, which is 2, so this is the lowest grade a batch refuses.
      if (kind.key == kCap) kind.rarity = 3;
    }
  }
};

// The other batch tests fuse the same kind of triple, with the same row and gold, without trouble.
// Only the grade differs here, so only the grade can be the reason for the refusal.
TEST_F(DevFieldUniqueBatchTest, ABatchOfCostumesAboveMagicIsRefused) {
  const std::vector<std::int64_t> caps = Caps();
  ASSERT_EQ(caps.size(), 6u);
  const std::int64_t gold = Owned(1, kDevFieldFusionTestGold);
  const KVNF::sc_fusion_action_res res = Batch({{caps[0], caps[1], caps[2]}});
  EXPECT_EQ(res.result(), DevFieldFusion::kRefused);
  EXPECT_EQ(Caps(), caps);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold);
}

// The caps' fusions are paid in tokens, and the 15 held pay for one
// triple of the two: the batch is refused whole, before any cap goes.
class DevFieldShortBatchTest : public DevFieldCostumeBatchTest {
 protected:
  // A currency of its own lets the test set exactly how much the character can pay, apart from the
  // gold of the shared scenario.
  static constexpr int kToken = 2701;
  void Adjust(devfield::DevFieldScenario& scenario) override {
    DevFieldCostumeBatchTest::Adjust(scenario);
    devfield::DevItemCatalog::Kind& token = scenario.items.kinds.emplace_back();
    token.key = kToken;
    token.filter = 22;
    token.stackMax = 1000;
    token.inven = 0;
    scenario.items.start.push_back(devfield::DevItemCatalog::Start{.key = kToken, .count = 15, .inven = 1});
    // The base class pushed the caps' row last, so back() is that row. Its itemCount stays 10, now
    // counted in tokens.
    scenario.fusion["rows"].back()["requiredItemkey"] = kToken;
  }
};

// Each triple alone costs 10 of the 15 tokens, so a check made entry by entry against the full
// balance would pass both. Only the sum, 20, shows that the batch cannot be paid.
TEST_F(DevFieldShortBatchTest, ABatchItsTotalCannotPayIsRefusedWhole) {
  const std::vector<std::int64_t> caps = Caps();
  ASSERT_EQ(caps.size(), 6u);
  ASSERT_EQ(Owned(1, kToken), 15);
  const std::uint64_t draws = Draws();
  const KVNF::sc_fusion_action_res res = Batch({{caps[0], caps[1], caps[2]}, {caps[3], caps[4], caps[5]}});
  EXPECT_EQ(res.result(), DevFieldFusion::kNotEnough);
  EXPECT_EQ(res.once_result_size(), 0);
  EXPECT_EQ(Caps(), caps);
  EXPECT_EQ(Owned(12, kCapRaised), 0);
  EXPECT_EQ(Owned(1, kToken), 15);
  EXPECT_EQ(Draws(), draws);

  EXPECT_EQ(Batch({{caps[0], caps[1], caps[2]}}).result(), 0) << "one triple the tokens pay";
  // The single triple takes 10 of the 15, which the refused batch had left whole.
  EXPECT_EQ(Owned(1, kToken), 5);
}

// The caps never rise: each failure earns 30 hero mileage points.
class DevFieldFailedBatchTest : public DevFieldCostumeBatchTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    // Set before the base call, which copies the rate into the row; set after it, the caps would
    // still always rise.
    capRate = 0.0;
    DevFieldCostumeBatchTest::Adjust(scenario);
  }
};

// A failed draw is still a request that went through: result() is 0, the caps are gone, and only
// make_result tells the failure. The points earned are not listed among the result items.
TEST_F(DevFieldFailedBatchTest, FailuresEarnTheirMileageAndShowNoProduct) {
  const std::vector<std::int64_t> caps = Caps();
  ASSERT_EQ(caps.size(), 6u);
  const KVNF::sc_fusion_action_res res = Batch({{caps[0], caps[1], caps[2]}, {caps[3], caps[4], caps[5]}});
  EXPECT_EQ(res.result(), 0);
  ASSERT_EQ(res.once_result_size(), 2);
  for (const KVNF::FusionOnce_Result& once : res.once_result()) {
    ASSERT_EQ(once.result_list_size(), 1);
    EXPECT_EQ(once.result_list(0).make_result(), DevFieldFusion::kFailure);
    EXPECT_EQ(once.result_list(0).result_items_size(), 0);
  }
  EXPECT_TRUE(Caps().empty());
  EXPECT_EQ(Owned(12, kCapRaised), 0);
  // Starts at 150 and gains 30 for each of the two failures, which makes 210.
  EXPECT_EQ(Owned(1, kHeroMileage), 150 + 60);
}

// Both balances start at 150 and both rows cost 100, so each pays for one purchase and is left at
// 50.
TEST_F(DevFieldCostumeBatchTest, MileagePointsBuyTheRowsCostumeOrServant) {
  KVNF::sc_fusion_action_res res = Mileage(DevFieldFusion::kCostumeMileageFusion, 9001);
  EXPECT_EQ(res.result(), 0);
  EXPECT_EQ(res.key(), 9001);
  ASSERT_EQ(res.result_list_size(), 1);
  EXPECT_EQ(res.result_list(0).make_result(), DevFieldFusion::kSuccess);
  ASSERT_EQ(res.result_list(0).result_items_size(), 1);
  EXPECT_EQ(res.result_list(0).result_items(0).item().key(), kCapRaised);
  EXPECT_EQ(Owned(12, kCapRaised), 1);
  EXPECT_EQ(Owned(1, kHeroMileage), 50);
  // The 50 points left do not reach the price of 100, and the next check shows that no second
  // costume came.
  EXPECT_EQ(Mileage(DevFieldFusion::kCostumeMileageFusion, 9001).result(), DevFieldFusion::kNotEnough);
  EXPECT_EQ(Owned(12, kCapRaised), 1);

  res = Mileage(DevFieldFusion::kServantMileageFusion, 9101);
  EXPECT_EQ(res.result(), 0);
  ASSERT_EQ(res.result_list_size(), 1);
  ASSERT_EQ(res.result_list(0).result_items_size(), 1);
  EXPECT_EQ(res.result_list(0).result_items(0).item().key(), 7503);
  // Nothing is given up when points pay for the servant, so no actor key is named as removed,
  // unlike in a servant fusion.
  EXPECT_EQ(res.del_sm_actor_keys_size(), 0);
  EXPECT_EQ(Owned(1, kServantMileage), 50);
  const std::vector<int> servants = OwnedServants();
  EXPECT_NE(std::find(servants.begin(), servants.end(), 40003), servants.end()) << "the bought servant joins";
  EXPECT_EQ(servants.size(), 3u) << "next to the two the character had";
}

// The bear the servant mileage row makes is owned already.
class DevFieldOwnedServantMileageTest : public DevFieldCostumeBatchTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    DevFieldCostumeBatchTest::Adjust(scenario);
    // A copy, not a reference: pushing into the same array may move its elements, and changing the
    // key through a reference would turn the servant already there into the bear.
    nlohmann::json bear = scenario.servants["owned"][1];
    bear["actorKey"] = 40003;
    scenario.servants["owned"].push_back(bear);
  }
};

// The 150 points cover the price of 100, so the refusal can only come from owning the servant.
TEST_F(DevFieldOwnedServantMileageTest, AServantOwnedAlreadyIsNotBoughtAgain) {
  const KVNF::sc_fusion_action_res res = Mileage(DevFieldFusion::kServantMileageFusion, 9101);
  EXPECT_EQ(res.result(), DevFieldFusion::kOwned);
  EXPECT_EQ(res.result_list_size(), 0);
  EXPECT_EQ(Owned(1, kServantMileage), 150) << "no points are spent";
  EXPECT_EQ(OwnedServants().size(), 3u);
  EXPECT_EQ(Mileage(DevFieldFusion::kCostumeMileageFusion, 9001).result(), 0) << "the costume row still sells";
}

TEST_F(DevFieldCostumeBatchTest, AMileageFusionNeedsARowOfItsKind) {
  // Key 0 is what a request without a key carries, and 4242 is in no row. The last two keys do
  // exist, so they show that the action must fit what the row makes and not just find a row.
  struct Case {
    int action;
    int key;
  } cases[] = {
      {DevFieldFusion::kCostumeMileageFusion, 0},
      {DevFieldFusion::kCostumeMileageFusion, 4242},
      {DevFieldFusion::kCostumeMileageFusion, 9101},  // a servant's row
      {DevFieldFusion::kServantMileageFusion, 9001},  // a costume's row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mileage(c.action, c.key).result(), DevFieldFusion::kRefused) << c.action << " " << c.key;
  }
  EXPECT_EQ(Owned(1, kHeroMileage), 150);
  EXPECT_EQ(Owned(1, kServantMileage), 150);
  EXPECT_EQ(Owned(12, kCapRaised), 0);
}

// The fox of the main road raised to rank 5, so it may be fused.
class DevFieldServantFusionTest : public DevFieldFusionTest {
 protected:
  // The servants are known by actor keys, while the stones and the bear's card are items; a fusion
  // names the fox by the first and is answered with the card's item key.
  static constexpr int kFox = 40002, kBear = 40003, kFoxStone = 7002, kBearCard = 7503;

  void Adjust(devfield::DevFieldScenario& scenario) override {
    // The shared scenario lists the wolf first and the fox second, and the tests rely on that
    // order. Rank 5 is the lowest that may fuse, and the wolf gets it too so that its refusal does
    // not come from its rank.
    scenario.servants["owned"][1]["rank"] = 5;
    scenario.servants["owned"][0]["rank"] = 5;  // the wolf has no soul stones
    scenario.servants["stones"] = nlohmann::json::array();
    // Called last, so that a derived class can override the ranks set above.
    Change(scenario);
  }
  // The place for derived classes to change the scenario further without repeating Adjust; it does
  // nothing by default.
  virtual void Change(devfield::DevFieldScenario& scenario) { (void)scenario; }
  // Names the servant by its actor key and sends no item ids: the stones and the gold to pay are
  // the server's to find from the row.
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
  // The character starts with 12 stones and the row takes 10.
  EXPECT_EQ(Owned(7, kFoxStone), 2);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), gold - 100);
  // Only 2 stones are left by now, too few for another fusion, yet the answer is kNotHeld:
  // ownership is checked before the price.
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
  // Changes the rarity alone. Rank, stones and gold would still allow the fusion, so the refusal
  // rests on the rarity.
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
  // Also the last part of the test's name, so it must be unique among the rules and hold only
  // letters, digits and underscores.
  const char* what;
  int rank;
  std::int64_t stones;
  std::int64_t gold;
  double rate;
  // The code of the whole request. It is 0 for a failed draw too, which is why `kept` is needed to
  // tell a failure from a success.
  int result;
  bool kept;  // the fox stays with the character
};

// The parameter is already available while SetUp runs, so Change can build the scenario from it
// before the player joins.
class DevFieldServantFusionRuleTest : public DevFieldServantFusionTest,
                                      public ::testing::WithParamInterface<ServantFusionRule> {
 protected:
  void Change(devfield::DevFieldScenario& scenario) override {
    scenario.servants["owned"][1]["rank"] = GetParam().rank;
    // A reference, so the lines below edit the scenario's own row. It must be the fox's, the first
    // in the list.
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
  // True only when the list is exactly the wolf and the fox, so a bear joining beside a kept fox
  // would show up as well.
  const bool fox = OwnedServants() == std::vector<int>{40001, kFox};
  EXPECT_EQ(fox, rule.kept);
  // Payment follows the request and not the draw: a failed fusion costs the same as a successful
  // one and only spares the servant.
  const bool spent = rule.result == 0;
  // Of the 12 stones, "failed" leaves 12 - 10 = 2, "allStones" leaves 12 - 12 = 0, and a refused
  // rule leaves all 12.
  EXPECT_EQ(Owned(7, kFoxStone), spent ? 12 - rule.stones : 12);
  EXPECT_EQ(Owned(1, kDevFieldFusionTestGold), spent ? gold - rule.gold : gold);
  if (spent) {
    ASSERT_EQ(res.result_list_size(), 1);
    EXPECT_EQ(res.result_list(0).make_result(), rule.kept ? DevFieldFusion::kFailure : DevFieldFusion::kSuccess);
    EXPECT_EQ(res.result_list(0).result_items_size(), rule.kept ? 0 : 1);
  }
}

// The rules sit on the edges: rank 4 is the highest that is refused, 13 stones is one more than
// the character holds, and 12 is exactly what it holds, which must be enough. The rates are only
// 1.0 and 0.0, so the outcome of a draw is fixed.
INSTANTIATE_TEST_SUITE_P(
    Rows, DevFieldServantFusionRuleTest,
    ::testing::Values(ServantFusionRule{"rank4", 4, 10, 100, 1.0, DevFieldFusion::kRefused, true},
                      ServantFusionRule{"fewStones", 5, 13, 100, 1.0, DevFieldFusion::kNotEnough, true},
                      ServantFusionRule{"poor", 5, 10, 100000, 1.0, DevFieldFusion::kNotEnough, true},
                      ServantFusionRule{"failed", 5, 10, 100, 0.0, 0, true},
                      ServantFusionRule{"allStones", 6, 12, 500, 1.0, 0, false}),
    [](const ::testing::TestParamInfo<ServantFusionRule>& info) { return std::string(info.param.what); });

// The costumes' records carry their grade (property 10), which the client's
// batch reads to choose what it offers; a kind without one carries none.
TEST_F(DevFieldFusionTest, CostumeRecordsCarryTheirKindsGrade) {
  // Returns 0 when the record has no property 10, so an ungraded kind cannot be told from one
  // graded 0.
  auto grade = [](const KVNF::InvenItem& record) {
    for (const KVNF::TextItem& p : record.property()) {
      if (p.id() == 10) return static_cast<int>(p.fvalue());
    }
    return 0;
  };
  // Keyed by item, so the two hats fall into one entry and the later one listed stands for both.
  std::map<int, int> grades;
  for (const KVNF::InvenItem& record : List(12)) grades[record.item().key()] = grade(record);
  EXPECT_EQ(grades, (std::map<int, int>{{kHat, 3}, {2503, 1}}));
  // The records of inventory 1, where the balances are kept, have no grade.
  for (const KVNF::InvenItem& record : List(1)) EXPECT_EQ(grade(record), 0) << record.item().key();
}

// A fusion part a handler would misread is refused when the scenario is
// read, naming the row and the member.
TEST(DevFieldFusionScenario, AMistypedValueIsRefusedWhenTheScenarioIsRead) {
  // Each fragment has one value of the wrong type, and `named` is text the error must contain. The
  // last one has a number where a row should be, so there is no member to name and the error gives
  // the row, counted from 1.
  struct Case {
    const char* fusion;
    const char* named;
  } cases[] = {
      {R"({"seed": "5"})", "seed"},
      {R"({"info": [7001, "x"]})", "info"},
      {R"({"rows": {}})", "rows"},
      {R"({"rows": [{"stringKey": 2501}]})", "stringKey"},
      {R"({"rows": [{"stringKey": "2501", "itemCount": "100"}]})", "itemCount"},
      {R"({"rows": [{"stringKey": "2501", "extra": {"key": "1002"}}]})", "key"},
      {R"({"rows": [{"stringKey": "2501", "rarityUpRate": "1"}]})", "rarityUpRate"},
      {R"({"servants": [{"actorKey": 40002, "makes": {"item": "7503"}}]})", "item"},
      {R"({"mileage": [{"key": 11, "points": "100"}]})", "points"},
      {R"({"mileage": [{"key": 11, "makes": {"key": 2502}}]})", "makes"},
      {R"({"mileage": [7]})", "row 1"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so that a message left by an earlier one cannot satisfy the
    // checks.
    std::string error;
    // Wraps the fragment into a scenario that has only this part, so {"seed": "5"} is parsed as
    // {"fusion": {"seed": "5"}}.
    const std::string text = std::string(R"({"fusion": )") + c.fusion + "}";
    EXPECT_FALSE(devfield::DevFieldScenario::Parse(text, &error)) << c.fusion;
    EXPECT_NE(error.find("fusion"), std::string::npos) << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.fusion << ": " << error;
  }
  std::string error;
  // The counterpart to the refusals: a well-typed part is accepted. Its rate is written as the
  // integer 1, so the check must take any number there and not only one with a fraction.
  EXPECT_TRUE(devfield::DevFieldScenario::Parse(
      R"({"fusion": {"seed": 5, "rows": [{"stringKey": "2501", "rarityUpRate": 1}],
                     "mileage": [{"key": 11, "balance": 159, "points": 100, "makes": 2502}]}})", &error))
      << error;
}

}  // namespace
