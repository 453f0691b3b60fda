/*
 * Work is held in one process-wide list and run in batches from a frame hook. Post installs the
 * hook on first use and appends; the hook calls RunPending, which takes the whole list and runs
 * it. There is no locking around the shared state.
 */
#include "engine/assets/AssetOperationQueue.h"

#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AssetOperationQueueQueueState {
  std::vector<std::function<void()>> pending;
  int hook = -1;
  bool resetHandler = false;
};

AssetOperationQueueQueueState& AssetOperationQueueS() {
  static AssetOperationQueueQueueState state;
  return state;
}

void EnsureHook() {
  AssetOperationQueueQueueState& s = AssetOperationQueueS();
  if (!s.resetHandler) {
    // Set once and not cleared by the handler, so repeated resets do not stack up handlers, while
    // hook returns to -1 and the next Post hooks in again.
    s.resetHandler = true;
    // Reset forgets frame hooks; the queue hooks in again on next use.
    Engine::AddResetHandler([] {
      AssetOperationQueueS().pending.clear();
      AssetOperationQueueS().hook = -1;
    });
  }
  if (s.hook < 0) s.hook = Engine::AddFrameHook(FrameStage::EarlyUpdate, [] { AssetOperationQueue::RunPending(); });
}

}  // namespace

void AssetOperationQueue::Post(std::function<void()> work) {
  if (!work) return;
  EnsureHook();
  AssetOperationQueueS().pending.push_back(std::move(work));
}

std::size_t AssetOperationQueue::RunPending() {
  // The list is taken out before anything runs, because work may call Post, and growing the vector
  // being looped over would invalidate the loop.
  std::vector<std::function<void()>> batch = std::move(AssetOperationQueueS().pending);
  AssetOperationQueueS().pending.clear();
  for (const auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("assets", "asset operation failed: {}", e.what());
    } catch (...) {
      Log::Error("assets", "asset operation failed");
    }
  }
  return batch.size();
}

std::size_t AssetOperationQueue::PendingCount() { return AssetOperationQueueS().pending.size(); }

}  // namespace engine
