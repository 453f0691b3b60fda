/*
 * Keeps the settings of a canvas group and answers, for an object, what the groups on it and above
 * it add up to. The setters and the lifecycle hooks end in Changed(), which sends the canvas-group
 * notification for the group's object. The static queries cache nothing: each call goes up the
 * transforms through Walk() and folds the groups it meets into one result.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Visits the enabled groups from `obj` upwards until one ignores its
// parents; stops early when `visit` returns false.
template <class Visit>
void Walk(const SceneObject* obj, Visit visit) {
  for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
    const std::vector<CanvasGroup*> groups = t->GetComponents<CanvasGroup>();
    // The stop is held back until the inner loop ends, so other groups on the same object still
    // count whatever their component order.
    bool stop = false;
    for (const CanvasGroup* g : groups) {
      if (!g->isActiveAndEnabled()) continue;
      if (!visit(*g)) return;
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::Changed() {
  if (sceneObject()) UIBehaviour::NotifyCanvasGroupChanged(*sceneObject());
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha = Mathf::Clamp01(alpha);
  // Compared after clamping: setting 3 on a group already at 1 sends no notification.
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Changed();
}

void CanvasGroup::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (value == blocksRaycasts_) return;
  blocksRaycasts_ = value;
  Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (value == ignoreParentGroups_) return;
  ignoreParentGroups_ = value;
  Changed();
}

void CanvasGroup::OnEnable() { Changed(); }
void CanvasGroup::OnDisable() { Changed(); }
void CanvasGroup::OnTransformParentChanged() { Changed(); }

float CanvasGroup::EffectiveAlpha(const SceneObject* obj) {
  float a = 1.0f;
  Walk(obj, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* obj) {
  bool ok = true;
  Walk(obj, [&](const CanvasGroup& g) {
    // Walk() ends at the first false, so the last value stored is false exactly when a visited
    // group refuses.
    ok = g.interactable();
    return ok;
  });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* obj) {
  bool ok = true;
  Walk(obj, [&](const CanvasGroup& g) {
    ok = g.blocksRaycasts();
    return ok;
  });
  return ok;
}

}  // namespace engine
