// The cash shop manager's purchases and reward collections: what it sends,
// how it presents an answer before it reports it, and when it finishes a
// store transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameCashShopData.h"
#include "engine/testing/EngineTest.h"
#include "features/cashshop/model/CashShopResultCode.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "util/DateTime.h"

namespace {

using M = MirelCashShopManager;
using Res = KVNF::sc_common_shop_purchase_res;

// Each test drives the real manager through recording services: a Send call lands in the
// connector, Receive plays the server's answer, and the test then fires the recorded close or
// button callback itself. Nothing closes a panel on its own, so the state between answer and close
// can be checked.
class MirelCashShopPurchaseTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The popup list is static, so popups left by an earlier test would break the checks that it
    // is empty or holds exactly one.
    UIPopupManager::Reset();
    // Product 21 costs 20 substitute units. The box names matter: box_7001 and box_7001_b both
    // lead to item row 7001 with its two effects, while box_x leads to no item row.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 21, "page": 2, "type": 1, "itemName": "cash_21", "substitute_price": 20},
          {"uid": 22, "page": 2, "type": 14, "type_value04": 60000},
          {"uid": 23, "page": 2, "type": 2, "itemName": "box_x", "giveType01": "cashshop_summon_reward"},
          {"uid": 24, "page": 2, "type": 2, "itemName": "box_7001", "giveType01": "cashshop_summon_reward"},
          {"uid": 25, "page": 2, "type": 15, "itemName": "box_7001_b", "giveType01": "cashshop_cosmetic_reward"}])")
        .Add("GameItemData", R"([{"Key": 7001, "openBox_fx": "Fx/open", "openBox_fx_2": "Fx/open2"}])")
        .Open();
    // Stands in for the store's confirm step and keeps the transaction ids in the order the
    // manager finishes them.
    manager.SetConfirmPendingPurchase([this](const std::string& tid) { confirmed.push_back(tid); });
  }
  void TearDown() override {
    // The manager is cleared first, while the recorders it talks to are still installed; the
    // static popups and notices go after it.
    manager.Clear();
    UIPopupManager::Reset();
    MirelNoticeManager::ReleaseDefault();
    // The advert test installs a clock that reads one of its own locals by reference. That local
    // is gone by now, so the clock is dropped before a later test can call it.
    DateTime::SetClock({});
    EngineTest::TearDown();
  }
  // A product list answer holding product 21 with one reward of 10.
  void ListProducts() {
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(2);
    KVNF::Client_Common_Shop_Product& p = *res.add_products();
    p.set_uid(21);
    KVNF::InvenItem& reward = *p.add_reward_items();
    reward.mutable_item()->set_key(5001);
    reward.mutable_item()->set_count(10);
    // Product 22 is listed without rewards. The advert test relies on it being in the list: its
    // granted answer still opens a reward panel with a close callback.
    res.add_products()->set_uid(22);
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // Builds a purchase answer. Result 0 means granted, and the type decides the presentation: 1
  // goes to the reward panel, 2 and 15 to the box panels, and 8 opens none in these tests. An
  // empty tid means that no store transaction belongs to the answer.
  static Res Answer(int uid, int type, int result, int count = 1, const std::string& tid = {}) {
    Res res;
    res.set_uid(uid);
    res.set_type(type);
    res.set_result(result);
    res.set_count(count);
    res.set_tid(tid);
    return res;
  }
  void Receive(const Res& res) { manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res); }
  // Lists the popups' main texts in the order they were added, so back() is the newest.
  std::vector<std::string> PopupTexts() const {
    std::vector<std::string> out;
    for (const auto& popup : UIPopupManager::PreLoad()) out.push_back(popup->mainContents);
    return out;
  }

  // Members are destroyed in reverse order. Each ScopedFace therefore goes before the recorder it
  // points to, and the manager goes before all of the faces, so keep a new recorder above its face
  // and both above the manager.
  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  widgets_test::RewardObserver rewardObserver;
  M manager;
  std::vector<std::string> confirmed;
};

