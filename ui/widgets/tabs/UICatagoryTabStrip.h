#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}  // namespace engine

// A strip's row of category tabs: each a named child of the strip built by
// the tab template, its toggle in the strip's one toggle group, so that one
// tab is on at a time. A UICatagoryTab added to the strip afterwards finds
// them in order.
class UICatagoryTabStrip {
 public:
  struct Layout {
    // Each tab's size; without one a tab keeps the tab template's own.
    std::optional<engine::Vector2> size;
    // Where the first tab sits; without it the tabs keep their rectangles'
    // own position (a layout group or the caller places them).
    std::optional<engine::Vector2> first;
    // How far each tab lies from the one before it.
    engine::Vector2 step{0.0f, 0.0f};
  };

  // The strip's tabs, one per name, in order.
  static std::vector<engine::SceneObject*> Build(engine::SceneObject& strip, const std::vector<std::string>& names,
                                                 const Layout& layout);
  // `count` tabs all named `name`.
  static std::vector<std::string> Alike(const std::string& name, int count);
  // `count` tabs named `stem` followed by their index ("Tab0", "Tab1", ...).
  static std::vector<std::string> Numbered(const std::string& stem, int count);
};
