/*
 * Keeps the engine's scenes and decides which one is active and which one takes new objects. State
 * sits in one ManagerState: an ordered list of scenes, a separate DontDestroyOnLoad scene,
 * builders by name and a queue of delayed operations. Blocking and queued calls meet in LoadNow
 * and UnloadNow, which set the loaded_ and building_ flags that the lookups go by, then hand
 * object work to Lifecycle. Callbacks may re-enter the manager during that work, so flags change
 * first, and loops that run them go over copied lists.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr const char* kUntitled = "Untitled";
constexpr const char* kDontDestroyOnLoad = "DontDestroyOnLoad";

// One queued load or unload. The target is held as a Ref, so a scene that dies before its turn
// reads as empty and the operation fails instead of touching it.
struct PendingOp {
  std::shared_ptr<AsyncOperation> op;
  bool load = true;
  LoadSceneMode mode = LoadSceneMode::Additive;
  std::string name;
  Ref<Scene> target;  // for unloads
  int requestFrame = 0;
};

// A scene in `scenes` may be loaded or still building, so readers test loaded_. The
// DontDestroyOnLoad scene is kept outside that list, which is why counts, name lookups and Single
// loads pass it by.
struct ManagerState {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> scenes;  // load order
  Scene* active = nullptr;
  std::unique_ptr<Scene> dontDestroy;
  // Scenes whose builders are running, innermost last, because a builder may itself load a scene.
  std::vector<Scene*> buildTargets;
  std::vector<PendingOp> pending;
  int nextHandle = 1;
};

ManagerState& S() {
  // Never destroyed: no teardown order to get wrong at exit.
  static ManagerState& state = *new ManagerState();
  return state;
}

// Stamps the request with the current frame, which is what RunPendingOperations compares to hold
// it back until a later one. The caller and the queue share the operation object.
std::shared_ptr<AsyncOperation> Queue(std::string name, bool load, LoadSceneMode mode, Scene* target) {
  PendingOp p;
  p.op = std::make_shared<AsyncOperation>();
  p.load = load;
  p.mode = mode;
  p.name = std::move(name);
  if (target) p.target = Ref<Scene>(target);
  p.requestFrame = Time::frameCount();
  S().pending.push_back(p);
  return p.op;
}

}  // namespace

// --- private helpers ---

Scene* SceneManager::NewScene(std::string name) {
  ManagerState& s = S();
  s.scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), s.nextHandle++)));
  return s.scenes.back().get();
}

int SceneManager::LoadedCount() {
  int n = 0;
  for (const auto& sc : S().scenes)
    if (sc->loaded_) ++n;
  return n;
}

// Keeps the active scene while it is loaded or being built, else takes the first such scene in
// load order, or null when none is left. Counting building scenes matters in a Single load, where
// the new scene is already active but not yet loaded.
void SceneManager::PickActiveAfterUnload() {
  ManagerState& s = S();
  if (s.active && s.active->IsAlive() && (s.active->loaded_ || s.active->building_)) return;
  s.active = nullptr;
  for (const auto& sc : s.scenes) {
    if (sc->loaded_ || sc->building_) {
      s.active = sc.get();
      return;
    }
  }
}

Scene* SceneManager::LoadNow(std::string_view name, LoadSceneMode mode, std::string& error) {
  ManagerState& s = S();
  // The lookup comes before any change, so an unknown name leaves the loaded scenes as they were,
  // even for a Single load.
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    error = fmt::format("no scene builder is registered under '{}'", name);
    Log::Error("scene", "cannot load '{}': {}", name, error);
    return nullptr;
  }
  // Copied: the builder may register scenes, this one included.
  const Builder builder = it->second;

  // The new scene exists (and takes new objects) before the old ones go, so
  // objects made while they unload land in it.
  Scene* scene = NewScene(std::string(name));
  scene->building_ = true;
  // Tells after the builder has run whether the scene is still alive, as the builder can unload
  // scenes too.
  Ref<Scene> keep(scene);
  s.buildTargets.push_back(scene);
  if (mode == LoadSceneMode::Single) {
    Time::MarkLevelLoad();
    // Made active before the unloads, so PickActiveAfterUnload finds it building and keeps it.
    s.active = scene;
    // Copied first because UnloadNow erases from s.scenes, which would break a loop over it.
    std::vector<Scene*> old;
    for (const auto& sc : s.scenes)
      if (sc.get() != scene) old.push_back(sc.get());
    std::string ignored;
    for (Scene* sc : old) UnloadNow(*sc, true, ignored);
  }

  const bool ok = Guard::Run("scene builder", scene, [&] { builder(*scene); });
  // A throw sets the error but does not drop the scene. The caller then gets both a scene and an
  // error text, which RunPendingOperations reports as a failure.
  if (!ok) error = fmt::format("the builder of '{}' threw", name);
  if (keep) {
    scene->building_ = false;
    scene->loaded_ = true;
    if (!s.active) s.active = scene;
    Lifecycle::SceneBuilt(*scene);
  }
  // Removed only after SceneBuilt, so root objects created during that call still go into this
  // scene.
  s.buildTargets.erase(std::find(s.buildTargets.begin(), s.buildTargets.end(), scene));
  return keep.Get();
}

bool SceneManager::UnloadNow(Scene& scene, bool force, std::string& error) {
  ManagerState& s = S();
  auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& p) { return p.get() == &scene; });
  if (it == s.scenes.end() || !scene.loaded_) {
    error = fmt::format("scene '{}' is not loaded", scene.name());
    return false;
  }
  // The scene is known to be loaded here, so a count of 1 means it is the only one.
  if (!force && LoadedCount() <= 1) {
    error = fmt::format("'{}' is the last loaded scene", scene.name());
    return false;
  }
  // Cleared before any object is destroyed: lookups stop finding the scene, new objects go
  // elsewhere, and a nested unload of it is refused.
  scene.loaded_ = false;
  PickActiveAfterUnload();
  Lifecycle::DestroySceneContents(scene);
  // Searched again because destroying the contents can run code that adds or removes scenes, which
  // invalidates the earlier iterator.
  it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& p) { return p.get() == &scene; });
  std::unique_ptr<Scene> owned = std::move(*it);
  s.scenes.erase(it);
  Lifecycle::Bury(std::move(owned));
  PickActiveAfterUnload();
  return true;
}

// --- public ---

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
  if (!builder) {
    Log::Error("scene", "empty builder for scene '{}' ignored", name);
    return;
  }
  S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasBuilder(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  std::string error;
  Scene* scene = LoadNow(name, mode, error);
  Lifecycle::ReleaseIfIdle();
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  // An unknown name is still queued. The builder is looked up again when the operation runs, so
  // one registered in between lets the load succeed.
  if (!HasBuilder(name)) Log::Error("scene", "cannot load '{}': no scene builder is registered under it", name);
  return Queue(std::string(name), true, mode, nullptr);
}

bool SceneManager::UnloadScene(std::string_view name) { return UnloadScene(GetSceneByName(name)); }

bool SceneManager::UnloadScene(Scene* scene) {
  if (!scene || !scene->IsAlive()) {
    Log::Warning("scene", "UnloadScene: no such loaded scene");
    return false;
  }
  std::string error;
  const bool ok = UnloadNow(*scene, false, error);
  if (!ok) Log::Warning("scene", "UnloadScene refused: {}", error);
  Lifecycle::ReleaseIfIdle();
  return ok;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  // The name is resolved now, not when the operation runs. With no such scene the target stays
  // empty and the operation later fails.
  auto op = Queue(std::string(name), false, LoadSceneMode::Additive, scene);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  const bool valid = scene && scene->IsAlive();
  return Queue(valid ? scene->name() : std::string(), false, LoadSceneMode::Additive, valid ? scene : nullptr);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& sc : S().scenes)
    if (sc->loaded_ && sc->name_ == name) return sc.get();
  return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) { return GetSceneByName(name) != nullptr; }

Scene* SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->IsAlive() || !scene->loaded_ || scene == S().dontDestroy.get()) {
    Log::Warning("scene", "SetActiveScene: the scene is not loaded");
    return false;
  }
  S().active = scene;
  return true;
}

int SceneManager::sceneCount() { return LoadedCount(); }

// Counts loaded scenes only: with A loaded, B building and C loaded, index 1 gives C. A negative
// or too large index gives null.
Scene* SceneManager::GetSceneAt(int index) {
  int i = 0;
  for (const auto& sc : S().scenes) {
    if (!sc->loaded_) continue;
    if (i++ == index) return sc.get();
  }
  return nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
  ManagerState& s = S();
  if (!s.dontDestroy) {
    s.dontDestroy.reset(new Scene(kDontDestroyOnLoad, s.nextHandle++));
    s.dontDestroy->loaded_ = true;
  }
  return s.dontDestroy.get();
}

// Walks a copied list, since `visit` may load or unload scenes. A scene loaded during the walk is
// not visited.
void SceneManager::ForEachScene(const std::function<void(Scene&)>& visit) {
  ManagerState& s = S();
  std::vector<Scene*> order;
  order.reserve(s.scenes.size() + 1);
  for (const auto& sc : s.scenes)
    if (sc->loaded_) order.push_back(sc.get());
  if (s.dontDestroy) order.push_back(s.dontDestroy.get());
  for (Scene* sc : order)
    if (sc->IsAlive()) visit(*sc);
}

// The innermost running builder wins, then the active scene, then the first loaded one. A new
// "Untitled" scene is the last resort, so the result is not null.
Scene* SceneManager::SceneForNewObjects() {
  ManagerState& s = S();
  if (!s.buildTargets.empty()) return s.buildTargets.back();
  if (s.active && s.active->IsAlive() && s.active->loaded_) return s.active;
  for (const auto& sc : s.scenes)
    if (sc->loaded_) return sc.get();
  // Everything was unloaded (after Shutdown, say): objects still need a home.
  Scene* scene = NewScene(kUntitled);
  scene->loaded_ = true;
  s.active = scene;
  return scene;
}

void SceneManager::MoveToScene(SceneObject& obj, Scene& scene) {
  if (obj.scene_ == &scene || obj.parent_) return;
  // Read before the move, as HierarchyChanged needs the earlier state to see what changed.
  const bool wasRunnable = Lifecycle::CanRun(obj);
  std::unique_ptr<SceneObject> owned = obj.DetachFromSiblings();
  if (!owned) return;
  scene.roots_.push_back(std::move(owned));
  obj.SetSceneRecursive(&scene);
  Lifecycle::HierarchyChanged(obj, wasRunnable);
}

// Runs the operations requested before this frame, in request order: one stamped 7 waits while the
// frame count is 7 and runs at 8. Due entries move to a local list first, so a callback can queue
// more without disturbing the loop, and those carry the current frame and wait.
void SceneManager::RunPendingOperations() {
  ManagerState& s = S();
  const int frame = Time::frameCount();
  std::vector<PendingOp> due;
  auto split = std::stable_partition(s.pending.begin(), s.pending.end(),
                                     [frame](const PendingOp& p) { return p.requestFrame >= frame; });
  std::move(split, s.pending.end(), std::back_inserter(due));
  s.pending.erase(split, s.pending.end());

  for (PendingOp& p : due) {
    std::string error;
    if (p.load) {
      Scene* scene = LoadNow(p.name, p.mode, error);
      p.op->Finish(scene, scene == nullptr || !error.empty(), error);
    } else {
      Scene* target = p.target.Get();
      bool ok = false;
      if (!target) {
        error = fmt::format("scene '{}' is not loaded", p.name);
      } else {
        ok = UnloadNow(*target, false, error);
      }
      if (!ok) Log::Warning("scene", "unload of '{}' failed: {}", p.name, error);
      p.op->Finish(nullptr, !ok, error);
    }
  }
}

void SceneManager::UnloadAll() {
  ManagerState& s = S();
  // Objects made while unloading find a fresh "Untitled" scene; a few passes
  // take those too.
  for (int pass = 0; pass < 8 && (!s.scenes.empty() || s.dontDestroy); ++pass) {
    std::vector<Scene*> all;
    for (const auto& sc : s.scenes) all.push_back(sc.get());
    std::string ignored;
    for (Scene* sc : all) {
      if (sc->IsAlive() && sc->loaded_) {
        UnloadNow(*sc, true, ignored);
      } else if (sc->IsAlive()) {
        // Half-built scenes still go.
        sc->loaded_ = true;
        UnloadNow(*sc, true, ignored);
      }
    }
    if (s.dontDestroy) {
      s.dontDestroy->loaded_ = false;
      Lifecycle::DestroySceneContents(*s.dontDestroy);
      Lifecycle::Bury(std::move(s.dontDestroy));
    }
  }
  s.active = nullptr;
  s.pending.clear();
}

// Moves the scenes out and clears the state before destroying anything, so destructors see an
// empty manager. nextHandle carries on, so scenes made later don't repeat earlier handles.
void SceneManager::Reset() {
  ManagerState& s = S();
  std::vector<std::unique_ptr<Scene>> doomed;
  for (auto& sc : s.scenes) doomed.push_back(std::move(sc));
  if (s.dontDestroy) doomed.push_back(std::move(s.dontDestroy));
  s.scenes.clear();
  s.active = nullptr;
  s.buildTargets.clear();
  s.pending.clear();
  s.builders.clear();
  // Everything reads as destroyed before any destructor runs.
  for (auto& sc : doomed) {
    for (auto& root : sc->roots_) Lifecycle::MarkDeadSilently(*root);
  }
  doomed.clear();

  Scene* untitled = NewScene(kUntitled);
  untitled->loaded_ = true;
  s.active = untitled;
}

Component* SceneManager::FindComponentInScenes(bool includeInactive, detail::ComponentMatch match) {
  Component* found = nullptr;
  ForEachScene([&](Scene& scene) {
    // ForEachScene has no early exit, so later scenes return here once there is a match.
    if (found) return;
    for (const auto& root : scene.roots_) {
      found = detail::FindComponent(root.get(), detail::ComponentSearch::Children, includeInactive, match);
      if (found) return;
    }
  });
  return found;
}

void SceneManager::CollectComponentsInScenes(bool includeInactive, detail::ComponentMatch match,
                                             std::vector<Component*>& out) {
  ForEachScene([&](Scene& scene) {
    for (const auto& root : scene.roots_)
      detail::CollectComponents(root.get(), detail::ComponentSearch::Children, includeInactive, match, out);
  });
}

}  // namespace engine