// Clearing the shop forgets a purchase's waiting answer callback too.
TEST_F(MirelCashShopPurchaseTest, ClearingTheShopForgetsTheWaitingPurchase) {
  // Setting the callback is enough to count as waiting; no request has to be sent.
  manager.SetOnReceivedBuyProduct([](const KVNF::sc_common_shop_purchase_res&) {});
  ASSERT_TRUE(manager.IsWaitingPurchase());
  manager.Clear();
  EXPECT_FALSE(manager.IsWaitingPurchase());
}

TEST_F(MirelCashShopPurchaseTest, APurchaseSendsItsPaymentAndTheNewCallbackReplacesTheOld) {
  int first = 0, second = 0;
  // The third argument becomes purchase_type 1 or 0, and the fourth travels as the text "True" or
  // "False", not as a number.
  manager.SendBuyProduct(21, 3, true, false, [&](const Res&) { ++first; });
  manager.SendBuyProduct(21, 1, false, true, [&](const Res&) { ++second; });
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->shop_type(), 1);
  EXPECT_EQ(sent[0]->uid(), 21);
  EXPECT_EQ(sent[0]->count(), 3);
  EXPECT_EQ(sent[0]->purchase_type(), 1);
  EXPECT_EQ(sent[0]->ad_value(), "False");
  EXPECT_EQ(sent[1]->purchase_type(), 0);
  EXPECT_EQ(sent[1]->ad_value(), "True");
  // One answer arrives for two requests. Only the second callback hears it, and it is used up by
  // that, so the manager no longer waits.
  Receive(Answer(21, 8, 3));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(manager.IsWaitingPurchase());
}

TEST_F(MirelCashShopPurchaseTest, AGrantedNormalProductShowsItsRewardsTimesTheCountAndReportsWhenThePanelCloses) {
  ListProducts();
  std::vector<int> results;
  manager.SendBuyProduct(21, 3, false, false, [&](const Res& r) { results.push_back(r.result()); });
  // The listed reward of 10 times the answer's count of 3 gives the 30 shown.
  Receive(Answer(21, 1, 0, 3));
  ASSERT_EQ(widgets.rewardItems.size(), 1u);
  EXPECT_EQ(widgets.rewardItems[0]->Count(), 30);
  EXPECT_EQ(widgets.rewardTitle, "W!comn_buy_complete");
  // The caller hears nothing while the panel is open; the report comes from the panel's close
  // callback below.
  EXPECT_TRUE(results.empty());
  ASSERT_TRUE(widgets.rewardClose);
  widgets.rewardClose();
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
}

TEST_F(MirelCashShopPurchaseTest, AFullBagShowsTheRewardThenThePostBoxPopupAndClosesThePurchasePopups) {
  ListProducts();
  int closes = 0;
  manager.EventClosePurchasePopups().Add([&] { ++closes; });
  std::vector<int> results;
  manager.SendBuyProduct(21, 1, false, false, [&](const Res& r) { results.push_back(r.result()); });
  // kSuccessToPostBox is 15 and counts as a success, so the reward panel opens just as for 0. The
  // report, the close event and the popup wait until that panel closes.
  Receive(Answer(21, 1, CashShopResultCode::kSuccessToPostBox));
  ASSERT_TRUE(widgets.rewardClose);
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  widgets.rewardClose();
  EXPECT_EQ(results, std::vector<int>{15});
  EXPECT_EQ(closes, 1);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  const auto& popup = UIPopupManager::PreLoad().back();
  EXPECT_EQ(popup->mainContents, "W!cashshop_popup_fullbag");
  // The popup has no close button, so its neutral button, which opens the post box, is the action
  // tested here.
  EXPECT_FALSE(popup->hasCloseButton);
  ASSERT_TRUE(popup->onNeutralAction);
  popup->onNeutralAction();
  EXPECT_EQ(chat.Count("OpenPostBoxPanelAsContents"), 1);
}

