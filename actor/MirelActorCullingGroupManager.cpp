/*
 * Tracks actors as bounding spheres in an engine culling group and turns the group's verdicts into
 * each tracked actor's camera-culling flag. spheres_ and items_ run in parallel: index i names the
 * same actor in both, and the entries below count_ are in use. Add evaluates a new entry at once,
 * while later changes arrive through OnStateChanged. UpdateSpheres moves the spheres after the
 * frame's updates, a hook that Instance registers on its first call. Actors may be added before
 * SetCamera creates the group, which then takes over the current count.
 */
#include "actor/MirelActorCullingGroupManager.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/culling/CullingGroup.h"
#include "engine/culling/CullingGroupEvent.h"
#include "engine/math/Bounds.h"
#include "services/ActorPresentationFace.h"
#include "services/InputCameraFace.h"

// Both vectors get their full size here and are not resized later, because SetCamera hands the
// group a raw pointer to the sphere storage.
MirelActorCullingGroupManager::MirelActorCullingGroupManager()
    : spheres_(static_cast<std::size_t>(MaxCount)), items_(static_cast<std::size_t>(MaxCount)) {}

MirelActorCullingGroupManager& MirelActorCullingGroupManager::Instance() {
  static const int reset = engine::Engine::AddResetHandler([] { getDefault()->Dispose(); });
  static const int hook =
      engine::Engine::AddFrameHook(engine::FrameStage::PostLateUpdate, [] { getDefault()->UpdateSpheres(); });
  (void)reset;
  (void)hook;
  return *getDefault();
}

bool MirelActorCullingGroupManager::CutScenePlays() { return InputCameraFace::Get().IsPlaying(); }

void MirelActorCullingGroupManager::SetCamera(engine::Camera* gameCamera, float modelViewDistance) {
  // A null camera or the one already in use changes nothing. modelViewDistance counts only when
  // the group is created; for a later camera the view band stays as it is.
  if (!gameCamera || (group_ && camera_.Get() == gameCamera)) return;
  camera_ = gameCamera;
  if (group_) {
    // A new play scene's camera: the group measures against it from now.
    group_->SetTargetCamera(gameCamera);
    group_->SetDistanceReferencePoint(gameCamera->transform());
    return;
  }
  group_ = std::make_unique<engine::CullingGroup>();
  group_->SetTargetCamera(gameCamera);
  group_->SetDistanceReferencePoint(gameCamera->transform());
  group_->SetBoundingSpheres(spheres_.data(), MaxCount);
  // Takes in the actors that were added while there was no group.
  group_->SetBoundingSphereCount(count_);
  group_->SetStateChangedHandler([this](const engine::CullingGroupEvent& e) { OnStateChanged(e); });
  if (modelViewDistance > 0.0f) bands_[0] = modelViewDistance;
  SetBands();
}

void MirelActorCullingGroupManager::SetBands() {
  if (!group_) return;
  // The bands go to the group in ascending order, so that a view distance
  // beyond the cut-scene band still gives well-formed bands.
  std::vector<float> sorted(bands_.begin(), bands_.end());
  // Only the copy is sorted: with a view distance of 60 the group gets 50 and 60, while bands_[0]
  // stays 60 for ForceEvaluateItem.
  std::sort(sorted.begin(), sorted.end());
  group_->SetBoundingDistances(sorted);
}

engine::Vector3 MirelActorCullingGroupManager::SphereCentre(const MirelActor& actor) {
  if (FaceSlot<ActorPresentationFace>::IsProvided()) {
    // The presentation service may be absent, or may have no centre to give; both cases fall
    // through to the actor's own position.
    if (const auto centre = ActorPresentationFace::Get().GetCenterSocketPos(actor)) return *centre;
  }
  return actor.Position();
}

bool MirelActorCullingGroupManager::CameraDrawsNothing() const {
  const engine::Camera* camera = camera_.Get();
  return camera && camera->cullingMask() == 0u;
}

void MirelActorCullingGroupManager::SetDistanceBand(float newBand) {
  // Without a group the new band is dropped rather than stored, so this takes effect only after
  // SetCamera.
  if (newBand <= 0.0f || !group_) return;
  bands_[0] = newBand;
  SetBands();
}

