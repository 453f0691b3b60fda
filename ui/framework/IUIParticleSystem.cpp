/*
 * Collects particle systems by walking an object tree depth first. Each object's own systems come
 * before those of its children, active state is not checked, and a null root gives an empty list.
 */
#include "ui/framework/IUIParticleSystem.h"

#include "engine/core/SceneObject.h"

std::vector<IUIParticleSystem*> IUIParticleSystem::FindAllIn(engine::SceneObject* root) {
  std::vector<IUIParticleSystem*> out;
  if (!root) return out;
  for (int i = 0; i < root->componentCount(); ++i)
    if (auto* p = dynamic_cast<IUIParticleSystem*>(root->GetComponentAt(i))) out.push_back(p);
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    std::vector<IUIParticleSystem*> below = FindAllIn(root->transform()->GetChild(i)->sceneObject());
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}
