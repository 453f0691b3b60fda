/*
 * Keeps its own copy of the level table and marks the source updated when one is set; a null drops
 * the copy and clears the mark.
 */
#include "features/tutorials/offline/SourceOfflineRewardInformation.h"

#include "net/connector/records/shop.pb.h"

namespace Data::OfflineReward {

SourceOfflineRewardInformation::SourceOfflineRewardInformation() = default;

// Defined here because unique_ptr needs the complete record type to delete it, and the header only
// forward-declares that type.
SourceOfflineRewardInformation::~SourceOfflineRewardInformation() = default;

void SourceOfflineRewardInformation::OnReset() { rewardInformation_.reset(); }

SourceOfflineRewardInformation& SourceOfflineRewardInformation::Set(
    const KVNF::sc_offline_reward_list_res* reward_information) {
  if (!reward_information) {
    rewardInformation_.reset();
    SetIsUpdate(false);
    return *this;
  }
  rewardInformation_ = std::make_unique<KVNF::sc_offline_reward_list_res>(*reward_information);
  SetIsUpdate(true);
  return *this;
}

}  // namespace Data::OfflineReward
