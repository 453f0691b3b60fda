#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// One item icon cell of the dungeons' item strips: the item icon widget of
// the items subsystem on the cell's own object, with the cell's index in
// its list.
class DungeonItemCell : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  int Index = 0;
};
