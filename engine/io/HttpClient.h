#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/io/HttpHandle.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/HttpResponse.h"

namespace engine {

// HTTP and HTTPS over libcurl. Transfers run on one worker thread of the
// client (a curl multi loop); every callback, progress included, runs on the
// main thread through MainThread::Post, so callers never see another thread.
//
// Each request sent gets exactly one completion callback, with these
// exceptions: a request cancelled through its handle reports
// HttpResult::Cancelled (see HttpHandle::Cancel), and destroying the client
// cancels whatever is still queued or in flight without any callback, and
// drops callbacks that were posted but have not run yet. A failed or
// cancelled download never leaves a file, complete or partial, at its target.
// TLS peers are verified; redirects are followed (at most 5, http and https
// only). The client is a main-thread object.
class HttpClient {
 public:
  struct Options {
    int maxTransfers = 6;  // at once; later requests wait their turn
    std::chrono::milliseconds progressInterval{100};
  };
  using Callback = std::function<void(const HttpResponse& response)>;

  HttpClient();
  explicit HttpClient(Options options);
  // Cancels everything and joins the worker; returns promptly even when a
  // peer is stalled.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpHandle Send(HttpRequest request, Callback done);

  HttpHandle Get(std::string url, Callback done);
  // A GET into a file, without a total time limit (the connect and stall
  // limits stay). `progress` and `received` as HttpRequest's onProgress and
  // onReceived.
  HttpHandle Download(std::string url, std::filesystem::path target, Callback done,
                      std::function<void(float)> progress = {},
                      std::function<void(std::int64_t)> received = {});

 private:
  struct Core;
  std::shared_ptr<Core> core_;
  std::thread worker_;
};

}  // namespace engine
