/*
 * Holds the rules of a season pass record: ageing the remaining time, routing a reward to its
 * track, telling whether the pass is bought, and finding or adding entries. Lookups are linear and
 * the lists keep the order in which entries were first added.
 */
#include "features/cashshop/seasonpass/SeasonPassInfo.h"

#include <algorithm>
#include <chrono>

std::int64_t SeasonPassInfo::ConditionData::RemainTime(std::int64_t now) const {
  if (remainTime < 1) return remainTime;
  // With 100 s stored at stamp 1000, now 1030 gives 70 and now 1200 gives 0.
  return std::max<std::int64_t>(remainTime + timeStamp - now, 0);
}

std::int64_t SeasonPassInfo::ConditionData::RemainTime() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The stamp must be in Unix seconds too, or the difference means nothing.
  return RemainTime(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

void SeasonPassInfo::LevelData::SetReward(std::int32_t itemType, std::int32_t uid, bool isSkipInvenItem,
                                          std::int32_t status, bool popupDisplay,
                                          const std::vector<KVNFCopyClass::InvenItem>& rewards) {
  // The range test relies on the three paid types having consecutive values; the level exp type,
  // 11, falls outside it.
  const bool paid = itemType >= static_cast<int>(ProductType::SEASON_PASS_STANDARD) &&
                    itemType <= static_cast<int>(ProductType::SEASON_PASS_PREMIUM_2);
  const bool free = itemType == static_cast<int>(ProductType::SEASON_PASS_FREE);
  if (!paid && !free) return;
  std::optional<RewardData>& track = paid ? PaidReward : FreeReward;
  // An existing track is kept, so a status-only update preserves its uid, display flag and
  // rewards, while a new track gets defaults for them.
  if (!track) track.emplace();
  track->Status = static_cast<RewardStatus>(status);
  if (isSkipInvenItem) return;
  track->UID = uid;
  track->IsDisplay = popupDisplay;
  track->RewardList = rewards;
}

const SeasonPassInfo::ProductData* SeasonPassInfo::GetProductData(ProductType type) const {
  for (const ProductData& p : ProductDataList) {
    if (p.Type == type) return &p;
  }
  return nullptr;
}

bool SeasonPassInfo::CheckPaidSeasonPass() const {
  return std::any_of(ProductDataList.begin(), ProductDataList.end(), [](const ProductData& p) {
    const bool pass = p.Type == ProductType::SEASON_PASS_STANDARD || p.Type == ProductType::SEASON_PASS_PREMIUM_1;
    // Buy_UnAvailable_TimeLimit does not count as bought for the second premium pass.
    return (pass && p.Status == ProductStatus::Paid) ||
           (p.Type == ProductType::SEASON_PASS_PREMIUM_2 && p.Status == ProductStatus::Buy_UnAvailable);
  });
}

// The reference points into the vector, so adding another level may invalidate it; finish with it
// before the next call.
SeasonPassInfo::LevelData& SeasonPassInfo::FindOrAddLevel(std::int32_t level) {
  for (LevelData& l : LevelDataList) {
    if (l.Level == level) return l;
  }
  LevelDataList.emplace_back().Level = level;
  return LevelDataList.back();
}

// As with levels, the reference lasts only until another product is added.
SeasonPassInfo::ProductData& SeasonPassInfo::FindOrAddProduct(std::int32_t uid) {
  for (ProductData& p : ProductDataList) {
    if (p.UID == uid) return p;
  }
  ProductDataList.emplace_back().UID = uid;
  return ProductDataList.back();
}
