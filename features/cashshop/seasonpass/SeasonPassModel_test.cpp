// The season pass model: its tabs, and a page assembled from the cash shop
// manager's product list and season state.
#include "features/cashshop/seasonpass/SeasonPassModel.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "net/connector/records/shop.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Info = SeasonPassInfo;
// Page 40 belongs to group 5 in the tables of SetUp, the one page and group pair whose season is
// switched on.
constexpr int kPage = 40;
constexpr int kGroup = 5;
// The uids match the three GameCashShopData rows below, all on page 40 and in group 5. They differ
// in shop type (13, 8 and 10), and the type decides which kind of pass product each one becomes.
constexpr int kSeasonPassModelTestFree = 4001, kSeasonPassModelTestStandard = 4002, kSeasonPassModelTestPremium2 = 4003;

// Fixture that runs the model against a real cash shop manager: List feeds the manager a server
// answer, then a test calls SetSeasonPassData to assemble the page from what the manager holds.
// The tabs come from the tables and are ready before each test body.
class SeasonPassModelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each row that must not become a tab fails for one reason. PK_1 shares the value 5 with page
    // 40 but has key 1 instead of 7, and page 41 points at group 6, whose seasonpassOn is 0. That
    // leaves page 40.
    tables
        .Add("GameCashCategoryData", R"([
          {"uniqueId": "SP_1", "key": 7, "page": 40, "pageName": "sp_page_40", "pageTypeValue01": 5},
          {"uniqueId": "SP_2", "key": 7, "page": 41, "pageName": "sp_page_41", "pageTypeValue01": 6},
          {"uniqueId": "PK_1", "key": 1, "page": 1, "pageName": "packs", "pageTypeValue01": 5}])")
        .Add("GameSeasonPassCategoryData", R"([
          {"seasonpassGroupKey": 5, "seasonpassOn": 1, "stringidx": "sp_title_5", "seasonQuestTab": "season_5"},
          {"seasonpassGroupKey": 6, "seasonpassOn": 0, "stringidx": "sp_title_6"}])")
        .Add("GameSeasonPassExpData", R"([
          {"groupKey": 5, "needExps": [0, 100, 200, 300], "totalExp": 600, "startBonusLevel": 3}])")
        .Add("GameCashShopData", R"([
          {"uid": 4001, "page": 40, "type": 13, "seasonPassGroup": 5},
          {"uid": 4002, "page": 40, "type": 8, "seasonPassGroup": 5},
          {"uid": 4003, "page": 40, "type": 10, "seasonPassGroup": 5}])")
        .Open();
    // Tabs are derived from table rows, so this has to follow Open().
    model.BuildTabs();
  }
  void TearDown() override {
    manager.Clear();
    EngineTest::TearDown();
  }
  // A product list of the page: each product with its limit status and a
  // condition reward per level id, of that status.
  void List(const std::vector<std::tuple<int, int, std::vector<int>, int>>& products, bool withSeason = true) {
    // The answer goes straight into the manager's handler with result 0, so no request has to be
    // sent first.
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(kPage);
    res.set_show_seasonpass_info(true);
    for (const auto& [uid, status, levels, rewardStatus] : products) {
      KVNF::Client_Common_Shop_Product& p = *res.add_products();
      p.set_uid(uid);
      p.mutable_limit_info()->set_status(status);
      for (int id : levels) {
        KVNF::Client_Common_Shop_Condition_Reward& r = *p.add_condition_rewards();
        r.set_id(id);
        r.set_status(rewardStatus);
        // The item key encodes product and level, so a test can tell which reward landed where:
        // product 4002 at level 2 gives 40022.
        r.add_reward_items()->mutable_item()->set_key(uid * 10 + id);
      }
    }
    // Without this block the answer carries products but no season state, which lets a test send a
    // refresh that changes products alone.
    if (withSeason) {
      KVNF::Client_Common_Shop_SeasonPass& s = *res.add_seasonpass_info();
      s.set_groupkey(kGroup);
      s.set_status(0);
      s.set_status_duration(120);
      s.set_level(2);
      s.set_exp(40);
    }
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  }

  // Each recorder is declared before the ScopedFace that takes its address. Members are destroyed
  // in reverse order, so the face goes first and does not outlive its recorder.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  tablebuilder::FixtureTables tables;
  MirelCashShopManager manager;
  SeasonPassModel model;
};

