#pragma once

#include <any>

#include "assets/SceneInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// What a capsule template load hands back: whether it succeeded, the scene it
// came with (empty for a template), the instance and the record it was asked
// for.
struct SceneLoadResult {
  bool isSuccessed = false;
  SceneInstance scene;
  engine::Ref<engine::SceneObject> capsule;
  std::any rearg;
};
