/*
 * Collects renderers once in Awake and registers with OutlineSystem while enabled, provided the
 * list is not empty. Disabling unregisters it but keeps the list, so enabling it again needs no
 * new search.
 */
#include "actor/presentation/render/Outlined.h"

#include "actor/presentation/render/OutlineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace {

// A particle system on the renderer's object or on any active ancestor.
bool UnderParticles(const engine::Renderer& renderer) {
  for (const engine::Transform* t = renderer.transform(); t; t = t->parent()) {
    const bool own = t == renderer.transform();
    // The renderer's own object counts even when inactive; an inactive ancestor is passed over and
    // the walk goes on.
    if ((own || t->sceneObject()->activeSelf()) && t->sceneObject()->GetComponent<engine::ParticleSystem>()) return true;
  }
  return false;
}

}  // namespace

void Outlined::Awake() {
  for (engine::Renderer* renderer : sceneObject()->GetComponentsInChildren<engine::Renderer>(false)) {
    if (!UnderParticles(*renderer)) _renderers.emplace_back(renderer);
  }
}

void Outlined::OnEnable() {
  if (!_renderers.empty()) OutlineSystem::instance().Add(*this);
}

void Outlined::OnDisable() { Remove(); }

void Outlined::OnDestroy() { _renderers.clear(); }

void Outlined::Remove() {
  // With no system there is nothing to leave.
  if (OutlineSystem::CheckInstance()) OutlineSystem::instance().Remove(*this);
}
