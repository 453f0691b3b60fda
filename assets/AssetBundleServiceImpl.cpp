/*
 * Opens bundles from the install folder with their dependencies first and keeps them in one cache
 * that the blocking and the async path share. Load and LoadAsync take the dependency closure of a
 * name, open each member and then the bundle itself; Adopt puts every newly opened bundle into the
 * cache. Failures come back as a null bundle, not as an exception raised here.
 */
#include "assets/AssetBundleServiceImpl.h"

#include <memory>

#include "assets/BundleFileNames.h"
#include "services/ClientCoreFace.h"
#include "assets/MirelBundleDB.h"
#include "assets/RWLockExtensions.h"
#include "data/store/LegacyStringHash.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {
constexpr const char* kAssetBundleServiceImplTag = "AssetBundleService";
}

std::unique_ptr<IAssetBundleSerivce> IAssetBundleSerivce::Create() {
  return std::make_unique<AssetBundleServiceImpl>();
}

AssetBundleServiceImpl::AssetBundleServiceImpl() { LOADED_AB.reserve(128); }

// An entry whose bundle was closed elsewhere reads as null and is skipped. The dependency closures
// stay cached, so a later Load of the same name does not ask MirelBundleDB again.
void AssetBundleServiceImpl::UnloadAll() {
  for (auto& [hash, bundle] : LOADED_AB) {
    if (engine::AssetBundle* b = bundle.Get()) b->Unload(false);
  }
  LOADED_AB.clear();
}

// Null means either that the name was never cached or that its bundle has since been closed
// elsewhere.
engine::AssetBundle* AssetBundleServiceImpl::Loaded(std::string_view assetBundleName) const {
  auto it = LOADED_AB.find(LegacyStringHash::Get(assetBundleName));
  return it == LOADED_AB.end() ? nullptr : it->second.Get();
}

// A hit is answered under the upgradeable lock alone. A miss takes the write lock while still
// holding the first one and looks again before computing, so an entry added in between is used and
// not computed twice. The locks are released in reverse order when the method returns.
void AssetBundleServiceImpl::GetAllDefendenciesAssetBundleNames(std::string_view assetBundleName,
                                                                std::vector<std::string>& list) {
  auto upgradeable = RWLockExtensions::UpgradeableLock(_RWGetDefendencyLock);
  const std::string key(assetBundleName);
  if (auto it = AssetBundleDefendenciesHash.find(key); it != AssetBundleDefendenciesHash.end()) {
    list.insert(list.end(), it->second.defendencies.begin(), it->second.defendencies.end());
    return;
  }
  auto write = RWLockExtensions::WriteLock(_RWGetDefendencyLock);
  if (auto it = AssetBundleDefendenciesHash.find(key); it != AssetBundleDefendenciesHash.end()) {
    list.insert(list.end(), it->second.defendencies.begin(), it->second.defendencies.end());
    return;
  }
  RecurciveGetAssetBundleDefendencies(assetBundleName, list);
  AssetBundleDefendencies record;
  record.defendencies.reserve(32);
  record.defendencies = list;
  AssetBundleDefendenciesHash.emplace(key, std::move(record));
}

// The walk over the dependencies happens inside MirelBundleDB; this method only forwards to it.
void AssetBundleServiceImpl::RecurciveGetAssetBundleDefendencies(std::string_view assetBundleName,
                                                                 std::vector<std::string>& list) {
  MirelBundleDB::GetAllAssetBundleDefendencies(assetBundleName, list);
}

std::optional<std::filesystem::path> AssetBundleServiceImpl::PathOf(std::string_view assetBundleName) const {
  return BundleFileNames::PathIn(ClientCoreFace::Get().InstallAssetBundlePath(), assetBundleName);
}

