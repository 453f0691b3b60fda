/*
 * Brings an actor's base model and its parts from a request to a visible model. A base request is
 * stored as the spawn and marked Ready, DoLoadBaseModel turns it into a load through the sync
 * loader, the model cache or the async loader, and OnFinishLoadBaseModel installs the result and
 * runs the spawn's callbacks. For parts, LoadParts gathers the waiting slots, OnLoadedOneParts
 * places each arriving object and OnFinishLoadParts shows the result. The states kept in the asset
 * bundle decide what may start, and two ids let a newer request withdraw an older one from the
 * async loader.
 */
#include "actor/presentation/MirelActorAssetLoadController.h"

#include <cmath>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/presentation/MirelActorAssetAsyncLoader.h"
#include "actor/presentation/MirelActorAssetSyncLoader.h"
#include "actor/presentation/MirelEffectSocket.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/MirelModelSocket.h"
#include "assets/MirelActorModelCache.h"
#include "assets/MirelAddressables.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "data/rows/GameNpcType.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/soft/ColorHint.h"
#include "services/MiniGamesFace.h"
#include "services/WorldFace.h"
#include "util/MirelUtil.h"

namespace {

// The lower-case equip type names, by EquipItemType.
constexpr std::string_view kEquipTypeNames[] = {
    "heada", "headb", "body",  "arm",  "leg",   "shield", "necklace", "ring", "cape",
    "face",  "hair",  "axe",   "club", "dagger", "sword", "bow",      "wand", "staff",
    "spear", "crossbow", "cball", "fist", "hammer", "sbook", "sm_skin", "housing"};

// The result lies between 0 and 360 degrees, measured from +Z towards +X. A forward vector of (-1,
// 0, 0) gives atan2(-1, 0) = -90, which becomes 270.
float YawDegrees(const engine::Quaternion& q) {
  const engine::Vector3 f = q * engine::Vector3(0, 0, 1);
  float yaw = std::atan2(f.x, f.z) * 57.29578f;
  if (yaw < 0.0f) yaw += 360.0f;
  return yaw;
}

// Components of a part and of its descendants that are active below it
// (the part may hang under a parts root that is hidden for the moment).
template <class T>
void CollectActiveBelow(engine::SceneObject& obj, std::vector<T*>& out) {
  // The object itself is taken whatever its own active flag says; the flag is tested for children
  // alone, and an inactive child shuts out its whole subtree.
  for (T* c : obj.GetComponents<T>()) out.push_back(c);
  engine::Transform* t = obj.transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::SceneObject* child = t->GetChild(i)->sceneObject();
    if (child->activeSelf()) CollectActiveBelow(*child, out);
  }
}

template <class T>
std::vector<T*> PartComponents(engine::SceneObject& part) {
  std::vector<T*> out;
  CollectActiveBelow(part, out);
  return out;
}

void DisableActiveColliders(engine::SceneObject& object) {
  for (engine::Collider* c : PartComponents<engine::Collider>(object)) {
    if (c->enabled()) c->SetEnabled(false);
  }
}

}  // namespace

MirelActorAssetLoadController::MirelActorAssetLoadController(MirelModelAssets& model) : _mirelModel(model) {}

bool MirelActorAssetLoadController::IsReadyBaseLoadedStatus() const {
  return _mirelModel.ModelAssetBundle().IsBaseLoadedStatus(LoadStatus::Ready);
}

// Takes both the base and the parts load off the async loader by their ids. The load states stay
// as they are, so a caller that wants to start again has to set them itself.
void MirelActorAssetLoadController::Withdraw() {
  if (!MirelActorAssetAsyncLoader::IsCheckInstance()) return;
  MirelActorAssetAsyncLoader* loader = MirelActorAssetAsyncLoader::Instance();
  loader->PopBaseModelLoad(_loadBaseGuid);
  loader->PopPartsModelLoad(_loadPartsGuid);
}

