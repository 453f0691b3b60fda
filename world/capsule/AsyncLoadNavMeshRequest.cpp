/*
 * Parses one navigation mesh on its own thread and reports the outcome through two atomic flags.
 */
#include "world/capsule/AsyncLoadNavMeshRequest.h"

#include <exception>
#include <span>

#include "world/nav/PathGuider.h"

// The length is capped using bytes_, which is declared before length_ and so already filled: 500
// for a 300-byte buffer becomes 300.
AsyncLoadNavMeshRequest::AsyncLoadNavMeshRequest(std::string capsuleFullName, std::vector<std::uint8_t> bytes,
                                                 std::size_t length)
    : bytes_(std::move(bytes)), length_(length <= bytes_.size() ? length : bytes_.size()),
      capsuleFullName_(std::move(capsuleFullName)) {}

AsyncLoadNavMeshRequest::~AsyncLoadNavMeshRequest() {
  // Destroying a joinable std::thread terminates the process.
  if (worker_.joinable()) worker_.join();
}

void AsyncLoadNavMeshRequest::Start() { worker_ = std::thread([this] { Run(); }); }

void AsyncLoadNavMeshRequest::Run() {
  try {
    PathGuider::LoadNavMesh(capsuleFullName_, std::span<const std::uint8_t>(bytes_.data(), length_));
  } catch (const std::exception& e) {
    message_ = e.what();
    error.exchange(1, std::memory_order_acq_rel);
  } catch (...) {
    message_ = "navigation mesh load failed";
    error.exchange(1, std::memory_order_acq_rel);
  }
  // Set last, on failure too, so whoever sees it also sees message_ and error.
  complete.exchange(1, std::memory_order_acq_rel);
}

std::vector<std::uint8_t> AsyncLoadNavMeshRequest::Finish() {
  if (worker_.joinable()) worker_.join();
  return std::move(bytes_);
}
