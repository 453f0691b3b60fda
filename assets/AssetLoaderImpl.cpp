#include "assets/AssetLoaderImpl.h"

#include <exception>
#include <thread>

#include "assets/AssetBundleServiceImpl.h"
#include "assets/MirelBundleDB.h"
#include "assets/RWLockExtensions.h"
#include "assets/TemplateSprites.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/Template.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr const char* kAssetLoaderImplTag = "AssetLoader";
using ASSET_TYPE = AssetLoaderImpl::ASYNC_CONTEXT::ASSET_TYPE;

const char* AssetLoaderImplTypeName(ASSET_TYPE type) {
  switch (type) {
    case ASSET_TYPE::SCENE: return "SCENE";
    case ASSET_TYPE::ASSET: return "ASSET";
    case ASSET_TYPE::INSTANTIATE: return "INSTANTIATE";
    case ASSET_TYPE::UNKNOWN: break;
  }
  return "UNKNOWN";
}

// Only templates make clones; a clone request for another kind of asset
// yields none.
engine::SceneObject* CloneOf(engine::Object* asset, const engine::Vector3* pos, const engine::Quaternion* rot,
                             engine::Transform* parent) {
  auto* t = dynamic_cast<engine::Template*>(asset);
  if (!t) {
    if (asset)
      engine::Log::Warning(
          kAssetLoaderImplTag, "only templates can be cloned, not {}",
          dynamic_cast<engine::Asset*>(asset) ? dynamic_cast<engine::Asset*>(asset)->name() : std::string("an object"));
    return nullptr;
  }
  return pos && rot ? t->Instantiate(*pos, *rot, parent) : t->Instantiate(parent);
}

}  // namespace

MirelObjectPool_ThreadSafe<AssetLoaderImpl::Context>& AssetLoaderImpl::ASYNC_CONTEXT_POOL() {
  static MirelObjectPool_ThreadSafe<Context> pool(256, [] { return std::make_shared<ASYNC_CONTEXT>(); });
  return pool;
}

AssetLoaderImpl::AssetLoaderImpl() : _AssetBundleService(IAssetBundleSerivce::Create()) {
  _ActiveInstanceIDs.reserve(256);
  lstCompletedContext.reserve(256);
}

AssetLoaderImpl::~AssetLoaderImpl() { _TaskCancelSource->store(true); }

std::string AssetLoaderImpl::AssetAddress(std::string_view path) {
  return "Assets/Bundles/MainResources/" + std::string(path);
}

std::string AssetLoaderImpl::SceneAddress(std::string_view sceneName) {
  return "Assets/Scenes/" + std::string(sceneName) + ".scene";
}

std::string AssetLoaderImpl::GetAddress(ASSET_TYPE type, std::string_view pathOrName) {
  switch (type) {
    case ASSET_TYPE::ASSET:
    case ASSET_TYPE::INSTANTIATE: return AssetAddress(pathOrName);
    case ASSET_TYPE::SCENE: return SceneAddress(pathOrName);
    case ASSET_TYPE::UNKNOWN: break;
  }
  return {};
}

// --- requests ---

AssetLoaderImpl::Context AssetLoaderImpl::Take() {
  Context ctx = ASYNC_CONTEXT_POOL().pop();
  ctx->Reset();
  return ctx;
}

AssetLoaderImpl::Context AssetLoaderImpl::TakeObject(ASSET_TYPE kind, std::string_view path, engine::AssetType type,
                                                     ObjectCallback callback) {
  Context ctx = Take();
  ctx->type = kind;
  ctx->assetPathOrName = path;
  ctx->dataType = type;
  ctx->callback = std::move(callback);
  return ctx;
}

void AssetLoaderImpl::Queue(Context ctx, int InstanceID) {
  {
    std::lock_guard lock(idsMutex_);
    _ActiveInstanceIDs.insert(InstanceID);
  }
  ctx->instanceID = InstanceID;
  ON_LOADASSETBUNDLE_QUEUE.Enqueue(std::move(ctx));
}

