#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The part of the client's global state (MirelHelper) that asset loading
// reads. The client core sits above this library, so it writes these values
// here: the launcher sets the install folder and launcher mode, the
// versions refresh provides the build's download base URL, the loading
// screen its visibility. Until then the values below are the start-up ones.
// Main thread only.
class MirelAssetHelperState {
 public:
  // The folder of the installed bundles, archives, manifests and index.
  static const std::string& InstallAssetBundlePath() { return installAssetBundlePath_; }
  static void SetInstallAssetBundlePath(std::string path) { installAssetBundlePath_ = std::move(path); }

  // "ANDROID", "IOS", "MAC", "WIN64" or "UNKNOWN" (this build's default).
  static const std::string& GetTargetByRuntimePlatform() { return platform_; }
  static void SetTargetByRuntimePlatform(std::string platform) { platform_ = std::move(platform); }
  // The platform name lower-cased (ASCII), as file names use it.
  static std::string PlatformTag();

  static bool isLauncherMode() { return isLauncherMode_; }
  static void SetIsLauncherMode(bool value) { isLauncherMode_ = value; }

  // `asset_url` of the versions record of this build; nothing when the
  // versions file had no record for it (or no provider is set).
  using AssetUrlProvider = std::function<std::optional<std::string>()>;
  static std::optional<std::string> AssetUrl() { return assetUrl_ ? assetUrl_() : std::nullopt; }
  static void SetAssetUrlProvider(AssetUrlProvider provider) { assetUrl_ = std::move(provider); }

  // The URL made unique per call so that no cache answers it: the URL, "?"
  // and the legacy string hash of the current time text. The core may
  // replace how the time text is made.
  using TimeUrlFunction = std::function<std::string(std::string_view url)>;
  static std::string GetCurrentTimeURL(std::string_view url);
  static void SetCurrentTimeUrlFunction(TimeUrlFunction fn) { timeUrl_ = std::move(fn); }

  // UILoadingScreen.IsEnabled: true while the loading screen panel shows.
  static bool IsLoadingScreenEnabled() { return loadingScreen_; }
  static void SetIsLoadingScreenEnabled(bool value) { loadingScreen_ = value; }

  // Back to the start-up values (tests).
  static void Reset();

 private:
  static inline std::string installAssetBundlePath_;
  static inline std::string platform_ = "UNKNOWN";
  static inline bool isLauncherMode_ = false;
  static inline AssetUrlProvider assetUrl_;
  static inline TimeUrlFunction timeUrl_;
  static inline bool loadingScreen_ = false;
};
