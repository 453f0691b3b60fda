#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::testing {

// Looks objects up by path for tests. Unlike SceneObject::Find these include
// inactive objects and take exact paths of direct children.
class SceneQueries {
 public:
  // "SceneName/Root/Child/...": a loaded scene (or "DontDestroyOnLoad"),
  // then a root of it, then direct children. Empty when any step is missing.
  static Ref<SceneObject> FindByPath(std::string_view scenePath);
  // "Root/Child/...": the first match starting from the roots of every
  // loaded scene in load order, then the DontDestroyOnLoad scene.
  static Ref<SceneObject> FindInScenes(std::string_view path);
  // "SceneName/Root/.../Name" of an object, for messages.
  static std::string PathOf(const SceneObject* obj);
};

}  // namespace engine::testing
