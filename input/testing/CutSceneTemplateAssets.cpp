/*
 * Records the load first, then runs the factory if the path matches; "clips/field" also answers to
 * "Events/clips/field.template". Otherwise the result is null.
 */
#include "input/testing/CutSceneTemplateAssets.h"

#include <utility>

namespace inputtest {

CutSceneTemplateAssets::CutSceneTemplateAssets(std::string path) : path_(std::move(path)) {}

engine::SceneObject* CutSceneTemplateAssets::Instantiate(std::string_view assetPath) {
  RecordingAssets::Instantiate(assetPath);
  const bool known = assetPath == path_ || assetPath == "Events/" + path_ + ".template";
  return known && make ? make() : nullptr;
}

}  // namespace inputtest
