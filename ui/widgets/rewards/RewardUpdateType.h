#pragma once

#include <cstdint>

namespace Data::RewardItem {

// The update kind of a reward push.
enum class UpdateType : std::int32_t {
  None = 0,
  RewardFxPathData = 1,
  RewardItemData = 2,
  RewardExchangeItemData = 3,
  CommonRewardItemList = 4,
  CommonRewardItemListWithPackageOpenFx = 5,
};

// The package-opening effect used when a kind-5 push names none.
inline constexpr const char* kDefaultPackageOpenFx = "FX/ui00/ui_rewardbox/i_box_pack01.template";

// "normal" 1, "magic" 2, "unique" 3, "hero" 4, "legend" 5, anything else 0
// (case-sensitive).
int RarityStringToNum(const char* rarity);

}  // namespace Data::RewardItem
