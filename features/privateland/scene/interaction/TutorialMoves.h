#pragma once

#include <cstdint>

#include "engine/math/Vector3Int.h"

namespace PrivateLand::Interaction {

// What the housing tutorial steps do to the selected object: move it by
// publishing placement changes, and end their step with every touch state
// disabled and the edit saved for the time being.
class TutorialMoves {
 public:
  // The selected object of the housing view; 0 without one.
  static std::int32_t SelectedObjectId();
  static void MoveSelected(const engine::Vector3Int& tile, std::int32_t deltaRotate);
  static void DisableTouchStates();
  static void EndEditStep();
};

}  // namespace PrivateLand::Interaction
