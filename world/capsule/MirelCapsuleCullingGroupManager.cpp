/*
 * Shows registered objects while they are near the camera and in its view, and hides them
 * otherwise. Each object has a slot, with its item and its bounding sphere at the same index, and
 * the first _count slots are in use. The culling group watches the spheres and reports changes to
 * OnStateChanged, while ForceEvaluateItem judges a slot at once when no change has been reported
 * yet. Objects may be added before SetCamera; they are judged when the camera arrives.
 */
#include "world/capsule/MirelCapsuleCullingGroupManager.h"

#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

// Both arrays get their full size here and must not be resized later, since SetCamera hands the
// address of the spheres to the culling group.
MirelCapsuleCullingGroupManager::MirelCapsuleCullingGroupManager() : _spheres(MaxCount), _items(MaxCount) {}

void MirelCapsuleCullingGroupManager::SetCamera(engine::Camera* gameCamera) {
  // The first camera stays: later calls change nothing while a group exists.
  if (_cullingGroup || gameCamera == nullptr) return;
  _cullingGroup = std::make_unique<engine::CullingGroup>();
  _cullingGroup->SetTargetCamera(gameCamera);
  _cullingGroup->SetDistanceReferencePoint(gameCamera->transform());
  _cullingGroup->SetBoundingSpheres(_spheres.data(), MaxCount);
  // Objects registered before the camera came keep their slots: the group
  // counts them and each is judged now, else they would stay as loaded.
  _cullingGroup->SetBoundingSphereCount(_count);
  // One distance makes two bands: 0 up to kBandDistance and 1 beyond it.
  _cullingGroup->SetBoundingDistances({kBandDistance});
  _cullingGroup->SetStateChangedHandler([this](const engine::CullingGroupEvent& e) { OnStateChanged(e); });
  for (int i = 0; i < _count; ++i) ForceEvaluateItem(i);
}

// Returns false for a dead target or when all MaxCount slots are taken. Duplicates are not
// detected: an object added twice holds two slots, and Remove frees one per call.
bool MirelCapsuleCullingGroupManager::Add(const MirelCapsuleCullingGroupItem& item) {
  engine::SceneObject* target = item.target.Get();
  if (target == nullptr || _count >= MaxCount) return false;
  const std::size_t slot = static_cast<std::size_t>(_count);
  _items[slot] = item;
  _spheres[slot] = engine::BoundingSphere{target->transform()->position(), kSphereRadius};
  ++_count;
  if (_cullingGroup) _cullingGroup->SetBoundingSphereCount(_count);
  ForceEvaluateItem(_count - 1);
  return true;
}

// Keeps the used slots together by moving the last one into the gap. With four items, removing
// slot 1 copies slot 3 into it, clears slot 3 and leaves a count of 3. A slot number is therefore
// no lasting handle to an object.
void MirelCapsuleCullingGroupManager::Remove(engine::SceneObject* go) {
  if (go == nullptr) return;
  for (int i = 0; i < _count; ++i) {
    if (_items[static_cast<std::size_t>(i)].target.Get() != go) continue;
    const std::size_t last = static_cast<std::size_t>(_count - 1);
    if (static_cast<std::size_t>(i) != last) {
      _items[static_cast<std::size_t>(i)] = _items[last];
      _spheres[static_cast<std::size_t>(i)] = _spheres[last];
    }
    // Resetting the slot also releases the stored callback and whatever it captured.
    _items[last] = MirelCapsuleCullingGroupItem{};
    _spheres[last] = engine::BoundingSphere{};
    --_count;
    if (_cullingGroup) _cullingGroup->SetBoundingSphereCount(_count);
    return;
  }
}

void MirelCapsuleCullingGroupManager::SetActive(engine::SceneObject* target, bool active) {
  if (target != nullptr && target->activeSelf() != active) target->SetActive(active);
}

// Applies the same rule as OnStateChanged from the camera's present position and frustum. It does
// not call the distance callback, and it does nothing until a camera is set.
void MirelCapsuleCullingGroupManager::ForceEvaluateItem(int index) {
  if (index < 0 || index >= _count || !_cullingGroup) return;
  const engine::Camera* camera = _cullingGroup->targetCamera();
  engine::SceneObject* target = _items[static_cast<std::size_t>(index)].target.Get();
  if (camera == nullptr || target == nullptr) return;
  const engine::Vector3& centre = _spheres[static_cast<std::size_t>(index)].position;
  const float d = engine::Vector3::Distance(camera->transform()->position(), centre);
  // The view test uses a box of size 1 around the centre, not the sphere's radius.
  const bool inView = engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                              engine::Bounds(centre, engine::Vector3(1, 1, 1)));
  SetActive(target, d <= kBandDistance && inView);
}

void MirelCapsuleCullingGroupManager::OnStateChanged(const engine::CullingGroupEvent& e) {
  // Ignores events for slots that are no longer in use.
  if (e.index < 0 || e.index >= _count) return;
  const MirelCapsuleCullingGroupItem& item = _items[static_cast<std::size_t>(e.index)];
  engine::SceneObject* target = item.target.Get();
  if (target == nullptr) return;
  SetActive(target, e.isVisible && e.currentDistance == 0);
  // The callback runs after the object has been switched, and only if the band changed, for
  // example from 0 to 1; a change of visibility alone does not call it.
  if (item.onDistanceBandsEvent && e.currentDistance != e.previousDistance) item.onDistanceBandsEvent(e.currentDistance);
}

void MirelCapsuleCullingGroupManager::LateUpdate() {
  for (int i = 0; i < _count; ++i) {
    const MirelCapsuleCullingGroupItem& item = _items[static_cast<std::size_t>(i)];
    const engine::SceneObject* target = item.target.Get();
    // Without the flag, a sphere stays where the target stood when it was added.
    if (target != nullptr && item.isTargetPosUpdate) _spheres[static_cast<std::size_t>(i)].position = target->transform()->position();
  }
}

void MirelCapsuleCullingGroupManager::OnDestroy() {
  if (_cullingGroup) {
    // The handler captures this, so it is detached before the group is disposed of.
    _cullingGroup->SetStateChangedHandler(nullptr);
    _cullingGroup->Dispose();
    _cullingGroup.reset();
  }
  Singleton<MirelCapsuleCullingGroupManager>::OnDestroy();
}
