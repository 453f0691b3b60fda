/*
 * Turns the level table into one new record per unit, and fills the lasting current record from
 * the unit whose level matches the table's current one.
 */
#include "features/tutorials/offline/TargetOfflineReward.h"

#include "net/connector/records/shop.pb.h"

namespace Data::OfflineReward {

TargetOfflineReward::TargetOfflineReward() : current_(std::make_shared<DataOfflineReward>()) {}

void TargetOfflineReward::OnUpdate(SourceOfflineRewardInformation& source) {
  const KVNF::sc_offline_reward_list_res* table = source.RewardInformation();
  if (!table) return;
  // The old records are released, not overwritten, so a vector copied from here earlier keeps its
  // own consistent set.
  levels_.clear();
  for (const KVNF::OfflineRewerdListUnit& unit : table->rewards()) {
    auto level = std::make_shared<DataOfflineReward>();
    level->Set(&unit);
    levels_.push_back(std::move(level));
    if (unit.level() == table->current_reward_level()) current_->Set(&unit);
  }
}

}  // namespace Data::OfflineReward
