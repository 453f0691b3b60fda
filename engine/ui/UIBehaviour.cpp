/*
 * Delivers UI notifications to components and gives UI objects their rect frame. The Notify
 * functions choose which callback goes to an object's own components and which to its descendants,
 * while ForEachOn and ForEachBelow do the walking. Awake installs the UI runtime first and then
 * swaps a plain Transform for a RectTransform.
 */
#include "engine/ui/UIBehaviour.h"

#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

template <class Fn>
void UIBehaviour::ForEachOn(SceneObject& obj, Fn fn) {
  std::vector<UIBehaviour*> list = obj.GetComponents<UIBehaviour>();
  for (UIBehaviour* b : list) {
    // An earlier callback in this loop may have destroyed a later component, so each is checked
    // just before its call.
    if (b && b->IsAlive()) Guard::Run("UI notification", b, [&] { fn(*b); });
  }
}

template <class Fn>
void UIBehaviour::ForEachBelow(SceneObject& obj, Fn fn) {
  Transform* t = obj.transform();
  // The walk is depth first, a child's components before its own children, and leaves out `obj`
  // itself. childCount is read again on each pass, so the bound follows children that a callback
  // adds or removes.
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* c = t->GetChild(i);
    if (!c) continue;
    ForEachOn(*c->sceneObject(), fn);
    ForEachBelow(*c->sceneObject(), fn);
  }
}

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void UIBehaviour::Awake() {
  UiRuntime::EnsureInstalled();
  if (!rectTransform() && sceneObject()) sceneObject()->ReplaceTransform<RectTransform>();
}

void UIBehaviour::NotifyDimensionsChanged(SceneObject& obj) {
  ForEachOn(obj, [](UIBehaviour& b) { b.OnRectTransformDimensionsChange(); });
}

void UIBehaviour::NotifyParentChanged(SceneObject& obj) {
  ForEachOn(obj, [](UIBehaviour& b) { b.OnTransformParentChanged(); });
  ForEachBelow(obj, [](UIBehaviour& b) { b.OnCanvasHierarchyChanged(); });
}

void UIBehaviour::NotifyChildrenChanged(SceneObject& obj) {
  ForEachOn(obj, [](UIBehaviour& b) { b.OnTransformChildrenChanged(); });
}

void UIBehaviour::NotifyCanvasGroupChanged(SceneObject& obj) {
  ForEachOn(obj, [](UIBehaviour& b) { b.OnCanvasGroupChanged(); });
  ForEachBelow(obj, [](UIBehaviour& b) { b.OnCanvasGroupChanged(); });
}

void UIBehaviour::NotifyCanvasHierarchyChanged(SceneObject& obj, bool includeSelf) {
  if (includeSelf) ForEachOn(obj, [](UIBehaviour& b) { b.OnCanvasHierarchyChanged(); });
  ForEachBelow(obj, [](UIBehaviour& b) { b.OnCanvasHierarchyChanged(); });
}

}  // namespace engine
