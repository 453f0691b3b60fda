/*
 * Names the orientations that Screen reports and accepts, with fixed numbers.
 */
#pragma once

namespace engine {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

}  // namespace engine
