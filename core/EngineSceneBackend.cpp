/*
 * Loads scenes beside those already open, finds each again by name and returns it wrapped in a
 * SceneInstance.
 */
#include "core/EngineSceneBackend.h"

#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"

SceneInstance EngineSceneBackend::LoadScene(std::string_view name) {
  engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
  return SceneInstance{engine::SceneManager::GetSceneByName(name)};
}

void EngineSceneBackend::LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) {
  auto operation = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
  // Copies the name, since the text behind a string_view may be gone when the load completes.
  operation->OnCompleted([scene = std::string(name), onResult = std::move(onResult)](engine::AsyncOperation&) {
    if (onResult) onResult(SceneInstance{engine::SceneManager::GetSceneByName(scene)});
  });
}

void EngineSceneBackend::UnloadScene(SceneInstance scene) {
  // Ignores an empty instance. The unload is asynchronous, so the scene may still exist when this
  // returns.
  if (!scene.IsEmpty()) engine::SceneManager::UnloadSceneAsync(scene.Scene.Get());
}
