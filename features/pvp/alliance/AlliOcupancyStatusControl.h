#pragma once

#include <cstdint>
#include <map>

#include "features/pvp/alliance/AlliOcupancyStatusItem.h"

namespace KVNF {
class PCAllianceBattleOcupancyActorStatus;
}

// The war map's occupation points by actor instance id, each with its
// last pushed status. A point met for the first time is added to the
// alliance world map. Main thread only.
class AlliOcupancyStatusControl {
 public:
  void Set(std::int64_t actorId, const KVNF::PCAllianceBattleOcupancyActorStatus& status);
  void Clear() { _actorStatusDatas.clear(); }
  const std::map<std::int64_t, AlliOcupancyStatusItem>& ActorStatusDatas() const { return _actorStatusDatas; }

 private:
  std::map<std::int64_t, AlliOcupancyStatusItem> _actorStatusDatas;
};
