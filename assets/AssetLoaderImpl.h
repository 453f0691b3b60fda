#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "assets/ConcurrentQueue.h"
#include "assets/IAssetLoader.h"
#include "assets/ReaderWriterLock.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "util/MirelObjectPool_ThreadSafe.h"

namespace engine {
class AssetBundle;
}
class IAssetBundleSerivce;

// The asset loader. Requests pass three stages: the bundle stage opens the
// request's bundle with its dependencies (one request at a time), the asset
// stage starts the engine's asynchronous load in strict request order (up
// to 50 sprite and texture loads side by side, other loads one at a time),
// and the completion stage, run once per frame by the asset facade, makes
// clones and calls back under a per-frame budget. The pump (bundle and asset
// stages) is a routine the facade hosts; it makes one pass per fixed step.
//
// Every request ends: a request whose address the bundle index does not
// know, whose bundle does not open, or whose asset is missing completes with
// an empty result (a clone request makes no clone) in a later frame, and the
// address is logged once. A request whose requester id was removed
// completes without calling back. Main thread only.
class AssetLoaderImpl final : public IAssetLoader {
 public:
  struct ASYNC_CONTEXT {
    enum class ASSET_TYPE { UNKNOWN = 0, SCENE = 1, ASSET = 2, INSTANTIATE = 3 };

    ASSET_TYPE type = ASSET_TYPE::UNKNOWN;
    engine::AssetType dataType = engine::AssetType::Any;
    int instanceID = 0;
    bool isHighPriority = false;
    std::string assetPathOrName;
    engine::LoadSceneMode sceneMode = engine::LoadSceneMode::Additive;
    ObjectCallback callback;
    SceneCallback callback_scene;
    engine::Ref<engine::Transform> parent;
    // A parent was given (the clone is not made once that parent is gone).
    bool hasParent = false;
    engine::Vector3 pos{0.0f, 0.0f, 0.0f};
    engine::Quaternion rot = engine::Quaternion::Identity();
    engine::Ref<engine::AssetBundle> assetBundle;
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::Object> assets;

    void Reset() { *this = ASYNC_CONTEXT{}; }
  };
  using Context = std::shared_ptr<ASYNC_CONTEXT>;

  static constexpr int MAX_HIGH_PENDING = 50;
  static constexpr int MAX_NORMAL_PENDING = 1;
  static constexpr int BATCH_SIZE_PER_FRAME = 1;

  AssetLoaderImpl();
  ~AssetLoaderImpl() override;

  engine::Asset* LoadAsset(std::string_view AssetPath, engine::AssetType type) override;
  void LoadAssetAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                      ObjectCallback callback) override;
  engine::Scene* LoadScene(std::string_view SceneName, engine::LoadSceneMode Mode) override;
  void LoadSceneAsync(std::string_view sceneName, engine::LoadSceneMode Mode, SceneCallback callback) override;
  engine::Object* Instantiate(std::string_view AssetPath, engine::AssetType type) override;
  engine::Object* Instantiate(std::string_view AssetPath, engine::AssetType type, engine::Transform* Parent) override;
  void InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type, bool isHighPriority,
                        ObjectCallback callback) override;
  void InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                        ObjectCallback callback) override;
  void InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                        const engine::Vector3& position, const engine::Quaternion& rotation, engine::Transform* parent,
                        ObjectCallback callback) override;
  void RemoveInstanceID(int InstanceID) override;
  void UpdateCompletedQueue() override;
  void Stop() override;

  // The pump: bundle stage, then asset stage, once per fixed step, until
  // Stop. Started once by the facade.
  engine::Routine UpdateAssetLoader();

  // How long Stop blocks its caller, for work that still reads the run flag
  // (100 ms; tests set 0).
  static void SetStopWait(std::chrono::milliseconds wait) { stopWait_ = wait; }

  // What the stages hold (diagnostics and tests).
  int runningHighCount() const { return _runningHighCount.load(); }
  int runningNormalCount() const { return _runningNormalCount.load(); }
  std::size_t bundleQueueCount() const { return ON_LOADASSETBUNDLE_QUEUE.Count(); }
  std::size_t assetQueueCount() const { return ON_LOADASSET_QUEUE.Count(); }
  std::size_t completedCount() const { return ON_COMPLETED_QUEUE.Count() + lstCompletedContext.size(); }
  bool IsRunning();

  // The address a request is resolved by.
  static std::string GetAddress(ASYNC_CONTEXT::ASSET_TYPE type, std::string_view pathOrName);
  static std::string AssetAddress(std::string_view path);
  static std::string SceneAddress(std::string_view sceneName);

 private:
  using Cancel = std::shared_ptr<std::atomic<bool>>;

  Context Take();
  // A template loaded for the first time gets the sprites its images wear.
  void DressTemplate(engine::Asset* asset);
  // A pooled context of an asset load or an instantiation.
  Context TakeObject(ASYNC_CONTEXT::ASSET_TYPE kind, std::string_view path, engine::AssetType type,
                     ObjectCallback callback);
  void Queue(Context ctx, int InstanceID);
  void SetContextHighPriority(ASYNC_CONTEXT& ctx);
  bool IsActive(int InstanceID);

  engine::Routine UpdateLoadAssetBundleQueue(Cancel cancel);
  engine::Routine UpdateLoadAssetQueue(Cancel cancel);
  void ProcessAssetImmediate(Context ctx);
  void ProcessAssetWithSemaphore(Context ctx);
  void __PROCESS_LOAD_ASSET_CONTEXT(Context ctx, std::function<void()> finished);
  void __PROCESS_COMPLETED_CONTEXT(ASYNC_CONTEXT& ctx);
  void Complete(Context ctx);
  // Logs once per address why a request could not be served.
  void LogUnavailable(const ASYNC_CONTEXT& ctx, std::string_view address);
  engine::AssetBundle* OpenBlocking(std::string_view address);

  static MirelObjectPool_ThreadSafe<Context>& ASYNC_CONTEXT_POOL();

  std::unique_ptr<IAssetBundleSerivce> _AssetBundleService;
  std::mutex idsMutex_;
  std::unordered_set<int> _ActiveInstanceIDs;
  ConcurrentQueue<Context> ON_LOADASSETBUNDLE_QUEUE;
  ConcurrentQueue<Context> ON_LOADASSET_QUEUE;
  ConcurrentQueue<Context> ON_COMPLETED_QUEUE;
  std::vector<Context> lstCompletedContext;
  std::atomic<int> _runningHighCount{0};
  std::atomic<int> _runningNormalCount{0};
  // Set by Stop (and the destructor): the pump and late engine callbacks
  // test it before they touch the loader.
  Cancel _TaskCancelSource = std::make_shared<std::atomic<bool>>(false);
  ReaderWriterLock RWLock;
  bool IsRunningThread = true;
  std::unordered_set<std::string> loggedAddresses_;

  static inline std::chrono::milliseconds stopWait_{100};
};
