#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Hands work from other threads to the main thread. Post may be called from
// any thread; the posted functions run, in posting order, inside the frame
// loop (or whenever the main thread calls RunPending).
class MainThread {
 public:
  static void Post(std::function<void()> work);

  // Runs what was posted before this call; work posted while it runs waits
  // for the next call. A throwing function is logged and the rest still run.
  // Returns how many ran.
  static std::size_t RunPending();

  // Drops what was posted and not yet run (test resets). Returns how many.
  static std::size_t DiscardPending();

  // The thread that first called RunPending (or MarkCurrent) is the main one.
  static void MarkCurrent();
  static bool IsMainThread();
};

}  // namespace engine
