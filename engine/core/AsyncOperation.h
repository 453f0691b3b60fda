#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Scene;

// A scene load or unload that completes in the scene phase of a later
// frame, on the main thread. Kept by shared_ptr; the engine holds it until
// it is done.
class AsyncOperation {
 public:
  using Callback = std::function<void(AsyncOperation&)>;

  bool isDone() const { return done_; }
  // 0 while waiting, 1 when done.
  float progress() const { return done_ ? 1.0f : 0.0f; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  // The loaded scene once a load succeeded; null otherwise.
  Scene* scene() const;
  const std::string& sceneName() const { return sceneName_; }

  // Called once when the operation is done (at once when it already is).
  // A throwing callback is logged; the others still run.
  void OnCompleted(Callback callback);

 private:
  friend class SceneManager;

  void Finish(Scene* scene, bool failed, std::string error);

  std::string sceneName_;
  bool done_ = false;
  bool failed_ = false;
  std::string error_;
  Ref<Scene> scene_;
  std::vector<Callback> callbacks_;
};

}  // namespace engine
