/*
 * Holds the state of a displayed model: one slot for each parts type, plus the base model's
 * object, sockets, animators and load states. SetBaseData does the main work: it moves what hangs
 * on the old model's sockets to the new one, clears the old state, deals the new renderers out to
 * the base slots and runs the waiting base events. The active list is derived from the slots that
 * hold a renderer, so UpdateActiveLoadedAsset has to run again after renderers change. Load states
 * are set by the caller, and Clear puts them back to None.
 */
#include "actor/presentation/MirelActorAssetBundle.h"

#include "actor/ActorCodes.h"
#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/ModelLoadResult.h"
#include "assets/MirelAddressables.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// MAX is one past the last type. Type 0 passes the check, but SetBaseData fills sockets from 1 on.
bool ValidSocket(int type) { return type >= 0 && type < BodySocketType::MAX; }

// The base model's renderers in order: the skinned ones, then the plain
// ones, skipping empty entries.
std::vector<engine::Renderer*> RenderersOf(const MirelModelSocket& socket) {
  // TakeRenderers deals slots out in this order, so leaving out empty entries also keeps gaps out
  // of the slots.
  std::vector<engine::Renderer*> out;
  for (const auto& r : socket.skinnedMeshRenderer) {
    if (r.Get()) out.push_back(r.Get());
  }
  for (const auto& r : socket.meshRenderer) {
    if (r.Get()) out.push_back(r.Get());
  }
  return out;
}

}  // namespace

// The list owns the slots and the map points to them; each slot is its own heap object, so the
// pointers hold while the list grows. Every type from 0 to MAX - 1 gets a slot, which is why later
// code uses GetModelAsset on known types without a null check.
MirelActorAssetBundle::MirelActorAssetBundle() {
  for (int type = 0; type < ModelPartsType::MAX; ++type) {
    auto asset = std::make_unique<MirelActorAsset>();
    asset->SetPartsType(type);
    _dicModelAsset[type] = asset.get();
    _lstModelAsset.push_back(std::move(asset));
  }
}

engine::SceneObject* MirelActorAssetBundle::socket(int type) const {
  return ValidSocket(type) ? _sockets[static_cast<std::size_t>(type)].Get() : nullptr;
}

engine::Transform* MirelActorAssetBundle::socketTransform(int type) const {
  return ValidSocket(type) ? _socketTransforms[static_cast<std::size_t>(type)].Get() : nullptr;
}

void MirelActorAssetBundle::SetPartsRootTransform(engine::Transform* root) { _partsRootTransform = root; }

void MirelActorAssetBundle::SetMovingAnimator(engine::Animator* animator) { _movingAnimator = animator; }

// The flag follows the pointer, so passing null marks the animator as not loaded.
void MirelActorAssetBundle::SetModelAnimator(engine::Animator* animator) {
  _animator = animator;
  _isLoadAnimator = animator != nullptr;
}

// The flag is only raised here: a later change to another status leaves it true, and Clear lowers
// it.
void MirelActorAssetBundle::SetModelBaseLoadStatus(int status) {
  _baseModelAssetLoadStatus = status;
  if (status == LoadStatus::Loaded) _isLoadedBaseModel = true;
}

// The event runs whenever Loaded is set, even if the status was Loaded before. It comes last, so a
// handler sees the new status and flag.
void MirelActorAssetBundle::SetModelPartsLoadStatus(int status) {
  _prevPartsModelAssetLoadStatus = _partsModelAssetLoadStatus;
  _partsModelAssetLoadStatus = status;
  if (status != LoadStatus::Loaded) return;
  _isLoadedPartsModel = true;
  if (OnPartsLoadEvent) OnPartsLoadEvent();
}

// The callback waits for the next SetBaseData that gets a usable model, runs once and is dropped.
// Clear leaves waiting callbacks in place.
void MirelActorAssetBundle::AddLoadedEvent(std::function<void()> onBaseLoadEvent) {
  _onBaseLoadEvent.push_back(std::move(onBaseLoadEvent));
}

