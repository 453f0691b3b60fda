#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "util/HexMap.h"

// Places its object on a map's cell (axial q, r) every frame, at the map's
// height.
class HexTile : public engine::Behaviour {
 public:
  engine::Ref<HexMap> map;
  engine::Vector2 position;

 protected:
  void Update() override;
};
