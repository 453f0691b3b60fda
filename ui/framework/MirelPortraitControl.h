#pragma once

#include "util/Default.h"

// Turns the play screen to portrait and back: the camera's content set,
// the canvases' reference resolution, the HUD pieces that do not fit and the
// portrait chat panel, and the device's rotation permissions.
class MirelPortraitControl : public Default<MirelPortraitControl> {
 public:
  bool IsPortraitMode() const;
  bool IsCanPortraitMode() const { return !IsPortraitMode(); }
  void SetPortrait(bool active);
  void ShowPortraitContents(bool value);
};
