#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector3Int.h"

namespace PrivateLand::Interaction {

// What the housing tutorial steps do to the selected object: move it by
// publishing placement changes, and end their step with every touch state
// disabled and the edit saved for the time being.
class TutorialMoves {
 public:
  static constexpr float kFocusScale = 2.0f;
  // The selected object of the housing view; 0 without one.
  static std::int32_t SelectedObjectId();
  static void MoveSelected(const engine::Vector3Int& tile, std::int32_t deltaRotate);
  static void DisableTouchStates();
  static void EndEditStep();

  // The edit panel as the steps use it (the face tells it): opened or
  // taken (false without one), and its placement controller shown or
  // hidden.
  struct EditPanel {
    std::function<bool()> open;
    std::function<void(bool active)> setPlacementControllerActive;
  };
  static void SetEditPanel(EditPanel panel);
  static bool OpenEditPanel();
  static void SetPlacementControllerActive(bool active);
  // The tutorial overlay's 3D focus on the selected object (manual scale
  // 2), its mask on it and its touch target off.
  static void FocusSelected();
};

}  // namespace PrivateLand::Interaction
