/*
 * Current() returns a mutable reference, so callers change the capabilities in place.
 */
#include "engine/device/GraphicsCapabilities.h"

#include "engine/core/ResettingState.h"

namespace engine {

GraphicsCapabilities& GraphicsCapabilities::Current() { return ResettingState<GraphicsCapabilities>(); }

}  // namespace engine
