/*
 * Rates the device from what it reports about itself and supplies default graphics and frame
 * levels, a refresh rate and chip generations. Reported values are first brought into a usable
 * form: too small or negative numbers get substitutes, and names are lowered for the substring
 * tables. The Android rating then runs from the firmest rule to the weakest, with memory first,
 * then known models, then a score of clock times cores tempered by the GPU and chip tables.
 */
#include "settings/store/GraphicsLevelControl.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/assets/AssetNames.h"
#include "engine/device/Device.h"
#include "settings/store/MirelSetting.h"

namespace {

using Level = MirelSetting::QualityLevel;

// Entries must be lower case, since the model is lowered before the search, and they match
// anywhere in it: "sm-s9" fits each name that contains it. A size larger than the list would leave
// empty entries, which MatchesAny skips.
constexpr std::array<std::string_view, 54> kAndroidHighModels{
    "sm-s9",      "sm-s10",     "sm-s20",     "sm-s21",        "sm-s22",    "sm-s23",    "sm-s24",    "sm-s25",
    "sm-n9",      "sm-n97",     "sm-n98",     "sm-n20",        "sm-f7",     "sm-f8",     "sm-f9",     "sm-f",
    "z fold",     "z flip",     "pixel 3",    "pixel 4",       "pixel 5",   "pixel 6",   "pixel 7",   "pixel 8",
    "pixel 9",    "pixel pro",  "mi 9",       "mi 10",         "mi 11",     "mi 12",     "mi 13",     "mi 14",
    "xiaomi 12",  "xiaomi 13",  "xiaomi 14",  "oneplus 7",     "oneplus 8", "oneplus 9", "oneplus 10", "oneplus 11",
    "oneplus 12", "rog phone",  "blackshark", "nubia red magic", "red magic", "xperia 1", "xperia 5", "xperia pro",
    "find x",     "vivo x60",   "vivo x70",   "vivo x80",      "vivo x90",  "vivo x100"};
// The trailing comma ends the number, so "ipad8," does not match a longer one such as "ipad80,1".
constexpr std::array<std::string_view, 15> kIOSHighModels{
    "iphone14,2", "iphone14,3", "iphone15,2", "iphone15,3", "iphone16,1", "iphone16,2", "iphone17,1", "iphone17,2",
    "ipad8,",     "ipad13,",    "ipad14,3",   "ipad14,4",   "ipad14,5",   "ipad14,6",   "ipad16,"};
constexpr std::array<std::string_view, 5> kHighGpu{"adreno 7", "xclipse", "immortalis", "mali-g7", "mali g7"};
constexpr std::array<std::string_view, 3> kMidGpu{"adreno 6", "mali-g6", "mali g6"};
constexpr std::array<std::string_view, 6> kMidChip{"helio", "mediatek", "g99", "snapdragon 6", "snapdragon 680",
                                                   "exynos 8"};
constexpr std::array<std::string_view, 2> kMidChipGpu{"mali-g5", "mali g5"};

// Reads the number directly after the first occurrence of the marker: "apple a17 pro" with "apple
// a" gives {true, 17}. A missing marker, nothing after it or a non-digit there gives {false, 0}.
std::pair<bool, int> ParseGeneration(std::string_view gpuLower, std::string_view marker) {
  const std::size_t at = gpuLower.find(marker);
  if (at == std::string_view::npos || at + marker.size() >= gpuLower.size()) return {false, 0};
  const std::string_view rest = gpuLower.substr(at + marker.size());
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  int value = 0;
  if (digits == 0) return {false, 0};
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + digits, value);
  // Too many digits for an int make from_chars report an error, which counts as no generation.
  if (error != std::errc() || end != rest.data() + digits) return {false, 0};
  return {true, value};
}

}  // namespace

const std::span<const std::string_view> GraphicsLevelControl::AndroidHighModels{kAndroidHighModels};
const std::span<const std::string_view> GraphicsLevelControl::IOSHighModels{kIOSHighModels};

bool GraphicsLevelControl::MatchesAny(std::string_view haystack, std::span<const std::string_view> needles) {
  if (haystack.empty()) return false;
  for (std::string_view needle : needles) {
    // An empty needle is found in every string, so it has to be skipped or it would match each
    // device.
    if (!needle.empty() && haystack.find(needle) != std::string_view::npos) return true;
  }
  return false;
}

