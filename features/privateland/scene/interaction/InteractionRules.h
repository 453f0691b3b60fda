#pragma once

namespace PrivateLand {
class ObjectView;
}

namespace PrivateLand::Interaction {

// Rules the edit-mode touch states share.
class InteractionRules {
 public:
  static constexpr const char* kRunningMachineMessage = "housing_sysmsg_49";

  // A game machine that is running can be neither dragged nor erased.
  static bool IsRunningMachine(const ObjectView& object);
  // Shows the refusal for a running machine; false for any other object.
  static bool RefuseRunningMachine(const ObjectView& object);
  // The edit camera looks at the selected object, when there is one.
  static void CentreOnSelected();
};

}  // namespace PrivateLand::Interaction