// ---- base model ----

void MirelActorAssetLoadController::PushLoadBaseModel(MirelActorSpawn actorSpawn) {
  // Three cases: a new path replaces the running load, a path already loaded is answered at once,
  // and a path still waiting or loading just takes over the new spawn data. Otherwise, as with
  // None after a rejected model, the stored spawn stays and gets a new start time.
  _mirelActor = _mirelModel.hasActor();
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  if (!_actorSpawn || _actorSpawn->modelPath != actorSpawn.modelPath) {
    Withdraw();
    // DoLoadBaseModel starts from Ready alone, so without this reset a new path would be ignored
    // while the old one was Loading or Loaded. An actor that is neither shown nor forced stays
    // Ready until DoLoadBaseModel is called later.
    bundle.SetModelBaseLoadStatus(LoadStatus::Ready);
    _actorSpawn = std::move(actorSpawn);
    _actorSpawn->startupTime = MirelClock::RealtimeSinceStartup();
    MirelActor* actor = _mirelActor.Get();
    const bool show = actor && MirelActorManager::CheckCullActor(*actor) == ActorCullingType::ALWAYS_SHOW;
    if (show || _actorSpawn->isForceLoadModel) DoLoadBaseModel();
    return;
  }
  if (bundle.loadedTemplate() == actorSpawn.modelPath && bundle.IsBaseLoadedStatus(LoadStatus::Loaded)) {
    for (const auto& callback : actorSpawn.onFinishBaseModelLoad) {
      if (callback) callback(actorSpawn);
    }
    _actorSpawn = std::move(actorSpawn);
  } else if (bundle.IsBaseLoadedStatus(LoadStatus::Ready) || bundle.IsBaseLoadedStatus(LoadStatus::Loading)) {
    // The load goes on under its old id. OnFinishLoadBaseModel reads _actorSpawn when it ends, so
    // the callbacks of the newest spawn run and those of the replaced one do not.
    _actorSpawn = std::move(actorSpawn);
  }
  if (_actorSpawn) _actorSpawn->startupTime = MirelClock::RealtimeSinceStartup();
}

void MirelActorAssetLoadController::PushChangeBaseModel(const std::string& modelTemplate) {
  if (!_actorSpawn || _actorSpawn->modelPath == modelTemplate) return;
  _actorSpawn->modelPath = modelTemplate;
  Withdraw();
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  MirelActor* actor = _mirelActor.Get();
  // The state is tested before it goes back to Ready below. With a model in place the spawn takes
  // on the actor's present facing and position, so callbacks learn where it stands now and not
  // where it first appeared.
  if (bundle.IsBaseLoadedStatus(LoadStatus::Loaded) && actor && actor->ActorTransform()) {
    _actorSpawn->degree = YawDegrees(actor->ActorTransform()->Rotation());
    _actorSpawn->startPos = actor->ActorTransform()->GetCurPosition();
  }
  bundle.SetModelBaseLoadStatus(LoadStatus::Ready);
  if (actor && MirelActorManager::CheckCullActor(*actor) == ActorCullingType::ALWAYS_SHOW) DoLoadBaseModel();
}

