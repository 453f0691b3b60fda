/*
 * Builds one function-local static generator that the Random wrappers share.
 */
#include "engine/math/Random.h"

#include <random>

namespace engine {

RandomGenerator& Random::generator() {
  static RandomGenerator shared(static_cast<int>(std::random_device{}()));
  return shared;
}

}  // namespace engine
