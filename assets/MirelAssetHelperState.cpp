/*
 * Makes the platform tag and the cache-proof URL, and puts the shared static values back to their
 * start.
 */
#include "assets/MirelAssetHelperState.h"

#include <fmt/format.h>

#include <chrono>

#include "data/store/LegacyStringHash.h"
#include "engine/assets/AssetNames.h"

std::string MirelAssetHelperState::PlatformTag() { return engine::AssetNames::Lower(platform_); }

std::string MirelAssetHelperState::GetCurrentTimeURL(std::string_view url) {
  // A replacement function decides the whole URL; the clock and the hash are then not used.
  if (timeUrl_) return timeUrl_(url);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  return fmt::format("{}?{}", url, LegacyStringHash::Get(std::to_string(ticks)));
}

// With both functions cleared, AssetUrl() answers nothing and GetCurrentTimeURL uses the clock
// again.
void MirelAssetHelperState::Reset() {
  installAssetBundlePath_.clear();
  platform_ = "UNKNOWN";
  isLauncherMode_ = false;
  assetUrl_ = nullptr;
  timeUrl_ = nullptr;
  loadingScreen_ = false;
}
