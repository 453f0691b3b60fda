#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Data::OfflineReward {
class TargetOfflineReward;
}

// A view's subscription to the offline rewards' level table: Follow draws
// the current table at once and on every update until Stop.
class OfflineRewardFollow {
 public:
  OfflineRewardFollow() = default;
  ~OfflineRewardFollow();
  OfflineRewardFollow(const OfflineRewardFollow&) = delete;
  OfflineRewardFollow& operator=(const OfflineRewardFollow&) = delete;

  void Follow(std::function<void(Data::OfflineReward::TargetOfflineReward&)> onUpdate);
  void Stop();

 private:
  engine::EventToken token_;
};
