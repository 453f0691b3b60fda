/*
 * Exercises the manager through the crafting scene: requests are read back from the connector,
 * answers come in through Deliver, and the ui and hud objects show what the player would see.
 * Besides the new state, the tests check what must stay as it was, such as a record already held
 * by a screen, or the list after a failed action.
 */
#include "features/enchant/crafting/MakingManager.h"

#include <gtest/gtest.h>

#include "features/enchant/crafting/testing/CraftingScene.h"

namespace {

using Action = MakingManager::PROTO_PRODUCTION_ACTION_TYPE;

class MakingManagerTest : public CraftingScene {};

// The rates and gold are set straight on the public fields, with no list answer. In the third row
// the flat 100 is not charged either, and in the last a price of 7 times a count of 0 gives 0.
TEST_F(MakingManagerTest, TotalCostTruncatesEachItemInSinglePrecisionBeforeTheCount) {
  struct Case {
    float rate;
    int gold;
    std::int64_t cost;
    int count;
    std::int64_t total;
  } cases[] = {
      {0.1f, 50, 1000, 3, 3450},  // 1150.00002 per item
      {0.15f, 0, 1000, 1, 1149},  // 1 + 0.15 is 1.14999998 in single precision
      {0.5f, 100, 0, 4, 0},       // a free cost stays free
      {0.0f, 0, 7, 0, 0},
  };
  for (const Case& c : cases) {
    manager->SpendGoldRate = c.rate;
    manager->SpendGold = c.gold;
    EXPECT_EQ(manager->GetTotalMakingCost(c.cost, c.count), c.total) << c.cost << "x" << c.count;
  }
}

TEST_F(MakingManagerTest, RequestsCarryTheirFieldsAndActionsShowTheBusyIndicator) {
  manager->SendProductionListReq("equip");
  auto lists = connector.SentOf<KVNF::cs_production_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->create_tab(), "equip");
  // Checked before any action is sent, since a list request must not raise the indicator by
  // itself.
  EXPECT_FALSE(ui.indicatorShown);

  manager->SendProductionActionReq(Action::FAVORITE, 12, 0, true);
  manager->SendProductionActionReq(Action::START_CREATE, 13, 4, false);
  auto actions = connector.SentOf<KVNF::cs_production_action_req>();
  ASSERT_EQ(actions.size(), 2u);
  // The numbers are written out instead of taken from the enum, so a change to the enum's values
  // fails here.
  EXPECT_EQ(actions[0]->action(), 3);
  EXPECT_EQ(actions[0]->recipe_id(), 12);
  EXPECT_TRUE(actions[0]->favorite());
  EXPECT_EQ(actions[1]->action(), 1);
  EXPECT_EQ(actions[1]->make_count(), 4);
  EXPECT_FALSE(actions[1]->favorite());  // the reused record is overwritten
  // No answer has been delivered, so the indicator is still up from the two actions.
  EXPECT_TRUE(ui.indicatorShown);
}

TEST_F(MakingManagerTest, ListAnswerReplacesRecordsAndSurchargesAndTellsListeners) {
  int told = 0;
  // This listener hears both answers of the test, so both must carry the same tab.
  manager->EventProductionListRes().Add([&](const KVNF::sc_production_list_res& res) {
    ++told;
    EXPECT_EQ(res.create_tab(), "cook");
  });
  KVNF::sc_production_list_res res;
  res.set_create_tab("cook");
  res.set_spendgold(40);
  res.set_spendgoldrate(0.25f);
  *res.add_products() = Info(1, 3);
  *res.add_products() = Info(2, 1, true);
  Deliver(res);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(manager->SpendGold, 40);
  EXPECT_FLOAT_EQ(manager->SpendGoldRate, 0.25f);
  ASSERT_NE(manager->GetProductInfo(2), nullptr);
  EXPECT_TRUE(manager->GetProductInfo(2)->favorite());

  KVNF::sc_production_list_res empty;
  empty.set_create_tab("cook");
  // An answer without products still reaches the listener, and it drops the records of the first
  // one.
  Deliver(empty);
  EXPECT_EQ(told, 2);
  EXPECT_EQ(manager->GetProductInfo(1), nullptr);
  EXPECT_TRUE(manager->ProductInfoList().empty());
}

