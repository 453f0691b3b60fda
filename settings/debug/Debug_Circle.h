#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

// A test marker of a server actor: its id, its server position and two
// radii with one range decal each, the decals bound by name when made.
class Debug_Circle : public engine::Behaviour {
 public:
  std::int64_t AID = -1;
  engine::Vector3 ServerCoord;
  float radius01 = 0.0f;
  float radius02 = 0.0f;
  engine::Ref<engine::SceneObject> decal01;
  engine::Ref<engine::SceneObject> decal02;

 protected:
  void Awake() override;
};
