/*
 * Turns the server's player-control records into a ground line that leads the control actor to its
 * target. SetData picks the target and switches the guide's scene object on; that object's
 * late-update callback then runs OnFrame, which refreshes the waypoints, drops the reached ones
 * and rewrites the line. The line renderer loads asynchronously, so a path can exist while there
 * is still nothing to draw it on. Hide stops the frames and empties the path.
 */
#include "features/worldmap/navigation/MirelNaviInstruction.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "assets/MirelAddressables.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "features/worldmap/map/MirelWorldmapFrame.h"
#include "engine/math/Quaternion.h"
#include "net/connector/records/control.pb.h"
#include "services/AssetsFace.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"

namespace {

// Height is left out, so a waypoint above or below the actor still counts as reached or near.
float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// The control actor's id and the capsule it stands in; none without it.
struct Self {
  std::int64_t id = -1;
  std::string capsule;
};

// The capsule stays empty when the actor has no info, and OnFrame does nothing while it is empty.
std::optional<Self> ControlActor() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return std::nullopt;
  Self self{actors.ControlActorId(), {}};
  if (auto info = actors.GetActor(self.id)) self.capsule = info->inCapsule;
  return self;
}

}  // namespace

void MirelNaviInstruction::RegisterTemplate() {
  engine::TemplateRegistry::Register(kLineBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.AddComponent<engine::LineRenderer>();
  });
}

MirelNaviInstruction::~MirelNaviInstruction() {
  // EnsureObject makes the object and starts the line load together, so a guide that was never
  // turned on has nothing to undo.
  if (!object_) return;
  // A line load still under way completes silently.
  MirelAddressables::OnDestroySceneObject(object_->GetInstanceID());
  // The object goes at the end of the frame; its calls must not reach this
  // guide meanwhile.
  if (auto* frame = object_->GetComponent<MirelWorldmapFrame>()) frame->onLateUpdate = nullptr;
  if (engine::LineRenderer* line = navi_lineRenderer.Get()) engine::Object::Destroy(line->sceneObject());
  navi_lineRenderer = nullptr;
  engine::Object::Destroy(object_.Get());
}

engine::LineRenderer* MirelNaviInstruction::Line() const { return navi_lineRenderer.Get(); }

void MirelNaviInstruction::EnsureObject() {
  if (object_) return;
  engine::SceneObject* object = engine::SceneObject::Create("MirelNaviInstruction");
  object_ = object;
  object->AddComponent<MirelWorldmapFrame>()->onLateUpdate = [this] { OnFrame(); };
  object->SetActive(false);
  // The load may finish after the guide is destroyed; the weak pointer tells the callback so
  // before it touches this.
  std::weak_ptr<int> alive = life_;
  AssetsFace::Get().InstantiateAsync(object->GetInstanceID(), kLineTemplate,
                                     [this, alive](engine::SceneObject* line) {
                                       if (alive.expired()) {
                                         if (line) engine::Object::Destroy(line);
                                         return;
                                       }
                                       OnLineLoaded(line);
                                     });
}

void MirelNaviInstruction::OnLineLoaded(engine::SceneObject* line) {
  if (!line) return;
  engine::LineRenderer* renderer = line->GetComponentInChildren<engine::LineRenderer>(true);
  if (!renderer || !object_) {
    engine::Object::Destroy(line);
    return;
  }
  navi_lineRenderer = renderer;
  line->transform()->SetParent(object_->transform(), false);
  line->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  renderer->SetPositionCount(line_renrer_point_count);
  ShowLineRenderer(false);
}

void MirelNaviInstruction::SetActive(bool value) {
  if (value) EnsureObject();
  if (object_ && object_->activeSelf() != value) object_->SetActive(value);
}

// The player's target is handled before the view type is looked at, so a record that hides the
// guide still sets or resets that target. Without a control actor the whole record is ignored.
void MirelNaviInstruction::SetData(const KVNF::PCControlMap& map) {
  ActorsFace& actors = ActorsFace::Get();
  std::optional<Self> self = ControlActor();
  if (!self) return;
  hasControlActor = true;
  const std::int64_t aid = map.dest_aid();
  if (aid > 0) {
    mapTargetAID = aid;
    if (actors.HasActor(aid)) actors.SetTargetActor(aid);
  } else if (mapTargetAID > 0) {
    // Only a target named by an earlier record is reset, and once: a further record without an
    // actor leaves the player's target alone.
    mapTargetAID = 0;
    actors.ResetTarget();
  }
  if (map.dest_guide_view_type() == 0) {
    Hide();
    return;
  }
  if (aid < 1 && map.dest_portal_idx() == 0) return;
  // Both values exceed their ticks (0.2 and 0.1), so the next OnFrame that gets past its checks
  // runs the path and line steps without waiting.
  waypoint_updateTick = 1.0f;
  line_renderer_updateTick = 1.0f;
  if (aid >= 1) {
    targetAID = aid;
    isTargetActor = true;
    if (actors.HasActor(aid)) targetPos = actors.Position(aid);
  } else {
    // targetAID may still hold an earlier actor here; this flag stops UpdateWayPoint from
    // following it.
    isTargetActor = false;
    if (!self->capsule.empty()) {
      engine::Ref<engine::Component> portal = WorldFace::Get().GetPortalIdent(self->capsule, map.dest_portal_idx());
      targetPos = portal ? portal->sceneObject()->transform()->position() : engine::Vector3();
    }
  }
  if (!isShow) {
    isShow = true;
    SetActive(true);
  }
}

