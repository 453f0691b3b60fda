#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One HTTP request for HttpClient::Send.
struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers{};
  // POST only: sent url-encoded as application/x-www-form-urlencoded. A
  // request with both form fields and a raw body is refused.
  std::vector<std::pair<std::string, std::string>> form{};
  // POST only: sent as it is, with `contentType`.
  std::string body{};
  std::string contentType = "application/octet-stream";

  // Zero means no limit. The total limit covers the whole transfer, so set it
  // long enough (or zero) for large downloads.
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds timeout{30000};
  // Gives up (TimedOut) when nothing arrived for this long, so that a
  // stalled peer cannot hold a request forever even without a total limit.
  // Zero means no limit.
  std::chrono::milliseconds stallTimeout{30000};

  // When set, a successful (2xx) body goes to this file instead of memory:
  // it is written under a temporary name in the same folder and renamed over
  // the target when whole. Missing folders are created.
  std::filesystem::path downloadTo{};

  // The address holds something personal (an account id in its path): the
  // client's log lines leave it out.
  bool privateUrl = false;

  // Called on the main thread with 0..1 as the body arrives (throttled), and
  // with 1 before the completion callback of a successful transfer. Without a
  // Content-Length only the final 1 is reported.
  std::function<void(float)> onProgress{};
  // Called on the main thread with the count of body bytes received so far
  // (throttled like onProgress), with or without a Content-Length, and with
  // the whole count before the completion callback of a successful transfer.
  std::function<void(std::int64_t)> onReceived{};
};

}  // namespace engine
