/*
 * Keeps one item for each actor id and passes the pushed statuses to it.
 */
#include "features/pvp/alliance/AlliOcupancyStatusControl.h"

#include "features/pvp/alliance/MirelAllianceWorldmap.h"

void AlliOcupancyStatusControl::Set(std::int64_t actorId, const KVNF::PCAllianceBattleOcupancyActorStatus& status) {
  auto it = _actorStatusDatas.find(actorId);
  if (it == _actorStatusDatas.end()) {
    it = _actorStatusDatas.emplace(actorId, AlliOcupancyStatusItem(actorId)).first;
    // Done before the status is applied, because Set may colour this point on the map.
    MirelAllianceWorldmap::getDefault()->AddActor(MirelAllianceWorldmap::kOcupancyActor, actorId);
  }
  it->second.Set(status);
}
