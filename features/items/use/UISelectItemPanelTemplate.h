#pragma once

namespace engine {
class SceneObject;
}

// The view of the quick-slot selection panels: a full-screen backdrop, a
// row of cells (icon, count, plus and minus with press-and-hold) of the
// skill HUD bar's two pages of four, and for the equip-item panel OK and
// cancel buttons.
class UISelectItemPanelTemplate {
 public:
  static constexpr int kPages = 2;
  static constexpr int kSlotsPerPage = 4;
  static constexpr float kCellSize = 80.0f;
  static constexpr float kCellGap = 5.0f;

  static void BuildUseItemPanel(engine::SceneObject& root);
  static void BuildEquipItemPanel(engine::SceneObject& root);
  // Registers both builders under the panels' names.
  static void Register();
};