void MirelActorAssetLoadController::DoLoadBaseModel() {
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  if (!bundle.IsBaseLoadedStatus(LoadStatus::Ready) || !_actorSpawn) return;
  // Set before a loader is called: the cached path finishes inside this method and sets Loaded,
  // which a later assignment would overwrite. It also turns a second call during the load into a
  // no-op.
  bundle.SetModelBaseLoadStatus(LoadStatus::Loading);
  ModelLoadInfo request;
  request.modelTemplate = _actorSpawn->modelPath;
  request.gameModel = &_mirelModel;
  request.actorSpawnType = _actorSpawn->spawnType;
  // The result can arrive after the model has been destroyed. The callback therefore holds a Ref
  // and not this, and drops the result when the Ref is null.
  engine::Ref<MirelModelAssets> model(&_mirelModel);
  request.onFinishEvent = [model](const ModelLoadResult& result) {
    if (MirelModelAssets* m = model.Get()) m->LoadController().OnFinishLoadBaseModel(result);
  };
  if (MirelActorAssetAsyncLoader::IsCheckInstance()) MirelActorAssetAsyncLoader::Instance()->PopBaseModelLoad(_loadBaseGuid);
  _loadBaseGuid = MirelUtil::GetUniqueGuid();
  request.loadUniqueGuid = _loadBaseGuid;
  if (!_actorSpawn->isAsyncLoad()) {
    MirelActorAssetSyncLoader::PushModelLoad(request);
    return;
  }
  MirelActor* actor = _mirelActor.Get();
  engine::Template* body = nullptr;
  // An actor whose NPC type has isLoadModelPC may find its template in the cache. It is then
  // instantiated and finished within this call; with no entry or no instance the request goes on
  // to the async loader.
  if (IsLoadModelPC() && actor && actor->ActorData() &&
      MirelActorModelCache::TryGet(actor->ActorData()->GetLoadKlass().str(), body) && body) {
    if (engine::SceneObject* instance = body->Instantiate(_mirelModel.transform())) {
      ModelLoadResult result = request.LoadedResult(instance);
      result.isLoadAdressble = false;
      OnFinishLoadBaseModel(result);
      return;
    }
  }
  if (MirelActorAssetAsyncLoader* loader = MirelActorAssetAsyncLoader::Instance()) loader->PushModelLoad(std::move(request));
}

void MirelActorAssetLoadController::OnFinishLoadBaseModel(const ModelLoadResult& loadResult) {
  // On a rejected model no callback runs and the loaded template keeps its old path. On success
  // state and path are set before the callbacks, so one that pushes the same path again is
  // answered as already loaded.
  if (!SetModelBaseInfo(loadResult)) return;
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  bundle.SetModelBaseLoadStatus(LoadStatus::Loaded);
  if (!_actorSpawn) return;
  bundle.SetLoadedTemplate(_actorSpawn->modelPath);
  // A copy, because a callback may push another model or call Clear, which would replace or
  // destroy the list being walked.
  const MirelActorSpawn spawn = *_actorSpawn;
  for (const auto& callback : spawn.onFinishBaseModelLoad) {
    if (callback) callback(spawn);
  }
}

bool MirelActorAssetLoadController::SetModelBaseInfo(const ModelLoadResult& result) {
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  engine::SceneObject* modelObject = result.modelObject.Get();
  // Looked up before SetBaseData, which releases an object that lacks the component.
  MirelModelSocket* socket = modelObject ? modelObject->GetComponent<MirelModelSocket>() : nullptr;
  bundle.SetBaseData(result, _mirelActor.Get());
  // A template without a socket component is no actor model: the load ends
  // here and the base model stays as it was.
  if (!socket) {
    bundle.SetModelBaseLoadStatus(LoadStatus::None);
    return false;
  }
  MirelActor* actor = _mirelActor.Get();
  if (actor && (actor->IsActorType(ActorType::PC) || actor->IsActorType(ActorType::DUMMY_LOBBY))) {
    engine::Animator* moving = modelObject->GetComponent<engine::Animator>();
    if (!moving) moving = modelObject->AddComponent<engine::Animator>();
    bundle.SetMovingAnimator(moving);
  }
  if (engine::Transform* head = socket->head_bone.Get()) _mirelModel.SetHeadBone(head);
  if (engine::Transform* dissolve = socket->dissolve_template.Get()) {
    _mirelModel.SetDissolve(dissolve, socket->dissolve_time);
    if (!socket->skinnedMeshRenderer.empty()) _mirelModel.SetDissolveRenderer(socket->skinnedMeshRenderer.front().Get());
  }
  if (actor) SetUpCollision(*actor, *modelObject);
  if (engine::Behaviour* table = socket->roulette.Get(); actor && table) {
    MiniGamesFace::Get().AddRouletteModel(actor->Guid(), *table);
  }
  return true;
}

