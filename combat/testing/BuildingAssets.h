#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/testing/RecordingAssets.h"

namespace engine {
class SceneObject;
}

namespace combattest {

// The assets double whose synchronous instances of the addresses in
// `builders` are made by the named template builder, as a loaded template
// would make them; any other address gives none.
class BuildingAssets : public RecordingAssets {
 public:
  std::map<std::string, std::string, std::less<>> builders;

  engine::SceneObject* Instantiate(std::string_view assetPath) override;
  // Asynchronous instances answer at once, as the synchronous ones.
  void InstantiateAsync(int, std::string_view assetPath, std::function<void(engine::SceneObject*)> onResult) override;
};

}  // namespace combattest
