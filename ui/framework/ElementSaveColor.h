#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Core::UI::View::Element {

// Paints its graphics with one of its saved colours. A colour chosen before
// the element wakes stays when it wakes.
class ElementSaveColor : public engine::Behaviour {
 public:
  std::vector<engine::Color> colors;
  int defaultIndex = 0;
  bool includeChildren = false;

  void Set(int index);
  void InitializeGraphics();

 protected:
  void Awake() override { Set(defaultIndex); }

 private:
  std::vector<engine::Graphic*> Targets();

  std::vector<engine::Ref<engine::Graphic>> _graphics;
  bool _cached = false;
};

}  // namespace Core::UI::View::Element
