#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "services/testing/RecordingAssets.h"

namespace create_test {

// The lobby's assets: the creation cut scene when `hasCreateCutScene`.
class CreationAssets : public RecordingAssets {
 public:
  CreationAssets();
  ~CreationAssets() override;
  engine::SceneObject* Instantiate(std::string_view assetPath) override;
  bool hasCreateCutScene = false;
  engine::Ref<engine::SceneObject> made;
};

}  // namespace create_test
