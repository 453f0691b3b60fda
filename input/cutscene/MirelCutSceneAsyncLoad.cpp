/*
 * Requests the heavy parts of a cut scene once its component starts, and fits each in as it
 * arrives. Placeholder templates are parented under their placeholders; loaded materials replace
 * the renderers' low ones and stay recorded in loadParams until OnDestroy releases them. The load
 * callbacks first check a Ref to the component, so a result that comes too late is destroyed or
 * released instead of used.
 */
#include "input/cutscene/MirelCutSceneAsyncLoad.h"

#include "assets/BundleFileNames.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"

namespace {

constexpr const char* kMirelCutSceneAsyncLoadTag = "MirelCutSceneAsyncLoad";
constexpr const char* kTemplateFolder = "Events/asyncLoadTemplate/";

}  // namespace

void MirelCutSceneAsyncLoad::Start() {
  if (!ClientCoreFace::Get().HasMainScene() || !isAsyncLoad) return;
  LoadObjects();
  LoadMaterials();
}

void MirelCutSceneAsyncLoad::LoadObjects() {
  engine::Ref<MirelCutSceneAsyncLoad> self(this);
  for (const engine::Ref<engine::SceneObject>& placeholder : asyncLoadObjets) {
    if (!placeholder) continue;
    const std::string& name = placeholder->name();
    // The name becomes part of the asset path, so one that the check refuses is skipped; the
    // remaining placeholders still load.
    if (!BundleFileNames::IsSafe(name)) {
      engine::Log::Warning(kMirelCutSceneAsyncLoadTag, "refused the placeholder name {}", name);
      continue;
    }
    // The placeholder can go while its template loads, so the callback carries a Ref that
    // OnLoadedObjects tests again.
    engine::Ref<engine::Transform> at(placeholder->transform());
    AssetsFace::Get().InstantiateAsync(sceneObject()->GetInstanceID(),
                                       kTemplateFolder + name + AssetsFace::TemplateExtension,
                                       [self, at](engine::SceneObject* object) {
                                         if (MirelCutSceneAsyncLoad* load = self.Get()) {
                                           load->OnLoadedObjects(at, object);
                                         } else if (object) {
                                           engine::Object::Destroy(object);
                                         }
                                       });
  }
}

void MirelCutSceneAsyncLoad::OnLoadedObjects(const engine::Ref<engine::Transform>& placeholder,
                                             engine::SceneObject* object) {
  if (!object) return;
  if (!placeholder) {
    engine::Object::Destroy(object);
    return;
  }
  engine::Transform* t = object->transform();
  // Attached without keeping its world pose, then reset, so the object sits exactly on the
  // placeholder whatever pose its template had.
  t->SetParent(placeholder.Get(), false);
  t->SetLocalPosition(engine::Vector3());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void MirelCutSceneAsyncLoad::LoadMaterials() {
  // Moves on only for renderers that take a path: with a wall, an empty slot, one without a
  // material and a floor, the wall uses path 0 and the floor path 1.
  std::size_t pathIndex = 0;
  for (const engine::Ref<engine::Renderer>& renderer : lowMaterialRenderers) {
    if (!renderer) {
      engine::Log::Warning(kMirelCutSceneAsyncLoadTag, "No Renderer found on this SceneObject.");
      continue;
    }
    if (!renderer->sharedMaterial()) continue;
    if (pathIndex >= originTexturePath.size()) {
      engine::Log::Warning(kMirelCutSceneAsyncLoadTag, "no material path for the renderer {}", renderer->sceneObject()->name());
      break;
    }
    loadParams.push_back({renderer, nullptr, originTexturePath[pathIndex++]});
  }
  engine::Ref<MirelCutSceneAsyncLoad> self(this);
  // Requests start only after loadParams is filled, because the callbacks find their entry by
  // index and the list must not change under them.
  for (std::size_t i = 0; i < loadParams.size(); ++i) {
    AssetsFace::Get().LoadAssetAsync(sceneObject()->GetInstanceID(), loadParams[i].path,
                                     [self, i](engine::Object* asset) {
                                       if (MirelCutSceneAsyncLoad* load = self.Get()) {
                                         load->OnLoadedMaterial(i, asset);
                                       } else if (asset) {
                                         AssetsFace::Get().ReleaseAsset(asset);
                                       }
                                     });
  }
}

void MirelCutSceneAsyncLoad::OnLoadedMaterial(std::size_t index, engine::Object* asset) {
  LoadMaterialParam& param = loadParams[index];
  const auto* material = dynamic_cast<const engine::MaterialAsset*>(asset);
  // Covers a failed load and an asset of another type; the latter is still handed back, and the
  // renderer keeps its low material.
  if (!material || !material->material()) {
    engine::Log::Warning(kMirelCutSceneAsyncLoadTag, "MirelCutSceneAsyncLoad - Not found material, {}", param.path);
    if (asset) AssetsFace::Get().ReleaseAsset(asset);
    return;
  }
  // Recorded even if the renderer has gone, so OnDestroy can release it.
  param.loadedMaterial = asset;
  if (engine::Renderer* renderer = param.renderer.Get()) renderer->SetSharedMaterial(material->material());
}

void MirelCutSceneAsyncLoad::OnDestroy() {
  for (LoadMaterialParam& param : loadParams) {
    if (param.loadedMaterial) AssetsFace::Get().ReleaseAsset(param.loadedMaterial);
    param.loadedMaterial = nullptr;
  }
}
