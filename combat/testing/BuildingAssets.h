#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "services/testing/RecordingAssets.h"

namespace combattest {

// The assets double whose synchronous instances of the addresses in
// `builders` are made by the named template builder, as a loaded template
// would make them; any other address gives none.
class BuildingAssets : public RecordingAssets {
 public:
  std::map<std::string, std::string, std::less<>> builders;

  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    RecordingAssets::Instantiate(assetPath);
    const auto it = builders.find(assetPath);
    if (it == builders.end()) return nullptr;
    const engine::TemplateRegistry::Builder build = engine::TemplateRegistry::Find(it->second);
    engine::SceneObject* root = engine::SceneObject::Create(std::string(assetPath));
    if (build) build(*root, {});
    return root;
  }
  // Asynchronous instances answer at once, as the synchronous ones.
  void InstantiateAsync(int, std::string_view assetPath, std::function<void(engine::SceneObject*)> onResult) override {
    engine::SceneObject* made = Instantiate(assetPath);
    if (onResult) onResult(made);
  }
};

}  // namespace combattest
