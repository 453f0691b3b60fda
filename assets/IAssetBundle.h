/*
 * Declares the interface for loading assets and scenes from one bundle and instantiating its
 * objects. The virtual calls take the asset type as a value; the two templates derive it from a
 * C++ class, go through the virtual calls and cast the result back. A class that overrides
 * LoadAsset or LoadAssetAsync hides the template of that name, so calls on the derived type need a
 * using-declaration or a pointer to this interface.
 */
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "engine/assets/AssetType.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
// Pointers are enough for these declarations, but the casts below need the full engine::Asset
// class wherever a template is used.
class Asset;
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

// Load and instantiate calls on one open bundle. Asset paths are the names
// the bundle lists; asynchronous results arrive in a later frame on the main
// thread.
class IAssetBundle {
 public:
  using AssetCallback = std::function<void(engine::Asset*)>;
  using SceneCallback = std::function<void(engine::Scene*)>;
  using ObjectCallback = std::function<void(engine::SceneObject*)>;
  using ReturnObjectCallback = std::function<void(const std::any&, engine::SceneObject*)>;

  virtual ~IAssetBundle() = default;

  virtual void Unload() = 0;
  virtual engine::Asset* LoadAsset(std::string_view AssetPath, engine::AssetType type) = 0;
  virtual void LoadAssetAsync(std::string_view AssetPath, engine::AssetType type, AssetCallback callback) = 0;
  virtual engine::Scene* LoadScene(std::string_view SceneName, engine::LoadSceneMode Mode) = 0;
  virtual void LoadSceneAsync(std::string_view SceneName, engine::LoadSceneMode Mode, SceneCallback callback) = 0;
  virtual void UnloadScene(engine::Scene* scene) = 0;
  virtual engine::SceneObject* Instantiate(std::string_view AssetPath) = 0;
  virtual engine::SceneObject* Instantiate(std::string_view AssetPath, engine::Transform* Parent) = 0;
  virtual void InstantiateAsync(std::string_view AssetPath, ObjectCallback callback) = 0;
  virtual void InstantiateAsync(std::string_view AssetPath, std::any return_object, ReturnObjectCallback callback) = 0;
  virtual void InstantiateAsync(std::string_view AssetPath, const engine::Vector3& Position,
                                const engine::Quaternion& Rotation, engine::Transform* Parent,
                                ObjectCallback callback) = 0;

  // Null can mean that the load gave nothing or that the asset is not an M.
  template <class M>
  M* LoadAsset(std::string_view AssetPath) {
    return dynamic_cast<M*>(LoadAsset(AssetPath, engine::AssetTypeOf<M>()));
  }
  // The three-argument call inside picks the virtual overload. An empty `callback` is allowed: the
  // request is still made and its result is dropped.
  template <class M>
  void LoadAssetAsync(std::string_view AssetPath, std::function<void(M*)> callback) {
    LoadAssetAsync(AssetPath, engine::AssetTypeOf<M>(), [callback = std::move(callback)](engine::Asset* asset) {
      if (callback) callback(dynamic_cast<M*>(asset));
    });
  }
};
