/*
 * Decides where data, cache and temporary files live, and checks relative names before they are
 * joined to a folder. One State behind one mutex holds the overrides, the folders already created
 * and the temp folder. The public folder functions take the lock; UserDir and EnsureDir do not,
 * and rely on their caller holding it while they update that state. Join and IsSafeRelative work
 * on text alone and need no lock.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPathsTag = "paths";
constexpr const char* kAppFolder = "mirel";

struct State {
  std::mutex mutex;
  std::filesystem::path dataOverride;
  std::filesystem::path cacheOverride;
  // The folder last created for data, and below it the one for cache. EnsureDir compares paths
  // with these, so a changed override is created while an unchanged one needs no disk access.
  std::filesystem::path dataCreated;
  std::filesystem::path cacheCreated;
  std::filesystem::path temp;
};

State& GetState() {
  // Built on the first call, which C++ makes thread-safe, so it also works during static
  // initialization.
  static State state;
  return state;
}

// Tries HOME, then the user database, then a per-user name under the temp folder. An empty HOME
// counts as unset.
std::filesystem::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // getpwuid_r puts the strings into this buffer and pw_dir points into it; returning a path
  // copies the text before the buffer goes away.
  std::vector<char> buffer(16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user without an entry gives a return value of 0 with `found` null, so both are checked.
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    return found->pw_dir;
  }
  // No home at all (a bare service account): keep the files beside the temp
  // folder rather than in the working directory.
  return std::filesystem::temp_directory_path() / ("mirel-home-" + std::to_string(getuid()));
}

// The XDG rules: the variable counts only when it holds an absolute path.
std::filesystem::path XdgDir(const char* variable, const char* homeRelative) {
  if (const char* value = std::getenv(variable); value && *value == '/') {
    return std::filesystem::path(value) / kAppFolder;
  }
  return HomeDir() / homeRelative / kAppFolder;
}

void EnsureDir(const std::filesystem::path& dir, std::filesystem::path& created) {
  if (dir == created) return;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log::Error(kPathsTag, "cannot create folder {}: {}", dir.string(), ec.message());
    // `created` keeps its old value, so the next request tries again.
    return;
  }
  created = dir;
}

// The override when one is set, else the XDG folder; made on first use.
std::filesystem::path UserDir(const std::filesystem::path& chosen, const char* variable, const char* homeRelative,
                              std::filesystem::path& created) {
  // An override is used exactly as given; only the XDG path gets the app folder appended.
  std::filesystem::path dir = chosen.empty() ? XdgDir(variable, homeRelative) : chosen;
  EnsureDir(dir, created);
  return dir;
}

}  // namespace

std::filesystem::path Paths::DataDir() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return UserDir(s.dataOverride, "XDG_DATA_HOME", ".local/share", s.dataCreated);
}

void Paths::SetDataDir(std::filesystem::path dir) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.dataOverride = std::move(dir);
}

std::filesystem::path Paths::CacheDir() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return UserDir(s.cacheOverride, "XDG_CACHE_HOME", ".cache", s.cacheCreated);
}

void Paths::SetCacheDir(std::filesystem::path dir) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.cacheOverride = std::move(dir);
}

std::filesystem::path Paths::TempDir() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (!s.temp.empty()) return s.temp;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  // mkdtemp makes the folder 0700 with a random suffix, so another user on
  // the machine cannot guess it or plant links in it.
  std::string pattern = (base / ("mirel-" + std::to_string(getpid()) + "-XXXXXX")).string();
  // mkdtemp overwrites the X's in place, so `pattern` must be writable and holds the real folder
  // name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    Log::Error(kPathsTag, "cannot create a temp folder under {}", base.string());
    // s.temp stays empty here. The next call tries again, and RemoveTempDir can never delete the
    // shared base folder.
    return base;
  }
  s.temp = pattern;
  return s.temp;
}

void Paths::RemoveTempDir() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (s.temp.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(s.temp, ec);
  if (ec) Log::Warning(kPathsTag, "cannot remove temp folder {}: {}", s.temp.string(), ec.message());
  // Forgotten even when removal failed, so the next TempDir() starts with a new folder and not a
  // half-emptied one.
  s.temp.clear();
}

bool Paths::IsSafeRelative(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  if (relative.find('\0') != std::string_view::npos) return false;
  if (relative.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // With `<=` a trailing slash yields one last empty component: for "a/" start reaches 2, the
  // size, then 3, which ends the loop.
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    // Whole components are compared, so "a..b" passes, while "a/.." is refused although it would
    // not leave the base.
    if (relative.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Paths::Join(const std::filesystem::path& base,
                                                 std::string_view relative) {
  if (!IsSafeRelative(relative)) return std::nullopt;
  // With ".." already refused, normalizing only tidies the text: "./a.txt" under /base becomes
  // /base/a.txt.
  return (base / std::filesystem::path(relative)).lexically_normal();
}

}  // namespace engine
