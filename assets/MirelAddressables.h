#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "assets/IAssetLoader.h"
#include "assets/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "util/Singleton.h"

class AssetLoaderImpl;

// The one entry through which the client loads and releases assets and
// scenes by address: asset paths relative to the bundle root with their
// extension ("GUI/Templates/A/UIPanel.template", "UI/icon.png") or scene
// names. A static facade over the single asset loader, plus the component
// that drives it: its start runs the loader's pump (in launcher mode), its
// update completes finished requests, its teardown stops the loader.
//
// `InstanceID` names the requester (engine instance id; 0 for nobody in
// particular). Callbacks arrive on the main thread in a later frame, during
// the facade's update, only while the requester id is active; a requester
// that goes away calls OnDestroySceneObject. A request that cannot be served
// (unknown address, missing bundle or asset) calls back with null. Clones
// belong to their requester and go through ReleaseInstance; bundles and
// loaded assets stay for the run. Main thread only.
class MirelAddressables : public Singleton<MirelAddressables> {
 public:
  using SceneResult = std::function<void(SceneInstance)>;
  using ObjectResult = std::function<void(engine::SceneObject*)>;
  using AnyResult = std::function<void(engine::Object*)>;
  using ReturnObjectResult = std::function<void(const std::any& return_object, engine::SceneObject*)>;
  using ReturnAnyResult = std::function<void(const std::any& return_object, engine::Object*)>;

  static void InitAssetLoader();
  static IAssetLoader* AssetLoader();

  static SceneInstance LoadScene(std::string_view sceneName, engine::LoadSceneMode mode);
  static void LoadSceneAsync(std::string_view sceneName, engine::LoadSceneMode mode, SceneResult onResult);
  static void UnloadScene(SceneInstance scene);

  static engine::SceneObject* Instantiate(std::string_view assetPath);
  static engine::SceneObject* Instantiate(std::string_view assetPath, engine::Transform* parent);
  template <class M>
  static M* Instantiate(std::string_view assetPath, engine::Transform* parent = nullptr) {
    return dynamic_cast<M*>(InstantiateAs(assetPath, engine::AssetTypeOf<M>(), parent));
  }

  static void InstantiateAsync(int InstanceID, std::string_view assetPath, bool isHighPriority, ObjectResult onResult);
  static void InstantiateAsync(int InstanceID, std::string_view assetPath, ObjectResult onResult);
  static void InstantiateAsync(int InstanceID, std::string_view assetPath, std::any return_object,
                               ReturnObjectResult onResult);
  static void InstantiateAsync(int InstanceID, std::string_view assetPath, engine::Transform* parent,
                               const engine::Vector3& position, const engine::Quaternion& rotate,
                               std::any return_object, ReturnObjectResult onResult);
  template <class M>
  static void InstantiateAsync(int InstanceID, std::string_view assetPath, AnyResult onResult) {
    InstantiateAsyncAs(InstanceID, assetPath, engine::AssetTypeOf<M>(), std::move(onResult));
  }
  template <class M>
  static void InstantiateAsync(int InstanceID, std::string_view assetPath, std::any return_object,
                               ReturnAnyResult onResult) {
    InstantiateAsyncAs(InstanceID, assetPath, engine::AssetTypeOf<M>(),
                       WithReturn(std::move(return_object), std::move(onResult)));
  }
  template <class M>
  static void InstantiateAsync(int InstanceID, std::string_view assetPath, engine::Transform* parent,
                               const engine::Vector3& position, const engine::Quaternion& rotate,
                               std::any return_object, ReturnAnyResult onResult) {
    InstantiateAsyncPlaced(InstanceID, assetPath, engine::AssetTypeOf<M>(), parent, position, rotate,
                           WithReturn(std::move(return_object), std::move(onResult)));
  }

  template <class M>
  static M* LoadAsset(std::string_view assetPath) {
    return dynamic_cast<M*>(LoadAssetAs(assetPath, engine::AssetTypeOf<M>()));
  }
  // The shared asset (null when missing or not an M).
  template <class M>
  static void LoadAssetAsync(int InstanceID, std::string_view assetPath, std::function<void(M*)> onResult) {
    LoadAssetAsyncAs(InstanceID, assetPath, engine::AssetTypeOf<M>(),
                     [onResult = std::move(onResult)](engine::Object* o) {
                       if (onResult) onResult(dynamic_cast<M*>(o));
                     });
  }
  // A clone (an instantiate request), not the shared asset.
  template <class M>
  static void LoadAssetAsync(int InstanceID, std::string_view assetPath, std::any return_object,
                             std::function<void(const std::any&, M*)> onResult) {
    InstantiateAsyncAs(InstanceID, assetPath, engine::AssetTypeOf<M>(),
                       Typed<M>(std::move(return_object), std::move(onResult)));
  }
  template <class M>
  static void LoadAssetAsync(int InstanceID, std::string_view assetPath, bool isHighPriority, std::any return_object,
                             std::function<void(const std::any&, M*)> onResult) {
    InstantiateAsyncPriority(InstanceID, assetPath, engine::AssetTypeOf<M>(), isHighPriority,
                             Typed<M>(std::move(return_object), std::move(onResult)));
  }

  // Loaded assets stay owned by their open bundle: nothing to do.
  template <class M>
  static void ReleaseAsset(M* obj) {
    (void)obj;
  }
  // Destroys the clone at the end of the frame (after `t` seconds); none is
  // ignored.
  static void ReleaseInstance(engine::SceneObject* instance);
  static void ReleaseInstance(engine::SceneObject* instance, float t);
  static void OnDestroySceneObject(int InstanceID);
  static void OnDestroySceneObject(engine::SceneObject* go);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static engine::Object* InstantiateAs(std::string_view assetPath, engine::AssetType type, engine::Transform* parent);
  static engine::Asset* LoadAssetAs(std::string_view assetPath, engine::AssetType type);
  static void LoadAssetAsyncAs(int InstanceID, std::string_view assetPath, engine::AssetType type, AnyResult onResult);
  static void InstantiateAsyncAs(int InstanceID, std::string_view assetPath, engine::AssetType type,
                                 AnyResult onResult);
  static void InstantiateAsyncPriority(int InstanceID, std::string_view assetPath, engine::AssetType type,
                                       bool isHighPriority, AnyResult onResult);
  static void InstantiateAsyncPlaced(int InstanceID, std::string_view assetPath, engine::AssetType type,
                                     engine::Transform* parent, const engine::Vector3& position,
                                     const engine::Quaternion& rotate, AnyResult onResult);
  static AnyResult WithReturn(std::any return_object, ReturnAnyResult onResult);
  template <class M>
  static AnyResult Typed(std::any return_object, std::function<void(const std::any&, M*)> onResult) {
    return [ret = std::move(return_object), onResult = std::move(onResult)](engine::Object* o) {
      if (onResult) onResult(ret, dynamic_cast<M*>(o));
    };
  }
  // Without a loader nothing can be served: the callback gets null in the
  // next frame.
  static bool Ready(const AnyResult& onResult);

  static std::unique_ptr<AssetLoaderImpl> _AssetLoader;
};
