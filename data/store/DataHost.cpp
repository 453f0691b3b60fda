/*
 * Defines the callbacks the data layer calls and fills them with neutral answers during static
 * initialization.
 */
#include "data/store/DataHost.h"

std::function<std::string()> DataHost::InstallAssetBundlePath;
std::function<bool()> DataHost::IsLauncherMode;
std::function<void(LanguageType)> DataHost::SetCurrentLanguageType;
std::function<std::string()> DataHost::DeviceLanguageName;
std::function<bool(const std::string&, const std::string&)> DataHost::SetFallbackPriorityByName;

namespace {
// Must stay below the definitions above: statics in one file are initialized in order, and Reset
// assigns to those objects.
const bool kInstalled = (DataHost::Reset(), true);
}

void DataHost::Reset() {
  InstallAssetBundlePath = [] { return std::string(); };
  IsLauncherMode = [] { return false; };
  SetCurrentLanguageType = [](LanguageType) {};
  DeviceLanguageName = [] { return std::string(); };
  SetFallbackPriorityByName = [](const std::string&, const std::string&) { return false; };
}
