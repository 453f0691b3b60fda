#pragma once

#include <optional>
#include <string_view>

#include "launcher/LauncherLanguageTexts.h"

// The versions record's maintenance message: one text per language, all
// six present.
struct MaintenanceMsg : LauncherLanguageTexts {
  // None when the text is no JSON object holding all six texts.
  static std::optional<MaintenanceMsg> FromJson(std::string_view json);
};
