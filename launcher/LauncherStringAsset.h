#pragma once

#include <string_view>

// The launcher scene's string table asset (see LauncherStringTable).
class LauncherStringAsset {
 public:
  static std::string_view Text();
};