bool MirelActorCullingGroupManager::Add(MirelActor* actor, bool isVisible) {
  // Returns false for a null actor or when all 2048 slots are taken. Duplicates are not looked
  // for, so the caller adds an actor once.
  if (!actor || count_ >= MaxCount) return false;
  const auto index = static_cast<std::size_t>(count_);
  items_[index] = {engine::Ref<MirelActor>(actor), isVisible};
  // The entry is complete before the count is raised, so the group does not get a count that
  // covers an unfilled slot.
  spheres_[index] = engine::BoundingSphere{SphereCentre(*actor), kSphereRadius};
  ++count_;
  if (group_) group_->SetBoundingSphereCount(count_);
  // Replaces the isVisible passed in when a group and a camera exist; otherwise that value stays
  // until a later event.
  ForceEvaluateItem(count_ - 1);
  return true;
}

void MirelActorCullingGroupManager::Remove(MirelActor* actor) {
  for (int i = 0; i < count_; ++i) {
    if (items_[static_cast<std::size_t>(i)].actor.Get() != actor) continue;
    const int last = count_ - 1;
    // The last entry fills the gap, so the used part stays dense: with 5 entries, removing index 1
    // moves entry 4 to 1 and leaves 4. An index therefore does not identify an actor for long.
    if (i != last) {
      items_[static_cast<std::size_t>(i)] = items_[static_cast<std::size_t>(last)];
      spheres_[static_cast<std::size_t>(i)] = spheres_[static_cast<std::size_t>(last)];
    }
    items_[static_cast<std::size_t>(last)] = Item{};
    spheres_[static_cast<std::size_t>(last)] = engine::BoundingSphere{engine::Vector3(), 0.0f};
    --count_;
    if (group_) group_->SetBoundingSphereCount(count_);
    return;
  }
}

void MirelActorCullingGroupManager::ForceEvaluateItem(int index) {
  if (index < 0 || index >= count_ || !group_) return;
  engine::Camera* camera = camera_.Get();
  if (!camera) return;
  Item& item = items_[static_cast<std::size_t>(index)];
  const engine::Vector3 centre = spheres_[static_cast<std::size_t>(index)].position;
  const float d = engine::Vector3::Distance(camera->transform()->position(), centre);
  // With the default bands, an actor at distance 45 is too far in normal play (45 > 37) but close
  // enough while a cut scene plays (45 <= 50).
  const bool close = d <= bands_[0] || (CutScenePlays() && d <= bands_[1]);
  bool visible = false;
  if (close) {
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    // Tests a box around the sphere's centre against the frustum. The planes are computed only for
    // an actor that passed the distance test.
    visible = engine::GeometryUtility::TestPlanesAABB(planes, engine::Bounds(centre, engine::Vector3::One()));
  }
  item.isVisible = visible;
  if (MirelActor* actor = item.actor.Get()) actor->Context().SetCameraCulling(visible && close);
}

void MirelActorCullingGroupManager::OnStateChanged(const engine::CullingGroupEvent& evt) {
  if (evt.index < 0 || evt.index >= count_) return;
  Item& item = items_[static_cast<std::size_t>(evt.index)];
  MirelActor* actor = item.actor.Get();
  if (!actor) return;
  // An event may report a distance change alone; the visibility stored earlier then still holds.
  const bool visible = evt.hasBecomeVisible() ? true : evt.hasBecomeInvisible() ? false : item.isVisible;
  item.isVisible = visible;
  // Distance band 0 counts at any time, band 1 only for a visible actor during a cut scene, and
  // band 2 not at all.
  const bool close = evt.currentDistance == 0 || (visible && CutScenePlays() && evt.currentDistance < 2);
  actor->Context().SetCameraCulling(visible && close);
}

void MirelActorCullingGroupManager::UpdateSpheres() {
  for (int i = 0; i < count_; ++i) {
    // When the actor reference is empty, the sphere keeps its last position.
    if (MirelActor* actor = items_[static_cast<std::size_t>(i)].actor.Get()) {
      spheres_[static_cast<std::size_t>(i)].position = SphereCentre(*actor);
    }
  }
}

MirelActor* MirelActorCullingGroupManager::ItemActor(int index) const {
  return index >= 0 && index < count_ ? items_[static_cast<std::size_t>(index)].actor.Get() : nullptr;
}

bool MirelActorCullingGroupManager::ItemVisible(int index) const {
  return index >= 0 && index < count_ && items_[static_cast<std::size_t>(index)].isVisible;
}

void MirelActorCullingGroupManager::Dispose() {
  // The group is disposed before it is released; the next SetCamera then builds a new one with the
  // default bands.
  if (group_) group_->Dispose();
  group_.reset();
  camera_ = nullptr;
  for (auto& item : items_) item = Item{};
  count_ = 0;
  bands_ = {37.0f, kCutSceneBand};
}
