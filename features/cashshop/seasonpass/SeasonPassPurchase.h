#pragma once

#include <cstdint>
#include <functional>

#include "features/cashshop/model/MirelCashShopManager.h"

class GameCashShopData;

// What the season pass's purchase popups share: paying for a product with
// its in-game currency (or with the substitute currency, or moving to the
// page that sells the substitute when the player is short of both), and
// showing the server's answer before the season is asked for again. Main
// thread only.
class SeasonPassPurchase {
 public:
  using Answer = MirelCashShopManager::PurchaseCallback;
  static constexpr int kStoreMessageLayer = 6001;

  // `count` units of the product; `owned` is what the player holds of its
  // currency, checked against one unit's price (the callers let the buy work
  // only when the whole total is covered; the server decides). A move to the
  // substitute's page closes the season pass screen, then runs `hide`.
  static void BuyWithCurrency(const GameCashShopData& row, int count, std::int64_t owned, const Answer& onAnswer,
                              const std::function<void()>& hide);
  // After the cash shop manager has told a refusal: a success whose goods
  // went to the post box offers the move there (the asking popup stays
  // behind the message until then), goods put in the bag show their item
  // messages; every other case closes the asking popup. The open season
  // pass screen then asks for its page again.
  static void PresentAnswer(const KVNF::sc_common_shop_purchase_res& res, const std::function<void()>& hide);
  // Every season pass screen closes and the post box opens.
  static void MoveToPostBox(const std::function<void()>& hide);
};
