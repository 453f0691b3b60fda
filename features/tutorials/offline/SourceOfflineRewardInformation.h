#pragma once

#include <memory>

#include "net/session/model/BaseSource.h"

namespace KVNF {
class sc_offline_reward_list_res;
}

namespace Data::OfflineReward {

// The last level table of the offline rewards, waiting for the update pass.
class SourceOfflineRewardInformation : public Core::DataObserver::BaseSource<SourceOfflineRewardInformation> {
 public:
  SourceOfflineRewardInformation();
  ~SourceOfflineRewardInformation() override;

  // Keeps a copy of the answer; none marks the source not updated.
  SourceOfflineRewardInformation& Set(const KVNF::sc_offline_reward_list_res* reward_information);
  const KVNF::sc_offline_reward_list_res* RewardInformation() const { return rewardInformation_.get(); }

 protected:
  void OnReset() override;

 private:
  std::unique_ptr<KVNF::sc_offline_reward_list_res> rewardInformation_;
};

}  // namespace Data::OfflineReward
