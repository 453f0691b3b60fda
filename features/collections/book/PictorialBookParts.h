#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Pieces of the pictorial book's built-in templates beside the collection
// screens' own (CollectionUiParts).
class PictorialBookParts {
 public:
  // A small red dot, hidden until a notice lights it.
  static engine::SceneObject* RedDot(engine::Transform* parent, const char* name, engine::Vector2 size,
                                     engine::Vector2 position);
};
