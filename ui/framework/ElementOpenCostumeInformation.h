#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace UI::Common::Element {

// A click on the button beside it opens the costume group's pictorial entry
// in a popup window.
class ElementOpenCostumeInformation : public engine::Behaviour {
 public:
  std::int32_t _costumeGroupKey = 0;

 protected:
  void Start() override;
};

}  // namespace UI::Common::Element
