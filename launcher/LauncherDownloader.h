#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class HttpClient;
}

// The launchers' downloads: one GET into a file with the cache-busting
// query, polled frame by frame from the caller's routine. Connection
// failures (no answer, a dropped or stalled transfer) are retried at most
// `maxRetries` times, `retryWait` seconds apart; an error answer of the
// server is a failure (retried too only when asked), never a download. A
// download the caller stops (`*stop` set) is cancelled and leaves no file.
class LauncherDownloader {
 public:
  struct Result {
    bool ok = false;
    bool httpError = false;
    // The HTTP status of the last answer (206 for a part of a file).
    long code = 0;
    std::string error;
  };
  using Headers = std::vector<std::pair<std::string, std::string>>;

  LauncherDownloader();
  ~LauncherDownloader();

  // `onFrame` gets the progress (0..1) once per frame while the file loads.
  engine::Routine Get(std::string url, std::filesystem::path target, int maxRetries, double retryWait,
                      bool retryHttpErrors, Result* out, const bool* stop, std::function<void(float)> onFrame = {},
                      Headers headers = {});

  // The versions file through RemoteVersions, waited for frame by frame;
  // `progress` gets its progress. `ok` tells whether it was read.
  static engine::Routine RefreshVersions(int maxRetries, std::function<void(float)> progress, bool* ok);

  engine::HttpClient& http() { return *http_; }
  // Attempts started, and transfers running now.
  int started() const { return started_; }
  int active() const { return *active_; }

 private:
  struct Transfer;
  struct Running;
  std::unique_ptr<engine::HttpClient> http_;
  int started_ = 0;
  // Shared with the routines, which may end after the downloader when the
  // engine frees everything at once.
  std::shared_ptr<int> active_ = std::make_shared<int>(0);
};
