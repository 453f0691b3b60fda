#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/framework/StructureChildren.h"

namespace Core::UI::View::Element {

// Applies one of its saved groups of child rect frames.
class ElementSaveLayout : public engine::Behaviour {
 public:
  std::vector<DataChildrenRectFrame> groups;
  bool includeRoot = false;
  void Set(int index);
};

}  // namespace Core::UI::View::Element
