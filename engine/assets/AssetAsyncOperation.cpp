/*
 * Runs the completion callbacks of an operation, containing what they throw so that one failure
 * does not stop the rest.
 */
#include "engine/assets/AssetAsyncOperation.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

void RunContained(const AssetAsyncOperation::Callback& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("assets", "completion callback failed: {}", e.what());
  } catch (...) {
    Log::Error("assets", "completion callback failed");
  }
}

}  // namespace

void AssetAsyncOperation::OnCompleted(Callback callback) {
  if (!callback) return;
  if (done_) {
    RunContained(callback);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AssetAsyncOperation::Finish() {
  if (done_) return;
  // Set before the callbacks run, so one that registers another on this operation has it run at
  // once instead of stored.
  done_ = true;
  std::vector<Callback> callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (const auto& callback : callbacks) RunContained(callback);
}

}  // namespace engine
