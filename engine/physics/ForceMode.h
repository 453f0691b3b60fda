/*
 * Declares four scoped force mode names and no behaviour.
 */
#pragma once

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
