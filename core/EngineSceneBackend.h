#pragma once

#include "core/SceneLoader.h"

// Loads the client's scenes from the engine's registered scene builders
// (additively), for a client that runs without scene bundles.
class EngineSceneBackend final : public SceneLoader::Backend {
 public:
  SceneInstance LoadScene(std::string_view name) override;
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override;
  void UnloadScene(SceneInstance scene) override;
};
