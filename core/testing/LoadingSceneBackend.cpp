/*
 * Turns scene loader requests into immediate additive loads in the engine's scene manager, noting
 * each name and counting unloads.
 */
#include "core/testing/LoadingSceneBackend.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

LoadingSceneBackend::LoadingSceneBackend() = default;
LoadingSceneBackend::~LoadingSceneBackend() = default;

SceneInstance LoadingSceneBackend::LoadScene(std::string_view name) {
  loaded.emplace_back(name);
  engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
  return SceneInstance{engine::SceneManager::GetSceneByName(name)};
}

void LoadingSceneBackend::LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) {
  // The callback runs before this call returns, so a caller must be ready for the result at once.
  onResult(LoadScene(name));
}

void LoadingSceneBackend::UnloadScene(SceneInstance scene) {
  // Counts the request even when the instance is empty and the scene manager is left alone.
  ++unloads;
  if (!scene.IsEmpty()) engine::SceneManager::UnloadScene(scene.Scene.Get());
}
