#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/JsonStringData_Launcher.h"

// A launcher string table asset: {"stringData_launcher": [entry, ...]}.
struct LauncherStringTables {
  std::vector<JsonStringData_Launcher> stringData_launcher;

  // None (with the reason in *error) for text of another shape; entries
  // that are no objects are skipped, absent texts stay empty.
  static std::optional<LauncherStringTables> FromJson(std::string_view json, std::string* error);
};