// The full-bag popup's post box link: the season pass and limited package
// screens make way for it, another content keeps it as a child.
TEST_F(MirelCashShopPurchaseTest, ThePostBoxLinkOpensTheTabOfTheScreenItLeaves) {
  // The flags are tried in order: an open season pass wins over a limited package, and that over
  // other content. The first row has all three set and closes only the season pass. A null closed
  // name means that no screen is closed.
  struct Case {
    bool seasonPass, limitedPackage, contents;
    const char* closed;
    const char* opened;
    int tab;
  } cases[] = {
      {true, true, true, "CloseSeasonPassPanels", "OpenPostBoxPanelAsContents", 1},
      {false, true, true, "CloseLimitedPackage", "OpenPostBoxPanelAsContents", 0},
      {false, false, true, nullptr, "OpenPostBoxPanelOnTab", 1},
      {false, false, false, nullptr, "OpenPostBoxPanelAsContents", 1},
  };
  for (const Case& c : cases) {
    // Popups pile up over the cases, so each case compares with the count before it instead of
    // with 1.
    const std::size_t before = UIPopupManager::PreLoad().size();
    chat.calls.clear();
    shop.calls.clear();
    shop.seasonPassPanelOpened = c.seasonPass;
    shop.limitedPackageOpened = c.limitedPackage;
    widgets.contentsShown = c.contents;
    manager.SendBuyProduct(21, 1, false, false, nullptr);
    // With type 8 and no product list there is no reward panel to wait for, so the full-bag popup
    // is there as soon as the answer is handled.
    Receive(Answer(21, 8, CashShopResultCode::kSuccessToPostBox));
    ASSERT_EQ(UIPopupManager::PreLoad().size(), before + 1) << c.opened;
    UIPopupManager::PreLoad().back()->onNeutralAction();
    // The two counts are added to prove that at most one screen was closed; the check below then
    // proves it was the right one.
    EXPECT_EQ(shop.Count("CloseSeasonPassPanels") + shop.Count("CloseLimitedPackage"), c.closed ? 1 : 0) << c.tab;
    if (c.closed) {
      EXPECT_EQ(shop.Count(c.closed), 1) << c.closed;
    }
    ASSERT_EQ(chat.calls.size(), 1u) << c.opened;
    // The recorder writes a call as name and argument, for example "OpenPostBoxPanelAsContents(0)"
    // for the limited package, the one case that opens tab 0.
    EXPECT_EQ(chat.calls[0], std::string(c.opened) + "(" + std::to_string(c.tab) + ")");
  }
}

TEST_F(MirelCashShopPurchaseTest, ARefusalShowsItsMessageAndAProductOutsideTheListReportsAtOnce) {
  // A null message stands for a code without a text, such as 99: no popup appears, yet the caller
  // is still told.
  struct Case {
    int result;
    const char* message;
  } cases[] = {{2, "W!cash_ui_lackOfMoney"}, {13, "W!systemMsg_already_daily_reward"}, {99, nullptr}};
  for (const Case& c : cases) {
    const std::size_t before = PopupTexts().size();
    int calls = 0;
    manager.SendBuyProduct(21, 1, false, false, [&](const Res&) { ++calls; });
    Receive(Answer(21, 1, c.result));
    EXPECT_EQ(calls, 1) << c.result;
    const std::vector<std::string> texts = PopupTexts();
    if (c.message) {
      ASSERT_EQ(texts.size(), before + 1) << c.result;
      EXPECT_EQ(texts.back(), c.message) << c.result;
    } else {
      EXPECT_EQ(texts.size(), before) << c.result;
    }
  }
  int calls = 0;
  manager.SendBuyProduct(21, 1, false, false, [&](const Res&) { ++calls; });
  Receive(Answer(21, 1, 0));  // not in the current list: no reward panel
  EXPECT_EQ(calls, 1);
  // No close callback was recorded, which proves that the report did not come from a reward panel.
  EXPECT_FALSE(widgets.rewardClose);
}

