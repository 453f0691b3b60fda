#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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
    std::string error;
  };

  LauncherDownloader();
  ~LauncherDownloader();

  // `onFrame` gets the progress (0..1) once per frame while the file loads.
  engine::Routine Get(std::string url, std::filesystem::path target, int maxRetries, double retryWait,
                      bool retryHttpErrors, Result* out, const bool* stop, std::function<void(float)> onFrame = {});

  engine::HttpClient& http() { return *http_; }
  // Attempts started, and transfers running now.
  int started() const { return started_; }
  int active() const { return active_; }

 private:
  struct Transfer;
  std::unique_ptr<engine::HttpClient> http_;
  int started_ = 0;
  int active_ = 0;
};
