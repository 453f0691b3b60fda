/*
 * Takes bones in as plain pointers, keeps them as Refs and finds them by their scene object's
 * name.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/SceneObject.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(bones_.size());
  // A destroyed bone keeps its place as null, so indices still line up with boneNames().
  for (const auto& b : bones_) out.push_back(b.Get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.assign(bones.begin(), bones.end());
}

std::vector<std::string> SkinnedMeshRenderer::boneNames() const {
  std::vector<std::string> out;
  for (const auto& b : bones_) out.push_back(b ? b->sceneObject()->name() : std::string());
  return out;
}

Transform* SkinnedMeshRenderer::FindBone(const std::string& name) const {
  for (const auto& b : bones_)
    if (Transform* t = b.Get(); t && t->sceneObject()->name() == name) return t;
  return nullptr;
}

}  // namespace engine
