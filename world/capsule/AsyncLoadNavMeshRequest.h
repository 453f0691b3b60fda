#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// One navigation-mesh load, shared between the main thread and the worker
// that parses it. The worker touches only this record and the native
// library: it reads the buffer and writes the message, then the flags. The
// buffer belongs to the worker from Start until the main thread has seen
// `complete`; Finish then joins the worker and hands the buffer back.
class AsyncLoadNavMeshRequest {
 public:
  AsyncLoadNavMeshRequest(std::string capsuleFullName, std::vector<std::uint8_t> bytes, std::size_t length);
  ~AsyncLoadNavMeshRequest();
  AsyncLoadNavMeshRequest(const AsyncLoadNavMeshRequest&) = delete;
  AsyncLoadNavMeshRequest& operator=(const AsyncLoadNavMeshRequest&) = delete;

  // Loads the mesh on a worker thread.
  void Start();
  bool IsComplete() const { return complete.load(std::memory_order_acquire) == 1; }
  bool HasError() const { return error.load(std::memory_order_acquire) == 1; }
  // After IsComplete: joins the worker and gives the buffer back.
  std::vector<std::uint8_t> Finish();

  const std::string& capsuleFullName() const { return capsuleFullName_; }
  const std::string& message() const { return message_; }

 private:
  void Run();

  std::atomic<std::int64_t> complete{0};
  std::atomic<std::int64_t> error{0};
  std::string message_;
  std::vector<std::uint8_t> bytes_;
  std::size_t length_ = 0;
  std::string capsuleFullName_;
  std::thread worker_;
};
