#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

class InputDevice;

// A set of action maps with control schemes, made from the JSON text of
// an action definition:
//   {"name", "maps": [{"name", "id", "actions": [{"name", "type", "id",
//    "expectedControlType", "processors", "interactions",
//    "initialStateCheck"}], "bindings": [{"name", "id", "path",
//    "interactions", "processors", "groups", "action", "isComposite",
//    "isPartOfComposite"}]}], "controlSchemes": [{"name", "bindingGroup",
//    "devices": [{"devicePath"}]}]}
// Every map starts disabled. Destroying the asset disables its actions.
class InputActionAsset {
 public:
  // Throws std::invalid_argument for text that is not such a definition.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

  explicit InputActionAsset(std::string name);
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return name_; }
  InputActionMap* AddActionMap(std::string name, std::string id);
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
  std::vector<InputControlScheme>& controlSchemes() { return schemes_; }
  const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
  // -1 when there is none of that name (compared without case).
  int FindControlSchemeIndex(std::string_view name) const;

  // By name (without case) or id; null, or std::out_of_range when asked.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  // "Map/Action", or the first action of that name or id in map order.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  bool Contains(const InputAction* action) const;
  std::vector<InputAction*> actions() const;
  // Every binding of every map, in map order.
  std::vector<const InputBinding*> bindings() const;
  // The index (in bindings()) of the first binding that matches the mask's
  // non-empty path, groups, name and action, and its action; -1 when none.
  int FindBinding(const InputBinding& mask, InputAction** action) const;

  void Enable();
  void Disable();
  bool enabled() const;

  // Only bindings of this group take part (none: all bindings).
  const std::optional<std::string>& bindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<std::string> group) { bindingMask_ = std::move(group); }
  // Only these devices are read (none: InputActionSystem's devices). The
  // caller keeps them alive.
  const std::optional<std::vector<InputDevice*>>& devices() const { return devices_; }
  void SetDevices(std::optional<std::vector<InputDevice*>> devices) { devices_ = std::move(devices); }

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputControlScheme> schemes_;
  std::optional<std::string> bindingMask_;
  std::optional<std::vector<InputDevice*>> devices_;
};

}  // namespace engine
