#pragma once

#include <cstdint>

#include "features/privateland/scene/geometry/CustomVector2Int.h"
#include "features/privateland/scene/geometry/CustomVector3Int.h"

namespace PrivateLand {

// One surface of an object as its settings file lists it. `Postion` is the
// panel's corner offset in tiles from the object's standard point,
// `EulerAngles` its facing in the look-at encoding and `Size` its tiles
// along its two in-plane axes. Placement records name the panel they stand
// on by `Id`.
struct TilePanelRecord {
  std::int32_t Id = 0;
  CustomVector3Int Postion;
  CustomVector3Int EulerAngles;
  CustomVector2Int Size;
};

}  // namespace PrivateLand