TEST_F(MirelCashShopPurchaseTest, StillProcessingKeepsThePurchaseOpenUntilTheFinalAnswer) {
  int calls = 0;
  manager.SetPurchasing(true);
  manager.SendBuyProduct(21, 1, false, false, [&](const Res&) { ++calls; });
  // This answer is not final: it neither runs the callback nor clears the waiting and purchasing
  // states. If it did, the real result that follows would reach nobody.
  Receive(Answer(21, 1, CashShopResultCode::kStoreProcessing));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(manager.IsWaitingPurchase());
  EXPECT_TRUE(manager.IsPurchasing());
  Receive(Answer(21, 1, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(manager.IsPurchasing());
}

TEST_F(MirelCashShopPurchaseTest, AStoreTransactionIsFinishedOnlyWhenItsGoodsWereGranted) {
  // No purchase was sent in this test, so finishing a transaction does not depend on a waiting
  // callback. Results 0 and 15 both finish theirs, since goods sent to the post box are granted
  // too; 9 and the processing answer do not.
  Receive(Answer(21, 8, 9, 1, "T1"));
  Receive(Answer(21, 8, CashShopResultCode::kStoreProcessing, 1, "T2"));
  EXPECT_TRUE(confirmed.empty());
  Receive(Answer(21, 8, 0, 1, "T3"));
  Receive(Answer(21, 8, 15, 1, "T4"));
  // Granted but without a transaction id, so there is nothing to finish and no empty entry is
  // recorded.
  Receive(Answer(21, 8, 0, 1, ""));
  EXPECT_EQ(confirmed, (std::vector<std::string>{"T3", "T4"}));
}

TEST_F(MirelCashShopPurchaseTest, AnAdvertProductStartsItsCoolTimeOnlyWithoutAnAdPass) {
  std::int64_t now = 1000;
  // The clock works in ticks, so the seconds in now are scaled up; raising now moves the time by
  // whole seconds.
  DateTime::SetClock([&] { return DateTime::UnixEpoch().Ticks() + now * TimeSpan::TicksPerSecond; });
  ListProducts();
  EXPECT_EQ(manager.GetAdCoolTime(22), 0);
  Receive(Answer(22, 14, 0));
  now += 5;
  // The value is the time passed since the granted answer, not the time left: 1005 - 1000 = 5.
  // Before that answer it was 0.
  EXPECT_EQ(manager.GetAdCoolTime(22), 5);
  ASSERT_TRUE(widgets.rewardClose);
  widgets.rewardClose();
  // An answer with an ad key and a free group switches the ad pass on.
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, [] {
    KVNF::sc_common_shop_product_list_res res;
    res.set_ad_key(1);
    res.add_ad_free_group(1);
    return res;
  }());
  ASSERT_TRUE(manager.isActiveAdPass());
  Receive(Answer(23, 15, 0));
  now += 5;
  // With the pass active no start time was kept, so the value stays 0 although five seconds went
  // by.
  EXPECT_EQ(manager.GetAdCoolTime(23), 0);
}

// A box product opens the summon or costume reward panel with the answer's
// items, the box item's opening effects when its row names one, and is
// reported at once.
TEST_F(MirelCashShopPurchaseTest, ABoxProductOpensItsRewardPanelWithTheBoxItemsEffects) {
  struct Case {
    int uid, type;
    bool summon;
    const char* fx;
  } cases[] = {{23, 2, true, ""}, {24, 2, true, "Fx/open"}, {25, 15, false, "Fx/open"}};
  for (const Case& c : cases) {
    // The reward target is shared, so without this the effects of one case could pass for those of
    // the next.
    Data::RewardItem::Main::RewardItem()->Clear();
    servants.calls.clear();
    widgets.calls.clear();
    int calls = 0;
    manager.SendBuyProduct(c.uid, 1, false, false, [&](const Res&) { ++calls; });
    Res answer = Answer(c.uid, c.type, 0);
    // The panel's items come from the answer itself, so box products need no product list here.
    answer.add_result_items()->mutable_item()->set_key(9);
    Receive(answer);
    EXPECT_EQ(calls, 1) << c.uid;
    EXPECT_EQ(servants.Count("SetCashShopSummonRewardData"), c.summon ? 1 : 0) << c.uid;
    EXPECT_EQ(widgets.Count("SetCashShopCostumeRewardData"), c.summon ? 0 : 1) << c.uid;
    const Data::RewardItem::TargetRewardItem& target = *Data::RewardItem::Main::RewardItem();
    if (*c.fx) {
      // Only a part of the path is compared, because the stored path may have more around the
      // table's value.
      EXPECT_NE(target.FxPath.find(c.fx), std::string::npos) << c.uid;
      EXPECT_NE(target.Fx2Path.find("Fx/open2"), std::string::npos) << c.uid;
    } else {
      EXPECT_TRUE(target.FxPath.empty()) << c.uid;
    }
  }
}

TEST_F(MirelCashShopPurchaseTest, ConditionRewardsTravelWithTheReceiveAllFlagInTheContext) {
  int calls = 0;
  // Each uid becomes one reward entry. A null id list leaves the entries without condition
  // rewards, while the second call puts 7 and 8 under the entry for 9.
  manager.SendReceiveConditionReward(true, {5, 6}, nullptr,
                                     [&](const KVNF::sc_common_shop_receive_extra_reward_res&) { ++calls; });
  const std::vector<int> ids{7, 8};
  manager.SendReceiveConditionReward(false, {9}, &ids, nullptr);
  const auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->context(), 1);
  EXPECT_EQ(sent[0]->uid(), 0);
  ASSERT_EQ(sent[0]->rewards_size(), 2);
  EXPECT_EQ(sent[0]->rewards(0).uid(), 5);
  EXPECT_EQ(sent[0]->rewards(1).uid(), 6);
  EXPECT_EQ(sent[0]->rewards(0).condition_rewards_size(), 0);
  EXPECT_EQ(sent[1]->context(), 0);
  EXPECT_EQ(sent[1]->rewards(0).condition_rewards_size(), 2);
}

