/*
 * Loads bundles, assets, clones and scenes on demand and unloads them by counting. A first load
 * goes through PrepareLoad, which asks MirelBundleDB for the bundle, opens its closure (the bundle
 * and what it depends on) and counts it once; the asset or scene record made next then owns that
 * count. Later loads of the same key raise the record's own counts alone. When these run out the
 * record goes and the closure is counted down, which unloads bundles left without users.
 * Asynchronous loads hold the closure count themselves until their callback records the result or
 * gives it back.
 */
#include "assets/MirelBundles.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "assets/BundleFileNames.h"
#include "assets/MirelBundleDB.h"
#include "data/store/LegacyStringHash.h"
#include "services/ClientCoreFace.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/Template.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

constexpr const char* kTag = "MirelBundles";

// Hashes the text as given. MirelBundleDB finds an address in whatever case it is written, but the
// maps here do not, so callers must spell an address the same way to share one record.
std::int32_t Hash(std::string_view text) { return LegacyStringHash::Get(text); }

// Record pools (shared by every manager, as the records are plain data).
template <class T>
struct Pool {
  std::vector<std::unique_ptr<T>> items;
  int batch;
  explicit Pool(int b) : batch(b) {}
  std::unique_ptr<T> Get() {
    if (items.empty()) Fill(batch);
    auto item = std::move(items.back());
    items.pop_back();
    return item;
  }
  // Overwriting the record with a fresh value drops its engine reference and sets its counts to
  // zero, which the next user relies on: Record does not reset them.
  void Release(std::unique_ptr<T> item) {
    *item = T{};
    items.push_back(std::move(item));
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) items.push_back(std::make_unique<T>());
  }
};

Pool<MirelBundles::LoadedAssetBundle>& AssetBundleHandlePool() {
  static Pool<MirelBundles::LoadedAssetBundle> pool(10);
  return pool;
}

Pool<MirelBundles::LoadedAsset>& AssetHandlePool() {
  static Pool<MirelBundles::LoadedAsset> pool(50);
  return pool;
}

}  // namespace

MirelBundles::MirelBundles() {
  LoadedScenes.reserve(30);
  LoadedAssets.reserve(512);
  LoadedAssetHashByInstanceId.reserve(512);
  LoadedInstantiates.reserve(500);
}

// Callbacks of loads still running hold a weak pointer to alive_. It expires when the member is
// destroyed with the manager, so a late result returns before it touches the maps.
MirelBundles::~MirelBundles() { *alive_ = false; }

// Fill adds to what the pools hold, so each further call makes another 80 and 100 records.
void MirelBundles::InitPool() {
  AssetBundleHandlePool().Fill(80);
  AssetHandlePool().Fill(100);
}

// --- bundles ---

void MirelBundles::GetAllAssetBundleNames(const std::string& bundle, std::vector<std::string>& list) {
  // A closure is worked out once per bundle name and then kept, so that a release counts down the
  // same names as the load counted up.
  if (auto it = AssetBundleDefendenciesHash.find(bundle); it != AssetBundleDefendenciesHash.end()) {
    list.insert(list.end(), it->second.defendencies.begin(), it->second.defendencies.end());
    return;
  }
  // The closure is made in a list of its own, so that names the caller's
  // list holds already neither cut it short nor go into the cache.
  std::vector<std::string> closure{bundle};
  // The bundle heads its own closure, which both gets it counted with its dependencies and ends
  // the walk if a dependency leads back to it. With ui needing shared and base, the closure is ui,
  // shared, base.
  MirelBundleDB::GetAllAssetBundleDefendencies(bundle, closure);
  list.insert(list.end(), closure.begin(), closure.end());
  AssetBundleDefendenciesHash[bundle].defendencies = std::move(closure);
}

std::vector<std::string> MirelBundles::Closure(const std::string& bundle) {
  std::vector<std::string> list;
  GetAllAssetBundleNames(bundle, list);
  return list;
}

bool MirelBundles::CheckAssetBundles(const std::vector<std::string>& all, std::vector<std::string>& need) const {
  bool none = true;
  for (const auto& name : all) {
    if (!LoadedAssetBundles.count(Hash(name))) {
      need.push_back(name);
      none = false;
    }
  }
  return none;
}

