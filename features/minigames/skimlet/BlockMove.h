#pragma once

#include "engine/core/Behaviour.h"

// An obstacle pair: scrolls left while a game runs and goes once it has
// left the screen.
class BlockMove : public engine::Behaviour {
 private:
  void Update() override;
};
