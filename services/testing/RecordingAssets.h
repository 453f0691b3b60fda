#pragma once

#include <map>
#include <string>

#include "services/AssetsFace.h"
#include "services/testing/RecordingDouble.h"

// Assets for tests: the objects set in `assets` load, every other address
// fails; loads, releases and instances are recorded.
class RecordingAssets : public AssetsFace, public RecordingDouble {
 public:
  std::map<std::string, engine::Object*, std::less<>> assets;

  engine::Object* LoadAsset(std::string_view assetPath) override {
    Note("LoadAsset", assetPath);
    const auto it = assets.find(assetPath);
    return it == assets.end() ? nullptr : it->second;
  }
  void ReleaseAsset(engine::Object* asset) override { Note("ReleaseAsset", asset != nullptr); }
  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    Note("Instantiate", assetPath);
    return nullptr;
  }
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override {
    Note("InstantiateAsync", instanceId, assetPath);
    if (onResult) onResult(nullptr);
  }
};
