#pragma once

#include <functional>
#include <string>

#include "data/store/LanguageType.h"

// What the static data layer needs of the subsystems above it. The client
// core, the network connector and the UI install these at start-up; until
// then each answers as a client without that subsystem would (no install
// folder, per-file mode, no device language, nothing shown).
class DataHost {
 public:
  // The folder that holds the table files (MirelHelper.InstallAssetBundlePath).
  static std::function<std::string()> InstallAssetBundlePath;
  // True when every table comes from the single "gamedata.db" (MirelHelper.isLauncherMode).
  static std::function<bool()> IsLauncherMode;
  // Receives each text-language change (MirelHelper.CurrentLanguageType).
  static std::function<void(LanguageType)> SetCurrentLanguageType;
  // The IETF tag of the device's UI language, "" when it has none (DEZConnector.LanguageName).
  static std::function<std::string()> DeviceLanguageName;
  // Moves the font's fallback for a language to the front
  // (RichTextFontFallbackManager.SetFallbackPriorityByName).
  static std::function<bool(const std::string& fontAssetName, const std::string& languageCode)>
      SetFallbackPriorityByName;

  // Back to the answers of a client without the other subsystems.
  static void Reset();
};
