#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The legend of the population states of the dimensions.
class UICongestionItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> marginTitleText;
  engine::Ref<engine::Text> congestionTitleText;
  engine::Ref<engine::Text> saturationTitleText;
  engine::Ref<engine::Text> limitTitleText;

 protected:
  void Start() override;
};