int GraphicsLevelControl::SafeSystemMemoryMB() {
  const int memory = engine::Device::systemMemorySize();
  // The substitute of 2048 lies below the 4096 limit of TryGetAndroidLevel, so an unknown memory
  // size rates as LOW there.
  return memory < 1 ? 2048 : memory;
}

namespace {

constexpr double kMinRefreshRate = 30.0;
constexpr double kMaxRefreshRate = 240.0;
constexpr int kFallbackRefreshRate = 60;

bool InRefreshRange(double hz) { return hz >= kMinRefreshRate && hz <= kMaxRefreshRate; }

// To the nearest whole number, halves to even.
int RoundHalfEven(double value) {
  const double whole = std::floor(value);
  const double rest = value - whole;
  // For example 59.94 gives 60, 60.5 stays at the even 60, and 61.5 goes up to 62.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) return static_cast<int>(whole) + 1;
  return static_cast<int>(whole);
}

}  // namespace

int GraphicsLevelControl::SafeRefreshRate() {
  float display = engine::Device::displayRefreshRate();
  // Written as a negation so that NaN falls back to the default display as well as zero and
  // negative rates.
  if (!(display > 0.0f)) display = engine::Device::defaultDisplayRefreshRate();
  if (InRefreshRange(display)) return RoundHalfEven(display);
  // A ratio over 0 tells nothing.
  const engine::Device::RefreshRatio ratio = engine::Device::screenRefreshRateRatio();
  if (ratio.denominator != 0) {
    // Rounded before the range check, unlike the display rate above: 30000 / 1001 is about 29.97,
    // becomes 30 and passes, while a display rate of 29.97 is turned down.
    const int rounded = RoundHalfEven(static_cast<double>(ratio.numerator) / ratio.denominator);
    if (InRefreshRange(rounded)) return rounded;
  }
  const int whole = engine::Device::screenRefreshRate();
  return InRefreshRange(whole) ? whole : kFallbackRefreshRate;
}

bool GraphicsLevelControl::TryGetAndroidLevel(int& graphisLevel, int& frameLevel) {
  // These defaults also serve the early returns; the frame level stays LOW on every path.
  graphisLevel = Level::MIDDLE;
  frameLevel = Level::LOW;
  const int memory = SafeSystemMemoryMB();
  const std::string model = engine::AssetNames::Lower(engine::Device::deviceModel());
  const std::string gpu = engine::AssetNames::Lower(engine::Device::graphicsDeviceName());
  // Widened to long long so that the product of clock and cores does not overflow an int.
  const long long cores = engine::Device::processorCount() < 2 ? 1 : engine::Device::processorCount();
  const long long clock = engine::Device::processorFrequency() < 0 ? 0 : engine::Device::processorFrequency();
  // Comes before the model table, so even a listed model with 4096 MB or less rates as LOW.
  if (memory <= 4096) {
    graphisLevel = Level::LOW;
    return true;
  }
  if (MatchesAny(model, AndroidHighModels)) {
    graphisLevel = Level::HIGH;
    return true;
  }
  const bool highGpu = MatchesAny(gpu, kHighGpu);
  const bool midGpu = MatchesAny(gpu, kMidGpu);
  const bool midChip = MatchesAny(model, kMidChip) || MatchesAny(gpu, kMidChipGpu);
  const long long score = clock * cores;
  // A clock of 2000 with 8 cores scores exactly 16000 and reaches HIGH, provided that no mid-range
  // chip is recognised and that memory is at least 6000 or the GPU is in the high table.
  if (!midChip && !(memory < 6000 && !highGpu) && score >= 16000) {
    graphisLevel = Level::HIGH;
    return true;
  }
  // A mid-range chip with a high score ends here, at MIDDLE at best. Below 5000 MB, MIDDLE also
  // needs a GPU from the mid table.
  graphisLevel = (score < 10000 || (memory < 5000 && !midGpu)) ? Level::LOW : Level::MIDDLE;
  return true;
}

bool GraphicsLevelControl::TryGetIOSLevel(int& graphisLevel, int& frameLevel) {
  graphisLevel = Level::MIDDLE;
  frameLevel = Level::LOW;
  // The outputs hold defaults, but false tells the caller that no level was determined.
  return false;
}

std::pair<bool, int> GraphicsLevelControl::ParseAppleAGen(std::string_view gpuLower) {
  // Expects text already in lower case, as the marker is matched exactly.
  return ParseGeneration(gpuLower, "apple a");
}

std::pair<bool, int> GraphicsLevelControl::ParseAppleMGen(std::string_view gpuLower) {
  return ParseGeneration(gpuLower, "apple m");
}
