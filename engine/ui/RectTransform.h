#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class SceneObject;

// The rect frame of a UI object: a Transform whose x/y placement comes from
// anchors (normalised corners in the parent's rect), a pivot, an anchored
// position and a size delta. The numbers are real: hit tests, layout and
// game code read them.
//
// - rect(): the rectangle in local space, the pivot at the origin. Its size
//   is sizeDelta + parent size x (anchorMax - anchorMin).
// - The anchored position is the pivot's offset from the anchor reference
//   point (the anchors' rectangle at the pivot's fraction) in the parent's
//   rect. It is kept when the parent's rect, the anchors or the pivot
//   change; the local position follows.
// - A frame without a rect-frame parent has a parent rect of size zero at
//   its origin, so its anchored position is its local x/y.
// - Re-parenting without keeping the world position keeps the anchored
//   position (the frame lands where its anchors say in the new parent);
//   keeping the world position keeps the world position.
// - A new frame starts at anchored position zero, anchors and pivot at the
//   centre and size 100 x 100.
//
// Size changes are reported to the object's UI components
// (UIBehaviour::OnRectTransformDimensionsChange).
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  // The rect frame of an object or a component's object, or null.
  static RectTransform* Of(const SceneObject* obj);
  static RectTransform* Of(const Component* component);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  // Both anchors at once (one relayout).
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& value);

  // The corners' distances from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);

  Rect rect() const;
  // The parent frame's rect (zero without a rect-frame parent).
  Rect parentRect() const;

  // Bottom-left, top-left, top-right, bottom-right; local space (z = 0).
  std::array<Vector3, 4> GetLocalCorners() const;
  // The same corners in world space.
  std::array<Vector3, 4> GetWorldCorners() const;

  // Sets the size along an axis through the size delta, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the frame to one edge of the parent at `inset` from it, with
  // `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Stretches the frame over its parent: anchors 0..1, no offsets.
  void SetStretch();

 protected:
  void Awake() override;
  void OnTransformParentChanged() override;
  void OnTransformChildrenChanged() override;
  void CopyPlacementFrom(const Transform& other) override;

 private:
  const RectTransform* parentFrame() const;
  Vector2 AnchorReference() const;
  // A new frame takes its place at anchored position zero (unless its local
  // position was already set by the time the frame is first used).
  void EnsurePlaced() const;
  void SetLocalXY(Vector2 xy);
  // Keeps the anchored position across a change of anchors, pivot or size.
  template <class F>
  void Relayout(F change);
  // The parent's rect changed: keep the anchored position, then pass on.
  void ParentRectChanged();
  // Compares the rect with the one last seen; on a change tells the children
  // and (for a size change) the UI components.
  void AfterRectMaybeChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};

  // The anchor reference the local position was last placed from, the local
  // x/y written then, and the rect last reported.
  mutable bool placed_ = false;
  mutable Vector2 placedRef_;
  mutable Vector2 placedLocal_;
  mutable Rect seenRect_;
};

}  // namespace engine
