#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs the work of asynchronous asset operations in the EarlyUpdate stage of
// the next frame (never inside the call that asked for it), in posting
// order; work posted while the queue runs waits for the frame after. Main
// thread only. Engine::Reset drops what is pending.
class AssetOperationQueue {
 public:
  static void Post(std::function<void()> work);
  // Runs what was posted before this call (the frame hook calls it); returns
  // how many ran. A throwing function is logged and the rest still run.
  static std::size_t RunPending();
  static std::size_t PendingCount();
};

}  // namespace engine
