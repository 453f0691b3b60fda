#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/GUIStyle.h"

namespace engine {

// One element an immediate-mode pass drew: its kind, its rect in GUI
// coordinates (pixels from the screen's top left, y down), its text and
// style, and for a toggle its state after the pass.
struct GUIElement {
  enum class Kind { Label, Button, Toggle };

  Kind kind = Kind::Label;
  Rect rect;
  std::string text;
  GUIStyle style;
  bool value = false;
};

}  // namespace engine
