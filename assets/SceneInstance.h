#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// One loaded scene as the asset facade hands it out. The empty instance (no
// scene, handle 0) stands for no scene.
struct SceneInstance {
  engine::Ref<engine::Scene> Scene;

  bool IsEmpty() const { return !Scene; }
  int handle() const { return Scene ? Scene->handle() : 0; }
};
