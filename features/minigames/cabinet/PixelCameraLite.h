#pragma once

#include "engine/core/Component.h"

// Sits on a game pack's camera and sizes its view to the pack's screen:
// the orthographic half height is the vertical resolution over twice the
// pixels per unit.
class PixelCameraLite : public engine::Component {
 public:
  void SetGameScreen(int pixelsPerUnit, int verticalResolution);

  int _pixelsPerUnit = 100;
  int _desiredVerticalResolution = 256;
};
