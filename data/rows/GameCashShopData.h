#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/GameCashShopDataFields.h"

// A cash shop product: page and order, texts, icon, price, limits, up to
// ten rewards, give types, daily-free groups and season pass group.
class GameCashShopData : public GameCashShopDataFields {
 public:
  static std::shared_ptr<GameCashShopData> SingleData;

  // Caller-row lookup: `Out` (a new row when it holds none) holds the
  // product on a hit; on a miss false and `Out` untouched.
  static bool Find(std::int32_t uid, std::shared_ptr<GameCashShopData>& Out);
  // A new row; null on a miss.
  static std::shared_ptr<GameCashShopData> Find(std::int32_t uid);
  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameCashShopData> FindSingle(std::int32_t uid);
  // The products of a daily-free offer (both groups equal), new rows.
  static std::vector<std::shared_ptr<GameCashShopData>> FindAll(std::int32_t dailyFree_Group1,
                                                                std::int32_t dailyFree_Group2);
  // 1 for "cashshop_reward_bag" and "cashshop_reward_monthly_direct" as
  // giveType01, 2 for "cashshop_summon_reward", else (and without the
  // product) 0.
  static std::int32_t GetRewardBagStatus(std::int32_t uid);
  // Whether the product is bought through the platform store (InAppPurchase
  // 1); false without the product.
  static bool IsInAppPurchaseCashItem(std::int32_t uid);

  // The icon template of a template icon: the text before the first "." of
  // icon followed by "_icon.template"; an icon without ".template" as it
  // is; "" for no icon (none, "" or "null" in any case).
  std::string GetCashItemIconConvertToIconTemplatePath() const;
  // type_purchase_popup when it is not 0, else type.
  std::int32_t GetTypeForPurchasePopup() const;
};