// A bundle that cannot be opened is logged and passed over, so the rest of the list still loads;
// callers find out by looking for the record afterwards.
void MirelBundles::LoadAssetBundles(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    if (name.empty() || LoadedAssetBundles.count(Hash(name))) continue;
    auto path = BundleFileNames::PathIn(ClientCoreFace::Get().InstallAssetBundlePath(), name);
    engine::AssetBundle* bundle = path ? engine::AssetBundle::LoadFromFile(*path) : nullptr;
    if (!bundle) {
      engine::Log::Error(kTag, "FIALED LOAD ASSETBUNDLE: {}", name);
      continue;
    }
    auto record = AssetBundleHandlePool().Get();
    record->assetBundle = bundle;
    record->refCnt = 0;
    LoadedAssetBundles.emplace(Hash(name), std::move(record));
  }
}

// Counts each named bundle up or down by one. Names without a record are skipped, so a dependency
// that failed to open does not upset a load or its release.
void MirelBundles::ModifiyAssetBundleReferenceCount(const std::vector<std::string>& names, bool isAddRefCnt) {
  for (const auto& name : names) {
    auto it = LoadedAssetBundles.find(Hash(name));
    if (it == LoadedAssetBundles.end()) continue;
    LoadedAssetBundle& record = *it->second;
    if (isAddRefCnt) {
      ++record.refCnt;
      continue;
    }
    // From 2 the count goes to 1 and the bundle stays; from 1 it goes to 0 and the bundle is
    // unloaded. A count already at 0 stays there, and the bundle is unloaded too.
    const std::int32_t before = record.refCnt;
    record.refCnt = std::max(before - 1, 0);
    if (before <= 1) {
      if (engine::AssetBundle* b = record.assetBundle.Get()) b->Unload(true);
      AssetBundleHandlePool().Release(std::move(it->second));
      LoadedAssetBundles.erase(it);
    }
  }
}

void MirelBundles::LogMissingBundles(const std::vector<std::string>& names) const {
  for (const auto& name : names) {
    if (name.empty() || LoadedAssetBundles.count(Hash(name))) continue;
    engine::Log::Error(kTag, "ZERO ASSETBUNDLE : {}/{}", ClientCoreFace::Get().InstallAssetBundlePath(), name);
  }
}

// On success the closure has been counted once, and the caller must either hand that count to a
// record or give it back with ModifiyAssetBundleReferenceCount. On null nothing was counted.
engine::AssetBundle* MirelBundles::PrepareLoad(std::string_view address, std::string& bundleName, bool logAsyncLines) {
  bundleName = MirelBundleDB::GetUsingAssetBundle(address);
  if (bundleName.empty()) {
    engine::Log::Error(kTag, "FOUND NOT ASSETBUNDLE : {} | {}", bundleName, address);
    return nullptr;
  }
  std::vector<std::string> closure = Closure(bundleName);
  std::vector<std::string> need;
  if (!CheckAssetBundles(closure, need)) {
    if (logAsyncLines) {
      for (const auto& n : need) {
        if (n.empty()) engine::Log::Error(kTag, "EMPTY ASSETBUNDLE NAME : {} - {}", address, bundleName);
      }
    }
    LoadAssetBundles(need);
    if (logAsyncLines) LogMissingBundles(need);
  }
  // Just the bundle of the address itself decides: when a dependency is missing, the load goes on
  // after the error.
  auto it = LoadedAssetBundles.find(Hash(bundleName));
  engine::AssetBundle* bundle = it == LoadedAssetBundles.end() ? nullptr : it->second->assetBundle.Get();
  if (!bundle) {
    engine::Log::Error(kTag, "ZERO ASSETBUNDLE : {} | {}", bundleName, address);
    return nullptr;
  }
  ModifiyAssetBundleReferenceCount(closure, true);
  return bundle;
}

// --- assets ---

MirelBundles::LoadedAsset* MirelBundles::FindAsset(std::string_view address) {
  auto it = LoadedAssets.find(Hash(address));
  return it == LoadedAssets.end() ? nullptr : it->second.get();
}

