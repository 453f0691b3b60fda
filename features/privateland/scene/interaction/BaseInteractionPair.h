#pragma once

#include "features/privateland/scene/interaction/BaseInteractionState.h"
#include "features/privateland/scene/interaction/PairValue.h"

namespace PrivateLand::Interaction {

// A two-finger state: it reads the router's pair values, shared by every
// two-finger state.
class BaseInteractionPair : public BaseInteractionState {
 public:
  void SetPair(const PairValue* pair) { Pair = pair; }

 protected:
  const PairValue& Touches() const { return *Pair; }

 private:
  const PairValue* Pair = nullptr;
};

}  // namespace PrivateLand::Interaction
