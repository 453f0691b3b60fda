/*
 * Holds at most one subscription to the level table and drops it on destruction.
 */
#include "features/tutorials/offline/OfflineRewardFollow.h"

#include <utility>

#include "features/tutorials/offline/TargetOfflineReward.h"

OfflineRewardFollow::~OfflineRewardFollow() { Stop(); }

void OfflineRewardFollow::Follow(std::function<void(Data::OfflineReward::TargetOfflineReward&)> onUpdate) {
  // Ends the former subscription first; overwriting its token would leave it with no way to
  // unsubscribe.
  Stop();
  token_ = Data::OfflineReward::TargetOfflineReward::Subscribe(std::move(onUpdate), true);
}

void OfflineRewardFollow::Stop() {
  if (!token_) return;
  Data::OfflineReward::TargetOfflineReward::Unsubscribe(token_);
  // Cleared so that a repeated Stop does nothing.
  token_ = {};
}
