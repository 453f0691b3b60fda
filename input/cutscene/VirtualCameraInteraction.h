#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// A button of a cut-scene template that jumps the playing cut scene to a
// named point once; then it goes.
class VirtualCameraInteraction : public engine::Behaviour {
 public:
  enum class InteractionType : int { GOTO_POINT = 0 };

  std::string _parameter;
  InteractionType _type = InteractionType::GOTO_POINT;

  // Bound to the button's click.
  void OnInteractionEvent();
};
