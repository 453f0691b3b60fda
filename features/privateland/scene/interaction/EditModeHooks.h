#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace PrivateLand {
class ObjectView;
}

namespace PrivateLand::Interaction {

// Where a drag may take an object: its new tile on its attached panel and
// whether it reached another level.
struct DragMove {
  engine::Vector3Int tile;
  bool heightChanged = false;
};

// What the edit mode's screens lend the touch router: the placement
// checks' drag search and the edit panel's eraser mode. A hook left empty
// reads as "none": no drag target, no edit panel.
struct EditModeHooks {
  // The drag search for `object` moved by `worldDelta` and turned by
  // `deltaRotate` degrees; none when no place takes it.
  std::function<std::optional<DragMove>(ObjectView& object, const engine::Vector3& worldDelta, float deltaRotate)>
      moveQuery;
  // The edit panel's eraser mode; none while the panel is not open.
  std::function<std::optional<bool>()> eraserMode;
  std::function<void(bool on)> setEraserMode;
};

}  // namespace PrivateLand::Interaction