TEST_F(MakingManagerTest, ASuccessfulFavouriteMovesTheNewRecordLastAndKeepsTheOldObject) {
  KVNF::sc_production_list_res list;
  *list.add_products() = Info(1, 3);
  *list.add_products() = Info(2, 1);
  Deliver(list);
  // Held across the answer, as a screen would hold it, for the last check of the test.
  const MakingManager::ProductInfo before = manager->GetProductInfo(1);
  int told = 0;
  manager->EventProductionActionRes().Add([&](const KVNF::sc_production_action_res&) { ++told; });

  KVNF::sc_production_action_res res;
  // The action is FAVORITE. The result is left unset, which reads as 0 and so as success.
  res.set_action(3);
  res.set_favorite(true);
  *res.mutable_last_product() = Info(1, 3, true);
  // Sent first so that the indicator is up; otherwise the check that the answer takes it down
  // would prove nothing.
  manager->SendProductionActionReq(Action::FAVORITE, 1, 0, true);
  Deliver(res);
  EXPECT_FALSE(ui.indicatorShown);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(sysmsg_favorites_register)"));
  EXPECT_EQ(told, 1);
  ASSERT_EQ(manager->ProductInfoList().size(), 2u);
  // Recipe 1 was first in the list; it was erased and added again, so the order is now 2, 1.
  EXPECT_EQ(manager->ProductInfoList().back()->recipe_id(), 1);
  EXPECT_TRUE(manager->GetProductInfo(1)->favorite());
  EXPECT_FALSE(before->favorite());  // a screen holding the old record keeps it
}

// Codes 3 and 5 have a text, while 8 and -1 lie outside the enum and lead only to a log line. All
// four must take the indicator down.
TEST_F(MakingManagerTest, AFailedActionShowsItsTextAndTellsNoListener) {
  strings.texts["create_sysmsg_11"] = "Not enough gold";
  strings.texts["cash_ui_inventoryFull"] = "Your bag is full";
  int told = 0;
  manager->EventProductionActionRes().Add([&](const KVNF::sc_production_action_res&) { ++told; });
  struct Case {
    int result;
    std::string text;  // empty: no box
  } cases[] = {{3, "Not enough gold"}, {5, "Your bag is full"}, {8, ""}, {-1, ""}};
  for (const Case& c : cases) {
    // Cleared for each case, so that the count of one box below belongs to this answer alone.
    ui.boxes.clear();
    manager->SendProductionActionReq(Action::START_CREATE, 1, 1, false);
    KVNF::sc_production_action_res res;
    res.set_result(c.result);
    res.set_action(1);
    *res.mutable_last_product() = Info(1, 9);
    // The failed answer carries a record on purpose: it must not reach the list, which the last
    // check of the test confirms.
    Deliver(res);
    EXPECT_FALSE(ui.indicatorShown) << c.result;
    if (c.text.empty()) {
      EXPECT_TRUE(ui.boxes.empty()) << c.result;
    } else {
      ASSERT_EQ(ui.boxes.size(), 1u) << c.result;
      EXPECT_EQ(ui.boxes[0].text, c.text);
    }
  }
  EXPECT_EQ(told, 0);
  EXPECT_EQ(manager->GetProductInfo(1), nullptr);
}

TEST_F(MakingManagerTest, PreviewItemsAreCachedByDropKey) {
  KVNF::InvenItem item;
  item.mutable_item()->set_key(501);
  manager->AddDropInvenItem(9, item);
  // The cache holds its own copy, so the same object can be changed and stored again; under the
  // same drop key the later item wins.
  item.mutable_item()->set_key(502);
  manager->AddDropInvenItem(9, item);
  ASSERT_TRUE(manager->GetDropInvenItem(9));
  EXPECT_EQ(manager->GetDropInvenItem(9)->item().key(), 502);
  manager->ClearDropInvenItem();
  EXPECT_FALSE(manager->GetDropInvenItem(9));
}

}  // namespace
