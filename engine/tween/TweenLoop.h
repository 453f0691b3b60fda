#pragma once

#include <cstdint>

namespace engine {

// How a tween repeats its passes (see TweenHandle::SetRepeat).
enum class TweenLoop : std::uint8_t {
  Once,     // one pass, whatever the repeat count
  Restart,  // every pass runs from the start value to the end value
  Yoyo,     // passes alternate: start to end, then end to start
};

}  // namespace engine
