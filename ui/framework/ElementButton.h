#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/ElementButtonTargetGraphics.h"

namespace Core::UI::View::Element {

// A button that cross-fades every graphic of its target-graphics list to the
// colour of its new state (its own single target graphic is not tinted).
class ElementButton : public engine::Button {
 protected:
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  engine::Ref<ElementButtonTargetGraphics> _targets;
  bool _lookedUp = false;
};

}  // namespace Core::UI::View::Element
