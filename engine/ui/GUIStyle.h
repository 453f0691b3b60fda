#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// How an immediate-mode element draws its text: font size in pixels (0:
// the default), alignment in its rect and colour.
struct GUIStyle {
  static constexpr int kDefaultFontSize = 14;

  int fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color textColor{1, 1, 1, 1};
};

}  // namespace engine
