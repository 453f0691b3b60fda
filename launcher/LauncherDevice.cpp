/*
 * Answers the launcher's questions about movie playback, the lowest option and free disk space.
 * The device checks look for lower-case fragments in one shared set of facts, which
 * TakePlatformFacts fills and Reset clears, so the facts have to be taken before the checks are
 * asked.
 */
#include "launcher/LauncherDevice.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"
#include "services/FaceSlot.h"
#include "services/PlatformFace.h"

namespace {

constexpr const char* kLauncherDeviceTag = "MirelLauncher";

// The three words may stand anywhere and in any order: "Pixel 8 Pro" passes, "Pixel 8" does not.
bool IsPixel8Pro(const std::string& text) { return LauncherDevice::ContainsAll(text, {"pixel", "8", "pro"}); }

}  // namespace

LauncherDevice::Facts& LauncherDevice::facts() {
  static Facts facts;
  return facts;
}

void LauncherDevice::Reset() {
  facts() = Facts{};
  // A negative value means no override, so the free space is read from the file system again.
  FreeBytesOverride = -1;
  UseGIF = false;
}

void LauncherDevice::TakePlatformFacts() {
  if (!FaceSlot<PlatformFace>::IsProvided()) return;
  const MirelDeviceInfo device = PlatformFace::Get().DeviceInfo();
  // An empty field from the platform keeps the fact already held.
  if (!device.device_name.empty()) facts().model = facts().name = device.device_name;
  if (!device.device_cpu.empty()) facts().processor = device.device_cpu;
  if (!device.device_id.empty()) facts().uniqueId = device.device_id;
}

// Only the text is lowered, so the words must be given in lower case; an empty list matches
// nothing here, but everything in ContainsAll.
bool LauncherDevice::ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
  const std::string lower = engine::AssetNames::Lower(text);
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return lower.find(w) != std::string::npos; });
}

bool LauncherDevice::ContainsAll(const std::string& text, std::initializer_list<const char*> words) {
  const std::string lower = engine::AssetNames::Lower(text);
  return std::all_of(words.begin(), words.end(), [&](const char* w) { return lower.find(w) != std::string::npos; });
}

bool LauncherDevice::CheckTutorialMoviePlay(bool& useGif) {
  useGif = false;
  const bool listedModel =
      ContainsAny(facts().model, {"sm-g991n", "sm-g991b", "sm-g996n", "sm-g998n", "gc3ve", "g1mnw", "ge9dp"}) ||
      IsPixel8Pro(facts().model) || IsPixel8Pro(facts().name);
  // Only a listed model asks for the GIF; an "exynos" or "tensor" processor alone turns the movie
  // off and leaves `useGif` false.
  if (listedModel) useGif = true;
  if (listedModel || ContainsAny(facts().processor, {"exynos", "tensor"})) {
    engine::Log::Info(kLauncherDeviceTag, "DISABLED TUTORIAL MOVIE PLAY");
    return false;
  }
  engine::Log::Info(kLauncherDeviceTag, "ENABLED TUTORIAL MOVIE PLAY");
  return true;
}

bool LauncherDevice::IsDisabledLowestOption() {
  const bool listed = ContainsAny(facts().model, {"sm-g973f", "sm-g973n", "sm-g975f", "sm-g975n", "sm-n975f", "sm-n976b",
                                                 "sm-n976n", "sm-n976q", "sm-n970f", "sm-n770f", "sm-n971n"});
  engine::Log::Info(kLauncherDeviceTag, "Disabled Lowest Option - {}", listed);
  return listed;
}

bool LauncherDevice::IsProblemMovieDevice() {
  // These model fragments lack the final letter and so match more widely than those in
  // CheckTutorialMoviePlay: "sm-g991u" counts here but is not listed there.
  return ContainsAny(facts().model, {"sm-g991", "sm-g996", "sm-g998", "gc3ve", "g1mnw", "ge9dp"}) ||
         IsPixel8Pro(facts().model) || IsPixel8Pro(facts().name);
}

std::int32_t LauncherDevice::GetFreeSapceMBytes(const std::filesystem::path& folder) {
  std::int64_t freeBytes = FreeBytesOverride;
  if (freeBytes < 0) {
    struct statvfs stats {};
    if (statvfs(folder.c_str(), &stats) != 0) {
      engine::Log::Warning(kLauncherDeviceTag, "no file-system statistics for {}", folder.string());
      // A failed query reads as 0 MB, the same as a full disk.
      return 0;
    }
    freeBytes = static_cast<std::int64_t>(stats.f_frsize) * static_cast<std::int64_t>(stats.f_bavail);
  }
  engine::Log::Info(kLauncherDeviceTag, "free bytes: {}", freeBytes);
  // The division rounds down, so 5,000,000 bytes give 4; the cap keeps a very large volume from
  // overflowing the 32-bit result.
  return static_cast<std::int32_t>(std::min<std::int64_t>(freeBytes / 1048576, INT32_MAX));
}
