#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// One unpack job on a pool thread. The thread writes `message`, then
// `error`, then `complete` last (release); the main thread reads `complete`
// once per frame (acquire) and only then the rest. The job itself (unpack,
// verify, install) is the caller's.
class AsyncUncompressZipRequest {
 public:
  using Job = std::function<bool(std::string* message)>;

  std::atomic<std::int64_t> complete{0};
  std::atomic<std::int64_t> error{0};
  std::string message;
  std::string zipFilePath;
  std::string destFilePath;

  ~AsyncUncompressZipRequest();

  // Runs the job on a thread of its own.
  static std::shared_ptr<AsyncUncompressZipRequest> Start(std::string zipFilePath, std::string destFilePath, Job job);
  // The same job on the calling thread.
  void RunHere(const Job& job);

  bool IsComplete() const { return complete.load(std::memory_order_acquire) == 1; }
  bool IsError() const { return error.load(std::memory_order_acquire) == 1; }

 private:
  std::thread thread_;
};