void AssetLoaderImpl::SetContextHighPriority(ASYNC_CONTEXT& ctx) {
  ctx.isHighPriority = ctx.dataType == engine::AssetType::Sprite || ctx.dataType == engine::AssetType::Texture2D;
}

bool AssetLoaderImpl::IsActive(int InstanceID) {
  std::lock_guard lock(idsMutex_);
  return _ActiveInstanceIDs.count(InstanceID) > 0;
}

void AssetLoaderImpl::LoadAssetAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                                     ObjectCallback callback) {
  Context ctx = TakeObject(ASSET_TYPE::ASSET, AssetPath, type, std::move(callback));
  SetContextHighPriority(*ctx);
  Queue(std::move(ctx), InstanceID);
}

void AssetLoaderImpl::LoadSceneAsync(std::string_view sceneName, engine::LoadSceneMode Mode, SceneCallback callback) {
  Context ctx = Take();
  ctx->type = ASSET_TYPE::SCENE;
  ctx->assetPathOrName = sceneName;
  ctx->sceneMode = Mode;
  ctx->callback_scene = std::move(callback);
  Queue(std::move(ctx), 0);
}

void AssetLoaderImpl::InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                                       bool isHighPriority, ObjectCallback callback) {
  Context ctx = TakeObject(ASSET_TYPE::INSTANTIATE, AssetPath, type, std::move(callback));
  ctx->isHighPriority = isHighPriority;
  Queue(std::move(ctx), InstanceID);
}

void AssetLoaderImpl::InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                                       ObjectCallback callback) {
  Context ctx = TakeObject(ASSET_TYPE::INSTANTIATE, AssetPath, type, std::move(callback));
  SetContextHighPriority(*ctx);
  Queue(std::move(ctx), InstanceID);
}

void AssetLoaderImpl::InstantiateAsync(int InstanceID, std::string_view AssetPath, engine::AssetType type,
                                       const engine::Vector3& position, const engine::Quaternion& rotation,
                                       engine::Transform* parent, ObjectCallback callback) {
  Context ctx = TakeObject(ASSET_TYPE::INSTANTIATE, AssetPath, type, std::move(callback));
  ctx->pos = position;
  ctx->rot = rotation;
  ctx->parent = parent;
  ctx->hasParent = parent != nullptr;
  SetContextHighPriority(*ctx);
  Queue(std::move(ctx), InstanceID);
}

void AssetLoaderImpl::RemoveInstanceID(int InstanceID) {
  if (InstanceID == 0) return;
  std::lock_guard lock(idsMutex_);
  _ActiveInstanceIDs.erase(InstanceID);
}

// --- blocking ---

void AssetLoaderImpl::LogUnavailable(const ASYNC_CONTEXT& ctx, std::string_view address) {
  if (!loggedAddresses_.insert(std::string(address)).second) return;
  const std::string bundle = MirelBundleDB::GetUsingAssetBundle(address);
  if (bundle.empty()) {
    engine::Log::Warning(kAssetLoaderImplTag, "[AssetLoader] no bundle holds {} ({} {})", address, AssetLoaderImplTypeName(ctx.type),
                         ctx.assetPathOrName);
  } else {
    engine::Log::Warning(kAssetLoaderImplTag, "[AssetLoader] bundle {} of {} did not open", bundle, address);
  }
}

engine::AssetBundle* AssetLoaderImpl::OpenBlocking(std::string_view address) {
  const std::string bundle = MirelBundleDB::GetUsingAssetBundle(address);
  return bundle.empty() ? nullptr : _AssetBundleService->Load(bundle);
}

