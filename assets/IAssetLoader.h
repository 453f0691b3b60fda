#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
class Scene;
class Transform;
}  // namespace engine

// Turns asset paths (relative to the bundle root, with their extension) and
// scene names into loaded assets, clones and scenes: blocking calls, or
// requests that call back on the main thread in a later frame. A request
// carries the instance id of the object asking (0: nobody in particular);
// once that id is removed the request ends without calling back.
//
// The typed forms take the asset class as M (engine::Sprite, Template, ...)
// or engine::SceneObject for clones of templates.
class IAssetLoader {
 public:
  using ObjectCallback = std::function<void(engine::Object*)>;
  using SceneCallback = std::function<void(engine::Scene*)>;

  virtual ~IAssetLoader() = default;

  virtual engine::Asset* LoadAsset(std::string_view AssetPath, engine::AssetType type) = 0;
  virtual void LoadAssetAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                              ObjectCallback callback) = 0;
  virtual engine::Scene* LoadScene(std::string_view SceneName, engine::LoadSceneMode Mode) = 0;
  virtual void LoadSceneAsync(std::string_view sceneName, engine::LoadSceneMode Mode, SceneCallback callback) = 0;
  virtual engine::Object* Instantiate(std::string_view AssetPath, engine::AssetType type) = 0;
  virtual engine::Object* Instantiate(std::string_view AssetPath, engine::AssetType type,
                                      engine::Transform* Parent) = 0;
  virtual void InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type, bool isHighPriority,
                                ObjectCallback callback) = 0;
  virtual void InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                                ObjectCallback callback) = 0;
  virtual void InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                                const engine::Vector3& position, const engine::Quaternion& rotation,
                                engine::Transform* parent, ObjectCallback callback) = 0;
  virtual void RemoveInstanceID(int InstanceID) = 0;
  // The completion stage; once per frame on the main thread.
  virtual void UpdateCompletedQueue() = 0;
  // Stops the pump and drops every queued request.
  virtual void Stop() = 0;

  template <class M>
  M* LoadAsset(std::string_view AssetPath) {
    return dynamic_cast<M*>(LoadAsset(AssetPath, engine::AssetTypeOf<M>()));
  }
};
