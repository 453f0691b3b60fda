#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/session/model/KVNFCopyClassInvenItem.h"

// The client's mirror of one season pass page: its season rows, the
// player's state in the season, the level track with the free and the paid
// reward of each level, and the pass products. Everything comes from the
// server's product list; the client derives only display rules from it.
struct SeasonPassInfo {
  enum class ProductType : std::int32_t {
    None = -1,
    SEASON_PASS_STANDARD = 8,
    SEASON_PASS_PREMIUM_1 = 9,
    SEASON_PASS_PREMIUM_2 = 10,
    SEASON_PASS_LEVEL_EXP = 11,
    SEASON_PASS_FREE = 13,
  };
  enum class ProductStatus : std::int32_t {
    None = -1,
    Buy_Available = 0,
    Paid = 1,
    Buy_UnAvailable = 2,
    Buy_UnAvailable_TimeLimit = 3,
  };
  enum class SeasonPassStatus : std::int32_t { None = -1, Start = 0, End_Wait = 1, End = 2, Start_Wait = 3 };
  enum class RewardStatus : std::int32_t { None = 0, Enable = 1, Completed = 2, Etc = 3 };

  // The player's state in the season, stamped when it was made.
  struct ConditionData {
    SeasonPassStatus Status = SeasonPassStatus::None;
    std::int64_t remainTime = 0;
    std::int32_t CurLevel = 0;
    std::int32_t CurExp = 0;
    std::int32_t PreLevel = 0;
    std::int32_t PreExp = 0;
    std::int64_t timeStamp = 0;
    // The seconds left at `now` (Unix seconds): a stored time below 1 as it
    // is, else stored + stamp - now, at least 0.
    std::int64_t RemainTime(std::int64_t now) const;
    std::int64_t RemainTime() const;
  };
  struct ProductData {
    std::int32_t UID = 0;
    ProductType Type = ProductType::None;
    ProductStatus Status = ProductStatus::None;
  };
  // One track's reward of a level; the claim names the product's uid.
  struct RewardData {
    RewardStatus Status = RewardStatus::None;
    std::int32_t UID = 0;
    bool IsDisplay = false;
    std::vector<KVNFCopyClass::InvenItem> RewardList;
  };
  struct LevelData {
    std::int32_t Level = 0;
    std::int64_t NextLevelNeedExp = 0;
    std::int64_t CumulativeExp = 0;
    bool IsBonusLevel = false;
    std::optional<RewardData> FreeReward;
    std::optional<RewardData> PaidReward;
    // Fills the track of the product's type (8 to 10 the paid one, 13 the
    // free one; other types change nothing). With isSkipInvenItem only the
    // status is taken.
    void SetReward(std::int32_t itemType, std::int32_t uid, bool isSkipInvenItem, std::int32_t status,
                   bool popupDisplay, const std::vector<KVNFCopyClass::InvenItem>& rewards);
  };

  std::int32_t Page = 0;
  std::int32_t SeasonpassGroupKey = 0;
  std::string SeasonpassTitle;
  std::string QuestTab;
  std::int64_t TotalExp = 0;
  std::int32_t StartBonusLevel = 0;
  std::optional<ConditionData> Condition;
  std::vector<LevelData> LevelDataList;
  std::vector<ProductData> ProductDataList;

  // The first product of that type; null without one.
  const ProductData* GetProductData(ProductType type) const;
  // The pass is bought: a standard or first premium pass is Paid, or the
  // second premium pass can no longer be bought.
  bool CheckPaidSeasonPass() const;
  LevelData& FindOrAddLevel(std::int32_t level);
  ProductData& FindOrAddProduct(std::int32_t uid);
};
