#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/HttpHandle.h"

namespace engine {
class HttpClient;
}  // namespace engine

// One file download as the bundle downloaders follow it from their routines:
// the HTTP client's callbacks (main thread) fill it in. They hold it weakly,
// so a transfer its routine has dropped is no longer written.
class DownloadTransfer {
 public:
  bool done = false;
  bool ok = false;
  // 0..1 of the file.
  float progress = 0.0f;
  // Body bytes received so far (known with or without a Content-Length).
  std::int64_t received = 0;
  // The client's error text, or the result's name when it gives none.
  std::string error;

  // Starts the download of `url` into `target`; `handle`, when given,
  // receives the request (to cancel it).
  static std::shared_ptr<DownloadTransfer> Start(engine::HttpClient& http, std::string url,
                                                 std::filesystem::path target, engine::HttpHandle* handle = nullptr);
};
