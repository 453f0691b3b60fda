/*
 * Turns an asset address into a scene object by finding the builder named for it and running that
 * builder on a fresh root. The asynchronous form goes through the synchronous one and calls back
 * before it returns.
 */
#include "combat/testing/BuildingAssets.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"

namespace combattest {

engine::SceneObject* BuildingAssets::Instantiate(std::string_view assetPath) {
  RecordingAssets::Instantiate(assetPath);
  const auto it = builders.find(assetPath);
  if (it == builders.end()) return nullptr;
  const engine::TemplateRegistry::Builder build = engine::TemplateRegistry::Find(it->second);
  engine::SceneObject* root = engine::SceneObject::Create(std::string(assetPath));
  // A name that finds no builder still gives the bare root, not null.
  if (build) build(*root, {});
  return root;
}

void BuildingAssets::InstantiateAsync(int, std::string_view assetPath,
                                      std::function<void(engine::SceneObject*)> onResult) {
  engine::SceneObject* made = Instantiate(assetPath);
  if (onResult) onResult(made);
}

}  // namespace combattest
