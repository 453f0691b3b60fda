/*
 * Holds what one actor's model consists of and answers questions about it: the asset bundle with
 * its sockets, the effects belonging to each part, the dissolve data and the controller that loads
 * them. Socket queries read the bundle and mostly fall back to the component's own transform, so
 * callers get a usable place before the model is in. Colour calls copy values from the actor's
 * model state onto the active assets. Reset empties everything for reuse, while OnDestroy also
 * ends pending loads and the looping sound.
 */
#include "actor/presentation/MirelModelAssets.h"

#include "actor/MirelActor.h"
#include "actor/presentation/MirelActorAssetLoadController.h"
#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

// The controller gets a reference to an object still being constructed, so its constructor may
// keep it but must not use members that are initialised later.
MirelModelAssets::MirelModelAssets() : _loadController(std::make_unique<MirelActorAssetLoadController>(*this)) {}

// Defaulted here because std::unique_ptr needs the complete controller type in order to delete it.
MirelModelAssets::~MirelModelAssets() = default;

// Despite its name the field holds the actor itself, not a flag.
void MirelModelAssets::SetActor(MirelActor* actor) { _hasActor = actor; }

void MirelModelAssets::SetHeadBone(engine::Transform* bone) { _headBone = bone; }

std::int64_t MirelModelAssets::LoadUniqueHash() const { return _loadController->LoadUniqueHash(); }

engine::Transform* MirelModelAssets::GetSocketTransform(int socketType, bool ignoreNullCheck) const {
  if (socketType == 0) return _actorAssetBundle.modelObjectTransform();
  const bool valid = socketType > 0 && socketType < BodySocketType::MAX;
  // With the check on, an invalid type or empty socket gives the component's own transform. With
  // it off, a valid but empty socket can give null, while an invalid type such as -1 still ends at
  // the own transform.
  if (!ignoreNullCheck && (!valid || !_actorAssetBundle.socket(socketType))) return transform();
  if (valid) return _actorAssetBundle.socketTransform(socketType);
  return transform();
}

engine::Transform* MirelModelAssets::GetMinDistHitSocketTransform(const engine::Vector3& startPos) const {
  engine::Transform* nearest = nullptr;
  // The limit is compared with a squared distance on the ground plane; height is ignored. Offsets
  // of 60 and 80 give 3600 + 6400 = 10000, which is not below 9999, so that socket is passed over.
  // With no socket in range the result is null, and on a tie the lower type wins.
  float nearestDistance = 9999.0f;
  for (int type = BodySocketType::HITMI01; type <= BodySocketType::HITMI09; ++type) {
    engine::Transform* socket = _actorAssetBundle.socketTransform(type);
    if (!socket) continue;
    const engine::Vector3 at = socket->position();
    const float dx = at.x - startPos.x;
    const float dz = at.z - startPos.z;
    const float distance = dx * dx + dz * dz;
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = socket;
    }
  }
  return nearest;
}

engine::Vector3 MirelModelAssets::GetCenterSocketPos() const {
  if (_actorAssetBundle.IsLoadedBaseModel()) {
    if (engine::Transform* center = _actorAssetBundle.socketTransform(BodySocketType::CENTER)) return center->position();
  }
  if (MirelActor* actor = _hasActor.Get()) return actor->Position();
  return transform()->position();
}

engine::Vector3 MirelModelAssets::GetHeadSocketPosition() const {
  // Before the base model is in, the result is the zero vector, which a caller cannot tell from a
  // head at the origin.
  if (!_actorAssetBundle.IsLoadedBaseModel()) return engine::Vector3();
  return GetSocketTransform(BodySocketType::HEAD, false)->position();
}

engine::Transform* MirelModelAssets::GetDefaultViewTargetTransform() const {
  return GetSocketTransform(BodySocketType::CENTER, false);
}

void MirelModelAssets::SetVisibleSocket(bool bShow) {
  for (const int type : {BodySocketType::CENTER, BodySocketType::HEAD, BodySocketType::FLOOR, BodySocketType::WEAP_B,
                         BodySocketType::SUBWEAP_B, BodySocketType::CAPE_B}) {
    engine::Transform* socket = GetSocketTransform(type, false);
    // A missing socket comes back as the component's own transform; without this test, hiding the
    // sockets would switch off the whole object.
    if (!socket || socket == transform()) continue;
    if (socket->sceneObject()->activeSelf() != bShow) socket->sceneObject()->SetActive(bShow);
  }
}

void MirelModelAssets::SetDissolve(engine::Transform* dissolveTemplate, float lifeTime) {
  _dissolveTemplate = dissolveTemplate;
  _dissolveLifeTime = lifeTime;
}

void MirelModelAssets::SetDissolveRenderer(engine::SkinnedMeshRenderer* renderer) {
  _dissolveSkinnedMeshRenderer = renderer;
  // Set together with the renderer so that the two never refer to different meshes; null clears
  // both.
  _dissolveMeshTransform = renderer ? renderer->transform() : nullptr;
}