MirelActorAsset* MirelActorAssetBundle::GetModelAsset(int partsType) const {
  const auto it = _dicModelAsset.find(partsType);
  return it == _dicModelAsset.end() ? nullptr : it->second;
}

// Returns the first match in order of parts type. Slots start with item type 0, so asking for 0
// finds the first slot still at that value.
MirelActorAsset* MirelActorAssetBundle::GetModelAssetByItemType(int itemType) const {
  for (const auto& asset : _lstModelAsset) {
    if (asset->itemType() == itemType) return asset.get();
  }
  return nullptr;
}

void MirelActorAssetBundle::UpdateActiveLoadedAsset() {
  _lstActivedModelAsset.clear();
  // Once the COMBINE slot has a renderer, parts that can be combined are left out of the list even
  // if they still hold renderers of their own.
  const bool combined = GetModelAsset(ModelPartsType::COMBINE)->renderer() != nullptr;
  for (const auto& asset : _lstModelAsset) {
    if (!asset->renderer()) continue;
    if (combined && MirelActorAsset::IsPossibleCombineParts(asset->partsType())) continue;
    _lstActivedModelAsset.push_back(asset.get());
  }
}

void MirelActorAssetBundle::ResetModelAsset(int partsType) {
  if (MirelActorAsset* asset = GetModelAsset(partsType)) asset->Reset();
  MirelModelSocket* s = modelSocket();
  // The body piece is the test for the whole mannequin: without it the arm and leg pieces are not
  // shown either.
  if (!s || !s->mannequinModelBody.Get()) return;
  engine::SceneObject* bare = nullptr;
  if (partsType == ModelPartsType::BODY) bare = s->mannequinModelBody.Get();
  if (partsType == ModelPartsType::ARM) bare = s->mannequinModelArm.Get();
  if (partsType == ModelPartsType::LEG) bare = s->mannequinModelLegs.Get();
  if (bare) bare->SetActive(true);
}

void MirelActorAssetBundle::SetLayerRendererObject(int layer, int checkLayer, int ignoreLayer) {
  MirelModelSocket* s = modelSocket();
  if (!s) return;
  for (engine::Renderer* r : RenderersOf(*s)) {
    engine::SceneObject* obj = r->sceneObject();
    // Only objects on checkLayer are moved. ignoreLayer matters just when it equals checkLayer,
    // and then nothing moves.
    if (obj->layer() == checkLayer && obj->layer() != ignoreLayer) obj->SetLayer(layer);
  }
}

// Gives the instance back and nothing more; slots, sockets and load states are reset by Clear.
void MirelActorAssetBundle::ReleaseModelObject() {
  if (engine::SceneObject* obj = modelObject()) MirelAddressables::ReleaseInstance(obj);
}

// isClose decides only whether OnPartsLoadEvent is dropped; SetBaseData passes false, so the
// handler outlives a change of model. _modelSocket is not touched here, and SetBaseData replaces
// it after this call.
void MirelActorAssetBundle::Clear(bool isClose) {
  for (const auto& asset : _lstModelAsset) asset->Reset();
  if (isClose) OnPartsLoadEvent = nullptr;
  _baseModelAssetLoadStatus = _partsModelAssetLoadStatus = _prevPartsModelAssetLoadStatus = LoadStatus::None;
  _lstActivedModelAsset.clear();
  if (MirelModelSocket* s = modelSocket()) {
    if (engine::Transform* root = s->parts_root.Get()) root->sceneObject()->SetActive(true);
  }
  _modelObjectTransform = nullptr;
  _partsRootTransform = nullptr;
  for (auto& s : _sockets) s = nullptr;
  for (auto& t : _socketTransforms) t = nullptr;
  _modelObject = nullptr;
  _animator = nullptr;
  _movingAnimator = nullptr;
  _isLoadedBaseModel = _isLoadedPartsModel = _isLoadSimpleModel = _isLoadAnimator = false;
}

