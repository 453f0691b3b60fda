#pragma once

#include <string>

#include "launcher/LauncherLanguageTexts.h"

// One entry of a launcher string table: its key and its text per language.
struct JsonStringData_Launcher : LauncherLanguageTexts {
  std::string key;
};
