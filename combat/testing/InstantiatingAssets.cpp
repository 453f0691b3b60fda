/*
 * Passes each request to the recording base, then makes an empty object for a listed address and
 * returns null otherwise.
 */
#include "combat/testing/InstantiatingAssets.h"

#include <string>

#include "engine/core/SceneObject.h"

namespace combattest {

engine::SceneObject* InstantiatingAssets::Instantiate(std::string_view assetPath) {
  RecordingAssets::Instantiate(assetPath);
  if (!instantiable.count(std::string(assetPath))) return nullptr;
  return engine::SceneObject::Create(std::string(assetPath));
}

}  // namespace combattest
