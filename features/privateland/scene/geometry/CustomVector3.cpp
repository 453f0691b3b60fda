/*
 * Copies positions between the settings record and the engine, rounding in both directions.
 */
#include "features/privateland/scene/geometry/CustomVector3.h"

#include "features/privateland/scene/geometry/TileRounding.h"

namespace PrivateLand {

CustomVector3& CustomVector3::FromVector3(const engine::Vector3& v) {
  x = TileRounding::ToThreeDecimals(v.x);
  y = TileRounding::ToThreeDecimals(v.y);
  z = TileRounding::ToThreeDecimals(v.z);
  return *this;
}

// Rounds again because the fields are public and can be filled without FromVector3.
engine::Vector3 CustomVector3::ToVector3() const {
  return {TileRounding::ToThreeDecimals(x), TileRounding::ToThreeDecimals(y), TileRounding::ToThreeDecimals(z)};
}

}  // namespace PrivateLand