namespace {

// How screen captures colour the actor's shapes: the local player blue,
// other players cyan, monsters red, NPCs yellow, everything else violet.
engine::Color CaptureColorOf(const MirelActor& actor) {
  if (actor.IsControlActor()) return {0.2f, 0.45f, 1.0f};
  if (actor.IsActorType(ActorType::PC)) return {0.3f, 0.8f, 0.9f};
  if (actor.IsActorType(ActorType::NPC)) return {1.0f, 0.8f, 0.2f};
  for (int monster : {ActorType::MONSTER, ActorType::BIGBOSS, ActorType::STONE_MONSTER, ActorType::PARTY_MONSTER,
                      ActorType::POCKET_MONSTER}) {
    if (actor.IsActorType(monster)) return {0.9f, 0.25f, 0.2f};
  }
  return {0.75f, 0.55f, 0.85f};
}

// The local player moves with a character controller, and so does a player
// standing in a housing capsule; every other actor keeps its capsule.
bool MovesWithController(const MirelActor& actor) {
  if (actor.IsControlActor()) return true;
  const std::shared_ptr<GameNpcType>& npcType = actor.NpcType();
  const MirelActorContext::Capsule* capsule = actor.Context().InCapsule();
  return npcType && npcType->stringKey.str() == "player" && capsule && WorldFace::Get().IsHousingCapsule(capsule->cuid);
}

// The layers a moving player's controller is kept out of: all but the
// actor collision layers. Other actors' capsules on those layers serve
// picking and triggers; where actors stand is the server's to decide, so
// they never block a player's walk. The default layer (0) is
// never an actor layer.
int ControllerLayerMask() {
  unsigned mask = ~0u;
  for (int layer : {MirelHelper::CharacterLayer, MirelHelper::CharacterTLayer}) {
    // The range check keeps the shift defined for a 32-bit value and leaves bit 0 set. With the
    // two layers at 8 and 9 the mask would be 0xFFFFFCFF.
    if (layer > 0 && layer < 32) mask &= ~(1u << layer);
  }
  return static_cast<int>(mask);
}

}  // namespace

// Gives the actor a controller or an enabled capsule, and in both cases leaves a collider on the
// character layer, which is handed to the movement object if there is one. The controller lives on
// the model host and not on the loaded model, so it outlasts a change of base model.
void MirelActorAssetLoadController::SetUpCollision(MirelActor& actor, engine::SceneObject& modelObject) {
  engine::CapsuleCollider* collider = modelObject.GetComponentInChildren<engine::CapsuleCollider>(true);
  MirelActorTransform* movement = actor.ActorTransform();
  engine::SceneObject* modelHost = _mirelModel.sceneObject();
  engine::ColorHint* hint = modelHost->GetComponent<engine::ColorHint>();
  if (!hint) hint = modelHost->AddComponent<engine::ColorHint>();
  hint->color = CaptureColorOf(actor);
  if (movement && MovesWithController(actor)) {
    engine::CharacterController* controller = movement->MoveController();
    if (!controller) controller = modelHost->GetComponent<engine::CharacterController>();
    if (!controller) controller = modelHost->AddComponent<engine::CharacterController>();
    movement->SetMoveController(controller);
    if (actor.IsControlActor()) modelHost->SetTag("GameControlPlayer");
    controller->SetEnabled(true);
    // The controller takes over the shape of the model's capsule, which is then switched off so
    // that the two do not both collide for the same body.
    if (collider) {
      controller->center = collider->center;
      controller->radius = collider->radius;
      controller->height = collider->height;
      // The step height follows the world scale: height 1.8 at scale 0.5 gives 1.8 * 0.5 * 0.9 =
      // 0.81. Just the x scale is read, so a uniform scale is assumed.
      controller->stepOffset = collider->height * controller->transform()->lossyScale().x * 0.9f;
      controller->skinWidth = 0.005f;
      collider->SetEnabled(false);
    } else {
      controller->center = engine::Vector3(0.0f, 1.12f, 0.0f);
    }
    controller->slopeLimit = 90.0f;
    controller->layerMask = ControllerLayerMask();
    movement->SetMoveController(controller);
  } else if (collider) {
    collider->SetEnabled(true);
  }
  if (!collider) {
    collider = modelObject.AddComponent<engine::CapsuleCollider>();
    collider->center = engine::Vector3(0.0f, 1.12f, 0.0f);
  }
  // ControllerLayerMask leaves this layer out, so the capsule does not stop a player who moves
  // with a controller.
  if (collider->sceneObject()->layer() != MirelHelper::CharacterLayer) {
    collider->sceneObject()->SetLayer(MirelHelper::CharacterLayer);
  }
  if (movement) movement->SetActorCollider(collider);
}