// Moving a child shortens the source's list, so child 0 is taken until none is left. The two
// sockets must differ: with the same transform on both sides the count would not fall and the loop
// would not end. A socket missing on either model keeps its children where they are.
void MirelActorAssetBundle::CarrySocketChildren(MirelModelSocket& from, MirelModelSocket& to) {
  for (int type = 1; type < BodySocketType::MAX; ++type) {
    engine::Transform* target = to.GetSocketTransform(type);
    engine::Transform* source = from.GetSocketTransform(type);
    if (!target || !source) continue;
    while (source->childCount() > 0) source->GetChild(0)->SetParent(target, false);
  }
}

void MirelActorAssetBundle::TakeRenderers(MirelModelSocket& socket) {
  int slot = ModelPartsType::BASE0;
  for (engine::Renderer* r : RenderersOf(socket)) {
    // Base slots run from BASE0 up to, but not including, COMBINE; renderers beyond that get no
    // slot.
    if (slot >= ModelPartsType::COMBINE) break;
    GetModelAsset(slot++)->SetRenerer(r, MirelActorAsset::MaterialSetType::MaterialPropertyBlock);
  }
}

// Clear runs inside, so a load status set before this call is lost and has to be set afterwards.
void MirelActorAssetBundle::SetBaseData(const ModelLoadResult& result, MirelActor*) {
  engine::SceneObject* model = result.modelObject.Get();
  MirelModelSocket* socket = model ? model->GetComponent<MirelModelSocket>() : nullptr;
  // A model without a socket component is released, and the state of the current model stays as it
  // was.
  if (!socket) {
    if (model) MirelAddressables::ReleaseInstance(model);
    return;
  }
  MirelActorAsset* base = GetModelAsset(ModelPartsType::BASE0);
  MirelModelSocket* old = modelSocket();
  // Done before Clear, which resets the BASE0 slot this condition reads. Comparing old with socket
  // keeps CarrySocketChildren from moving children onto their own parent.
  if (base->assetObject() && old && old != socket) CarrySocketChildren(*old, *socket);
  Clear(false);

  _modelSocket = socket;
  _modelObject = model;
  engine::Transform* t = model->transform();
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  t->SetLocalRotation(engine::Quaternion::Identity());
  SetModelAnimator(socket->animator.Get());
  _isLoadAnimator = true;
  if (engine::SkinnedMeshRenderer* dummy = socket->dummySkinnedMeshRenderer.Get()) {
    if (result.actorSpawnType != ActorSpawnType::DUMMY_ACTOR) dummy->sceneObject()->SetActive(true);
  }
  for (engine::Collider* c : model->GetComponentsInChildren<engine::Collider>(false)) {
    if (!c->enabled()) continue;
    engine::Transform* parent = c->transform()->parent();
    // Only the direct parent's name counts: a collider right under "collision" stays enabled, one
    // a level deeper is disabled.
    if (parent && parent->sceneObject()->name() == "collision") continue;
    c->SetEnabled(false);
  }
  _modelObjectTransform = t;
  TakeRenderers(*socket);
  base->SetIsAddressableAsset(result.isLoadAdressble);
  // BASE0 holds the whole model object, although its renderer is just the first one of the model.
  base->SetAssetObject(model);
  // Sockets the new model lacks stay null, as Clear emptied both arrays.
  for (int type = 1; type < BodySocketType::MAX; ++type) {
    if (engine::Transform* st = socket->GetSocketTransform(type)) {
      _sockets[static_cast<std::size_t>(type)] = st->sceneObject();
      _socketTransforms[static_cast<std::size_t>(type)] = st;
    }
  }
  // Has to follow TakeRenderers, because it picks slots by their renderer.
  UpdateActiveLoadedAsset();
  if (_onBaseLoadEvent.empty()) return;
  // The list is moved out before the calls, so a callback can add another event without disturbing
  // this loop; the new one waits for the next base model.
  auto events = std::move(_onBaseLoadEvent);
  _onBaseLoadEvent.clear();
  for (auto& e : events) {
    if (e) e();
  }
}
