#pragma once

#include <string_view>
#include <vector>

namespace Core::UI {

// The order of the view registry: views register as their subsystems start,
// and take their place by class name so that the registry order (and with
// it the first match of a lookup by view name) does not depend on who
// registered first. Classes not listed follow, in registration order.
class ViewRegistryOrder {
 public:
  ViewRegistryOrder() = delete;
  static const std::vector<std::string_view>& ClassNames();
  // The class's place, or -1 when it is not listed.
  static int IndexOf(std::string_view className);
};

}  // namespace Core::UI