engine::Asset* AssetLoaderImpl::LoadAsset(std::string_view AssetPath, engine::AssetType type) {
  const std::string address = AssetAddress(AssetPath);
  engine::AssetBundle* bundle = OpenBlocking(address);
  if (!bundle) {
    ASYNC_CONTEXT probe;
    probe.type = ASSET_TYPE::ASSET;
    probe.assetPathOrName = AssetPath;
    LogUnavailable(probe, address);
    return nullptr;
  }
  engine::Asset* asset = bundle->LoadAsset(address, type);
  DressTemplate(asset);
  return asset;
}

void AssetLoaderImpl::DressTemplate(engine::Asset* asset) {
  auto* loaded = dynamic_cast<engine::Template*>(asset);
  if (!loaded || loaded->hasSpritesSet()) return;
  TemplateSprites::Resolve(*loaded, [this](std::string_view address) {
    return dynamic_cast<engine::Sprite*>(LoadAsset(address, engine::AssetType::Sprite));
  });
}

engine::Object* AssetLoaderImpl::Instantiate(std::string_view AssetPath, engine::AssetType type) {
  return Instantiate(AssetPath, type, nullptr);
}

engine::Object* AssetLoaderImpl::Instantiate(std::string_view AssetPath, engine::AssetType type,
                                             engine::Transform* Parent) {
  engine::Asset* asset = LoadAsset(AssetPath, type);
  return asset ? CloneOf(asset, nullptr, nullptr, Parent) : nullptr;
}

engine::Scene* AssetLoaderImpl::LoadScene(std::string_view SceneName, engine::LoadSceneMode Mode) {
  const std::string address = SceneAddress(SceneName);
  engine::AssetBundle* bundle = OpenBlocking(address);
  if (!bundle || !bundle->HasScene(SceneName)) {
    engine::Log::Error(kAssetLoaderImplTag, "ZERO ASSET_BUNDLE - {} / SCENE: {}", MirelBundleDB::GetUsingAssetBundle(address),
                       SceneName);
    return nullptr;
  }
  engine::SceneManager::LoadScene(SceneName, Mode);
  return engine::SceneManager::GetSceneByName(SceneName);
}

// --- pump ---

bool AssetLoaderImpl::IsRunning() {
  auto read = RWLockExtensions::ReadLock(RWLock);
  return IsRunningThread;
}

engine::Routine AssetLoaderImpl::UpdateAssetLoader() {
  Cancel cancel = _TaskCancelSource;
  while (!cancel->load()) {
    co_await engine::FixedStep();
    if (cancel->load()) co_return;
    try {
      co_await UpdateLoadAssetBundleQueue(cancel);
      if (cancel->load()) co_return;
      co_await UpdateLoadAssetQueue(cancel);
    } catch (const std::exception& e) {
      engine::Log::Error(kAssetLoaderImplTag, "{}", e.what());
    }
    if (cancel->load() || !IsRunning()) co_return;
  }
}

engine::Routine AssetLoaderImpl::UpdateLoadAssetBundleQueue(Cancel cancel) {
  while (!cancel->load()) {
    std::optional<Context> next = ON_LOADASSETBUNDLE_QUEUE.TryDequeue();
    if (!next) co_return;
    Context ctx = std::move(*next);
    const std::string bundleName = MirelBundleDB::GetUsingAssetBundle(GetAddress(ctx->type, ctx->assetPathOrName));
    engine::Ref<engine::AssetBundle> bundle;
    if (!bundleName.empty()) {
      co_await _AssetBundleService->LoadAsync(bundleName, &bundle);
      if (cancel->load()) co_return;
    }
    ctx->assetBundle = bundle;
    ON_LOADASSET_QUEUE.Enqueue(std::move(ctx));
  }
}

