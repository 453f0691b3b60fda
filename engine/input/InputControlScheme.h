#pragma once

#include <string>
#include <vector>

namespace engine {

// A control scheme of an action asset: a name, the binding group its
// bindings carry, and the device layouts it asks for.
struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
  std::vector<std::string> devices;
};

}  // namespace engine
