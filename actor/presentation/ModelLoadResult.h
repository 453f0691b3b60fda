#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// An installed base model, as a loader reports it.
struct ModelLoadResult {
  bool bSuccessed = false;
  engine::Ref<engine::SceneObject> modelRoot;
  engine::Ref<engine::SceneObject> modelObject;
  std::string modelTemplate;
  // The instance came from the asset loader (not from a cached body).
  bool isLoadAdressble = false;
  int actorSpawnType = 0;
};