TEST_F(SeasonPassModelTest, TheTabsAreTheSeasonPassPagesWhoseSeasonIsOn) {
  ASSERT_EQ(model.Tabs().size(), 1u);
  EXPECT_EQ(model.Tabs()[0].Page, kPage);
  EXPECT_EQ(model.GetSeasonPassPageGroupKey(kPage), kGroup);
  EXPECT_EQ(model.GetSeasonPassPageGroupKey(41), -1);
  EXPECT_FALSE(model.SetSeasonPassData(41, manager, 0));  // no tab: the screen closes
}

// Two products that list the same three levels must merge into three entries, not six, with the
// free and the paid reward side by side in each.
TEST_F(SeasonPassModelTest, AFreeAndAStandardTrackMakeOneLevelEntryPerLevelWithBothRewards) {
  List({{kSeasonPassModelTestFree, 0, {1, 2, 3}, 1}, {kSeasonPassModelTestStandard, 0, {1, 2, 3}, 3}});
  ASSERT_TRUE(model.SetSeasonPassData(kPage, manager, 1000));
  const Info* info = model.CurSeasonPassInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->SeasonpassTitle, "W!sp_title_5");
  EXPECT_EQ(info->QuestTab, "season_5");
  EXPECT_EQ(info->TotalExp, 600);
  ASSERT_EQ(info->LevelDataList.size(), 3u);
  const Info::LevelData& second = info->LevelDataList[1];
  EXPECT_EQ(second.Level, 2);
  // Level 2 takes the second entry of needExps, 200, and its cumulative value is 0 + 100 + 200 =
  // 300.
  EXPECT_EQ(second.NextLevelNeedExp, 200);
  EXPECT_EQ(second.CumulativeExp, 300);
  EXPECT_FALSE(second.IsBonusLevel);
  EXPECT_TRUE(info->LevelDataList[2].IsBonusLevel);  // the start bonus level
  ASSERT_TRUE(second.FreeReward && second.PaidReward);
  EXPECT_EQ(second.FreeReward->UID, kSeasonPassModelTestFree);
  EXPECT_EQ(second.FreeReward->Status, Info::RewardStatus::Enable);
  EXPECT_EQ(second.PaidReward->UID, kSeasonPassModelTestStandard);
  ASSERT_EQ(second.PaidReward->RewardList.size(), 1u);
  EXPECT_EQ(second.PaidReward->RewardList[0].Key(), kSeasonPassModelTestStandard * 10 + 2);
  // The free rewards were listed with status 1, which reads as Enable, so there is something to
  // receive.
  EXPECT_TRUE(model.IsReceiveAllEnabled());
  ASSERT_TRUE(info->Condition);
  EXPECT_EQ(info->Condition->CurLevel, 2);
  // The state was taken at 1000 with 120 seconds left, so at 1030 there remain 1000 + 120 - 1030 =
  // 90.
  EXPECT_EQ(info->Condition->RemainTime(1030), 90);
  ASSERT_NE(model.GetLevelDataByLevel(2), nullptr);
  EXPECT_EQ(model.GetLevelDataByLevel(2)->Level, 2);
}

