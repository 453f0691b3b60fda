#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// One unpack job of the in-game download, shared by the main thread and the
// worker that runs it. The worker fills in exactly one outcome and publishes
// it last (release); the main thread polls Finished() once per frame
// (acquire) and reads the outcome only after that.
struct UnzipRequest {
  std::string zipPath;
  std::string tmpUnzipPath;
  std::string finalAssetPath;
  std::string entryName;
  std::int64_t volume = 0;
  std::string md5;

  std::atomic<bool> result{false};
  std::string errorMessage;
  std::atomic<bool> failed{false};

  bool Finished() const { return result.load(std::memory_order_acquire) || failed.load(std::memory_order_acquire); }
  void Succeed() { result.store(true, std::memory_order_release); }
  void Fail(std::string message) {
    errorMessage = std::move(message);
    failed.store(true, std::memory_order_release);
  }
};
