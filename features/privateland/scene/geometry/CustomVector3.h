#pragma once

#include "engine/math/Vector3.h"

namespace PrivateLand {

// A position of a settings file: three floats kept to 3 decimals.
struct CustomVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  CustomVector3& FromVector3(const engine::Vector3& v);
  engine::Vector3 ToVector3() const;
};

}  // namespace PrivateLand
