/*
 * Starts an HTTP download and returns a record that its three callbacks keep up to date. The
 * callbacks own nothing, so once the caller drops the returned pointer they find no record and do
 * nothing.
 */
#include "assets/DownloadTransfer.h"

#include "engine/io/HttpClient.h"

std::shared_ptr<DownloadTransfer> DownloadTransfer::Start(engine::HttpClient& http, std::string url,
                                                          std::filesystem::path target, engine::HttpHandle* handle) {
  auto transfer = std::make_shared<DownloadTransfer>();
  std::weak_ptr<DownloadTransfer> weak = transfer;
  engine::HttpHandle request = http.Download(
      std::move(url), std::move(target),
      [weak](const engine::HttpResponse& response) {
        if (auto t = weak.lock()) {
          t->done = true;
          t->ok = response.Ok();
          // Set on success too, so `ok`, not an empty text here, tells how the download ended.
          t->error =
              response.error.empty() ? std::string(engine::HttpResponse::ResultName(response.result)) : response.error;
        }
      },
      [weak](float p) {
        if (auto t = weak.lock()) t->progress = p;
      },
      [weak](std::int64_t bytes) {
        if (auto t = weak.lock()) t->received = bytes;
      });
  if (handle) *handle = std::move(request);
  return transfer;
}
