#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// One of the two floor tiles: scrolls left while a game runs and, once far
// enough out, moves behind the other tile.
class FloorMove : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> backFloor;

 private:
  void Update() override;
};
