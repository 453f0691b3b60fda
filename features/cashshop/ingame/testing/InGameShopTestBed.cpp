/*
 * Puts the engine, the shared client state and the data tables into a known state around every
 * in-game shop test, and gives tests short ways to act as the player, the clock and the server.
 * Set-up clears the state before it opens the tables; tear-down clears it again so that nothing
 * reaches the next test. Purchase answers go back through the normal event receiver, addressed by
 * the context of the recorded request, so the real response handling runs.
 */
#include "features/cashshop/ingame/testing/InGameShopTestBed.h"

#include "core/MirelPlayer.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIThrobber.h"
#include "util/MirelTimerEvent.h"

// The engine comes up first because the later steps build on it. Popups, timers and the held
// common items live outside the fixture object, so a new fixture alone would not reset them.
void InGameShopTestBed::SetUp() {
  EngineTest::SetUp();
  UIPopupManager::Reset();
  MirelTimerEvent::ClearVariables();
  MirelPlayer::ClearCommonItems();
  // Some rows exist for their edge cases. Good 12 has a lower order than good 11, so sorting by
  // order differs from sorting by uid. Good 14 rewards 777, which has no row in GameFixRewardItem.
  // Good 31 belongs to a shop without a composition row and names item 5001 directly instead of
  // going through fixed reward 501. Goods 41 to 52 bring the second tab to 13 goods. Only good 11
  // sets buyNum. Tests rely on these uids, orders and prices, so change a row only together with
  // them.
  tables
      .Add("GameItemData", R"([
        {"Key": 101, "stringIdx": "item_gold", "icon": "UI/Item/gold"},
        {"Key": 1001, "stringIdx": "item_fang"},
        {"Key": 5001, "stringIdx": "item_potion", "display_inven_storage_count": 1}])")
      .Add("GameFixRewardItem", R"([{"fixstat": 501, "itemkey": 5001}])")
      .Add("GameShopCompositionData", R"([
        {"key": "shop_potion", "title": "shop_potion_title", "tab": [1, 2], "tabName": ["tab_a", "tab_b"]}])")
      .Add("GameShopConditionData", R"([
        {"key": 70, "conditionType": "level", "conditionValue01_i": 20}])")
      .Add("GameShopItemData", R"([
        {"uid": 11, "shopType": "shop_potion", "tab": 1, "order": 2, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 10, "buyNum": 3},
        {"uid": 12, "shopType": "shop_potion", "tab": 1, "order": 1, "rewardType": "reward", "rewardItem": 900,
         "rewardCount": 1, "coinType": 101, "coin": 50},
        {"uid": 13, "shopType": "shop_potion", "tab": 1, "order": 3, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 2, "coinType": 101, "coin": 5, "shopConditionKey": 70},
        {"uid": 14, "shopType": "shop_potion", "tab": 1, "order": 4, "rewardType": "item", "rewardItem": 777,
         "rewardCount": 1, "coinType": 101, "coin": 5},
        {"uid": 21, "shopType": "shop_potion", "tab": 2, "order": 1, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 31, "shopType": "shop_exchange", "tab": 1, "order": 1, "rewardType": "item", "rewardItem": 5001,
         "rewardCount": 1, "coinType": 1001, "coin": 10},
        {"uid": 41, "shopType": "shop_potion", "tab": 2, "order": 11, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 42, "shopType": "shop_potion", "tab": 2, "order": 12, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 43, "shopType": "shop_potion", "tab": 2, "order": 13, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 44, "shopType": "shop_potion", "tab": 2, "order": 14, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 45, "shopType": "shop_potion", "tab": 2, "order": 15, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 46, "shopType": "shop_potion", "tab": 2, "order": 16, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 47, "shopType": "shop_potion", "tab": 2, "order": 17, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 48, "shopType": "shop_potion", "tab": 2, "order": 18, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 49, "shopType": "shop_potion", "tab": 2, "order": 19, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 50, "shopType": "shop_potion", "tab": 2, "order": 20, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 51, "shopType": "shop_potion", "tab": 2, "order": 21, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1},
        {"uid": 52, "shopType": "shop_potion", "tab": 2, "order": 22, "rewardType": "item", "rewardItem": 501,
         "rewardCount": 1, "coinType": 101, "coin": 1}])")
      .Open();
}

// Undoes the set-up in reverse: the waiting indicator and the shared state go first, while the
// engine is still up, and the engine goes last.
void InGameShopTestBed::TearDown() {
  UIThrobber::StopIndicator();
  UIPopupManager::Reset();
  MirelTimerEvent::ClearVariables();
  MirelPlayer::ClearCommonItems();
  EngineTest::TearDown();
}

// Sets the held amount rather than adding to it: after 100000, a call with 9 leaves 9.
void InGameShopTestBed::SetGold(std::int64_t count) { MirelPlayer::UpdateHaveCommonItems(kGold, count); }

// The time is absolute, not a step: AdvanceTo(5) followed by AdvanceTo(8) moves the clock by three
// seconds. The clock is set before the update because the timers read it there, and one call makes
// one update however far the clock jumps.
void InGameShopTestBed::AdvanceTo(float seconds) {
  core.realtime = seconds;
  MirelTimerEvent::Update();
}

// Returns false when no purchase was sent, so callers wrap it in ASSERT_TRUE to stop there.
// Otherwise the result is what the receiver reports. With several requests out, only the newest is
// answered.
bool InGameShopTestBed::AnswerLastPurchase(const KVNF::sc_shop_purchase_res& res) {
  const auto sent = connector.SentOf<KVNF::cs_shop_purchase_req>();
  if (sent.empty()) return false;
  return MirelNetowrkEventReceiver::ApplyEvent(sent.back()->context(), res);
}