// Files a loaded asset under its address and returns the record with both counts at zero; each
// caller sets the one it needs straight away. The caller must have found no record for the
// address, because an existing one would be replaced along with its counts.
MirelBundles::LoadedAsset* MirelBundles::Record(std::string_view address, const std::string& bundleName,
                                                engine::Asset* asset) {
  auto record = AssetHandlePool().Get();
  record->asset = asset;
  record->assetPathHash = Hash(address);
  record->assetBundleName = bundleName;
  // Taken before the move below. The pointer stays good when the map grows, as the map owns the
  // record through a unique_ptr; it ends with FreeAsset.
  LoadedAsset* raw = record.get();
  // ReleaseAsset and ReleaseInstantiate start from an instance id, and this map leads them back to
  // the address hash.
  LoadedAssetHashByInstanceId.try_emplace(asset->GetInstanceID(), record->assetPathHash);
  LoadedAssets[record->assetPathHash] = std::move(record);
  return raw;
}

// Drops the record and its hold on the bundles. The order matters: the instance id is read while
// the asset still exists, since counting down may unload the bundle and destroy it, and the record
// goes to the pool last because its bundle name is needed until then.
void MirelBundles::FreeAsset(std::int32_t hash) {
  auto it = LoadedAssets.find(hash);
  if (it == LoadedAssets.end()) return;
  std::unique_ptr<LoadedAsset> record = std::move(it->second);
  LoadedAssets.erase(it);
  if (engine::Asset* asset = record->asset.Get()) LoadedAssetHashByInstanceId.erase(asset->GetInstanceID());
  ModifiyAssetBundleReferenceCount(Closure(record->assetBundleName), false);
  AssetHandlePool().Release(std::move(record));
}

engine::Asset* MirelBundles::LoadAssetAs(std::string_view address, engine::AssetType type) {
  if (LoadedAsset* record = FindAsset(address)) {
    ++record->refCnt;
    return record->asset.Get();
  }
  std::string bundleName;
  engine::AssetBundle* bundle = PrepareLoad(address, bundleName, false);
  if (!bundle) return nullptr;
  // Loaded as its own kind, so that a load as the wrong type still counts
  // (and is released) like any other.
  engine::Asset* asset = bundle->LoadAsset(address, type);
  if (!asset) asset = bundle->LoadAsset(address, engine::AssetType::Any);
  if (!asset) {
    engine::Log::Error(kTag, "cannot load {} from {}", address, bundleName);
    ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
    return nullptr;
  }
  Record(address, bundleName, asset)->refCnt = 1;
  return asset;
}

// A null return has two meanings, told apart by recorded: the asset when the address has a record,
// or null when the load could not start. With a request, the asset is recorded and counted when it
// completes.
std::shared_ptr<engine::AssetBundleRequest> MirelBundles::LoadAssetRequestAs(std::string_view address,
                                                                             engine::AssetType type,
                                                                             engine::Asset*& recorded) {
  recorded = nullptr;
  if (LoadedAsset* record = FindAsset(address)) {
    ++record->refCnt;
    recorded = record->asset.Get();
    return nullptr;
  }
  std::string bundleName;
  engine::AssetBundle* bundle = PrepareLoad(address, bundleName, true);
  if (!bundle) return nullptr;
  auto request = bundle->LoadAssetAsync(address, type);
  std::weak_ptr<bool> alive = alive_;
  request->OnCompleted([this, alive, request, address = std::string(address), bundleName] {
    if (!alive.lock()) return;
    engine::Asset* asset = request->asset();
    const std::vector<std::string> closure = Closure(bundleName);
    // Two loads of one address can overlap: each counts the closure, giving 2. The first to
    // complete makes the record and keeps its count; the second raises refCnt to 2 and gives its
    // own back, so the closure ends at 1.
    if (LoadedAsset* record = FindAsset(address)) {
      // Recorded meanwhile: the record already holds the bundles.
      ++record->refCnt;
      ModifiyAssetBundleReferenceCount(closure, false);
    } else if (asset) {
      Record(address, bundleName, asset)->refCnt = 1;
    } else {
      ModifiyAssetBundleReferenceCount(closure, false);
    }
  });
  return request;
}

