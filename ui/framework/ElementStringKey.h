#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace UI::Common::Element {

// When it starts, the label beside it shows the text of its key.
class ElementStringKey : public engine::Behaviour {
 public:
  std::string _key;

 protected:
  void Start() override;
};

}  // namespace UI::Common::Element
