/*
 * Guards the enable, process and disable steps of a state with one flag, so repeated calls are
 * harmless and can be chained.
 */
#include "features/privateland/scene/interaction/BaseInteractionState.h"

namespace PrivateLand::Interaction {

IInteractionState& BaseInteractionState::Enable() {
  if (!_isEnable) {
    // The flag changes before the step runs, so IsEnable already tells the new state inside it.
    _isEnable = true;
    OnEnable();
  }
  return *this;
}

IInteractionState& BaseInteractionState::Process() {
  if (_isEnable) OnProcess();
  return *this;
}

IInteractionState& BaseInteractionState::Disable() {
  if (_isEnable) {
    _isEnable = false;
    OnDisable();
  }
  return *this;
}

}  // namespace PrivateLand::Interaction
