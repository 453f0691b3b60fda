// The rules every cash shop product view shares.
#include "features/cashshop/ui/CashShopSlotRules.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "net/connector/records/shop.pb.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIPopupManager.h"

namespace {

using R = CashShopSlotRules;

// Each test gets fresh string and data tables. The popup list is shared state outside the fixture,
// so it is reset on both sides of a test and no box carries over into the next.
class CashShopSlotRulesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UIPopupManager::Reset();
    strings.texts = {{"cash_byNumType_1", "Account"}, {"cash_byNumType_4", "Weekly"}, {"cash_byNumType_3", "Daily"},
                     {"cash_byNumType_daily", "{0} days"}, {"cash_UI_03", "-{0}%"}, {"cash_UI_01", "{0} off"},
                     {"my_dc", "save {0}"}};
    // Product 31 is plain; product 32 names a reward bag, which sends a successful claim down the
    // path without a box.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 31, "page": 4, "type": 1},
          {"uid": 32, "page": 4, "type": 4, "giveType01": "cashshop_reward_bag"}])")
        .Open();
  }
  void TearDown() override {
    UIPopupManager::Reset();
    EngineTest::TearDown();
  }
  RecordingStrings strings;
  // Declared after strings, so it is destroyed first and does not outlive the object it points to.
  ScopedFace<StringsFace> stringsFace{&strings};
  tablebuilder::FixtureTables tables;
};

TEST_F(CashShopSlotRulesTest, TheLimitBadgeJoinsItsPartsAndCountsWhatIsLeft) {
  // The first row has 7 bought of 5, which clamps to 0 left. Later rows cover no limit, a single
  // part, no parts at all, and a monthly product whose limit codes are ignored.
  struct Case {
    int type, typeValue01, limitTime, limitAccount, statusCount, buyNum;
    const char* text;
  } cases[] = {
      {1, 0, 2, 1, 7, 5, "Account Weekly <color=#ffd11e>(0/5)</color>"},
      {1, 0, 2, 1, 2, 5, "Account Weekly <color=#ffd11e>(3/5)</color>"},
      {1, 0, 1, 0, 0, 0, "Daily"},
      {1, 0, 0, 1, 0, 3, "Account <color=#ffd11e>(3/3)</color>"},
      {1, 0, 0, 0, 0, 5, ""},
      {4, 30, 2, 1, 0, 0, "30 days"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(R::LimitText(c.type, c.typeValue01, c.limitTime, c.limitAccount, c.statusCount, c.buyNum), c.text)
        << c.text;
  }
}

TEST_F(CashShopSlotRulesTest, TheDiscountBadgeShowsOneKindWithItsFormat) {
  EXPECT_EQ(R::DiscountOf(0, 2, "").index, -1);
  const R::Discount second = R::DiscountOf(20, 2, "");
  EXPECT_EQ(second.index, 1);
  EXPECT_EQ(second.text, "-20%");
  EXPECT_EQ(R::DiscountOf(5, 1, "my_dc").text, "save 5");
  EXPECT_EQ(R::DiscountOf(5, 1, "").text, "5 off");
  // Kind 3 has no default key, so its text stays empty even with a discount of 5.
  const R::Discount none = R::DiscountOf(5, 3, "");
  EXPECT_TRUE(none.text.empty());
  // Status 3 still counts as available; the boundary lies between it and 4.
  for (int status : {-1, 0, 3}) EXPECT_FALSE(R::IsSoldOut(status)) << status;
  for (int status : {4, 10, 11, 12, 13, 14}) EXPECT_TRUE(R::IsSoldOut(status)) << status;
}

TEST_F(CashShopSlotRulesTest, AMonthlyRewardShowsItsDaysLeftAndOtherProductsACountdownHeader) {
  strings.texts["comn_RemainingTime_Text"] = "left: {0}";
  strings.texts["comn_RemainingTime_Day"] = "{0} days";
  strings.texts["comn_end"] = "over";
  // 30 days less a difference of 30 leaves 0, so the end text shows; 30 less 27 leaves 3.
  EXPECT_EQ(R::RemainTimeOf(4, 3, 30, 30).fixedText, "left: over");
  EXPECT_EQ(R::RemainTimeOf(4, 13, 30, 27).fixedText, "left: 3 days");
  // Status 13 gives type 1 the reset header, not the day count a monthly product gets; type 16
  // changes its header once the status passes 3.
  struct Case {
    int type, status;
    const char* key;
  } cases[] = {{4, 11, "cash_UI_resetTime"}, {4, 12, "cash_UI_openTime"}, {4, 0, "cash_UI_limitTime"},
               {16, 2, "comn_RemainingTime_Purchase_Text"}, {16, 4, "missionpackage_reward_period"},
               {1, 13, "cash_UI_resetTime"}, {1, 12, "cash_UI_openTime"}, {1, 0, "cash_UI_limitTime"}};
  for (const Case& c : cases) {
    const R::RemainTime remain = R::RemainTimeOf(c.type, c.status, 30, 0);
    EXPECT_EQ(remain.headerKey, c.key) << c.type << "/" << c.status;
    EXPECT_TRUE(remain.fixedText.empty());
  }
}

TEST_F(CashShopSlotRulesTest, AClaimTellsAPlainSuccessInABoxAndRefreshesAtOnceOtherwise) {
  int refreshes = 0;
  const auto refresh = [&] { ++refreshes; };
  KVNF::sc_common_shop_receive_extra_reward_res res;
  res.set_uid(32);  // a reward bag: no text
  R::OnRecevieDailyReward(res, refresh);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  res.set_result(8);  // refused: the service told it already
  R::OnRecevieDailyReward(res, refresh);
  EXPECT_EQ(refreshes, 2);
  res.set_uid(31);
  res.set_result(0);
  R::OnRecevieDailyReward(res, refresh);
  // The count stays at 2 until the box is confirmed; running its action brings it to 3.
  EXPECT_EQ(refreshes, 2);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  // The fixture sets no text for this key, so the strings double answers with the key behind a W!
  // mark.
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "W!cash_ui_receiveSuccess");
  UIPopupManager::PreLoad().back()->onPositiveAction();
  EXPECT_EQ(refreshes, 3);
}

}  // namespace
