#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What the launcher knows of the device, and the checks it makes at its
// creation: the model lists that switch the tutorial movies and the lowest
// graphics option, the movie frame's refused devices, and the free space of
// the install folder. The facts are set by the platform layer (or a test);
// on the desktop they keep these defaults.
class LauncherDevice {
 public:
  struct Facts {
    std::string model = "desktop";
    std::string name = "desktop";
    std::string processor = "x86_64";
    int androidSdk = 0;
    std::string uniqueId = "desktop-device";
  };
  static Facts& facts();
  static void Reset();
  // The model, processor and device id from the platform's device
  // information (each kept when the platform names none), so the launcher
  // identifies the device as the game's login does.
  static void TakePlatformFacts();

  // Whether tutorial movies play; sets the GIF-preview switch (out).
  static bool CheckTutorialMoviePlay(bool& useGif);
  // The device is on the lowest-option model list.
  static bool IsDisabledLowestOption();
  // The movie frame refuses this Android device (model list or Pixel 8 Pro).
  static bool IsProblemMovieDevice();

  // UIDownloadableMoviePlayer._UseGIF as the launcher sets it, until the
  // skill preview movies take it.
  static inline bool UseGIF = false;

  // Free bytes of the folder's file system in whole MiB; 0 when unknown.
  static std::int32_t GetFreeSapceMBytes(const std::filesystem::path& folder);
  // Free bytes, for tests that set them: negative means measure.
  static inline std::int64_t FreeBytesOverride = -1;

  // Lower-cased containment checks.
  static bool ContainsAny(const std::string& text, std::initializer_list<const char*> words);
  static bool ContainsAll(const std::string& text, std::initializer_list<const char*> words);
};
