#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// The colour screen captures draw an object and everything under it with
// (its colliders and bounds), for code that knows what the object is.
// Without one, captures colour by layer.
class ColorHint : public Component {
 public:
  Color color = Color::White();
};

}  // namespace engine