// ---- parts ----

bool MirelActorAssetLoadController::LoadParts(bool) {
  // Slots ask for loading by being in the Loading state. False means that none did, or that their
  // meshes are there already: nothing was requested then and no finish callback follows, though
  // the parts state has been set to Loading.
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  bundle.SetModelPartsLoadStatus(LoadStatus::Loading);
  if (MirelActorAssetAsyncLoader::IsCheckInstance()) MirelActorAssetAsyncLoader::Instance()->PopPartsModelLoad(_loadPartsGuid);
  _loadPartsGuid = MirelUtil::GetUniqueGuid();
  _lstModelLoadInfo.clear();
  for (int type = ModelPartsType::FACE; type < ModelPartsType::PARTS_MAX; ++type) {
    MirelActorAsset* asset = bundle.GetModelAsset(type);
    if (asset->loadState() != LoadStatus::Loading || asset->IsMeshLoaded(asset->modelPath())) continue;
    ModelLoadInfo part;
    part.modelTemplate = asset->modelPath();
    part.partstype = type;
    part.gameModel = &_mirelModel;
    // The whole batch shares one id, so one withdrawal covers all of it.
    part.loadUniqueGuid = _loadPartsGuid;
    _lstModelLoadInfo.push_back(std::move(part));
  }
  if (_lstModelLoadInfo.empty()) return false;
  OnPartsModelPreLoad();
  engine::Ref<MirelModelAssets> model(&_mirelModel);
  auto onOne = [model](engine::SceneObject* obj, const ModelLoadInfo& info) {
    if (MirelModelAssets* m = model.Get()) m->LoadController().OnLoadedOneParts(obj, info);
  };
  auto onFinish = [model] {
    if (MirelModelAssets* m = model.Get()) m->LoadController().OnFinishLoadParts();
  };
  if (_actorSpawn && _actorSpawn->isAsyncLoad()) {
    if (MirelActorAssetAsyncLoader* loader = MirelActorAssetAsyncLoader::Instance()) {
      loader->PushPartsModelLoad(_lstModelLoadInfo, &_mirelModel, _loadPartsGuid, onOne, onFinish);
    }
  } else {
    MirelActorAssetSyncLoader::PushPartsModelLoad(_lstModelLoadInfo, &_mirelModel, onOne, onFinish);
  }
  return true;
}

void MirelActorAssetLoadController::OnPartsModelPreLoad() {
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  if (bundle.partsRootTransform()) return;
  MirelModelSocket* socket = bundle.modelSocket();
  if (socket && socket->parts_root.Get()) {
    bundle.SetPartsRootTransform(socket->parts_root.Get());
    // A first load goes from None to Loading, so the previous state is None and the root is
    // hidden: the parts then appear together when OnFinishLoadParts shows it. The fallback root is
    // the model object itself and is not hidden here.
    if (bundle.prevModelPartsLoadState() == LoadStatus::None) socket->parts_root.Get()->sceneObject()->SetActive(false);
  } else {
    bundle.SetPartsRootTransform(bundle.modelObjectTransform());
  }
}