TEST_F(MirelCashShopPurchaseTest, ARewardAnswerShowsErrorsOnTheTopBarAndKeepsItsCallback) {
  int calls = 0;
  manager.SendReceiveReward(21, [&](const KVNF::sc_common_shop_receive_extra_reward_res&) { ++calls; });
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().at(0)->uid(), 21);
  KVNF::sc_common_shop_receive_extra_reward_res res;
  res.set_result(11);
  manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
  res.set_result(0);
  manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
  // One send, two calls: unlike a purchase callback, this one survives both an error and a
  // success. Only the error with result 11 adds a text to the top bar.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"W!cash_ui_notBought"});
}

TEST_F(MirelCashShopPurchaseTest, TheSubstitutePopupNeedsTheWholeCostAndComputesItWithoutOverflow) {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(21);
  ASSERT_TRUE(row);
  // The need is the row's price of 20 times the fifth argument, 3, which makes 60. Holding 59 is
  // one short, so the call returns false and opens nothing.
  items.itemCounts[301] = 59;
  int bought = 0;
  EXPECT_FALSE(M::ShowSubstitutePurchasePopup(*row, 2, 301, "Gem", 3, [&](int, int) { ++bought; }, nullptr));
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  items.itemCounts[301] = 60;
  int uid = 0, count = 0;
  // The 2 plays no part in the cost; it is handed back to the callback as its second value, next
  // to the row's uid.
  ASSERT_TRUE(M::ShowSubstitutePurchasePopup(*row, 2, 301, "Gem", 3, [&](int u, int c) { uid = u, count = c; }, nullptr));
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  const auto& popup = UIPopupManager::PreLoad().back();
  EXPECT_EQ(popup->positiveCountText, "60");
  popup->onPositiveAction();
  EXPECT_EQ(uid, 21);
  EXPECT_EQ(count, 2);
  // 200,000,000 x 20 runs over 32 bits: the need stays far above what is held.
  items.itemCounts[301] = 1000;
  // The product is 4,000,000,000. Wrapped to a signed 32-bit number it would be -294,967,296, less
  // than the 1000 held, and the popup would open.
  EXPECT_FALSE(M::ShowSubstitutePurchasePopup(*row, 1, 301, "Gem", 200000000, nullptr, nullptr));
}

}  // namespace