engine::Routine AssetLoaderImpl::UpdateLoadAssetQueue(Cancel cancel) {
  using Clock = std::chrono::steady_clock;
  while (!cancel->load() && !ON_LOADASSET_QUEUE.IsEmpty()) {
    const Clock::time_point passStart = Clock::now();
    // High phase: only while the head is high priority.
    while (_runningHighCount.load() < MAX_HIGH_PENDING) {
      std::optional<Context> head = ON_LOADASSET_QUEUE.TryPeek();
      if (!head || !(*head)->isHighPriority) break;
      Context ctx = *ON_LOADASSET_QUEUE.TryDequeue();
      ++_runningHighCount;
      ProcessAssetImmediate(std::move(ctx));
      if (cancel->load()) co_return;
    }
    // Normal phase: the head whatever its priority, one slot.
    for (int i = 0; i < BATCH_SIZE_PER_FRAME && _runningNormalCount.load() < MAX_NORMAL_PENDING; ++i) {
      std::optional<Context> next = ON_LOADASSET_QUEUE.TryDequeue();
      if (!next) break;
      ++_runningNormalCount;
      ProcessAssetWithSemaphore(std::move(*next));
      if (cancel->load()) co_return;
      if (Clock::now() - passStart > std::chrono::milliseconds(10)) break;
    }
    co_await engine::NextFrame();
  }
}

// With one normal load at a time, the count above is the only limit the
// normal path needs.
void AssetLoaderImpl::ProcessAssetImmediate(Context ctx) {
  Cancel cancel = _TaskCancelSource;
  try {
    __PROCESS_LOAD_ASSET_CONTEXT(std::move(ctx), [this, cancel] {
      if (!cancel->load()) --_runningHighCount;
    });
  } catch (const std::exception& e) {
    engine::Log::Error(kAssetLoaderImplTag, "[AssetLoader] ProcessAssetImmediate Error: {}", e.what());
    --_runningHighCount;
  }
}

void AssetLoaderImpl::ProcessAssetWithSemaphore(Context ctx) {
  Cancel cancel = _TaskCancelSource;
  try {
    __PROCESS_LOAD_ASSET_CONTEXT(std::move(ctx), [this, cancel] {
      if (!cancel->load()) --_runningNormalCount;
    });
  } catch (const std::exception& e) {
    engine::Log::Error(kAssetLoaderImplTag, "[AssetLoader] ProcessAssetWithSemaphore Error: {}", e.what());
    --_runningNormalCount;
  }
}

void AssetLoaderImpl::Complete(Context ctx) { ON_COMPLETED_QUEUE.Enqueue(std::move(ctx)); }

void AssetLoaderImpl::__PROCESS_LOAD_ASSET_CONTEXT(Context ctx, std::function<void()> finished) {
  if (!IsActive(ctx->instanceID)) {
    Complete(std::move(ctx));
    finished();
    return;
  }
  const std::string address = GetAddress(ctx->type, ctx->assetPathOrName);
  engine::AssetBundle* bundle = ctx->assetBundle.Get();
  const bool scene = ctx->type == ASSET_TYPE::SCENE;
  if (!bundle || (scene && !bundle->HasScene(ctx->assetPathOrName)) || ctx->type == ASSET_TYPE::UNKNOWN) {
    // Completes empty instead of leaving its requester waiting.
    LogUnavailable(*ctx, address);
    Complete(std::move(ctx));
    finished();
    return;
  }
  Cancel cancel = _TaskCancelSource;
  if (scene) {
    std::shared_ptr<engine::AsyncOperation> op =
        engine::SceneManager::LoadSceneAsync(ctx->assetPathOrName, ctx->sceneMode);
    op->OnCompleted([this, cancel, ctx, finished](engine::AsyncOperation& done) {
      if (cancel->load()) return;
      ctx->scene = done.scene() ? done.scene() : engine::SceneManager::GetSceneByName(ctx->assetPathOrName);
      Complete(ctx);
      finished();
    });
    return;
  }
  std::shared_ptr<engine::AssetBundleRequest> request;
  try {
    request = bundle->LoadAssetAsync(address, ctx->dataType);
  } catch (const std::exception& e) {
    engine::Log::Error(kAssetLoaderImplTag, "[AssetLoadError] {} ({}) : {}", ctx->assetPathOrName,
                       engine::AssetTypeName(ctx->dataType), e.what());
    Complete(std::move(ctx));
    finished();
    return;
  }
  // The request's own callback holds it only weakly: a strong hold would keep
  // a load that never completes (the engine reset under it) alive for good.
  std::weak_ptr<engine::AssetBundleRequest> weakRequest = request;
  request->OnCompleted([this, cancel, ctx, finished, weakRequest, address] {
    if (cancel->load()) return;
    const std::shared_ptr<engine::AssetBundleRequest> done = weakRequest.lock();
    engine::Asset* asset = done ? done->asset() : nullptr;
    if (!asset) {
      engine::Log::Warning(kAssetLoaderImplTag, "[AssetLoadFail] address:{}, type:{}", address, engine::AssetTypeName(ctx->dataType));
    }
    DressTemplate(asset);
    ctx->assets = asset;
    Complete(ctx);
    finished();
  });
}