void MirelActorAssetLoadController::OnLoadedOneParts(engine::SceneObject* partModelObj, const ModelLoadInfo& loadInfo) {
  if (!partModelObj) return;
  DisableActiveColliders(*partModelObj);
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  MirelActorAsset* asset = bundle.GetModelAsset(loadInfo.partstype);
  if (!asset) return;
  MirelModelSocket* socket = bundle.modelSocket();
  if (socket && socket->mannequinModelBody.Get()) {
    if (loadInfo.partstype == ModelPartsType::BODY) socket->mannequinModelBody.Get()->SetActive(false);
    if (loadInfo.partstype == ModelPartsType::ARM && socket->mannequinModelArm.Get()) {
      socket->mannequinModelArm.Get()->SetActive(false);
    }
    if (loadInfo.partstype == ModelPartsType::LEG && socket->mannequinModelLegs.Get()) {
      socket->mannequinModelLegs.Get()->SetActive(false);
    }
  }
  asset->SetLoadedModel(loadInfo.modelTemplate);
  // The earlier object is released while the slot still points to it; SetAssetObject below
  // overwrites that pointer. The comparison keeps an object that is delivered twice from being
  // released.
  if (engine::SceneObject* previous = asset->assetObject(); previous && previous != partModelObj) {
    MirelAddressables::ReleaseInstance(previous);
  }
  std::vector<engine::Renderer*> renderers;
  const auto skinned = PartComponents<engine::SkinnedMeshRenderer>(*partModelObj);
  for (engine::SkinnedMeshRenderer* r : skinned) renderers.push_back(r);
  // Plain meshes count only for a part without skinned ones. The slot gets the first renderer
  // found, and a part with none is still placed but does not mark its slot Loaded here.
  if (renderers.empty()) {
    for (engine::MeshRenderer* r : PartComponents<engine::MeshRenderer>(*partModelObj)) renderers.push_back(r);
  }
  if (!skinned.empty() && IsLoadModelPC() && bundle.modelObject()) {
    for (engine::SkinnedMeshRenderer* r : skinned) ProcessBonedObject(r, partModelObj, bundle.modelObject(), socket);
  }
  if (!renderers.empty()) {
    asset->SetRenerer(renderers.front(), IsInstacneMaterailActor() ? MirelActorAsset::MaterialSetType::InstanceMaterial
                                                                 : MirelActorAsset::MaterialSetType::MaterialPropertyBlock);
    asset->ApplySetOnDyeColor();
    asset->SetLoadState(LoadStatus::Loaded);
  }
  MoveEffectSockets(*partModelObj, loadInfo.partstype);
  // SetLoadPartsSocket fetches the object from the slot, so it has to be stored before that call.
  asset->SetAssetObject(partModelObj);
  if (engine::Renderer* r = asset->renderer()) {
    const MirelActor* actor = _mirelActor.Get();
    r->SetEnabled(actor && actor->IsRender(ModelRenderType::ALL));
  }
  SetLoadPartsSocket(loadInfo.partstype);
  if (loadInfo.partstype == ModelPartsType::WEAPON) _mirelModel.OnWeaponPartsLoaded.Invoke();
}

