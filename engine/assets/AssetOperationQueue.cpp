#include "engine/assets/AssetOperationQueue.h"

#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct QueueState {
  std::vector<std::function<void()>> pending;
  int hook = -1;
  bool resetHandler = false;
};

QueueState& S() {
  static QueueState state;
  return state;
}

void EnsureHook() {
  QueueState& s = S();
  if (!s.resetHandler) {
    s.resetHandler = true;
    // Reset forgets frame hooks; the queue hooks in again on next use.
    Engine::AddResetHandler([] {
      S().pending.clear();
      S().hook = -1;
    });
  }
  if (s.hook < 0) s.hook = Engine::AddFrameHook(FrameStage::EarlyUpdate, [] { AssetOperationQueue::RunPending(); });
}

}  // namespace

void AssetOperationQueue::Post(std::function<void()> work) {
  if (!work) return;
  EnsureHook();
  S().pending.push_back(std::move(work));
}

std::size_t AssetOperationQueue::RunPending() {
  std::vector<std::function<void()>> batch = std::move(S().pending);
  S().pending.clear();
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

std::size_t AssetOperationQueue::PendingCount() { return S().pending.size(); }

}  // namespace engine
