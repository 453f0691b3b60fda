// Crafting in the field server: the records of a tab, a craft taking its
// materials and gold for the made items, the level it raises, the
// favourite mark and what the server refuses.
#include <gtest/gtest.h>

#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldCrafting.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldCrafting;
using Player = devfield::testing::DevFieldPlayer;

// Recipe 1 of the road scenario turns one box and 100 gold into a fang.
constexpr int kDevFieldCraftingTestGold = 101, kFang = 2102, kDevFieldCraftingTestBox = 6001;

class DevFieldCraftingTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    player = &JoinWithTheBags("dev");
  }
  // The count matters only for a start and favorite only for a favourite request, so the other
  // actions pass 0 or leave the mark out.
  KVNF::sc_production_action_res Act(int action, int recipe, int count, bool favorite = false) {
    KVNF::cs_production_action_req req;
    req.set_action(action);
    req.set_recipe_id(recipe);
    req.set_make_count(count);
    req.set_favorite(favorite);
    player->Send(req);
    auto res = player->Next<KVNF::sc_production_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_production_action_res{});
  }
  KVNF::sc_production_list_res List(const std::string& tab) {
    KVNF::cs_production_list_req req;
    req.set_create_tab(tab);
    player->Send(req);
    auto res = player->Next<KVNF::sc_production_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_production_list_res{});
  }
  // The owned count of a key after the pushes so far (the bag or the account).
  std::int64_t Owned(int key) { return player->Held(key == kDevFieldCraftingTestGold ? 1 : 2, key); }

  Player* player = nullptr;
};

TEST_F(DevFieldCraftingTest, ACraftTakesMaterialsAndGoldAddsTheItemAndRaisesTheRecord) {
  EXPECT_EQ(List("equip").products_size(), 0);  // no record before the first craft
  const KVNF::sc_production_action_res res = Act(DevFieldCrafting::kStart, 1, 2);
  EXPECT_EQ(res.result(), 0);
  EXPECT_EQ(res.action(), 1);
  ASSERT_EQ(res.results_size(), 2);
  EXPECT_EQ(res.results(0).make_result(), 2);
  EXPECT_EQ(res.results(0).result_items(0).item().key(), kFang);
  EXPECT_EQ(res.last_product().level(), 1);
  // Two units from no experience give 80, 40 each, which is not enough for a level, so the level
  // above stays 1.
  EXPECT_DOUBLE_EQ(res.last_product().exp(), 80);
  EXPECT_EQ(Owned(kFang), 2);
  // The character starts with 2 boxes and 500 gold; two units use up both boxes and 200 gold.
  EXPECT_EQ(Owned(kDevFieldCraftingTestBox), 0);
  EXPECT_EQ(Owned(kDevFieldCraftingTestGold), 300);

  const KVNF::sc_production_list_res list = List("equip");
  ASSERT_EQ(list.products_size(), 1);
  EXPECT_EQ(list.products(0).recipe_id(), 1);
  // The new record belongs to a recipe of the "equip" tab and must not show under another.
  EXPECT_EQ(List("cook").products_size(), 0);
}

TEST_F(DevFieldCraftingTest, RefusalsChangeNothing) {
  // In order: a recipe that does not exist, a count below 1, and three units with only two boxes
  // held. The 500 gold would pay for three, so the last case fails on material alone.
  struct Case {
    int recipe;
    int count;
    int result;
  } cases[] = {{9, 1, DevFieldCrafting::kError}, {1, 0, DevFieldCrafting::kError},
               {1, 3, DevFieldCrafting::kNoMaterial}};
  for (const Case& c : cases) {
    EXPECT_EQ(Act(DevFieldCrafting::kStart, c.recipe, c.count).result(), c.result) << c.recipe << "x" << c.count;
  }
  // Checked once after all the cases, so a change made by one of them would show here.
  EXPECT_EQ(Owned(kDevFieldCraftingTestBox), 2);
  EXPECT_EQ(Owned(kDevFieldCraftingTestGold), 500);
  EXPECT_EQ(Owned(kFang), 0);
}

// A count of 0 is fine for both actions, as only a start checks it.
TEST_F(DevFieldCraftingTest, TheFavouriteMarkIsKeptAndASkipOnlyAnswers) {
  KVNF::sc_production_action_res res = Act(DevFieldCrafting::kFavorite, 1, 0, true);
  EXPECT_EQ(res.result(), 0);
  EXPECT_TRUE(res.favorite());
  EXPECT_TRUE(res.last_product().favorite());
  // Nothing was crafted, so this record exists only because of the mark.
  ASSERT_EQ(List("equip").products_size(), 1);
  EXPECT_TRUE(List("equip").products(0).favorite());
  EXPECT_EQ(Act(DevFieldCrafting::kSkip, 1, 0).result(), 0);
  EXPECT_EQ(Owned(kDevFieldCraftingTestBox), 2);
}

}  // namespace
