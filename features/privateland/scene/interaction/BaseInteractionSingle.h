#pragma once

#include "features/privateland/scene/interaction/BaseInteractionState.h"
#include "features/privateland/scene/interaction/Vector3Values.h"

namespace PrivateLand::Interaction {

// A one-finger state: it reads the router's single-touch values, shared by
// every one-finger state.
class BaseInteractionSingle : public BaseInteractionState {
 public:
  void SetSingle(const Vector3Values* single) { Single = single; }

 protected:
  const Vector3Values& Touch() const { return *Single; }

 private:
  const Vector3Values* Single = nullptr;
};

}  // namespace PrivateLand::Interaction
