#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// A loaded scene: a name, a handle (unique for the run, never 0), and its
// root objects in order. Scenes are made and unloaded by SceneManager; keep
// a Ref<Scene> (or the name) across frames.
class Scene final : public Object {
 public:
  ~Scene() override;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  // True from the moment the builder has run until the unload starts.
  bool isLoaded() const { return loaded_; }
  // Alive and loaded.
  bool IsValid() const { return IsAlive() && loaded_; }

  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<SceneObject*> GetRootObjects() const;

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class Lifecycle;
  friend class Transform;

  Scene(std::string name, int handle);

  std::string name_;
  int handle_;
  bool loaded_ = false;
  // The builder is running: objects wait with Awake until it returns.
  bool building_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
