/*
 * Passes the session's map and waypoint updates to the installed world map implementation. With
 * none installed, updates only report themselves through Note and both queries answer false.
 */
#pragma once

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class PCControlMap;
class WaypointInfo;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// What the session uses of the world map and navigation.
class WorldMapServices : public SessionServiceBase {
 public:
  static WorldMapServices& Get() { return SessionServiceSlot<WorldMapServices>::Get(); }
  static void Install(WorldMapServices* s) { SessionServiceSlot<WorldMapServices>::Install(s); }

  // MirelNaviInstruction.SetData.
  virtual void SetNaviInstruction(const KVNF::PCControlMap& map) {
    (void)map;
    Note("SetNaviInstruction");
  }
  virtual bool HasWaypointManager() { return false; }
  virtual void UpdateWaypointData(bool isTotalInfo, const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& list) {
    (void)list;
    // Only the flag is reported; the list's element type is merely declared here, so its contents
    // cannot be formatted.
    Note("UpdateWaypointData", isTotalInfo);
  }
  virtual bool IsWorldmapPanelShown() { return false; }
};
