#pragma once

#include <cstdint>

namespace engine {

// Easing curves of a tween: f(0) = 0 and f(1) = 1, except Shake and Punch,
// which swing about the start and end where they began (f(1) = 0), so a
// tween towards `to` with them shakes and returns.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  // Overshoots and settles on 1.
  Spring,
  // Decaying swing about 0: four full periods, f(1) = 0.
  Shake,
  // A hit: up to 1 at t = 1/6, then decaying swings back to 0.
  Punch,
};

}  // namespace engine
