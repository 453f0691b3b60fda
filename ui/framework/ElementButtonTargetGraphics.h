#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Core::UI::View::Element {

// The graphics an ElementButton tints with its state colours.
class ElementButtonTargetGraphics : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Graphic>> graphics;
};

}  // namespace Core::UI::View::Element