void MirelNaviInstruction::Hide() {
  SetActive(false);
  if (!isShow) return;
  targetAID = -1;
  lstWaypoints.clear();
  isShow = false;
  // The line has its own active flag: left on, the old line would reappear as soon as the object
  // is turned on again.
  if (navi_lineRenderer) navi_lineRenderer->sceneObject()->SetActive(false);
}

void MirelNaviInstruction::ShowLineRenderer(bool value) {
  if (!navi_lineRenderer) return;
  if (value && InputCameraFace::Get().IsPlaying()) return;
  navi_lineRenderer->sceneObject()->SetActive(value);
}

void MirelNaviInstruction::OnFrame() {
  if (!hasControlActor) return;
  ActorsFace& actors = ActorsFace::Get();
  std::optional<Self> self = ControlActor();
  if (!self || self->capsule.empty() || actors.IsControlActorPlayMoving()) return;
  UpdateWayPoint(false);
  line_renderer_updateTick += engine::Time::deltaTime();
  // With frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so the line step runs on the third frame
  // and counts from 0 again.
  if (line_renderer_updateTick <= kLineTick) return;
  line_renderer_updateTick = 0.0f;
  RemoveReached(lstWaypoints, actors.Position(self->id));
  UpdateLineRenderer();
}

// bForce skips only the wait. A new path is still asked for only when no point is left or the
// first one is more than 1.5 from the actor on the ground: with points at 0 and 18 m, dropping the
// first leaves the front 18 m away, so the path is computed again from where the actor stands.
void MirelNaviInstruction::UpdateWayPoint(bool bForce) {
  waypoint_updateTick += engine::Time::deltaTime();
  if (waypoint_updateTick <= kPathTick && !bForce) return;
  waypoint_updateTick = 0.0f;
  ActorsFace& actors = ActorsFace::Get();
  std::optional<Self> self = ControlActor();
  if (!self) return;
  if (isTargetActor && actors.HasActor(targetAID)) targetPos = actors.Position(targetAID);
  const engine::Vector3 at = actors.Position(self->id);
  if (lstWaypoints.empty() || GroundDistance(lstWaypoints.front().pos, at) > kStray) {
    const std::vector<engine::Vector3> path = WorldFace::Get().CalculatePath(self->capsule, at, targetPos);
    // A capsule without a valid mesh leaves the old path.
    if (!path.empty()) {
      lstWaypoints.clear();
      for (const engine::Vector3& p : path) lstWaypoints.push_back(PathGuiderData{p, 0});
    }
  }
  if (navi_lineRenderer && !navi_lineRenderer->sceneObject()->activeSelf()) ShowLineRenderer(true);
}

void MirelNaviInstruction::UpdateLineRenderer() {
  if (lstWaypoints.empty() || !navi_lineRenderer) return;
  std::optional<engine::Vector3> from;
  if (std::optional<Self> self = ControlActor()) from = ActorsFace::Get().Position(self->id);
  navi_lineRenderer->SetPositions(LinePositions(lstWaypoints, from ? &*from : nullptr));
}

std::vector<engine::Vector3> MirelNaviInstruction::LinePositions(const std::vector<PathGuiderData>& path,
                                                                 const engine::Vector3* from) {
  std::vector<engine::Vector3> line(line_renrer_point_count);
  if (path.empty()) return line;
  line[0] = path.back().pos;
  int written = 1;
  for (int i = static_cast<int>(path.size()) - 1; i >= 0 && written < line_renrer_point_count; --i) {
    // Leaving out the high indices keeps the points at the walker's end: of 200 points, 148 down
    // to 0 fill slots 1 to 149.
    if (i >= line_renrer_point_count - 1) continue;
    engine::Vector3 p = path[static_cast<std::size_t>(i)].pos;
    p.y += kLift;
    line[static_cast<std::size_t>(written++)] = p;
  }
  // A path of 148 points leaves slot 149 for the walker; one of 149 or more leaves no room.
  if (from && written < line_renrer_point_count)
    line[static_cast<std::size_t>(written++)] = *from + engine::Vector3(0.0f, kLift, 0.0f);
  for (int i = written; i < line_renrer_point_count; ++i) line[static_cast<std::size_t>(i)] = line[written - 1];
  return line;
}

void MirelNaviInstruction::RemoveReached(std::vector<PathGuiderData>& path, const engine::Vector3& at) {
  for (int i = static_cast<int>(path.size()) - 1; i >= 0; --i)
    if (GroundDistance(path[static_cast<std::size_t>(i)].pos, at) < kReached) path.erase(path.begin() + i);
}
