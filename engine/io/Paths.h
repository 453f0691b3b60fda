#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the client keeps its files. Each folder is created the first time it
// is asked for; a folder that cannot be created is logged and its path is
// still returned, so the file operation that follows reports the real error.
// Safe to call from any thread.
class Paths {
 public:
  // Persistent data: $XDG_DATA_HOME/mirel, else ~/.local/share/mirel.
  static std::filesystem::path DataDir();
  // Replaces the data folder (the app's --data-dir); an empty path restores
  // the default.
  static void SetDataDir(std::filesystem::path dir);

  // Cache: $XDG_CACHE_HOME/mirel, else ~/.cache/mirel.
  static std::filesystem::path CacheDir();
  static void SetCacheDir(std::filesystem::path dir);

  // A folder private to this process under the system temp folder, made with
  // an unpredictable name on first use.
  static std::filesystem::path TempDir();
  // Deletes the temp folder with everything in it; the next TempDir() makes a
  // new one. Call at shutdown.
  static void RemoveTempDir();

  // `base` / `relative` when `relative` stays inside `base`: not empty, not
  // absolute, no ".." component, no backslash, no NUL. Otherwise nothing.
  // Names from outside (archive entries, bundle names, downloads) go through
  // this before they touch the disk.
  static std::optional<std::filesystem::path> Join(const std::filesystem::path& base,
                                                   std::string_view relative);
  static bool IsSafeRelative(std::string_view relative);
};

}  // namespace engine
