#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// Scenes are made by registered builders: a function that creates the
// scene's objects. While it runs, new root objects go into that scene and
// get no lifecycle calls; when it returns, every object of the scene gets
// Awake / OnEnable (roots in order, depth first), then Start in the next
// Start phase.
//
// Single loads unload every loaded scene except the DontDestroyOnLoad one,
// then build the new scene and make it active. Additive loads add it and
// leave the active scene alone. After Engine::Reset one empty scene named
// "Untitled" is loaded and active, so objects can always be created.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // Replaces an earlier builder of the same name.
  static void RegisterBuilder(std::string name, Builder builder);
  static bool HasBuilder(std::string_view name);

  // Blocking: the scene is built and awake when this returns. Null (and an
  // error) for an unknown name. A throwing builder is logged and the scene
  // keeps what it had made.
  static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Completes in the scene phase of the next frame (never inside this call).
  // An unknown name is logged now and the operation completes as failed.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Blocking unload: OnDisable / OnDestroy for its objects now. Refused
  // (false) for a scene not loaded and for the last loaded scene.
  static bool UnloadScene(std::string_view name);
  static bool UnloadScene(Scene* scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

  // First loaded scene of that name; null when none.
  static Scene* GetSceneByName(std::string_view name);
  static bool IsLoaded(std::string_view name);
  static Scene* GetActiveScene();
  // False for a scene that is not loaded.
  static bool SetActiveScene(Scene* scene);
  // Loaded scenes, without the DontDestroyOnLoad scene.
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  // Made on first use; searched by the Find functions after the others.
  static Scene* DontDestroyOnLoadScene();

  // First component of type T on an object active in the hierarchy (enabled
  // or not), across loaded scenes in load order, then the DontDestroyOnLoad
  // scene; roots in order, depth first.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    return dynamic_cast<T*>(FindComponentInScenes(includeInactive, &detail::IsA<T>));
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Component*> all;
    CollectComponentsInScenes(includeInactive, &detail::IsA<T>, all);
    return detail::CastAll<T>(all);
  }

  // Calls `visit` for every loaded scene in search order (DontDestroyOnLoad
  // scene last when it exists).
  static void ForEachScene(const std::function<void(Scene&)>& visit);

  // --- engine side ---
  // The scene new root objects go into.
  static Scene* SceneForNewObjects();
  // Moves a root object (and its subtree) into another scene.
  static void MoveToScene(SceneObject& obj, Scene& scene);
  // Completes asynchronous operations requested in earlier frames.
  static void RunPendingOperations();
  // Unloads everything, DontDestroyOnLoad scene included (with lifecycle
  // calls); used by Engine::Shutdown.
  static void UnloadAll();
  // Frees everything without lifecycle calls, forgets builders and pending
  // operations, and loads the empty "Untitled" scene.
  static void Reset();

 private:
  static Scene* NewScene(std::string name);
  // Builds a registered scene now. Null when the name is unknown; `error`
  // gets the reason for a failure (unknown name or a throwing builder).
  static Scene* LoadNow(std::string_view name, LoadSceneMode mode, std::string& error);
  // Destroys the scene's objects and removes it. `force` allows unloading
  // the last loaded scene.
  static bool UnloadNow(Scene& scene, bool force, std::string& error);
  static int LoadedCount();
  static void PickActiveAfterUnload();
  static Component* FindComponentInScenes(bool includeInactive, detail::ComponentMatch match);
  static void CollectComponentsInScenes(bool includeInactive, detail::ComponentMatch match,
                                        std::vector<Component*>& out);
};

}  // namespace engine
