#pragma once

#include <string>

#include "core/NetworkSetting.h"

// The client's scene chain as the app opens it: registers the builders of
// the root scene (with Root), the persistent main scene (with
// MirelMainScene) and the scenes of the game modes and loads them from
// those builders. The login, character-select and
// play scenes are empty here; their own libraries register the real ones.
class ClientScenes {
 public:
  struct Settings {
    std::string downloadUrl;  // base of the versions file and downloads
    std::string installPath;  // local content folder
    bool developerOptions = false;
    // The root scene's configured endpoints (gateway, server ids).
    ::NetworkSetting network;
  };
  static constexpr const char* kRootScene = "Root";
  static constexpr const char* kMainSceneCanvasRootName = "UIMainSceneCanvasRoot";
  static void Register(const Settings& settings);
  static void Unregister();
};
