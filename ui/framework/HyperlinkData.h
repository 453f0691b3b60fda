#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace Core::UI::View::Element {

// One link of a hyperlink text: its character range in the output text, its
// name and the rectangles its characters were laid out in (text local space).
struct HyperlinkData {
  int StartIndex = 0;
  int EndIndex = 0;
  std::string Name;
  std::vector<engine::Rect> Colliders;
};

}  // namespace Core::UI::View::Element
