#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneLoader.h"

// Records the scene names asked for; no scene is really made.
class RecordingSceneBackend final : public SceneLoader::Backend {
 public:
  RecordingSceneBackend();
  ~RecordingSceneBackend() override;
  SceneInstance LoadScene(std::string_view name) override;
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override;
  void UnloadScene(SceneInstance scene) override;
  std::vector<std::string> loads;
  int unloads = 0;
};
