#pragma once

#include <span>
#include <string_view>
#include <utility>

// The first-run choice of a graphics and a frame level from the device's
// facts (memory, model, GPU name, cores, clock). Static; no state beyond its
// tables of lower-case name fragments.
class GraphicsLevelControl {
 public:
  static const std::span<const std::string_view> AndroidHighModels;
  static const std::span<const std::string_view> IOSHighModels;

  // The rule over the device's facts; always true.
  static bool TryGetAndroidLevel(int& graphisLevel, int& frameLevel);
  // MIDDLE and LOW; false.
  static bool TryGetIOSLevel(int& graphisLevel, int& frameLevel);
  // The haystack is not empty and contains one of the non-empty needles.
  static bool MatchesAny(std::string_view haystack, std::span<const std::string_view> needles);
  // System memory in MB; 2048 when the device reports less than 1.
  static int SafeSystemMemoryMB();
  // The display refresh rate in whole Hz: the phone's display (or, when it
  // tells none, its default display), then the screen resolution's rate as
  // a ratio and in whole Hz, each taken when between 30 and 240 Hz; else 60.
  static int SafeRefreshRate();
  // (found, generation) of the number right after "apple a" / "apple m".
  static std::pair<bool, int> ParseAppleAGen(std::string_view gpuLower);
  static std::pair<bool, int> ParseAppleMGen(std::string_view gpuLower);
};
