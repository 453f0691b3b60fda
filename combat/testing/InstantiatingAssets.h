#pragma once

#include <string_view>

#include "services/testing/RecordingAssets.h"

namespace engine {
class SceneObject;
}

namespace combattest {

// The assets double whose synchronous instances of the `instantiable`
// addresses are new empty scene objects named by the address.
class InstantiatingAssets : public RecordingAssets {
 public:
  engine::SceneObject* Instantiate(std::string_view assetPath) override;
};

}  // namespace combattest
