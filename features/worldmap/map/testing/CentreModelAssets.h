#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "services/testing/RecordingAssets.h"

// Assets whose towers' field centre models are built as the bundles build
// them, by the map's own builder (registered while the double lives);
// `towers` lists the towers that have one. Every other address behaves as
// in RecordingAssets.
class CentreModelAssets : public RecordingAssets {
 public:
  CentreModelAssets() { MirelWorldmap::RegisterTemplate(); }
  ~CentreModelAssets() override { engine::TemplateRegistry::Unregister(MirelWorldmap::kCenterTowerBuilder); }

  static std::string CenterPath(int tower) {
    return "Background/worldmap/SimpleCapsule/fieldmap_center_tower" + std::to_string(tower) + ".template";
  }

  std::set<int> towers{0, 101, 102, 3};

  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override {
    for (int tower : towers) {
      if (assetPath != CenterPath(tower)) continue;
      Note("InstantiateAsync", instanceId, assetPath);
      engine::SceneObject* model = engine::SceneObject::Create(std::string(assetPath));
      engine::TemplateRegistry::Find(MirelWorldmap::kCenterTowerBuilder)(*model, {});
      if (onResult) onResult(model);
      return;
    }
    RecordingAssets::InstantiateAsync(instanceId, assetPath, std::move(onResult));
  }
};
