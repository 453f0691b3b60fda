/*
 * Loads the 3D models of a tower floor, inside and outside, and the field map's centre model for
 * each tower. Load picks the capsules from the map data, StartLoad requests one instance per
 * capsule, and OnLoaded places each arrival and files it in the inside or outside list. Centre
 * models take a separate path and stay cached by tower, hidden when not wanted. Requests finish
 * later, so a generation counter, raised by Clear and OnDestroy, tells arrivals whether they still
 * belong to the current state.
 */
#include "features/worldmap/map/MirelWorldmapModelLoader.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavGeometry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/data/TTowerWorldMapCapsules.h"
#include "features/worldmap/data/TTowerWorldMapdata.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "services/AssetsFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTag = "MirelWorldmapModelLoader";

// The pattern must contain "{0}": without it find gives npos and replace throws. Only the first
// occurrence is filled in.
std::string WithName(const char* pattern, const std::string& name) {
  std::string path(pattern);
  path.replace(path.find("{0}"), 3, name);
  return path;
}

// The literal text "null" counts as no id, like an absent or empty one.
bool Missing(const std::optional<std::string>& id) { return !id || id->empty() || *id == "null"; }

// The model of a capsule: its ground, drawn as one mesh.
void BuildCapsuleModel(engine::SceneObject& root, const engine::TemplateParams& params) {
  // Without a ground the root stays as it is, with no mesh.
  const auto it = params.find("ground");
  if (it == params.end()) return;
  std::string error;
  const std::optional<engine::NavGeometry> geometry = engine::NavGeometry::Parse(it->second, error);
  if (!geometry) {
    engine::Log::Error(kTag, "the map model {} has a ground that does not parse: {}", root.name(), error);
    return;
  }
  std::vector<engine::Vector3> vertices;
  // Three floats make one vertex. The bound drops an incomplete tail: 7 floats give two vertices
  // and the last float is ignored.
  for (std::size_t i = 0; i + 2 < geometry->vertices.size(); i += 3)
    vertices.emplace_back(geometry->vertices[i], geometry->vertices[i + 1], geometry->vertices[i + 2]);
  auto mesh = std::make_shared<engine::Mesh>(root.name());
  mesh->SetVertices(std::move(vertices));
  mesh->SetSubMeshCount(1);
  mesh->SetTriangles(geometry->triangles, 0);
  mesh->RecalculateBounds();
  root.AddComponent<engine::MeshRenderer>()->SetSharedMesh(std::move(mesh));
}

// Makes the model's meshes tappable.
void AddColliders(engine::SceneObject& obj) {
  for (engine::MeshRenderer* renderer : obj.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const std::shared_ptr<engine::Mesh>& mesh = renderer->sharedMesh();
    // An object that already has a mesh collider keeps it, so a second one is never stacked on
    // top.
    if (!mesh || renderer->sceneObject()->GetComponent<engine::MeshCollider>()) continue;
    std::vector<int> indices;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      // All submeshes go into one index list over the shared vertices, so each index is shifted by
      // its submesh's base: index 2 with base 100 becomes 102.
      const int base = mesh->GetBaseVertex(s);
      for (int i : mesh->GetTriangles(s)) indices.push_back(i + base);
    }
    renderer->sceneObject()->AddComponent<engine::MeshCollider>()->SetTriangles(mesh->vertices(), indices);
  }
}

}  // namespace

// Has to run before a template naming kModelBuilder is built, since this ties that name to
// BuildCapsuleModel.
void MirelWorldmapModelLoader::RegisterTemplate() {
  engine::TemplateRegistry::Register(kModelBuilder, &BuildCapsuleModel);
}