void MirelActorAssetLoadController::MoveEffectSockets(engine::SceneObject& part, int partsType) {
  MirelEffectSocket* effects = part.GetComponent<MirelEffectSocket>();
  if (!effects) return;
  for (int type = 1; type < BodySocketType::MAX; ++type) {
    engine::Transform* t = effects->GetSocketTransform(type);
    if (!t) continue;
    // Reparenting may change the local scale, so it is read first and put back, unless isKeepScale
    // asks for the scale the move produced.
    const engine::Vector3 scale = t->localScale();
    t->SetParent(_mirelModel.GetSocketTransform(type, false), true);
    if (!effects->isKeepScale) t->SetLocalScale(scale);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::Identity());
    // The effect now hangs on a body socket and no longer on the part, so releasing the part
    // object would not take it along; the model is told which parts type it belongs to.
    _mirelModel.AddPartEffect(partsType, t->sceneObject());
  }
}

// Makes a part bend with the body: bone names of the part are matched to bones of the base model,
// first through the socket component and then by a search through the hierarchy, and the renderer
// is given the bones found.
void MirelActorAssetLoadController::ProcessBonedObject(engine::SkinnedMeshRenderer* partsSkinnedRenderer,
                                                       engine::SceneObject* partsObj, engine::SceneObject* parentObj,
                                                       MirelModelSocket* modelSocket) {
  if (!partsObj || !parentObj) return;
  _parentObj = parentObj;
  std::vector<engine::Transform*> bones;
  for (const std::string& name : partsSkinnedRenderer->boneNames()) {
    engine::Transform* bone = modelSocket ? modelSocket->GetBone(name) : nullptr;
    if (!bone) {
      if (engine::SceneObject* found = MirelUtil::FindChildSceneObjectByName(parentObj->transform(), name)) {
        bone = found->transform();
      }
    }
    if (bone) bones.push_back(bone);
  }
  if (_cachedBones.size() != bones.size()) _cachedBones.resize(bones.size());
  std::copy(bones.begin(), bones.end(), _cachedBones.begin());
  partsSkinnedRenderer->SetBones(_cachedBones);
}

