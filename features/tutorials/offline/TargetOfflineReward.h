#pragma once

#include <memory>
#include <vector>

#include "features/tutorials/offline/DataOfflineReward.h"
#include "features/tutorials/offline/SourceOfflineRewardInformation.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::OfflineReward {

// The offline rewards of every level in the server's order, the current
// level's (one record for the whole run, filled in place; it keeps what it
// held when the table has no unit of the current level). The table's
// guardians go to the servant model.
class TargetOfflineReward : public Core::DataObserver::BaseTarget<TargetOfflineReward>,
                            public Core::DataObserver::ITarget<SourceOfflineRewardInformation> {
 public:
  TargetOfflineReward();

  void OnUpdate(SourceOfflineRewardInformation& source) override;

  const std::vector<std::shared_ptr<DataOfflineReward>>& OfflineRewardInformation() const { return levels_; }
  const std::shared_ptr<DataOfflineReward>& CurrentOfflineRewardInformation() const { return current_; }

 private:
  std::vector<std::shared_ptr<DataOfflineReward>> levels_;
  std::shared_ptr<DataOfflineReward> current_;
};

}  // namespace Data::OfflineReward
