#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneLoader.h"

// Loads the asked scenes additively through the engine's scene manager
// (their builders registered by the test) and records their names.
class LoadingSceneBackend final : public SceneLoader::Backend {
 public:
  LoadingSceneBackend();
  ~LoadingSceneBackend() override;
  SceneInstance LoadScene(std::string_view name) override;
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override;
  void UnloadScene(SceneInstance scene) override;
  std::vector<std::string> loaded;
  int unloads = 0;
};
