#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace UI::Common::Element {

// Turns the button beside it into one that opens the pictorial entry of a
// fixed servant in a popup window.
class ElementOpenServantInformation : public engine::Behaviour {
 public:
  std::int32_t _actorKey = 0;

  // Opens the popup with the servant's pictorial section (outside the book:
  // no group and no slot).
  void OpenServantInformation();

 protected:
  void Start() override;
};

}  // namespace UI::Common::Element
