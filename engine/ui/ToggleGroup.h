#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

// At most one toggle of the group is on. With allowSwitchOff false the
// group also keeps one on: turning the last one off is refused, and a group
// with none on turns its first toggle on when it starts or is enabled.
class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

  // Turns every other toggle off (raising their events when sendCallback).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Turns all off (allowed only with allowSwitchOff, else the first stays on).
  void SetAllTogglesOff(bool sendCallback = true);
  // With allowSwitchOff false and no toggle on, the first goes on; with
  // several on, only the first stays on.
  void EnsureValidState();
  std::vector<Toggle*> toggles() const;

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
