#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Holds the two range decals of a test actor, the sight and the battle
// sight, bound by name from its children when made and let go when it goes.
class DebugSightCircle : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> sight;
  engine::Ref<engine::SceneObject> battleSight;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
