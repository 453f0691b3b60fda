#pragma once

#include "engine/core/Behaviour.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"

namespace PrivateLand::Interaction {

// Keeps the edit-mode touch router on the housing view's object, so that
// the router lives as long as the view.
class PrivateLandInteractHolder : public engine::Behaviour {
 public:
  PrivateLandInteract& Router() { return router_; }

 private:
  PrivateLandInteract router_;
};

}  // namespace PrivateLand::Interaction