TEST_F(SeasonPassModelTest, ARefreshUpdatesTheEntriesInPlace) {
  List({{kSeasonPassModelTestFree, 0, {1, 2}, 1}, {kSeasonPassModelTestStandard, 0, {1, 2}, 3}});
  ASSERT_TRUE(model.SetSeasonPassData(kPage, manager, 0));
  // The same uids and levels come again with new statuses: the free rewards go from 1 to 2 and the
  // standard product from 0 to 3. The counts below stay at two, which shows that entries are
  // matched and not appended.
  List({{kSeasonPassModelTestFree, 0, {1, 2}, 2}, {kSeasonPassModelTestStandard, 3, {1, 2}, 1}}, false);
  ASSERT_TRUE(model.SetSeasonPassData(kPage, manager, 0));
  const Info* info = model.CurSeasonPassInfo();
  EXPECT_EQ(info->LevelDataList.size(), 2u);
  EXPECT_EQ(info->ProductDataList.size(), 2u);
  EXPECT_EQ(info->LevelDataList[0].FreeReward->Status, Info::RewardStatus::Completed);
  EXPECT_EQ(info->ProductDataList[1].Status, Info::ProductStatus::Paid);
  EXPECT_TRUE(info->CheckPaidSeasonPass());
}

TEST_F(SeasonPassModelTest, TheStatusesAndTypesOfTheShopMapToThePasss) {
  using S = Info::ProductStatus;
  // Several shop statuses fold into one pass status, so the pairs include more than one value for
  // each of the first three results. The streamed value names the pair that failed.
  for (const auto& [shop, pass] : std::vector<std::pair<int, S>>{{-1, S::Buy_Available}, {2, S::Buy_Available},
                                                                  {3, S::Paid}, {4, S::Paid}, {13, S::Buy_UnAvailable},
                                                                  {14, S::Buy_UnAvailable_TimeLimit},
                                                                  {10, S::Buy_UnAvailable}}) {
    EXPECT_EQ(SeasonPassModel::ConvertToProductStatus(shop), pass) << shop;
  }
  EXPECT_EQ(SeasonPassModel::ConvertToProductType(12), Info::ProductType::None);
  EXPECT_EQ(SeasonPassModel::ConvertToProductType(13), Info::ProductType::SEASON_PASS_FREE);
}

TEST_F(SeasonPassModelTest, ASecondPremiumPassThatCanNoLongerBeBoughtCountsAsBought) {
  // Status 10 converts to Buy_UnAvailable, not Paid, so the true result below has to come from the
  // rule for this product's type.
  List({{kSeasonPassModelTestPremium2, 10, {1}, 0}});
  ASSERT_TRUE(model.SetSeasonPassData(kPage, manager, 0));
  EXPECT_TRUE(model.CurSeasonPassInfo()->CheckPaidSeasonPass());
  // With no products at all there is nothing that could count as bought.
  Info empty;
  EXPECT_FALSE(empty.CheckPaidSeasonPass());
}

TEST_F(SeasonPassModelTest, LevelLookupsStayInsideTheListAndARemainTimeOfZeroStays) {
  EXPECT_EQ(model.GetLevelDataByLevel(1), nullptr);  // nothing assembled yet
  List({{kSeasonPassModelTestFree, 0, {1, 2, 3}, 0}});
  ASSERT_TRUE(model.SetSeasonPassData(kPage, manager, 0));
  // Out of range levels are held to the ends of the list: 0 gives the first entry and 9 gives the
  // third.
  EXPECT_EQ(model.GetLevelDataByLevel(0)->Level, 1);  // level 0 before the first level
  EXPECT_EQ(model.GetLevelDataByLevel(9)->Level, 3);
  Info::ConditionData over;
  over.remainTime = 0;
  over.timeStamp = 10;
  EXPECT_EQ(over.RemainTime(500), 0);
  // The 120 seconds from 1000 ran out at 1120. At 2000 the plain difference would be -880, and the
  // result is held at 0.
  over.remainTime = 120;
  over.timeStamp = 1000;
  EXPECT_EQ(over.RemainTime(2000), 0);
}

}  // namespace
