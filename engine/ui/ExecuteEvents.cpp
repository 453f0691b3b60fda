/*
 * Gathers the components of one object that may receive a UI event, and supplies the upward step
 * for searching its ancestors.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

bool Eligible(const Component* c) {
  // Only a Behaviour has its own enabled state; for other components the object being active in
  // the hierarchy is enough.
  if (const auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
  return c->sceneObject() && c->sceneObject()->activeInHierarchy();
}

}  // namespace

void ExecuteEvents::Collect(SceneObject* target, Match match, std::vector<Component*>& out) {
  if (!target || !target->IsAlive() || !target->activeInHierarchy()) return;
  for (int i = 0; i < target->componentCount(); ++i) {
    // Handlers go into a separate list first, so a handler that changes the object's components
    // does not upset this index loop.
    Component* c = target->GetComponentAt(i);
    if (c && match(c) && Eligible(c)) out.push_back(c);
  }
}

bool ExecuteEvents::Has(SceneObject* target, Match match) {
  std::vector<Component*> list;
  Collect(target, match, list);
  return !list.empty();
}

SceneObject* ExecuteEvents::Parent(SceneObject* obj) {
  const Transform* p = obj && obj->transform() ? obj->transform()->parent() : nullptr;
  return p ? p->sceneObject() : nullptr;
}

}  // namespace engine
