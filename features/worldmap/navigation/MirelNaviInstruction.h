#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "services/PathGuiderData.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace KVNF {
class PCControlMap;
}

// The server's guide line: a line on the ground from the control actor
// along the navigation mesh to the target the player-control map names (an
// actor, or a portal of the capsule the actor stands in). The path is
// refreshed at most every 0.2 s while it strays, reached points are
// dropped every 0.1 s, and the line always has 150 positions. The guide
// runs only while it is on (its object active); the line hides during cut
// scenes and comes back on the next path tick. Main thread only.
class MirelNaviInstruction {
 public:
  static constexpr int line_renrer_point_count = 150;
  static constexpr float kPathTick = 0.2f;
  static constexpr float kLineTick = 0.1f;
  static constexpr float kReached = 0.5f;
  static constexpr float kStray = 1.5f;
  static constexpr float kLift = 0.1f;
  // The guide line's asset, and the builder of its template.
  static constexpr const char* kLineTemplate = "fx/common00/naviInstruct/common_navi.template";
  static constexpr const char* kLineBuilder = "NaviInstructLine";

  static void RegisterTemplate();

  MirelNaviInstruction() = default;
  ~MirelNaviInstruction();
  MirelNaviInstruction(const MirelNaviInstruction&) = delete;
  MirelNaviInstruction& operator=(const MirelNaviInstruction&) = delete;

  void SetData(const KVNF::PCControlMap& pcControlMap);
  void Hide();
  // Path points remain.
  bool IsShow() const { return !lstWaypoints.empty(); }
  bool IsOn() const { return isShow; }
  void ShowLineRenderer(bool value);
  void UpdateWayPoint(bool bForce);
  void UpdateLineRenderer();
  // One frame of the guide (run while it is on).
  void OnFrame();

  // The 150 positions of a path: its last point, then the points from the
  // last index down (those of index 149 and above left out), raised by
  // 0.1, then, when given, where the walker stands (raised too: the path's
  // start is dropped as soon as it is reached, and a straight path would
  // otherwise draw no line), the rest collapsed onto the last written one.
  static std::vector<engine::Vector3> LinePositions(const std::vector<PathGuiderData>& path,
                                                    const engine::Vector3* from = nullptr);
  // Drops the points within 0.5 m of `at` on the ground.
  static void RemoveReached(std::vector<PathGuiderData>& path, const engine::Vector3& at);

  const std::vector<PathGuiderData>& Waypoints() const { return lstWaypoints; }
  std::int64_t TargetAID() const { return targetAID; }
  const engine::Vector3& TargetPos() const { return targetPos; }
  engine::LineRenderer* Line() const;

 private:
  void EnsureObject();
  void SetActive(bool value);
  // The line asset has arrived: it becomes the guide's line, hidden.
  void OnLineLoaded(engine::SceneObject* line);

  engine::Ref<engine::SceneObject> object_;
  engine::Ref<engine::LineRenderer> navi_lineRenderer;
  std::vector<PathGuiderData> lstWaypoints;
  float waypoint_updateTick = 0.0f;
  float line_renderer_updateTick = 0.0f;
  std::int64_t targetAID = -1;
  // The player's target an earlier record set.
  std::int64_t mapTargetAID = 0;
  bool hasControlActor = false;
  bool isTargetActor = false;
  bool isShow = false;
  engine::Vector3 targetPos;
  // Lets a line arriving after the guide went see that it is gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
