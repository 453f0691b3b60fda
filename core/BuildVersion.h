#pragma once

#include <string>

// The build version asset "version": which build this is.
struct BuildVersion {
  int baseVersion = 0;
  std::string buildConfig;
  std::string buildScript;
  std::string mainVersion;
  int patchNumber = 0;
  std::string revisionVersion;
  std::string buildTime;
  std::string storeType;
};
