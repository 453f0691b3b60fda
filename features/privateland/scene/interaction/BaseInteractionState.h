#pragma once

#include "features/privateland/scene/interaction/IInteractionState.h"

namespace PrivateLand::Interaction {

// A state with its enabled flag: enabling runs the enable step once,
// processing runs the process step only while enabled, disabling runs the
// disable step once. The steps do nothing unless a state gives them work.
class BaseInteractionState : public IInteractionState {
 public:
  bool IsEnable() const override { return _isEnable; }
  IInteractionState& Enable() override;
  IInteractionState& Process() override;
  IInteractionState& Disable() override;

 protected:
  virtual void OnEnable() {}
  virtual void OnProcess() {}
  virtual void OnDisable() {}

 private:
  bool _isEnable = false;
};

}  // namespace PrivateLand::Interaction
