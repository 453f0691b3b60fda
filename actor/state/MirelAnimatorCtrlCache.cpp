/*
 * Shares animator controllers by path, so that many actors asking for the same one cause a single
 * load. Initialize loads the starting set up front; Get answers from the cache, joins a load
 * already running or starts one, and OnLoadedShared then stores the result and tells everyone who
 * waited. All state sits in one object without locks, so calls and load callbacks must come from
 * the same thread.
 */
#include "actor/state/MirelAnimatorCtrlCache.h"

#include <map>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "services/AssetsFace.h"

namespace {

// The shared load is the cache's own: no scene object owns it.
constexpr int kCacheLoadOwner = 0;

// A path is in `loading` from the start of its shared load until the result arrives, and `pending`
// holds the callbacks waiting for it. A cached Ref may be empty once its object has gone, so the
// cache is read through Held.
struct Shared {
  std::map<std::string, engine::Ref<engine::Object>> cache;
  std::map<std::string, std::vector<MirelAnimatorCtrlCache::OnLoaded>> pending;
  std::set<std::string> loading;
};

Shared& State() {
  static Shared shared;
  return shared;
}

// The held controller of the path; none when it was never loaded or has gone.
engine::Object* Held(const std::string& path) {
  const auto it = State().cache.find(path);
  return it == State().cache.end() ? nullptr : it->second.Get();
}

}  // namespace

const std::array<std::string_view, 8> MirelAnimatorCtrlCache::kStartPaths = {
    "Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_bow.overrideController",
    "Characters/Players00/pc_humanW_0000/AnimCtrl_humanw_bow.overrideController",
    "Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_sword.overrideController",
    "Characters/Players00/pc_humanW_0000/AnimCtrl_humanw_sword.overrideController",
    "Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_wand.overrideController",
    "Characters/Players00/pc_humanW_0000/AnimCtrl_humanw_wand.overrideController",
    "Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_cball.overrideController",
    "Characters/Players00/pc_humanW_0000/AnimCtrl_humanw_cball.overrideController",
};

void MirelAnimatorCtrlCache::Initialize() {
  for (std::string_view start : kStartPaths) {
    const std::string path(start);
    // Skipping held paths lets Initialize run again without loading twice; a path that fails to
    // load gets no entry, and a later Get tries it again.
    if (Held(path)) continue;
    if (engine::Object* controller = AssetsFace::Get().LoadAsset(path)) State().cache[path] = controller;
  }
}

// The callback may run before Get returns, namely for an empty path (with null) or a controller
// already held. Callers must have their own state ready before the call.
void MirelAnimatorCtrlCache::Get(const std::string& path, int instanceId, bool isCacheLoad, OnLoaded onLoaded) {
  if (path.empty()) {
    if (onLoaded) onLoaded(nullptr);
    return;
  }
  if (!isCacheLoad) {
    // A load outside the cache belongs to the given instance: it neither reads nor fills the
    // cache, and two such requests load separately.
    AssetsFace::Get().LoadAssetAsync(instanceId, path, [onLoaded = std::move(onLoaded)](engine::Object* controller) {
      if (onLoaded) onLoaded(controller);
    });
    return;
  }
  if (engine::Object* controller = Held(path)) {
    if (onLoaded) onLoaded(controller);
    return;
  }
  Shared& shared = State();
  // Queued before the load starts, so the caller is also told if the load finishes inside
  // LoadAssetAsync.
  shared.pending[path].push_back(std::move(onLoaded));
  // Only the first request for a path inserts it and goes on to load; later ones just wait in the
  // queue.
  if (!shared.loading.insert(path).second) return;
  AssetsFace::Get().LoadAssetAsync(kCacheLoadOwner, path,
                                   [path](engine::Object* controller) { OnLoadedShared(path, controller); });
}

void MirelAnimatorCtrlCache::OnLoadedShared(const std::string& path, engine::Object* controller) {
  Shared& shared = State();
  // A failed load caches nothing, but those waiting are still told, with null.
  if (controller) shared.cache[path] = controller;
  shared.loading.erase(path);
  const auto it = shared.pending.find(path);
  if (it == shared.pending.end()) return;
  // The list is moved out and its entry erased before any callback runs, because a callback may
  // call Get for the same path and change these maps.
  const std::vector<OnLoaded> waiting = std::move(it->second);
  shared.pending.erase(it);
  for (const OnLoaded& callback : waiting) {
    if (callback) callback(controller);
  }
}

void MirelAnimatorCtrlCache::ClearCache() {
  Shared& shared = State();
  for (auto& [path, controller] : shared.cache) {
    // Only controllers that still exist are released; an empty Ref has nothing to give back.
    if (engine::Object* held = controller.Get()) AssetsFace::Get().ReleaseAsset(held);
  }
  shared.cache.clear();
  // Callbacks still waiting are dropped without being called, so nobody should rely on an answer
  // after a clear.
  shared.pending.clear();
  shared.loading.clear();
}

bool MirelAnimatorCtrlCache::IsCached(const std::string& path) { return Held(path) != nullptr; }

bool MirelAnimatorCtrlCache::IsLoading(const std::string& path) { return State().loading.count(path) > 0; }
