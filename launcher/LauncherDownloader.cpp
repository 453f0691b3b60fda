/*
 * Runs each download as a routine that starts an HTTP request, then looks once per frame at a
 * record the client's callbacks fill. When the record is done, the routine reports success, a stop
 * or an error, or waits and tries again. A scoped guard keeps the count of running transfers and
 * cancels one that is abandoned. The versions refresh turns a callback into a frame-by-frame wait
 * in the same way.
 */
#include "launcher/LauncherDownloader.h"

#include "core/MirelHelper.h"
#include "core/RemoteVersions.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"

// The routine owns this record and the callbacks hold only weak references, so an answer that
// arrives after the routine is gone finds no record and is dropped.
struct LauncherDownloader::Transfer {
  bool done = false;
  engine::HttpResponse response;
  float progress = 0.0f;
};

// One transfer in flight: counted while it runs; a routine that ends early
// (stopped, its host gone) cancels it, so it leaves no file.
struct LauncherDownloader::Running {
  std::shared_ptr<int> active;
  engine::HttpHandle* handle;
  const Transfer* transfer;
  Running(std::shared_ptr<int> counter, engine::HttpHandle* h, const Transfer* t)
      : active(std::move(counter)), handle(h), transfer(t) {
    ++*active;
  }
  ~Running() {
    --*active;
    if (!transfer->done) handle->Cancel();
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
};

LauncherDownloader::LauncherDownloader() : http_(std::make_unique<engine::HttpClient>()) {}
LauncherDownloader::~LauncherDownloader() = default;

// `out` and `stop` are kept as plain pointers across frames, so the caller must keep both alive
// until the routine ends.
engine::Routine LauncherDownloader::Get(std::string url, std::filesystem::path target, int maxRetries,
                                        double retryWait, bool retryHttpErrors, Result* out, const bool* stop,
                                        std::function<void(float)> onFrame, Headers headers) {
  *out = Result{};
  // Attempt 0 is the first try, so a maxRetries of 2 allows at most three requests.
  for (int attempt = 0;; ++attempt) {
    engine::Files::Delete(target);
    auto transfer = std::make_shared<Transfer>();
    std::weak_ptr<Transfer> weak = transfer;
    ++started_;
    engine::HttpRequest request;
    request.url = MirelHelper::GetCurrentTimeURL(url);
    request.headers = headers;
    request.downloadTo = target;
    request.timeout = std::chrono::milliseconds(0);
    request.onProgress = [weak](float p) {
      if (auto t = weak.lock()) t->progress = p;
    };
    engine::HttpHandle handle = http_->Send(std::move(request), [weak](const engine::HttpResponse& r) {
      if (auto t = weak.lock()) {
        t->response = r;
        t->done = true;
      }
    });
    Transfer* t = transfer.get();
    {
      // The inner scope ends the guard before the result is judged, so the wait between retries
      // does not count as an active transfer.
      Running running(active_, &handle, t);
      bool cancelled = false;
      while (!t->done) {
        if (stop && *stop && !cancelled) {
          handle.Cancel();
          cancelled = true;
        }
        if (onFrame) onFrame(t->progress);
        co_await engine::NextFrame();
      }
    }
    const engine::HttpResponse& r = t->response;
    // A stop is tested before success, so a transfer that completes just as the caller stops is
    // still reported as stopped.
    if (stop && *stop) {
      out->error = "stopped";
      co_return;
    }
    out->code = r.code;
    if (r.Ok()) {
      out->ok = true;
      co_return;
    }
    out->httpError = r.result == engine::HttpResult::HttpError;
    out->error = out->httpError ? "HTTP " + std::to_string(r.code) + " " + url
                                : (r.error.empty() ? std::string(engine::HttpResponse::ResultName(r.result)) : r.error);
    const bool connection = r.result == engine::HttpResult::NetworkError || r.result == engine::HttpResult::TimedOut;
    // With retryHttpErrors off, an HTTP 404 ends here on the first attempt, while a timeout goes
    // on until attempt reaches maxRetries.
    if (!(connection || (retryHttpErrors && out->httpError)) || attempt >= maxRetries) co_return;
    engine::Log::Warning("MirelLauncher", "download failed ({}), retry {} of {}", out->error, attempt + 1, maxRetries);
    co_await engine::Seconds(retryWait);
  }
}

engine::Routine LauncherDownloader::RefreshVersions(int maxRetries, std::function<void(float)> progress, bool* ok) {
  RemoteVersions* remote = RemoteVersions::MakeInstance();
  remote->Init();
  co_await engine::NextFrame();
  // The callbacks may come after this routine ended (its host gone).
  auto done = std::make_shared<std::pair<bool, bool>>(false, false);
  remote->RefreshVersions(true, maxRetries, std::move(progress), [done](bool result) {
    // The result is stored before the flag that ends the wait.
    done->second = result;
    done->first = true;
  });
  const std::pair<bool, bool>* state = done.get();
  const std::function<bool()> waitOver = [state] { return state->first; };
  co_await engine::Until(waitOver);
  *ok = done->second;
}
