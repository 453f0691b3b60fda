/*
 * Wraps one engine bundle and gives out its assets, scenes and instances, directly or through
 * callbacks. The methods that need the bundle fetch it from the handle on every call, so after
 * Unload() they return null or take their failure path. The asynchronous instantiating methods
 * share LoadTemplateAsync() and differ in what they tell the caller on failure. Paths and names
 * arrive as views and are copied wherever a callback needs them later.
 */
#include "assets/AssetBundleImpl.h"

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/Template.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {
constexpr const char* kAssetBundleImplTag = "AssetBundleImpl";
}

AssetBundleImpl::AssetBundleImpl(engine::AssetBundle* bundle) : _AssetBundle(bundle) {}

// Passes true to the engine, where Unload() passes false. After Unload() the handle is empty, so
// the destructor does nothing more.
AssetBundleImpl::~AssetBundleImpl() {
  if (engine::AssetBundle* b = _AssetBundle.Get()) b->Unload(true);
}

void AssetBundleImpl::Unload() {
  if (engine::AssetBundle* b = _AssetBundle.Get()) b->Unload(false);
  _AssetBundle = nullptr;
}

engine::Asset* AssetBundleImpl::LoadAsset(std::string_view AssetPath, engine::AssetType type) {
  engine::AssetBundle* b = _AssetBundle.Get();
  return b ? b->LoadAsset(AssetPath, type) : nullptr;
}

void AssetBundleImpl::LoadAssetAsync(std::string_view AssetPath, engine::AssetType type, AssetCallback callback) {
  engine::AssetBundle* b = _AssetBundle.Get();
  if (!b) {
    engine::Log::Error(kAssetBundleImplTag, "[ASSET_BNDLE] FAILED LOAD ASSET : {}", AssetPath);
    // Without a bundle the callback runs before this method returns, so callers must not count on
    // it coming later.
    if (callback) callback(nullptr);
    return;
  }
  auto request = b->LoadAssetAsync(AssetPath, type);
  // The request is captured because its asset is read only at completion. A failed load is logged
  // and still reaches the callback, as null.
  request->OnCompleted([request, path = std::string(AssetPath), callback = std::move(callback)] {
    if (!request->asset()) engine::Log::Error(kAssetBundleImplTag, "[ASSET_BNDLE] FAILED LOAD ASSET : {}", path);
    if (callback) callback(request->asset());
  });
}

engine::Scene* AssetBundleImpl::LoadScene(std::string_view SceneName, engine::LoadSceneMode Mode) {
  engine::AssetBundle* b = _AssetBundle.Get();
  // Asked first, so that a scene this bundle does not hold is not loaded through it.
  if (!b || !b->HasScene(SceneName)) return nullptr;
  engine::SceneManager::LoadScene(SceneName, Mode);
  return engine::SceneManager::GetSceneByName(SceneName);
}

void AssetBundleImpl::LoadSceneAsync(std::string_view SceneName, engine::LoadSceneMode Mode, SceneCallback callback) {
  engine::AssetBundle* b = _AssetBundle.Get();
  if (!b || !b->HasScene(SceneName)) {
    if (callback) callback(nullptr);
    return;
  }
  auto op = engine::SceneManager::LoadSceneAsync(SceneName, Mode);
  // The scene is looked up by name once loading has finished, so the name must be an owned copy;
  // the caller's view may be gone by then.
  op->OnCompleted([name = std::string(SceneName), callback = std::move(callback)](engine::AsyncOperation&) {
    if (callback) callback(engine::SceneManager::GetSceneByName(name));
  });
}

void AssetBundleImpl::UnloadScene(engine::Scene* scene) {
  if (scene) engine::SceneManager::UnloadSceneAsync(scene);
}

engine::SceneObject* AssetBundleImpl::Instantiate(std::string_view AssetPath) {
  auto* t = LoadAsset<engine::Template>(AssetPath);
  return t ? t->Instantiate() : nullptr;
}

engine::SceneObject* AssetBundleImpl::Instantiate(std::string_view AssetPath, engine::Transform* Parent) {
  auto* t = LoadAsset<engine::Template>(AssetPath);
  return t ? t->Instantiate(Parent) : nullptr;
}

// The callback must be set, since it is called without a test on both paths. The InstantiateAsync
// overloads pass their own lambda and test the caller's callback inside it.
void AssetBundleImpl::LoadTemplateAsync(std::string_view AssetPath, TemplateCallback callback) {
  engine::AssetBundle* b = _AssetBundle.Get();
  if (!b) {
    callback(nullptr);
    return;
  }
  auto request = b->LoadAssetAsync(AssetPath, engine::AssetType::Template);
  request->OnCompleted(
      [request, callback = std::move(callback)] { callback(dynamic_cast<engine::Template*>(request->asset())); });
}

// On failure this overload only logs and the callback is not called. Without a callback no object
// is created either, because instantiating happens in the call's argument.
void AssetBundleImpl::InstantiateAsync(std::string_view AssetPath, ObjectCallback callback) {
  LoadTemplateAsync(AssetPath,
                    [path = std::string(AssetPath), callback = std::move(callback)](const engine::Template* t) {
                      if (!t) {
                        engine::Log::Error(kAssetBundleImplTag, "[ASSET_BNDLE] FAILED ASYNC LOAD ASSET : {}", path);
                        return;
                      }
                      if (callback) callback(t->Instantiate());
                    });
}

// Unlike the overload above, this one calls back on failure too, with a null object. The caller's
// return_object comes back unchanged, so it can tell which request has ended.
void AssetBundleImpl::InstantiateAsync(std::string_view AssetPath, std::any return_object,
                                       ReturnObjectCallback callback) {
  LoadTemplateAsync(AssetPath, [path = std::string(AssetPath), ret = std::move(return_object),
                                callback = std::move(callback)](const engine::Template* t) {
    if (!t) engine::Log::Error(kAssetBundleImplTag, "[ASSET_BNDLE] FAILED ASYNC LOAD ASSET : {}", path);
    if (callback) callback(ret, t ? t->Instantiate() : nullptr);
  });
}

void AssetBundleImpl::InstantiateAsync(std::string_view AssetPath, const engine::Vector3& Position,
                                       const engine::Quaternion& Rotation, engine::Transform* Parent,
                                       ObjectCallback callback) {
  // The parent can be destroyed while the template loads, so a reference that notices this is kept
  // instead of the raw pointer. The flag tells a parent that has gone from one that was never
  // given, which is allowed. On failure this overload neither logs nor calls back.
  engine::Ref<engine::Transform> parent(Parent);
  const bool hadParent = Parent != nullptr;
  LoadTemplateAsync(AssetPath,
                    [Position, Rotation, parent, hadParent, callback = std::move(callback)](const engine::Template* t) {
                      // A parent destroyed meanwhile would put the clone at the scene root.
                      if (!t || (hadParent && !parent)) return;
                      if (callback) callback(t->Instantiate(Position, Rotation, parent.Get()));
                    });
}
