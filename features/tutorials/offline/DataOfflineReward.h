#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace KVNF {
class OfflineRewerdListUnit;
}

namespace KVNFCopyClass {
class InvenItem;
}

namespace Data::OfflineReward {

// One offline-reward level: what a minute away earns there (experience,
// gold and mana as amounts, anything else as items).
class DataOfflineReward {
 public:
  static constexpr std::int32_t kExperienceKey = 100, kGoldKey = 101, kManaKey = 102;

  std::int32_t Level = 0;
  std::int64_t Mana = 0;
  std::int64_t Gold = 0;
  std::int64_t Experience = 0;
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& RewardItems() const { return rewardItems_; }

  // The level of the unit; none leaves the record as it is.
  void Set(const KVNF::OfflineRewerdListUnit* unit);

 private:
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> rewardItems_;
};

}  // namespace Data::OfflineReward
