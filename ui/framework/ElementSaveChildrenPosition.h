#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/framework/StructureChildren.h"

namespace Core::UI::View::Element {

// Applies one of its saved groups of child positions and active flags.
class ElementSaveChildrenPosition : public engine::Behaviour {
 public:
  std::vector<StructureChildren> groups;
  void Set(int index);
};

}  // namespace Core::UI::View::Element
