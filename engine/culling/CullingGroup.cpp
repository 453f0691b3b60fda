#include "engine/culling/CullingGroup.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/ModuleFrameHook.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<CullingGroup*>& Groups() {
  static std::vector<CullingGroup*> groups;
  return groups;
}

void EnsureInstalled() {
  static const bool installed = [] {
    AddModuleFrameHook(FrameStage::PostLateUpdate, [] { CullingGroup::EvaluateAll(); }, [] {
      for (CullingGroup* g : std::vector<CullingGroup*>(Groups())) g->Dispose();
    });
    return true;
  }();
  (void)installed;
}

bool Registered(const CullingGroup* group) {
  const auto& groups = Groups();
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace

CullingGroup::CullingGroup() {
  EnsureInstalled();
  Groups().push_back(this);
}

CullingGroup::~CullingGroup() { Dispose(); }

void CullingGroup::SetBoundingSpheres(BoundingSphere* spheres, int capacity) {
  spheres_ = spheres;
  capacity_ = spheres ? std::max(0, capacity) : 0;
  SetBoundingSphereCount(std::min(count_, capacity_));
}

void CullingGroup::SetBoundingSphereCount(int count) {
  count_ = std::clamp(count, 0, capacity_);
  // Slots that come into use start fresh; slots that leave forget their state.
  states_.resize(static_cast<std::size_t>(count_));
}

void CullingGroup::SetTargetCamera(Camera* camera) { camera_ = camera; }
void CullingGroup::SetDistanceReferencePoint(Transform* reference) { referenceTransform_ = reference; }

void CullingGroup::SetDistanceReferencePoint(const Vector3& point) {
  referenceTransform_ = nullptr;
  referencePoint_ = point;
}

Vector3 CullingGroup::ReferencePoint() const {
  if (const Transform* t = referenceTransform_.Get()) return t->position();
  return referencePoint_;
}

int CullingGroup::BandOf(float distance) const {
  int band = 0;
  for (float boundary : distances_)
    if (distance >= boundary) ++band;
  return band;
}

bool CullingGroup::IsVisible(int index) const {
  return index >= 0 && index < count_ && states_[static_cast<std::size_t>(index)].visible;
}

int CullingGroup::GetDistance(int index) const {
  return index >= 0 && index < count_ ? states_[static_cast<std::size_t>(index)].band : 0;
}

void CullingGroup::Evaluate() {
  if (disposed_ || !spheres_) return;
  const Camera* camera = camera_.Get();
  GeometryUtility::FrustumPlanes planes;
  if (camera) GeometryUtility::CalculateFrustumPlanes(*camera, planes);
  const Vector3 reference = ReferencePoint();
  for (int i = 0; i < count_; ++i) {
    const BoundingSphere& s = spheres_[i];
    SlotState next;
    next.visible = camera && GeometryUtility::TestPlanesSphere(planes, s.position, s.radius);
    next.band = BandOf(Vector3::Distance(reference, s.position));
    SlotState& state = states_[static_cast<std::size_t>(i)];
    if (next.visible == state.visible && next.band == state.band) continue;
    const CullingGroupEvent event{i, next.visible, state.visible, next.band, state.band};
    state = next;
    if (onStateChanged_) {
      evaluating_ = true;
      onStateChanged_(event);
      evaluating_ = false;
      // The handler may have disposed the group or shrunk the count.
      if (!Registered(this)) {
        onStateChanged_ = nullptr;
        return;
      }
    }
  }
}

void CullingGroup::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  std::erase(Groups(), this);
  spheres_ = nullptr;
  capacity_ = 0;
  count_ = 0;
  states_.clear();
  if (!evaluating_) onStateChanged_ = nullptr;
}

void CullingGroup::EvaluateAll() {
  const std::vector<CullingGroup*> snapshot = Groups();
  for (CullingGroup* g : snapshot)
    if (Registered(g) && g->enabled_) g->Evaluate();
}

}  // namespace engine