const std::vector<engine::Ref<engine::SceneObject>>& MirelModelAssets::PartEffects(int partsType) const {
  // The shared empty list lets an invalid type be answered by reference too. For valid types the
  // caller sees the live list, so adding or removing effects while looping over it breaks the
  // loop.
  static const std::vector<engine::Ref<engine::SceneObject>> none;
  if (partsType < 0 || partsType >= ModelPartsType::PARTS_MAX) return none;
  return _partsModelEffectListArray[static_cast<std::size_t>(partsType)];
}

void MirelModelAssets::AddPartEffect(int partsType, engine::SceneObject* effect) {
  if (partsType < 0 || partsType >= ModelPartsType::PARTS_MAX || !effect) return;
  _partsModelEffectListArray[static_cast<std::size_t>(partsType)].emplace_back(effect);
}

void MirelModelAssets::RemovePartEffect(int partsType) {
  if (partsType < 0 || partsType >= ModelPartsType::PARTS_MAX) return;
  auto& list = _partsModelEffectListArray[static_cast<std::size_t>(partsType)];
  for (const auto& effect : list) {
    // An effect may already be gone by now, in which case its reference gives null and only the
    // entry is dropped.
    if (engine::SceneObject* obj = effect.Get()) engine::Object::Destroy(obj);
  }
  list.clear();
}

namespace {

// Body colours reach only models whose NPC type asks for them.
bool AppliesBodyColor(const MirelActor& actor) {
  const std::shared_ptr<GameNpcType>& type = actor.NpcType();
  return type && type->applybodyColor >= 1;
}

}  // namespace

void MirelModelAssets::ApplySkinColor() {
  MirelActor* actor = hasActor();
  if (!actor || !AppliesBodyColor(*actor)) return;
  // A housing mannequin keeps the skin its model was made with.
  if (actor->ActorData() && actor->ActorData()->IsHousingMannequin()) {
    const MirelModelSocket* socket = _actorAssetBundle.modelSocket();
    const engine::SkinnedMeshRenderer* first =
        socket && !socket->skinnedMeshRenderer.empty() ? socket->skinnedMeshRenderer.front().Get() : nullptr;
    if (const std::shared_ptr<engine::Material> material = first ? first->sharedMaterial() : nullptr) {
      // Written back to the actor's state first, so the loop below applies the material's colour.
      // Without a renderer or material the stored colour is used unchanged.
      actor->Model().skinColor = material->GetColor("_SkinColor");
    }
  }
  for (MirelActorAsset* asset : _actorAssetBundle.GetActivedModelAsset()) asset->SetSkinColorFactor(actor->Model().skinColor);
}

void MirelModelAssets::ApplyHairColor() {
  const MirelActor* actor = hasActor();
  if (!actor || !AppliesBodyColor(*actor)) return;
  for (MirelActorAsset* asset : _actorAssetBundle.GetActivedModelAsset()) asset->SetHairColorFactor(actor->Model().hairColor);
}

void MirelModelAssets::ApplyEyeColor() {
  const MirelActor* actor = hasActor();
  if (!actor || !AppliesBodyColor(*actor)) return;
  for (MirelActorAsset* asset : _actorAssetBundle.GetActivedModelAsset()) asset->SetEyeColorFactor(actor->Model().eyeColor);
}

void MirelModelAssets::PlayCurrentAnimation(float playedRatio, float blendTime) {
  MirelActor* actor = hasActor();
  if (!actor) return;
  if (MirelActorModelState::AnimatedModel* animated = actor->Model().Animated()) {
    animated->PlayCurrentAnimation(playedRatio, blendTime);
  } else {
    // Without an animated model, Replay takes no arguments, so ratio and blend time have no
    // effect.
    actor->Model().Replay();
  }
}

void MirelModelAssets::Reset() {
  _loadController->Clear();
  _actorAssetBundle.ClearBaseLoadEvent();
  _actorAssetBundle.Clear(true);
  for (int type = 0; type < ModelPartsType::PARTS_MAX; ++type) RemovePartEffect(type);
  _headBone = nullptr;
  _dissolveTemplate = nullptr;
  SetDissolveRenderer(nullptr);
  _dissolveLifeTime = 4.0f;
  // Comes last so that listeners find the model already emptied and the dissolve time back at 4
  // seconds.
  OnReset.Invoke();
}

void MirelModelAssets::OnDestroy() {
  _loadController->Clear();
  // When the application quits, only the controller is cleared; the steps below reach into the
  // asset loader and other components, and are left out.
  if (MirelHelper::isApplicationQuit) return;
  // The loads still on their way for this model's object go with it, so
  // that nothing is made for an actor that is gone.
  MirelAddressables::OnDestroySceneObject(sceneObject());
  // The model's looping sound stops with the model, also where only the
  // model goes and its objects (with the sound's source) stay.
  if (MirelModelLooks* looks = GetComponent<MirelModelLooks>()) looks->StopLoopSound();
  _headBone = nullptr;
  _dissolveTemplate = nullptr;
  SetDissolveRenderer(nullptr);
}
