#pragma once

#include <functional>

#include "engine/camera/ScreenOrientation.h"
#include "engine/math/Rect.h"

namespace engine {

// The screen the cameras draw to and the UI is laid out on: its pixel size,
// orientation, safe area, density and the automatic-rotation permissions.
// Headless, these are values that the app (from its options) and tests set;
// cameras take their aspect from it, and listeners (the UI's screen-space
// canvases and scalers) follow a change at once. Engine::Reset restores the
// defaults: 1920 x 1080, landscape left, the whole screen safe, 96 dpi, all
// rotations allowed, dimming as the device's own setting.
class Screen {
 public:
  static int width();
  static int height();
  // Sizes below 1 are refused with an error. A safe area that was never set
  // follows the new size.
  static void SetResolution(int width, int height);

  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);

  // In pixels, origin at the bottom-left corner.
  static Rect safeArea();
  static void SetSafeArea(const Rect& area);
  // Back to the whole screen (and following its size).
  static void ClearSafeArea();

  static float dpi();
  static void SetDpi(float dpi);

  static bool autorotateToPortrait();
  static bool autorotateToPortraitUpsideDown();
  static bool autorotateToLandscapeLeft();
  static bool autorotateToLandscapeRight();
  static void SetAutorotateToPortrait(bool allowed);
  static void SetAutorotateToPortraitUpsideDown(bool allowed);
  static void SetAutorotateToLandscapeLeft(bool allowed);
  static void SetAutorotateToLandscapeRight(bool allowed);

  // Seconds of inactivity before the device dims the screen, or one of the
  // two special values: never dim, or follow the device's own setting (the
  // default).
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);

  static void ResetDefaults();

  // Runs after every change of size, orientation, safe area or density.
  // Listeners stay for the run (they are not dropped by Engine::Reset).
  static void AddChangeListener(std::function<void()> listener);
};

}  // namespace engine
