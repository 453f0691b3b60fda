#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "services/testing/RecordingAssets.h"

namespace combattest {

// The assets double whose synchronous instances of the `instantiable`
// addresses are new empty scene objects named by the address.
class InstantiatingAssets : public RecordingAssets {
 public:
  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    RecordingAssets::Instantiate(assetPath);
    if (!instantiable.count(std::string(assetPath))) return nullptr;
    return engine::SceneObject::Create(std::string(assetPath));
  }
};

}  // namespace combattest
