/*
 * Keeps the list of shown plates and, in one pass, sizes, turns and orders them against the
 * camera. Add and Remove maintain the list through engine refs, and ApplyActiveBillboard walks it,
 * storing each plate's camera distance before scaling by it. Plates that ask for a draw order are
 * gathered in a second list of raw pointers and sorted by the stored distance, so the sort has to
 * come after the walk.
 */
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"

#include <algorithm>
#include <optional>

#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "services/InputCameraFace.h"

int MirelActorHeadInfoCalculate::ActorHeadInfoOrder::Compare(const MirelActorHeadInfo* x,
                                                             const MirelActorHeadInfo* y) const {
  if (!x || !y) return 0;
  if (x->FromCameraDistance() < y->FromCameraDistance()) return -1;
  if (x->FromCameraDistance() > y->FromCameraDistance()) return 1;
  return 0;
}

void MirelActorHeadInfoCalculate::Add(MirelActorHeadInfo* actorHeadInfo) {
  if (!actorHeadInfo || Contains(actorHeadInfo)) return;
  _activeHeadInfos.emplace_back(actorHeadInfo);
}

void MirelActorHeadInfoCalculate::Remove(MirelActorHeadInfo* actorHeadInfo) {
  if (!actorHeadInfo) return;
  // The same sweep drops entries whose plate has already been destroyed, so dead refs do not pile
  // up.
  std::erase_if(_activeHeadInfos, [actorHeadInfo](const engine::Ref<MirelActorHeadInfo>& shown) {
    return shown.Get() == actorHeadInfo || !shown.Get();
  });
}

bool MirelActorHeadInfoCalculate::Contains(const MirelActorHeadInfo* actorHeadInfo) const {
  return std::any_of(_activeHeadInfos.begin(), _activeHeadInfos.end(),
                     [actorHeadInfo](const engine::Ref<MirelActorHeadInfo>& shown) { return shown.Get() == actorHeadInfo; });
}

void MirelActorHeadInfoCalculate::Clear() {
  _sortLayerHeadInfos.clear();
  _activeHeadInfos.clear();
}

float MirelActorHeadInfoCalculate::DistanceScale(float distance) const {
  // Share of the way from the reference distance to twice that distance: 13 or nearer gives 0,
  // 19.5 gives 0.5, 26 or farther gives 1.
  const float t = std::clamp((distance - _referenceCamDistanceValue) / _referenceCamDistanceValue, 0.0f, 1.0f);
  // At the halfway point this is 1 + 1.1 * 0.5 = 1.55.
  return std::clamp(1.0f + (_maxCamDistanceScale - 1.0f) * t, 1.0f, _maxCamDistanceScale);
}

void MirelActorHeadInfoCalculate::ApplyActiveBillboard() {
  if (_activeHeadInfos.empty()) return;
  // The game camera's camera transform: its place from the face (none
  // without a game camera, and then nothing changes); its turn from the
  // main camera, the camera the game camera is set up on.
  const std::optional<engine::Vector3> gameCameraPosition = InputCameraFace::Get().GameCameraPosition();
  const engine::Camera* camera = engine::Camera::main();
  if (!gameCameraPosition || !camera) return;
  const engine::Vector3 cameraPosition = *gameCameraPosition;
  const engine::Quaternion cameraRotation = camera->transform()->rotation();
  // The raw pointers of the previous pass may belong to plates that are gone, so the list is
  // rebuilt from live refs.
  _sortLayerHeadInfos.clear();
  for (const engine::Ref<MirelActorHeadInfo>& ref : _activeHeadInfos) {
    MirelActorHeadInfo* plate = ref.Get();
    if (!plate || !plate->IsShow()) continue;
    const MirelActor* actor = plate->Actor();
    const MirelActorTransform* actorTransform = actor ? actor->ActorTransform() : nullptr;
    engine::Transform* root = plate->BillboardTransform();
    if (!actorTransform || !root) continue;
    const float distance = engine::Vector3::Distance(cameraPosition, actorTransform->GetCurPosition());
    plate->SetFromCameraDistance(distance);
    const float scale = kScaleFactor * DistanceScale(distance);
    root->SetLocalScale(engine::Vector3(scale, scale, scale));
    root->SetRotation(cameraRotation);
    if (plate->IsCalculateOrderLayer()) _sortLayerHeadInfos.push_back(plate);
  }
  if (_sortLayerHeadInfos.empty()) return;
  const ActorHeadInfoOrder order;
  // Plates at equal distance keep their order in the active list, so they do not swap layers from
  // frame to frame.
  std::stable_sort(_sortLayerHeadInfos.begin(), _sortLayerHeadInfos.end(),
                   [&order](const MirelActorHeadInfo* a, const MirelActorHeadInfo* b) { return order.Compare(a, b) < 0; });
  int layer = 0;
  // Walks from the farthest plate to the nearest. Three plates get 0, 2 and 4, and the nearest is
  // drawn on top.
  for (auto it = _sortLayerHeadInfos.rbegin(); it != _sortLayerHeadInfos.rend(); ++it) {
    (*it)->SetLayerOrder(layer);
    layer += kOrderStep;
  }
}
