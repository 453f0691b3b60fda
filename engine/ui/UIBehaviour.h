#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;
class SceneObject;

// Base of the UI components. A UI component lives on an object with a rect
// frame: when it wakes on an object with a plain Transform, the transform is
// replaced by a RectTransform. It also receives the UI's own notifications,
// which the rect frames, canvases and canvas groups send.
class UIBehaviour : public Behaviour {
 public:
  RectTransform* rectTransform() const;
  // Active in the hierarchy and enabled (OnEnable delivered).
  bool IsActive() const { return isActiveAndEnabled(); }

  // --- delivery (engine side) ---
  // OnRectTransformDimensionsChange to the components of `obj`.
  static void NotifyDimensionsChanged(SceneObject& obj);
  // OnTransformParentChanged to the components of `obj`, then
  // OnCanvasHierarchyChanged to those of its descendants.
  static void NotifyParentChanged(SceneObject& obj);
  static void NotifyChildrenChanged(SceneObject& obj);
  // OnCanvasGroupChanged to the components of `obj` and its descendants.
  static void NotifyCanvasGroupChanged(SceneObject& obj);
  // OnCanvasHierarchyChanged to the descendants of `obj` (and to its own
  // components with includeSelf).
  static void NotifyCanvasHierarchyChanged(SceneObject& obj, bool includeSelf);

 protected:
  UIBehaviour() = default;

  // Subclasses that override Awake call this one first.
  void Awake() override;

  // The rect frame's size changed (or its pivot moved the rect).
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  // A child was added, removed or reordered.
  virtual void OnTransformChildrenChanged() {}
  // A canvas group at or above this object changed.
  virtual void OnCanvasGroupChanged() {}
  // A canvas above this object was added, removed, enabled or disabled, or
  // an ancestor moved.
  virtual void OnCanvasHierarchyChanged() {}

 private:
  template <class Fn>
  static void ForEachOn(SceneObject& obj, Fn fn);
  template <class Fn>
  static void ForEachBelow(SceneObject& obj, Fn fn);
};

}  // namespace engine
