#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Before its first frame, puts the text of its key on the label of its object.
class RichTextLabelStringID : public engine::Behaviour {
 public:
  std::string _stringId;

 protected:
  void Start() override;
};
