#pragma once

#include <string>
#include <vector>

#include "util/Singleton.h"

// The single holder of the desktop resolution preferences' names; this
// client has no desktop resolution or full-screen handling of its own, so
// Init does nothing and the lists stay empty.
class MirelFullscreenResolution : public Singleton<MirelFullscreenResolution> {
 public:
  struct ScreenResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
  };

  static constexpr const char* RESOLUTION_PREF_KEY = "resolution";
  static constexpr const char* FULLSCREEN_PREF_KEY = "fullscreen";
  static constexpr const char* SAVE_RESOLUTION_PREF_KEY = "save_resolution";

  void Init() {}

  std::vector<ScreenResolution> ActiveScreenResolutions;
  std::vector<std::string> ActiveResolutionStrings;
  ScreenResolution maxResolution;
};
