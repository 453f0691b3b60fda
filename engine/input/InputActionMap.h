#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;
class InputDevice;

// A named set of actions and the bindings that feed them. Enabling the map
// enables all its actions; it counts as enabled while any of them is.
//
// Composites: "2DVector" (also "Dpad") takes the parts "up", "down",
// "left", "right" as buttons and gives (right - left, up - down), made one
// long when two parts are held (mode=0, the default), left as it is
// (mode=1), or from the parts' own values (mode=2). "1DAxis" gives
// positive - negative, 0 when both are held, within minValue..maxValue
// (default -1..1). Part names are compared without case.
class InputActionMap {
 public:
  InputActionMap(InputActionAsset* asset, std::string name, std::string id);
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionAsset* asset() const { return asset_; }

  // Throws std::invalid_argument when the name is taken.
  InputAction* AddAction(std::string name, std::string id, InputActionType type);
  // Throws std::invalid_argument for bad processors or an unknown action.
  void AddBinding(InputBinding binding);

  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }
  // By name (without case) or id; null, or std::out_of_range when asked.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

  void Enable();
  void Disable();
  bool enabled() const;

  // The value of an action's bindings now (before the action's own
  // processors), under the asset's binding mask.
  InputValue ReadBindings(const InputAction& action, const std::vector<InputDevice*>& devices) const;

 private:
  bool Masked(const InputBinding& b) const;
  InputValue ReadComposite(std::size_t& index, const std::vector<InputDevice*>& devices) const;

  InputActionAsset* asset_;
  std::string name_;
  std::string id_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  std::vector<InputBinding> bindings_;
};

}  // namespace engine