// The name becomes part of an asset path, so only letters, digits, '_' and '-' pass: "town_01" is
// accepted, "a/b" and "a.b" are not. The unsigned char matters, because std::isalnum is undefined
// for negative values.
bool MirelWorldmapModelLoader::IsSafeAssetName(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

// Runs its body once; Load calls it each time, so the target objects exist before any map is
// placed.
void MirelWorldmapModelLoader::InitControl() {
  if (_initialised) return;
  _initialised = true;
  // The field view's focus point: the map's origin unless one was given.
  if (!loadedFieldmapTargetObj)
    loadedFieldmapTargetObj = engine::SceneObject::Create("loadedFieldmapTargetObj", sceneObject()->transform());
  _loadedOutSideAreaTargetTransform = loadedFieldmapTargetObj->transform();
  _loadedInsideAreaTargetTransform =
      engine::SceneObject::Create("loadedTowerTargetObj", sceneObject()->transform())->transform();
}

// Returns true when a new load was started and false when this floor of this tower is already
// current; onFinish is called in both cases. It runs once the requests have been made and does not
// wait for the models to arrive.
bool MirelWorldmapModelLoader::Load(MirelAreaType areaType, engine::Transform* fieldParent,
                                    engine::Transform* unionParent, engine::Transform* towerParent,
                                    bool isDisableFloor, float floor, const std::function<void()>& onFinish) {
  InitControl();
  _curAreaType = areaType;
  // The fraction is cut off, so 3.7 loads floor 3.
  const int wholeFloor = static_cast<int>(floor);
  if (wholeFloor == _curFloor && _curTowerkey == CurrentTowerKey()) {
    if (onFinish) onFinish();
    return false;
  }
  // Must come before the new state is stored, because UnLoad sets the floor and tower key back to
  // -1.
  UnLoad();
  _onLoadFinish = onFinish;
  _outAreaModelParent = fieldParent;
  _unionModelParent = unionParent;
  _towerModelParent = towerParent;
  _curFloor = wholeFloor;
  _isDisableFloor = isDisableFloor;
  _curTowerkey = CurrentTowerKey();
  if (areaType == MirelAreaType::Union) {
    LoadInsideAreaMap(StageType::UNION);
  } else {
    LoadInsideAreaMap(StageType::DUNGEON);
    LoadOutSideAreaMap();
  }
  // Moved out and cleared before the call, so a callback that starts another Load does not have
  // its own callback wiped afterwards.
  std::function<void()> finish = std::move(_onLoadFinish);
  _onLoadFinish = nullptr;
  if (finish) finish();
  return true;
}

// Requests one capsule's model and returns whether a request was made; placed is written only
// then. A capsule at exactly (0, 0, 0) is treated as having no position and is skipped.
bool MirelWorldmapModelLoader::StartLoad(const TTowerWorldMapCapsules& capsule, const engine::Vector3& stagePos,
                                         bool inside, engine::Transform* parent, bool skipCasino,
                                         engine::Vector3& placed) {
  if (capsule.pos == engine::Vector3(0, 0, 0)) return false;
  if (skipCasino && capsule.scene.find("casino") != std::string::npos) return false;
  if (!IsSafeAssetName(capsule.scene)) {
    engine::Log::Warning(kTag, "capsule {} names no model asset: \"{}\"", capsule.cuid, capsule.scene);
    return false;
  }
  LoadParam param;
  // The capsule's position is relative to its stage. With a capsule y of 5, a stage y of 10 and a
  // floor offset of 3, the model goes to y 12.
  param.pos = capsule.pos + stagePos;
  param.pos.y -= FloorOffset();
  param.degree = static_cast<float>(capsule.degree);
  param.floor = _curFloor;
  param.isDisableFloor = _isDisableFloor;
  param.cuid = capsule.cuid;
  param.isStart = capsule.start;
  param.parent = parent;
  placed = param.pos;
  // The value at request time travels with the callback, so OnLoaded can compare it with the
  // counter at arrival.
  const int generation = _generation;
  engine::Ref<MirelWorldmapModelLoader> self(this);
  AssetsFace::Get().InstantiateAsync(
      GetInstanceID(), WithName(kCapsuleModelPath, capsule.scene),
      [self, param = std::move(param), inside, generation](engine::SceneObject* obj) mutable {
        // The loader may be destroyed before the model arrives; the instance then has no owner and
        // is destroyed here.
        if (!self) {
          if (obj) engine::Object::Destroy(obj);
          return;
        }
        self->OnLoaded(obj, std::move(param), inside, generation);
      });
  return true;
}

// Loads the single map of a union or dungeon floor and moves the inside view's focus point to the
// middle of its capsules. Only capsules whose load was started count towards that middle, whether
// or not their models arrive.
void MirelWorldmapModelLoader::LoadInsideAreaMap(StageType stageType) {
  if (!context_.manager) return;
  const std::optional<std::string> suid =
      context_.manager->GetCurlstworldMapPortalSuid(stageType, CurrentTowerKey(), _curFloor);
  if (Missing(suid)) return;
  const MirelWorldmapData::MapPtr map = MirelWorldmapData::GetWorldMap(*suid);
  if (!map) return;
  engine::Transform* parent = stageType == StageType::UNION ? _unionModelParent.Get() : _towerModelParent.Get();
  engine::Vector3 sum;
  int started = 0;
  for (const TTowerWorldMapCapsules& capsule : map->worldMapCapsules) {
    engine::Vector3 placed;
    if (!StartLoad(capsule, map->stagePos, true, parent, true, placed)) continue;
    sum = sum + placed;
    ++started;
  }
  // Also keeps the mean below from dividing by zero.
  if (started == 0 || !_loadedInsideAreaTargetTransform) return;
  // Two capsules placed at x 10 and x 20 give a focus at x 15. The placed positions are local to
  // the parent, so the target is put under that parent first.
  const engine::Vector3 mean = sum / static_cast<float>(started);
  _loadedInsideAreaTargetTransform->SetParent(parent, false);
  _loadedInsideAreaTargetTransform->SetLocalPosition(mean);
  if (towerSkybox) towerSkybox->SetLocalPosition(mean);
}

// A floor can have several field maps; one without data is skipped and the rest still load. No
// parent is passed, because OnLoaded uses the field parent for outside models.
void MirelWorldmapModelLoader::LoadOutSideAreaMap() {
  if (!context_.manager) return;
  const std::optional<std::vector<std::string>> suids =
      context_.manager->GetCurlstworldMapPortalSuids(StageType::FIELD, CurrentTowerKey(), _curFloor);
  if (!suids || suids->empty()) return;
  for (const std::string& suid : *suids) {
    const MirelWorldmapData::MapPtr map = MirelWorldmapData::GetWorldMap(suid);
    if (!map) continue;
    for (const TTowerWorldMapCapsules& capsule : map->worldMapCapsules) {
      engine::Vector3 placed;
      StartLoad(capsule, map->stagePos, false, nullptr, false, placed);
    }
  }
}

// Takes over the arrived instance: it is either destroyed here or kept in one of the two lists,
// which UnLoad empties.
void MirelWorldmapModelLoader::OnLoaded(engine::SceneObject* obj, LoadParam param, bool inside, int generation) {
  if (!obj) return;
  // A loader without its map (the map went) keeps nothing.
  const bool shown = context_.isShow && context_.isShow();
  engine::Transform* parent = inside ? param.parent.Get() : _outAreaModelParent.Get();
  if (generation != _generation || param.floor != _curFloor || !shown || !parent) {
    engine::Object::Destroy(obj);
    return;
  }
  engine::Transform* t = obj->transform();
  t->SetParent(parent, false);
  if (inside) {
    t->SetLocalPosition(param.pos);
  } else {
    // Size and position shrink or grow together, so spacing stays in proportion: with a posScale
    // of 0.1, x 50 becomes x 5. Inside models keep their own scale.
    t->SetLocalScale(t->localScale() * context_.posScale);
    t->SetLocalPosition(param.pos * context_.posScale);
  }
  t->SetLocalRotation(engine::Quaternion::Euler(0.0f, param.degree, 0.0f));
  AddColliders(*obj);
  LoadedMapObject loaded;
  loaded.obj = obj;
  if (param.isDisableFloor) {
    for (engine::MeshRenderer* renderer : obj->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      engine::MaterialPropertyBlock block;
      // The existing block is read first, so setting the one value keeps the renderer's other
      // overrides. Renderers and blocks are stored at matching indices.
      renderer->GetPropertyBlock(block);
      block.SetFloat(kMultiplyColor, _disablefloorObjAlpha);
      renderer->SetPropertyBlock(block);
      loaded.meshRendererArray.emplace_back(renderer);
      loaded.mpbArray.push_back(block);
    }
  }
  // param is moved from here, so nothing below may read it.
  loaded.loadParam = std::move(param);
  (inside ? _lstCurInsideAreaLoadedMapObject : _lstCurOutSideAreaLoadedMapObject).push_back(std::move(loaded));
}

// Destroys the capsule models and forgets the current floor and tower, so asking for the same
// floor again loads it anew. Cached centre models are left alone.
void MirelWorldmapModelLoader::UnLoad() {
  for (auto* list : {&_lstCurInsideAreaLoadedMapObject, &_lstCurOutSideAreaLoadedMapObject}) {
    for (LoadedMapObject& loaded : *list)
      if (loaded.obj) engine::Object::Destroy(loaded.obj.Get());
    list->clear();
  }
  _curTowerkey = -1;
  _curFloor = -1;
}

void MirelWorldmapModelLoader::Clear() {
  // Loads still under way are dropped when they arrive.
  ++_generation;
  _pendingCenterModels.clear();
  _wantedCenterTower = -1;
  // Centre models are only hidden, so a later ask for the same tower can show them without
  // loading. Callbacks still pending were dropped above and will not run.
  for (auto& [tower, model] : _dicLoadedFieldmapCenterObject)
    if (model) model->SetActive(false);
  UnLoad();
}

void MirelWorldmapModelLoader::OnDestroy() {
  ++_generation;
  _pendingCenterModels.clear();
  _onLoadFinish = nullptr;
}

// Shows one tower's centre model and hides the others. The flag passed to onFinish is true when
// the model has just appeared, by loading or by being unhidden, and false when it was already
// showing.
void MirelWorldmapModelLoader::LoadFieldmapCenterModel(int towerKey, engine::Transform* parent,
                                                       std::function<void(engine::SceneObject*, bool)> onFinish) {
  _wantedCenterTower = towerKey;
  for (auto& [tower, model] : _dicLoadedFieldmapCenterObject)
    if (tower != towerKey && model) model->SetActive(false);
  auto it = _dicLoadedFieldmapCenterObject.find(towerKey);
  // An entry whose object has since been destroyed fails the second test and is loaded again.
  if (it != _dicLoadedFieldmapCenterObject.end() && it->second) {
    engine::SceneObject* model = it->second.Get();
    const bool wasHidden = !model->activeSelf();
    model->SetActive(true);
    if (onFinish) onFinish(model, wasHidden);
    return;
  }
  // A second ask while the model is on its way waits for that one load:
  // a second instance would stay drawn beside the cached one.
  const bool underWay = _pendingCenterModels.count(towerKey) != 0;
  // The newest callback replaces an earlier one for the same tower, so two asks during one load
  // end in a single call. underWay is read first, because this line creates the entry it looks
  // for.
  _pendingCenterModels[towerKey] = std::move(onFinish);
  if (underWay) return;
  engine::Ref<MirelWorldmapModelLoader> self(this);
  engine::Ref<engine::Transform> under(parent);
  const int generation = _generation;
  AssetsFace::Get().InstantiateAsync(
      GetInstanceID(), WithName(kCenterModelPath, std::to_string(towerKey)),
      [self, under, towerKey, generation](engine::SceneObject* obj) {
        // A load the loader dropped (cleared or gone) keeps nothing.
        if (!self || self->_generation != generation) {
          if (obj) engine::Object::Destroy(obj);
          return;
        }
        self->OnCenterModelLoaded(towerKey, obj, under.Get());
      });
}

// The pending entry is removed before the result is checked, so a failed load can be asked for
// again. On failure the callback is dropped without a call.
void MirelWorldmapModelLoader::OnCenterModelLoaded(int towerKey, engine::SceneObject* obj, engine::Transform* parent) {
  auto pending = _pendingCenterModels.find(towerKey);
  std::function<void(engine::SceneObject*, bool)> onFinish;
  if (pending != _pendingCenterModels.end()) {
    onFinish = std::move(pending->second);
    _pendingCenterModels.erase(pending);
  }
  if (!obj) return;
  if (parent) obj->transform()->SetParent(parent, false);
  _dicLoadedFieldmapCenterObject[towerKey] = obj;
  // Another tower was asked for meanwhile: this one waits hidden in the
  // cache rather than being drawn beside it.
  if (towerKey != _wantedCenterTower) {
    obj->SetActive(false);
    return;
  }
  if (onFinish) onFinish(obj, true);
}

// Finds the loaded model that a scene object, such as a tapped mesh, belongs to, looking through
// the inside list first. The result is a copy; with no match, or a null object, its obj is empty.
MirelWorldmapModelLoader::LoadedMapObject MirelWorldmapModelLoader::FindInfoByObject(
    engine::SceneObject* object) const {
  if (!object) return {};
  for (const auto* list : {&_lstCurInsideAreaLoadedMapObject, &_lstCurOutSideAreaLoadedMapObject})
    for (const LoadedMapObject& loaded : *list)
      if (loaded.obj &&
          MirelUtil::FindChildSceneObjectByContainTransform(loaded.obj->transform(), object->transform()))
        return loaded;
  return {};
}
