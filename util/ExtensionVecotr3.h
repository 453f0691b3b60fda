#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace Core {

class ExtensionVecotr3 {
 public:
  static engine::Vector3 Abs(const engine::Vector3& self) {
    return {std::fabs(self.x), std::fabs(self.y), std::fabs(self.z)};
  }
};

}  // namespace Core
