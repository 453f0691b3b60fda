#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "util/Singleton.h"

namespace engine {
class AssetBundle;
class AssetBundleRequest;
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

// A bundle manager that counts references, beside the asset facade: to
// bundles, to loaded assets, to clones and to loaded scenes, and unloads a
// bundle with everything loaded from it when its last reference goes.
// Bundles are read synchronously from the install folder; the bundle of an
// address and a bundle's dependencies come from the bundle index. Keys are
// the legacy string hash of the text itself (address, scene name or bundle
// name; not lower-cased). Addresses are full ("Assets/Bundles/...").
//
// Counting: a bundle's count is the number of asset records, scene records
// and pending asynchronous loads whose closure holds it; an asset record
// lives while it has direct loads or live clones; a scene record while it
// has loads. Main thread only.
class MirelBundles : public Singleton<MirelBundles> {
 public:
  struct LoadedAssetBundle {
    engine::Ref<engine::AssetBundle> assetBundle;
    std::int32_t refCnt = 0;
  };
  struct LoadedAsset {
    engine::Ref<engine::Asset> asset;
    std::int32_t assetPathHash = 0;
    bool isReserveUnload = false;
    std::int32_t refCnt = 0;
    std::int32_t insRefCnt = 0;
    std::string assetBundleName;
  };
  struct LoadedScene {
    engine::Ref<engine::Scene> scene;
    std::string sceneName;
    std::string assetBundleName;
    std::int32_t refCnt = 0;
    bool reservedUnload = false;
  };
  struct LoadedInstantiate {
    engine::Ref<engine::SceneObject> asset;
    std::int32_t sourceAssetInstanceId = 0;
    bool isReserveUnload = false;
  };
  // The result of InstantiateAsync_Routine; `asset` gets the clone once the
  // load completes.
  struct AsyncLoadAssetRequest {
    bool successed = false;
    bool cached = false;
    engine::Ref<engine::SceneObject> asset;
    std::shared_ptr<engine::AssetBundleRequest> req;
  };
  struct AssetBundleDefendencies {
    std::vector<std::string> defendencies;
  };

  using ObjectCallback = std::function<void(engine::SceneObject*)>;
  using SceneCallback = std::function<void(engine::Scene*)>;

  MirelBundles();
  ~MirelBundles() override;

  template <class T>
  T* LoadAsset(std::string_view address) {
    return dynamic_cast<T*>(LoadAssetAs(address, engine::AssetTypeOf<T>()));
  }
  template <class T>
  void LoadAssetAsync(std::string_view address, std::function<void(T*)> onResult) {
    LoadAssetAsyncAs(address, engine::AssetTypeOf<T>(), [onResult = std::move(onResult)](engine::Asset* a) {
      if (onResult) onResult(dynamic_cast<T*>(a));
    });
  }
  // The engine's load request, or none when the address is recorded (then
  // `asset` is its asset) or cannot be loaded.
  template <class T>
  std::shared_ptr<engine::AssetBundleRequest> LoadAssetAsync(std::string_view address, T*& asset) {
    engine::Asset* found = nullptr;
    auto req = LoadAssetRequestAs(address, engine::AssetTypeOf<T>(), found);
    asset = dynamic_cast<T*>(found);
    return req;
  }

  engine::SceneObject* Instantiate(std::string_view address);
  engine::SceneObject* Instantiate(std::string_view address, engine::Transform* parent);
  void InstantiateAsync(std::string_view address, ObjectCallback onResult);
  void InstantiateAsync(std::string_view address, const engine::Vector3& position, const engine::Quaternion& rotation,
                        engine::Transform* parent, ObjectCallback onResult);
  std::shared_ptr<AsyncLoadAssetRequest> InstantiateAsync_Routine(std::string_view address,
                                                                  const engine::Vector3& position,
                                                                  const engine::Quaternion& rotation,
                                                                  engine::Transform* parent);

  void ReleaseAsset(engine::Asset* asset);
  void ReleaseInstantiate(engine::SceneObject* copy);

  engine::Scene* LoadScene(std::string_view address, std::string_view sceneName, engine::LoadSceneMode mode);
  void LoadSceneAsync(std::string_view address, std::string_view sceneName, engine::LoadSceneMode mode,
                      SceneCallback onResult);
  void ReleaseScene(std::string_view sceneName);

  static void InitPool();
  void CollectGC() {}
  void ClearMemoryForTest();
  void CaptureLoadedAssets();

  // Counts (diagnostics and tests): a bundle's count, -1 when not loaded;
  // an asset's direct and clone counts, -1 when not recorded.
  std::int32_t BundleRefCount(std::string_view bundleName) const;
  std::int32_t AssetRefCount(std::string_view address) const;
  std::int32_t AssetInstanceCount(std::string_view address) const;
  std::int32_t SceneRefCount(std::string_view sceneName) const;

  void GetAllAssetBundleNames(const std::string& bundle, std::vector<std::string>& list);
  bool CheckAssetBundles(const std::vector<std::string>& all, std::vector<std::string>& need) const;
  void LoadAssetBundles(const std::vector<std::string>& names);
  void ModifiyAssetBundleReferenceCount(const std::vector<std::string>& names, bool isAddRefCnt);

 private:
  using AssetResult = std::function<void(engine::Asset*)>;

  engine::Asset* LoadAssetAs(std::string_view address, engine::AssetType type);
  void LoadAssetAsyncAs(std::string_view address, engine::AssetType type, AssetResult onResult);
  std::shared_ptr<engine::AssetBundleRequest> LoadAssetRequestAs(std::string_view address, engine::AssetType type,
                                                                 engine::Asset*& recorded);
  // Steps 1 to 4 of a first load: the open bundle of the address with its
  // closure loaded and counted, or null (logged).
  engine::AssetBundle* PrepareLoad(std::string_view address, std::string& bundleName, bool logAsyncLines);
  // The asynchronous loads' line for each bundle that could not be read.
  void LogMissingBundles(const std::vector<std::string>& names) const;
  LoadedAsset* FindAsset(std::string_view address);
  LoadedAsset* Record(std::string_view address, const std::string& bundleName, engine::Asset* asset);
  void FreeAsset(std::int32_t hash);
  engine::SceneObject* Copy(LoadedAsset& record, const engine::Vector3* position, const engine::Quaternion* rotation,
                            engine::Transform* parent);
  std::vector<std::string> Closure(const std::string& bundle);

  std::unordered_map<std::string, AssetBundleDefendencies> AssetBundleDefendenciesHash;
  std::unordered_map<std::int32_t, std::unique_ptr<LoadedAssetBundle>> LoadedAssetBundles;
  std::unordered_map<std::int32_t, LoadedScene> LoadedScenes;
  std::unordered_map<std::int32_t, std::unique_ptr<LoadedAsset>> LoadedAssets;
  std::unordered_map<int, std::int32_t> LoadedAssetHashByInstanceId;
  std::unordered_map<int, LoadedInstantiate> LoadedInstantiates;
  // Set while this manager lives; late asynchronous results test it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
