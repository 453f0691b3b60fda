/*
 * Plain values for one popup row. SetData stores the server's fields and turns the raw status into
 * Status, while SetReward and SetExtraReward fill the two reward lists independently, in whatever
 * order the caller likes. Until SetData runs, Status is None, a value StatusOf never returns, so
 * None marks a row not yet filled.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/cashshop/model/MirelCashShopManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

// One product of the cash shop purchase popup: what its row shows and
// whether it can be bought, from the product's server status (available,
// paid, or no longer on sale).
class UICashShopPurchaseProductData {
 public:
  enum class ProductStatus : int { None = -1, Buy_Available = 0, Paid = 1, Buy_Unavailable = 2, Buy_Unabailable_Time = 3 };

  // A status not listed here falls to Buy_Unavailable, so a new server value cannot be bought
  // until it gets a case of its own.
  static ProductStatus StatusOf(int itemStatus) {
    using S = MirelCashShopManager::CashShopItemStatus;
    switch (static_cast<S>(itemStatus)) {
      case S::None:
      case S::Buy_Available_None:
      case S::Buy_Available_TimeLimit:
      case S::Buy_Available_CountLimit:
        return ProductStatus::Buy_Available;
      case S::Reward_Available:
      case S::Reward_Available_And_BuyTime_End:
        return ProductStatus::Paid;
      default:
        return ProductStatus::Buy_Unavailable;
    }
  }
  void SetData(int uid, int type, int itemStatus, std::int64_t statusDuration, std::string titleStr,
               std::string descStr) {
    UID = uid;
    ItemType = type;
    ItemStatus = itemStatus;
    StatusDuration = statusDuration;
    TitleStr = std::move(titleStr);
    DescStr = std::move(descStr);
    // Derived from the same argument as ItemStatus. Writing ItemStatus directly would leave Status
    // at the old answer.
    Status = StatusOf(itemStatus);
  }
  void SetReward(const std::vector<KVNFCopyClass::InvenItem>& rewards, std::string titleStr) {
    RewardTitleStr = std::move(titleStr);
    // The list is copied, so the row does not depend on the caller's vector afterwards.
    RewardList = rewards;
  }
  void SetExtraReward(const std::vector<KVNFCopyClass::InvenItem>& rewards, std::string titleStr) {
    ExtraRewardTitleStr = std::move(titleStr);
    ExtraRewardList = rewards;
  }

  int UID = 0;
  ProductStatus Status = ProductStatus::None;
  int ItemType = 0;
  int ItemStatus = -1;
  std::int64_t StatusDuration = 0;
  std::string TitleStr;
  std::string DescStr;
  std::string RewardTitleStr;
  std::vector<KVNFCopyClass::InvenItem> RewardList;
  std::string ExtraRewardTitleStr;
  std::vector<KVNFCopyClass::InvenItem> ExtraRewardList;
};
