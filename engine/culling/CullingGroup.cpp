/*
 * Tests spheres against a camera's frustum and a set of distances, and reports what differs from
 * the state stored last time. A new group enters a process-wide list, and the first one also
 * installs the frame hook that runs EvaluateAll over that list. An evaluation works out the planes
 * and the reference point once, then takes its slots through EvaluateSlot, which stores a new
 * state before it calls the handler. Dispose removes the group from the list, and that membership
 * tells the code after a handler call whether to go on.
 */
#include "engine/culling/CullingGroup.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/ModuleFrameHook.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Never destroyed: groups owned by single instances are disposed when
// those go at exit, after function statics may already be gone.
std::vector<CullingGroup*>& Groups() {
  static auto* groups = new std::vector<CullingGroup*>();
  return *groups;
}

void EnsureInstalled() {
  static const bool installed = [] {
    AddModuleFrameHook(FrameStage::PostLateUpdate, [] { CullingGroup::EvaluateAll(); }, [] {
      // Walks a copy because Dispose erases the group from the list itself.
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

// The capacity is set before the count, which is clamped against it; a null array therefore brings
// the count to 0. Slots that stay in use keep their state, so the next evaluation compares the new
// spheres with the old results.
void CullingGroup::SetBoundingSpheres(BoundingSphere* spheres, int capacity) {
  spheres_ = spheres;
  capacity_ = spheres ? std::max(0, capacity) : 0;
  SetBoundingSphereCount(std::min(count_, capacity_));
}

// Keeps states_ exactly count_ long, which the index checks rely on. Before an array is set the
// capacity is 0 and any count becomes 0, so SetBoundingSpheres has to come first.
void CullingGroup::SetBoundingSphereCount(int count) {
  count_ = std::clamp(count, 0, capacity_);
  // Slots that come into use start fresh; slots that leave forget their state.
  states_.resize(static_cast<std::size_t>(count_));
}

void CullingGroup::SetTargetCamera(Camera* camera) { camera_ = camera; }
void CullingGroup::SetDistanceReferencePoint(Transform* reference) { referenceTransform_ = reference; }

void CullingGroup::SetDistanceReferencePoint(const Vector3& point) {
  // ReferencePoint prefers the transform, so it must be cleared for the point to take effect.
  referenceTransform_ = nullptr;
  referencePoint_ = point;
}

Vector3 CullingGroup::ReferencePoint() const {
  if (const Transform* t = referenceTransform_.Get()) return t->position();
  return referencePoint_;
}

void CullingGroup::SetBoundingDistances(std::vector<float> distances) {
  sqrDistances_.clear();
  // Squared once here so that BandOf can compare squared distances without a square root.
  for (float d : distances) sqrDistances_.push_back(d > 0.0f ? d * d : 0.0f);
}

// With boundaries 37 and 50, stored as 1369 and 2500, a sphere 40 away has 1600 and reaches one of
// them: band 1.
int CullingGroup::BandOf(float sqrDistance) const {
  int band = 0;
  for (float boundary : sqrDistances_)
    if (sqrDistance >= boundary) ++band;
  return band;
}

bool CullingGroup::IsVisible(int index) const {
  return index >= 0 && index < count_ && states_[static_cast<std::size_t>(index)].visible;
}

int CullingGroup::GetDistance(int index) const {
  // An index outside the count answers 0, the same as the nearest band.
  return index >= 0 && index < count_ ? states_[static_cast<std::size_t>(index)].band : 0;
}

bool CullingGroup::TargetPlanes(GeometryUtility::FrustumPlanes& planes) const {
  const Camera* camera = camera_.Get();
  if (!camera) return false;
  GeometryUtility::CalculateFrustumPlanes(*camera, planes);
  return true;
}

void CullingGroup::Evaluate() {
  if (disposed_ || !spheres_) return;
  GeometryUtility::FrustumPlanes planes;
  const bool hasCamera = TargetPlanes(planes);
  // Fixed for the whole pass: a handler that moves the camera or the reference affects the next
  // evaluation, not the remaining slots.
  const Vector3 reference = ReferencePoint();
  // The handler may shrink the count: it is read again for every slot.
  for (int i = 0; i < count_; ++i)
    if (!EvaluateSlot(i, hasCamera ? &planes : nullptr, reference)) return;
}

void CullingGroup::Evaluate(int index) {
  if (disposed_ || !spheres_ || index < 0 || index >= count_) return;
  GeometryUtility::FrustumPlanes planes;
  const bool hasCamera = TargetPlanes(planes);
  EvaluateSlot(index, hasCamera ? &planes : nullptr, ReferencePoint());
}

bool CullingGroup::EvaluateSlot(int index, const GeometryUtility::FrustumPlanes* planes, const Vector3& reference) {
  const BoundingSphere& s = spheres_[index];
  SlotState next;
  // Null planes mean there is no camera, and the sphere counts as invisible; its band is still
  // worked out.
  next.visible = planes && GeometryUtility::TestPlanesSphere(*planes, s.position, s.radius);
  next.band = BandOf((s.position - reference).SqrMagnitude());
  SlotState& state = states_[static_cast<std::size_t>(index)];
  if (next.visible == state.visible && next.band == state.band) return true;
  const CullingGroupEvent event{index, next.visible, state.visible, next.band, state.band};
  // Stored before the handler runs, so IsVisible and GetDistance already give the new state inside
  // it. `state` must not be used after the call, since a changed count can move the vector.
  state = next;
  if (!onStateChanged_) return true;
  // While this is set, Dispose leaves the handler in place: a std::function must not be destroyed
  // during its own call. The clearing is done below once the call has returned.
  evaluating_ = true;
  onStateChanged_(event);
  evaluating_ = false;
  if (Registered(this)) return true;
  onStateChanged_ = nullptr;
  return false;
}

void CullingGroup::Dispose() {
  // Makes a second call harmless, as when the destructor follows an explicit Dispose.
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
  // Handlers may create or dispose groups during the pass. The copy keeps the loop valid,
  // Registered is asked before a pointer is followed, and a group added meanwhile waits for the
  // next pass.
  const std::vector<CullingGroup*> snapshot = Groups();
  for (CullingGroup* g : snapshot)
    if (Registered(g) && g->enabled_) g->Evaluate();
}

}  // namespace engine
