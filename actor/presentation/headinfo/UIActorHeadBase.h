#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

// The common base of the plate's gauge, groggy, info-icon and shop-sign
// pieces: attaching under a plate keeps the piece's local placement.
class UIActorHeadBase : public engine::Behaviour {
 public:
  // None detaches the piece.
  void SetParent(engine::Transform* parent);
};