void MirelBundles::LoadAssetAsyncAs(std::string_view address, engine::AssetType type, AssetResult onResult) {
  engine::Asset* recorded = nullptr;
  auto request = LoadAssetRequestAs(address, type, recorded);
  if (!request) {
    if (onResult) onResult(recorded);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Added after the callback of LoadAssetRequestAs, so the asset is already recorded when onResult
  // runs and may be released from within it.
  request->OnCompleted([alive, request, onResult = std::move(onResult)] {
    if (alive.lock() && onResult) onResult(request->asset());
  });
}

void MirelBundles::ReleaseAsset(engine::Asset* asset) {
  if (!asset) return;
  auto id = LoadedAssetHashByInstanceId.find(asset->GetInstanceID());
  if (id == LoadedAssetHashByInstanceId.end()) return;
  auto it = LoadedAssets.find(id->second);
  if (it == LoadedAssets.end()) return;
  LoadedAsset& record = *it->second;
  --record.refCnt;
  // Clones keep the record alive: with refCnt 1 and insRefCnt 2 this release brings refCnt to 0
  // and stops here, and the last ReleaseInstantiate frees the asset.
  if (record.refCnt >= 1 || record.insRefCnt > 0) return;
  FreeAsset(id->second);
}

// --- clones ---

engine::SceneObject* MirelBundles::Copy(LoadedAsset& record, const engine::Vector3* position,
                                        const engine::Quaternion* rotation, engine::Transform* parent) {
  // Makes the clone and notes which asset it came from, so that ReleaseInstantiate can find the
  // record. It changes no counts: callers have raised insRefCnt before. An asset that is no
  // template gives null.
  auto* t = dynamic_cast<engine::Template*>(record.asset.Get());
  if (!t) return nullptr;
  engine::SceneObject* copy =
      position && rotation ? t->Instantiate(*position, *rotation, parent) : t->Instantiate(parent);
  if (copy) LoadedInstantiates[copy->GetInstanceID()] = LoadedInstantiate{copy, t->GetInstanceID(), false};
  return copy;
}

engine::SceneObject* MirelBundles::Instantiate(std::string_view address) { return Instantiate(address, nullptr); }

engine::SceneObject* MirelBundles::Instantiate(std::string_view address, engine::Transform* parent) {
  LoadedAsset* record = FindAsset(address);
  if (record) {
    ++record->insRefCnt;
  } else {
    std::string bundleName;
    engine::AssetBundle* bundle = PrepareLoad(address, bundleName, false);
    if (!bundle) return nullptr;
    engine::Asset* asset = bundle->LoadAsset(address, engine::AssetType::Template);
    if (!asset) {
      ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
      return nullptr;
    }
    record = Record(address, bundleName, asset);
    record->insRefCnt = 1;
  }
  return Copy(*record, nullptr, nullptr, parent);
}

// The returned request has three states: cached, with the copy already attempted; not successed
// and without req; or successed with req set while the load runs. In the last case the callback
// fills in asset or sets successed back to false.
std::shared_ptr<MirelBundles::AsyncLoadAssetRequest> MirelBundles::InstantiateAsync_Routine(
    std::string_view address, const engine::Vector3& position, const engine::Quaternion& rotation,
    engine::Transform* parent) {
  auto result = std::make_shared<AsyncLoadAssetRequest>();
  if (LoadedAsset* record = FindAsset(address)) {
    ++record->insRefCnt;
    result->asset = Copy(*record, &position, &rotation, parent);
    result->cached = true;
    result->successed = true;
    return result;
  }
  std::string bundleName;
  engine::AssetBundle* bundle = PrepareLoad(address, bundleName, true);
  if (!bundle) return result;
  result->req = bundle->LoadAssetAsync(address, engine::AssetType::Template);
  result->successed = true;
  std::weak_ptr<bool> alive = alive_;
  engine::Ref<engine::Transform> parentRef(parent);
  // A parent that was never given and one destroyed during the load both read as null later; this
  // flag tells them apart.
  const bool hadParent = parent != nullptr;
  result->req->OnCompleted(
      [this, alive, result, address = std::string(address), bundleName, position, rotation, parentRef, hadParent] {
        if (!alive.lock()) return;
        engine::Asset* asset = result->req->asset();
        LoadedAsset* record = FindAsset(address);
        if (record) {
          ++record->insRefCnt;
          ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
        } else if (asset) {
          record = Record(address, bundleName, asset);
          record->insRefCnt = 1;
        } else {
          ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
          result->successed = false;
          return;
        }
        if (hadParent && !parentRef) {
          // The parent went while the load ran: no copy is made, so the
          // count taken for it is given back.
          result->successed = false;
          // With no other clone and no direct load, insRefCnt goes from 1 to 0 and the asset is
          // freed; with a second clone it goes from 2 to 1 and the record stays.
          if (--record->insRefCnt < 1 && record->refCnt < 1) FreeAsset(record->assetPathHash);
          return;
        }
        result->asset = Copy(*record, &position, &rotation, parentRef.Get());
      });
  return result;
}

void MirelBundles::InstantiateAsync(std::string_view address, ObjectCallback onResult) {
  InstantiateAsync(address, engine::Vector3{0.0f, 0.0f, 0.0f}, engine::Quaternion::Identity(), nullptr,
                   std::move(onResult));
}

void MirelBundles::InstantiateAsync(std::string_view address, const engine::Vector3& position,
                                    const engine::Quaternion& rotation, engine::Transform* parent,
                                    ObjectCallback onResult) {
  auto request = InstantiateAsync_Routine(address, position, rotation, parent);
  if (!request->successed || request->cached || !request->req) {
    if (onResult) onResult(request->asset.Get());
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Runs after the recording callback above (callbacks run in order).
  request->req->OnCompleted([alive, request, onResult = std::move(onResult)] {
    if (alive.lock() && onResult) onResult(request->asset.Get());
  });
}

void MirelBundles::ReleaseInstantiate(engine::SceneObject* copy) {
  if (!copy) return;
  auto tracked = LoadedInstantiates.find(copy->GetInstanceID());
  if (tracked == LoadedInstantiates.end()) {
    engine::Object::Destroy(copy);
    return;
  }
  auto id = LoadedAssetHashByInstanceId.find(tracked->second.sourceAssetInstanceId);
  if (id != LoadedAssetHashByInstanceId.end()) {
    const std::int32_t hash = id->second;
    if (auto it = LoadedAssets.find(hash); it != LoadedAssets.end()) {
      LoadedAsset& record = *it->second;
      const std::int32_t before = record.insRefCnt;
      record.insRefCnt = std::max(before - 1, 0);
      // The asset is freed with its last clone, provided no direct load holds it; a refCnt of 1
      // keeps the record until ReleaseAsset.
      if (before <= 1 && record.refCnt < 1) FreeAsset(hash);
    }
  }
  engine::Object::Destroy(copy);
  LoadedInstantiates.erase(tracked);
}

// --- scenes ---

engine::Scene* MirelBundles::LoadScene(std::string_view address, std::string_view sceneName,
                                       engine::LoadSceneMode mode) {
  // The scene name alone is the key, so for a recorded scene the address and mode are not looked
  // at; the caller still owes one ReleaseScene.
  if (auto it = LoadedScenes.find(Hash(sceneName)); it != LoadedScenes.end()) {
    ++it->second.refCnt;
    return it->second.scene.Get();
  }
  std::string bundleName;
  engine::AssetBundle* bundle = PrepareLoad(address, bundleName, false);
  if (!bundle) return nullptr;
  engine::Scene* scene = bundle->HasScene(sceneName) ? engine::SceneManager::LoadScene(sceneName, mode) : nullptr;
  if (!scene) {
    engine::Log::Error(kTag, "cannot load the scene {} from {}", sceneName, bundleName);
    ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
    return nullptr;
  }
  LoadedScenes[Hash(sceneName)] = LoadedScene{scene, std::string(sceneName), bundleName, 1, false};
  return scene;
}

void MirelBundles::LoadSceneAsync(std::string_view address, std::string_view sceneName, engine::LoadSceneMode mode,
                                  SceneCallback onResult) {
  if (auto it = LoadedScenes.find(Hash(sceneName)); it != LoadedScenes.end()) {
    ++it->second.refCnt;
    if (onResult) onResult(it->second.scene.Get());
    return;
  }
  std::string bundleName;
  engine::AssetBundle* bundle = PrepareLoad(address, bundleName, true);
  if (!bundle || !bundle->HasScene(sceneName)) {
    // PrepareLoad returns null without counting, so there is a count to give back only when the
    // bundle opened but lacks the scene.
    if (bundle) ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
    if (onResult) onResult(nullptr);
    return;
  }
  auto op = engine::SceneManager::LoadSceneAsync(sceneName, mode);
  std::weak_ptr<bool> alive = alive_;
  op->OnCompleted([this, alive, name = std::string(sceneName), bundleName,
                   onResult = std::move(onResult)](engine::AsyncOperation& done) {
    if (!alive.lock()) return;
    const std::int32_t key = Hash(name);
    engine::Scene* scene = done.scene();
    if (auto it = LoadedScenes.find(key); it != LoadedScenes.end()) {
      // A second load of the same scene: the record holds the bundles; this
      // caller gets the scene and owes one release like the first.
      ++it->second.refCnt;
      ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
      scene = it->second.scene.Get();
    } else if (scene) {
      LoadedScenes[key] = LoadedScene{scene, name, bundleName, 1, false};
    } else {
      ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
    }
    if (onResult) onResult(scene);
  });
}

void MirelBundles::ReleaseScene(std::string_view sceneName) {
  auto it = LoadedScenes.find(Hash(sceneName));
  if (it == LoadedScenes.end()) {
    if (engine::SceneManager::IsLoaded(sceneName)) engine::SceneManager::UnloadSceneAsync(sceneName);
    return;
  }
  const std::int32_t before = it->second.refCnt;
  it->second.refCnt = before - 1;
  if (before > 1) return;
  if (engine::Scene* scene = it->second.scene.Get()) engine::SceneManager::UnloadSceneAsync(scene);
  // Copied because erase destroys the record, and the bundles are counted down only after that.
  const std::string bundleName = it->second.assetBundleName;
  LoadedScenes.erase(it);
  ModifiyAssetBundleReferenceCount(Closure(bundleName), false);
}

// --- diagnostics ---

void MirelBundles::ClearMemoryForTest() {
  for (auto& [hash, record] : LoadedAssetBundles) {
    if (engine::AssetBundle* b = record->assetBundle.Get()) b->Unload(true);
  }
}

// Writes bundles, assets and clones in three blocks between star lines, each numbered from 0. The
// pair before an asset name is its direct and clone count; an asset or clone whose engine object
// is gone gets a line saying so.
void MirelBundles::CaptureLoadedAssets() {
  const std::string stars(81, '*');
  engine::Log::Info(kTag, "{}", stars);
  int index = 0;
  for (const auto& [hash, record] : LoadedAssetBundles) {
    engine::AssetBundle* b = record->assetBundle.Get();
    engine::Log::Info(kTag, "[{}] AssetBundle : {} / RefCount : {}", index++, b ? b->name() : std::string(),
                      record->refCnt);
  }
  engine::Log::Info(kTag, "{}", stars);
  index = 0;
  for (const auto& [hash, record] : LoadedAssets) {
    if (engine::Asset* a = record->asset.Get()) {
      engine::Log::Info(kTag, "[{}] AssetName: [{} / {}] {}", index++, record->refCnt, record->insRefCnt, a->name());
    } else {
      engine::Log::Info(kTag, "[{}] Asset NULLLLLLLLLLLLLLLLLLLLLLL", index++);
    }
  }
  engine::Log::Info(kTag, "{}", stars);
  index = 0;
  for (const auto& [id, copy] : LoadedInstantiates) {
    if (engine::SceneObject* o = copy.asset.Get()) {
      engine::Log::Info(kTag, "[{}] Instantiate: [{}] {}", index++, copy.isReserveUnload, o->name());
    } else {
      engine::Log::Info(kTag, "[{}] Instantiate NULLLLLLLLLLLLLLLLLLLLLLL", index++);
    }
  }
  engine::Log::Info(kTag, "{}", stars);
}

std::int32_t MirelBundles::BundleRefCount(std::string_view bundleName) const {
  auto it = LoadedAssetBundles.find(Hash(bundleName));
  // -1 is kept apart from 0, which a bundle has between being opened and being counted.
  return it == LoadedAssetBundles.end() ? -1 : it->second->refCnt;
}

std::int32_t MirelBundles::AssetRefCount(std::string_view address) const {
  auto it = LoadedAssets.find(Hash(address));
  return it == LoadedAssets.end() ? -1 : it->second->refCnt;
}

std::int32_t MirelBundles::AssetInstanceCount(std::string_view address) const {
  auto it = LoadedAssets.find(Hash(address));
  return it == LoadedAssets.end() ? -1 : it->second->insRefCnt;
}

std::int32_t MirelBundles::SceneRefCount(std::string_view sceneName) const {
  auto it = LoadedScenes.find(Hash(sceneName));
  return it == LoadedScenes.end() ? -1 : it->second.refCnt;
}
