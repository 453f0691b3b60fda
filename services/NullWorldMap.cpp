#include "services/NullWorldMap.h"

WorldMapFace& WorldMapFace::Null() {
  static NullWorldMap instance;
  return instance;
}

void NullWorldMap::SetNaviInstruction(const KVNF::PCControlMap& /*map*/) { absent_.Note(); }

bool NullWorldMap::HasWaypointManager() {
  absent_.Note();
  return false;
}

void NullWorldMap::UpdateWaypointData(bool /*isTotalInfo*/,
                                      const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& /*list*/) {
  absent_.Note();
}

bool NullWorldMap::IsWorldmapPanelShown() {
  absent_.Note();
  return false;
}

void NullWorldMap::SetNpcQuestData(int /*actorKey*/, const engine::Vector3& /*actorPos*/,
                                   const std::string& /*actorUid*/, const engine::Vector3& /*capsulePos*/,
                                   const std::string& /*questId*/) {
  absent_.Note();
}