void MirelActorAssetLoadController::SetLoadPartsSocket(int partsType) {
  MirelActorAsset* asset = _mirelModel.ModelAssetBundle().GetModelAsset(partsType);
  engine::SceneObject* obj = asset ? asset->assetObject() : nullptr;
  if (!obj) return;
  const MirelActor* actor = _mirelActor.Get();
  const auto& npcType = actor ? actor->NpcType() : nullptr;
  // For the player group only plain mesh parts are moved to a socket, since a skinned part takes
  // its shape from bones and not from its parent; other groups attach both kinds.
  if (npcType && npcType->attachSocketParts &&
      (npcType->npcTypeGroup != GameNpcType::TYPE_GROUP_PLAYER ||
       asset->rendererType() == MirelActorAsset::RendererType::Mesh)) {
    engine::Transform* target = nullptr;
    const int itemType = asset->itemType();
    // The item type is an index into the names above: 14 gives "sword". The socket named in that
    // item's data row goes before the fixed socket of the slot; a missing row or an empty, null or
    // "null" socket name falls through to the fixed one.
    if (itemType >= 0 && itemType < static_cast<int>(std::size(kEquipTypeNames))) {
      const std::string name(kEquipTypeNames[itemType]);
      const auto row = GameItemEquipSlotData::Find(NullableString(name.c_str()));
      if (row && !row->itemsocket.IsNull() && !row->itemsocket.str().empty() && row->itemsocket.str() != "null") {
        target = _mirelModel.GetSocketTransform(MirelBaseSocket::GetBodySocketTypeByStr(row->itemsocket.str()), false);
      }
    }
    if (!target) {
      int socket = -1;
      if (partsType == ModelPartsType::WEAPON) socket = BodySocketType::WEAP_B;
      if (partsType == ModelPartsType::SHIELD) socket = BodySocketType::SUBWEAP_B;
      if (partsType == ModelPartsType::CAPE) socket = BodySocketType::CAPE_B;
      if (partsType == ModelPartsType::BOOK) socket = BodySocketType::SBOOK_B;
      if (socket > 0) target = _mirelModel.GetSocketTransform(socket, false);
    }
    if (target) obj->transform()->SetParent(target, true);
  }
  engine::Transform* parent = obj->transform()->parent();
  if (parent && parent->sceneObject()->layer() != obj->layer()) {
    MirelUtil::SetLayerRecursively(obj, parent->sceneObject()->layer(), MirelHelper::TransparentFX);
  }
  // Needed after the move, which can leave an offset: the part now sits exactly at its parent's
  // origin, also when no socket was found for it.
  obj->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  obj->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  obj->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

void MirelActorAssetLoadController::OnFinishLoadParts() {
  MirelActorAssetBundle& bundle = _mirelModel.ModelAssetBundle();
  bundle.UpdateActiveLoadedAsset();
  if (!bundle.IsLoadSimpleModel()) SetActiveDummyRenerer(false);
  if (engine::Transform* root = bundle.partsRootTransform()) {
    // The model object is shown just when the actor is enabled, so a hidden actor does not appear
    // because its parts have finished. A separate parts root may have been hidden by
    // OnPartsModelPreLoad and is simply switched on.
    if (root == bundle.modelObjectTransform()) {
      const MirelActor* actor = _mirelActor.Get();
      if (actor && actor->IsEnable(ModelEnableType::ALL)) root->sceneObject()->SetActive(true);
    } else if (!root->sceneObject()->activeSelf()) {
      root->sceneObject()->SetActive(true);
    }
  }
  if (_onPartsLoadFinishEvent) {
    // The event is emptied before it runs, so a callback can register the next one without having
    // it wiped afterwards.
    auto once = std::move(_onPartsLoadFinishEvent);
    _onPartsLoadFinishEvent = nullptr;
    once();
  }
  bundle.SetModelPartsLoadStatus(LoadStatus::Loaded);
  _mirelModel.ApplySkinColor();
  _mirelModel.ApplyHairColor();
  _mirelModel.ApplyEyeColor();
  // The animator is not bound again before the replay: a rebound animator
  // takes no play until its next step, so the replay would be lost and the
  // model would stand in no state.
  if (bundle.IsLoadAnimator()) _mirelModel.PlayCurrentAnimation(0.0f, 0.0f);
  FinishPartsLoadEvent();
}

void MirelActorAssetLoadController::FinishPartsLoadEvent() {
  if (!_actorSpawn || !_actorSpawn->onFinishPartsModelLoad) return;
  // The copy keeps the running function alive if the callback clears or replaces the spawn.
  const MirelActorSpawn spawn = *_actorSpawn;
  spawn.onFinishPartsModelLoad(spawn);
}

void MirelActorAssetLoadController::SetActiveDummyRenerer(bool value) {
  MirelModelSocket* socket = _mirelModel.ModelAssetBundle().modelSocket();
  if (socket && socket->dummySkinnedMeshRenderer.Get()) socket->dummySkinnedMeshRenderer.Get()->sceneObject()->SetActive(value);
}

bool MirelActorAssetLoadController::IsLoadModelPC() const {
  const MirelActor* actor = _mirelModel.hasActor();
  return actor && actor->NpcType() && actor->NpcType()->isLoadModelPC;
}

bool MirelActorAssetLoadController::IsInstacneMaterailActor() const {
  const MirelActor* actor = _mirelModel.hasActor();
  if (!actor) return false;
  return actor->IsActorType(ActorType::PC) || actor->IsActorType(ActorType::DUMMY_INVENTORY) ||
         actor->IsActorType(ActorType::DUMMY_LOBBY);
}

void MirelActorAssetLoadController::Clear() {
  _onPartsLoadFinishEvent = nullptr;
  // Has to come before the ids are zeroed, since it needs them. The bundle is left alone; with the
  // spawn gone, the next PushLoadBaseModel counts as a new path whatever its template.
  Withdraw();
  _parentObj = nullptr;
  _actorSpawn.reset();
  _loadBaseGuid = 0;
  _loadPartsGuid = 0;
}
