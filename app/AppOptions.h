#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Command line of the mirel executable.
class AppOptions {
 public:
  std::string dataDir;             // empty: the default persistent folder
  int fps = 30;                    // target frame rate
  std::optional<long long> frames; // stop after this many frames
  engine::LogLevel logLevel = engine::LogLevel::Info;
  std::string configFile;          // empty: no settings file
  bool help = false;

  // Parses argv[1..]. On a bad command line returns nothing and sets error.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);

  static const char* Usage();
};