engine::AssetBundle* AssetBundleServiceImpl::Adopt(std::string_view assetBundleName, engine::AssetBundle* opened) {
  const std::int32_t hash = LegacyStringHash::Get(assetBundleName);
  // An entry can already exist when an async load resumes: another load of the same name may have
  // finished while it was suspended. try_emplace then leaves the entry as it is, and the second
  // copy is closed below.
  auto [it, added] = LOADED_AB.try_emplace(hash, opened);
  if (added) return opened;
  if (engine::AssetBundle* cached = it->second.Get()) {
    opened->Unload(true);
    return cached;
  }
  // The cached entry no longer reads (its bundle was closed elsewhere).
  engine::Log::Error(kAssetBundleServiceImplTag, "[ASSET_BUNDLE] ALL_FAILED - {}", assetBundleName);
  return opened;
}

engine::AssetBundle* AssetBundleServiceImpl::LoadFile(std::string_view assetBundleName) {
  if (engine::AssetBundle* cached = Loaded(assetBundleName)) return cached;
  auto path = PathOf(assetBundleName);
  engine::AssetBundle* opened =
      path && engine::Files::IsFile(*path) ? engine::AssetBundle::LoadFromFile(*path) : nullptr;
  if (!opened) {
    engine::Log::Error(kAssetBundleServiceImplTag, "[ASSET_BUNDLE] ZERO ASSET_BUNDLE - {}", assetBundleName);
    return nullptr;
  }
  return Adopt(assetBundleName, opened);
}

// Results for the dependencies are ignored: one that cannot be opened is logged by LoadFile, and
// the requested bundle is still loaded and returned.
engine::AssetBundle* AssetBundleServiceImpl::Load(std::string_view assetBundleName) {
  std::vector<std::string> closure;
  GetAllDefendenciesAssetBundleNames(assetBundleName, closure);
  for (const auto& dep : closure) LoadFile(dep);
  return LoadFile(assetBundleName);
}

// The name is taken by value because the coroutine uses it after suspending, when a view of the
// caller's string could dangle. The caller must keep out alive until the routine ends.
engine::Routine AssetBundleServiceImpl::LoadFileAsync(std::string assetBundleName,
                                                      engine::Ref<engine::AssetBundle>* out) {
  *out = nullptr;
  if (engine::AssetBundle* cached = Loaded(assetBundleName)) {
    *out = cached;
    co_return;
  }
  auto path = PathOf(assetBundleName);
  // An unsafe name or a missing file ends the routine here with *out null and no log entry.
  if (!path || !engine::Files::IsFile(*path)) co_return;
  std::shared_ptr<engine::AssetBundleCreateRequest> request = engine::AssetBundle::LoadFromFileAsync(*path);
  // request stays in this frame during the wait, so the raw pointer used by the predicate remains
  // valid.
  engine::AssetBundleCreateRequest* pending = request.get();
  const std::function<bool()> waitOver = [pending] { return pending->isDone(); };
  co_await engine::Until(waitOver);
  engine::AssetBundle* opened = request->assetBundle();
  if (!opened) {
    engine::Log::Error(kAssetBundleServiceImplTag, "[ASSET_BUNDLE] ZERO ASSET_BUNDLE - {}", assetBundleName);
    co_return;
  }
  *out = Adopt(assetBundleName, opened);
}

// Opens the closure one bundle at a time, each finished before the next begins. *out is first
// written in the last step, so until then it still holds what the caller put there.
engine::Routine AssetBundleServiceImpl::LoadAsync(std::string assetBundleName, engine::Ref<engine::AssetBundle>* out) {
  std::vector<std::string> closure;
  GetAllDefendenciesAssetBundleNames(assetBundleName, closure);
  for (const auto& dep : closure) {
    if (dep.empty()) continue;
    // LoadFileAsync writes through its pointer without a null check, so each dependency needs a
    // real target even though the result is not used; the cache keeps the bundle.
    engine::Ref<engine::AssetBundle> ignored;
    co_await LoadFileAsync(dep, &ignored);
  }
  co_await LoadFileAsync(std::move(assetBundleName), out);
}