// --- completion ---

void AssetLoaderImpl::__PROCESS_COMPLETED_CONTEXT(ASYNC_CONTEXT& ctx) {
  switch (ctx.type) {
    case ASSET_TYPE::INSTANTIATE: {
      engine::SceneObject* clone = nullptr;
      if (engine::Object* asset = ctx.assets.Get()) {
        if (ctx.hasParent && !ctx.parent) {
          engine::Log::Warning(kAssetLoaderImplTag, "{}: the parent went away before the clone was made", ctx.assetPathOrName);
        } else {
          clone = CloneOf(asset, &ctx.pos, &ctx.rot, ctx.parent.Get());
        }
      }
      if (ctx.callback) ctx.callback(clone);
      break;
    }
    case ASSET_TYPE::ASSET:
      if (ctx.callback) ctx.callback(ctx.assets.Get());
      break;
    case ASSET_TYPE::SCENE:
      if (ctx.callback_scene) ctx.callback_scene(ctx.scene.Get());
      break;
    case ASSET_TYPE::UNKNOWN: break;
  }
}

void AssetLoaderImpl::UpdateCompletedQueue() {
  while (std::optional<Context> done = ON_COMPLETED_QUEUE.TryDequeue()) lstCompletedContext.push_back(std::move(*done));
  if (lstCompletedContext.empty()) return;

  Cancel cancel = _TaskCancelSource;
  // Callbacks may stop or replace this loader: work on a list of our own.
  std::vector<Context> list = std::move(lstCompletedContext);
  lstCompletedContext.clear();
  float budget = 0.0f;
  std::size_t counted = 0;
  for (; counted < list.size();) {
    Context& ctx = list[counted];
    if (IsActive(ctx->instanceID)) {
      try {
        __PROCESS_COMPLETED_CONTEXT(*ctx);
      } catch (const std::exception& e) {
        engine::Log::Error(kAssetLoaderImplTag, "{}", e.what());
      } catch (...) {
        engine::Log::Error(kAssetLoaderImplTag, "a completion callback failed");
      }
    }
    if (cancel->load()) return;
    ctx->Reset();
    ASYNC_CONTEXT_POOL().push(std::move(ctx));
    ++counted;
    budget += engine::Time::deltaTime();
    if (budget > 1.0f) break;
  }
  // What the budget left waits for the next frame, in order. (Callbacks
  // cannot add here: what they finish goes through the completed queue.)
  lstCompletedContext.assign(std::make_move_iterator(list.begin() + static_cast<std::ptrdiff_t>(counted)),
                             std::make_move_iterator(list.end()));
}

void AssetLoaderImpl::Stop() {
  {
    auto write = RWLockExtensions::WriteLock(RWLock);
    IsRunningThread = false;
  }
  if (stopWait_.count() > 0) std::this_thread::sleep_for(stopWait_);
  _TaskCancelSource->store(true);
  ON_LOADASSETBUNDLE_QUEUE.Clear();
  ON_LOADASSET_QUEUE.Clear();
  ON_COMPLETED_QUEUE.Clear();
}
