/*
 * Completes an operation once: OnCompleted queues callbacks until Finish stores the result and
 * runs them, and runs later ones at once.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Guard.h"
#include "engine/core/Scene.h"

namespace engine {

Scene* AsyncOperation::scene() const { return scene_.Get(); }

void AsyncOperation::OnCompleted(Callback callback) {
  if (!callback) return;
  if (done_) {
    Guard::Run("scene operation callback", nullptr, [&] { callback(*this); });
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Finish(Scene* scene, bool failed, std::string error) {
  if (done_) return;
  // Set before the callbacks run, so one added from inside a callback runs at once instead of
  // waiting forever.
  done_ = true;
  failed_ = failed;
  error_ = std::move(error);
  if (scene) scene_ = Ref<Scene>(scene);
  std::vector<Callback> callbacks;
  // Moved to a local, so the callables and their captures are released on return.
  callbacks.swap(callbacks_);
  for (auto& cb : callbacks) Guard::Run("scene operation callback", nullptr, [&] { cb(*this); });
}

}  // namespace engine
