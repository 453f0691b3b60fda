#pragma once

namespace PrivateLand::Interaction {

// One state of the edit-mode touch router: enabled, processed each frame
// while enabled, disabled.
class IInteractionState {
 public:
  virtual ~IInteractionState() = default;
  virtual bool IsEnable() const = 0;
  virtual IInteractionState& Enable() = 0;
  virtual IInteractionState& Process() = 0;
  virtual IInteractionState& Disable() = 0;
};

}  // namespace PrivateLand::Interaction
