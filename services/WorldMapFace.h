#pragma once

#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace engine {
struct Vector3;
}
namespace KVNF {
class PCControlMap;
class WaypointInfo;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// The world map and navigation. The navigation instruction, the waypoint
// manager and the world map data follow the play scene through
// SceneLifecycle.
class WorldMapFace {
 public:
  static constexpr std::string_view kFaceName = "world map";
  static constexpr int kSubsystem = 31;

  virtual ~WorldMapFace() = default;

  static WorldMapFace& Get() { return FaceSlot<WorldMapFace>::Get(); }
  static WorldMapFace& Null();

  // MirelNaviInstruction.SetData.
  virtual void SetNaviInstruction(const KVNF::PCControlMap& map) = 0;
  virtual bool HasWaypointManager() = 0;
  virtual void UpdateWaypointData(bool isTotalInfo,
                                  const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& list) = 0;
  virtual bool IsWorldmapPanelShown() = 0;
  // The world map's NPC quest data (its capsule id and floor stay).
  virtual void SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                               const engine::Vector3& capsulePos, const std::string& questId) = 0;
};
