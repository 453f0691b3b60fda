#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/testing/RecordingAssets.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace inputtest {

// The asset loader of the cut-scene tests: it hands out the test's cut-scene
// object for the cut scene's path (as a name or as its template) and records
// every load.
class CutSceneTemplateAssets : public RecordingAssets {
 public:
  explicit CutSceneTemplateAssets(std::string path);
  engine::SceneObject* Instantiate(std::string_view assetPath) override;

  std::function<engine::SceneObject*()> make;

 private:
  std::string path_;
};

}  // namespace inputtest
