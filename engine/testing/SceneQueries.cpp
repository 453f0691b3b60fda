/*
 * Resolves slash-separated paths to objects and turns an object back into such a path. Both
 * lookups walk the scenes through SceneManager and share one helper, which matches a root by name
 * and leaves the rest of the path to its transform.
 */
#include "engine/testing/SceneQueries.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine::testing {
namespace {

SceneObject* FromRoot(Scene& scene, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  if (rootName.empty()) return nullptr;
  for (SceneObject* root : scene.GetRootObjects()) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // Roots can share a name, so a failed descent under one moves on to the next.
    if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->sceneObject();
  }
  return nullptr;
}

}  // namespace

Ref<SceneObject> SceneQueries::FindByPath(std::string_view scenePath) {
  const std::size_t slash = scenePath.find('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view sceneName = scenePath.substr(0, slash);
  SceneObject* found = nullptr;
  SceneManager::ForEachScene([&](Scene& scene) {
    // The callback cannot end the walk, so the check on found keeps the first match.
    if (!found && scene.name() == sceneName) found = FromRoot(scene, scenePath.substr(slash + 1));
  });
  return found;
}

Ref<SceneObject> SceneQueries::FindInScenes(std::string_view path) {
  SceneObject* found = nullptr;
  SceneManager::ForEachScene([&](Scene& scene) {
    if (!found) found = FromRoot(scene, path);
  });
  return found;
}

std::string SceneQueries::PathOf(const SceneObject* obj) {
  if (!obj) return "<none>";
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = obj; o; o = o->transform()->parent() ? o->transform()->parent()->sceneObject() : nullptr)
    chain.push_back(o);
  std::string path = obj->scene() ? obj->scene()->name() : std::string("<no scene>");
  // The chain was gathered from the object upwards; reading it backwards puts the root first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    path += '/';
    path += (*it)->name();
  }
  return path;
}

}  // namespace engine::testing
