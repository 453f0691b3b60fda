/*
 * Answers one asset path with a fresh cut-scene object.
 */
#include "core/create/testing/CreationAssets.h"

#include "core/create/UICreateActorPanel.h"

namespace create_test {

CreationAssets::CreationAssets() = default;
CreationAssets::~CreationAssets() = default;

engine::SceneObject* CreationAssets::Instantiate(std::string_view assetPath) {
  // Called for its recording alone, so requests that get null are counted too.
  RecordingAssets::Instantiate(assetPath);
  if (!hasCreateCutScene || assetPath != UICreateActorPanel::kCreateCutScenePath) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create("create_actor(Clone)");
  made = object;
  return object;
}

}  // namespace create_test
