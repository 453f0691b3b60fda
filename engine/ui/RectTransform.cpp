/*
 * Keeps a UI frame's local x/y in step with its anchors, pivot and size delta. The anchored
 * position is not stored: it is the local x/y minus the cached reference placedRef_, so the two
 * must be updated together. Changes of anchors, pivot or size go through Relayout, which moves the
 * frame and then compares its rect with seenRect_; a difference travels down to the child frames.
 * EnsurePlaced fills the caches before they are first read.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
namespace {

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

RectTransform* RectTransform::Of(const SceneObject* obj) {
  return obj ? dynamic_cast<RectTransform*>(obj->transform()) : nullptr;
}

RectTransform* RectTransform::Of(const Component* component) {
  return component ? Of(component->sceneObject()) : nullptr;
}

// Looks at the direct parent only: a plain Transform in between ends the chain of rect frames.
const RectTransform* RectTransform::parentFrame() const { return dynamic_cast<const RectTransform*>(parent()); }

Rect RectTransform::parentRect() const {
  const RectTransform* p = parentFrame();
  return p ? p->rect() : Rect();
}

// Worked out anew up the chain of parent frames at each call. With a parent 1000 wide, anchors 0
// to 1 and a size delta of -20, the width is 980.
Rect RectTransform::rect() const {
  const Vector2 parentSize = parentRect().size();
  const Vector2 size = sizeDelta_ + Vector2::Scale(parentSize, anchorMax_ - anchorMin_);
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* p = parentFrame();
  if (!p) return Vector2::Zero();
  const Rect pr = p->rect();
  // Both anchors at (1, 1) in a 1000 x 500 parent pivoted at its centre give (500, 250), the
  // parent's top right corner.
  const Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return {pr.xMin() + pr.width * a.x, pr.yMin() + pr.height * a.y};
}

void RectTransform::EnsurePlaced() const {
  if (placed_) return;
  placed_ = true;
  auto* self = const_cast<RectTransform*>(this);
  const Vector2 ref = AnchorReference();
  const Vector3 local = localPosition();
  placedRef_ = ref;
  // Zero x/y counts as not yet set and moves to the reference. Other values stay, and the anchored
  // position becomes their distance from the reference.
  if (local.x == 0.0f && local.y == 0.0f) {
    self->SetLocalXY(ref);
  } else {
    placedLocal_ = {local.x, local.y};
  }
  seenRect_ = rect();
}

void RectTransform::SetLocalXY(Vector2 xy) {
  const Vector3 local = localPosition();
  // Recorded even when the position already matches, because OnTransformParentChanged compares
  // against it.
  placedLocal_ = xy;
  if (local.x != xy.x || local.y != xy.y) SetLocalPosition({xy.x, xy.y, local.z});
}

void RectTransform::Awake() { EnsurePlaced(); }

Vector2 RectTransform::anchoredPosition() const {
  EnsurePlaced();
  const Vector3 p = localPosition();
  return {p.x - placedRef_.x, p.y - placedRef_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  EnsurePlaced();
  SetLocalXY(placedRef_ + value);
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
  EnsurePlaced();
  const Vector2 xy = placedRef_ + Vector2(value.x, value.y);
  // SetLocalXY would keep the old z, so x/y are recorded here and all three are written at once.
  placedLocal_ = xy;
  SetLocalPosition({xy.x, xy.y, value.z});
}

template <class F>
void RectTransform::Relayout(F change) {
  EnsurePlaced();
  // Must be read before placedRef_ is replaced, since it is measured from the old reference.
  const Vector2 anchored = anchoredPosition();
  change();
  placedRef_ = AnchorReference();
  SetLocalXY(placedRef_ + anchored);
  AfterRectMaybeChanged();
}

void RectTransform::SetAnchorMin(Vector2 value) {
  if (Same(value, anchorMin_)) return;
  Relayout([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  if (Same(value, anchorMax_)) return;
  Relayout([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (Same(min, anchorMin_) && Same(max, anchorMax_)) return;
  Relayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 value) {
  if (Same(value, pivot_)) return;
  Relayout([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (Same(value, sizeDelta_)) return;
  Relayout([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - offsetMin();
  // Moves the pivot just enough to hold the opposite corner still. With pivot 0.5, size 100 and
  // anchored position 0, changing the offset from -50 to -30 gives size 80 and position 10, so the
  // maximum offset stays 50.
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot_);
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - offsetMax();
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
          Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> c = GetLocalCorners();
  for (Vector3& v : c) v = TransformPoint(v);
  return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // Takes off what the anchors already span: for a size of 460 in a 1000 wide parent with anchors
  // 0 to 1, the delta is -540.
  delta[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 min = anchorMin_;
  Vector2 max = anchorMax_;
  min[axis] = anchor;
  max[axis] = anchor;
  SetAnchors(min, max);
  Vector2 delta = sizeDelta_;
  delta[axis] = size;
  SetSizeDelta(delta);
  Vector2 anchored = anchoredPosition();
  // The anchored position belongs to the pivot, not the edge. For the top edge with inset 10, size
  // 100 and pivot 0.5 it is -60, which puts the frame's top at -10.
  anchored[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchoredPosition(anchored);
}

void RectTransform::SetStretch() {
  SetAnchors(Vector2::Zero(), Vector2::One());
  SetSizeDelta(Vector2::Zero());
  SetAnchoredPosition(Vector2::Zero());
}

void RectTransform::ParentRectChanged() {
  if (!placed_) {
    EnsurePlaced();
    return;
  }
  const Vector2 ref = AnchorReference();
  if (!Same(ref, placedRef_)) {
    const Vector2 anchored = anchoredPosition();
    placedRef_ = ref;
    SetLocalXY(ref + anchored);
  }
  AfterRectMaybeChanged();
}

void RectTransform::AfterRectMaybeChanged() {
  const Rect r = rect();
  // An unchanged rect ends the walk down, since child frames depend on this one's anchors and size
  // only through its rect.
  if (r == seenRect_) return;
  const bool sized = r.width != seenRect_.width || r.height != seenRect_.height;
  seenRect_ = r;
  for (int i = 0; i < childCount(); ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->ParentRectChanged();
  }
  // A pivot change shifts the rect without resizing it, so the children are told but the
  // components are not.
  if (sized && sceneObject()) UIBehaviour::NotifyDimensionsChanged(*sceneObject());
}

void RectTransform::OnTransformParentChanged() {
  if (!placed_) {
    EnsurePlaced();
  } else {
    const Vector3 local = localPosition();
    const Vector2 ref = AnchorReference();
    // An exact match with the x/y this frame last wrote is the sign that re-parenting left the
    // local position alone.
    if (local.x == placedLocal_.x && local.y == placedLocal_.y) {
      // The local position was kept: keep the anchored position instead.
      const Vector2 anchored = Vector2(local.x, local.y) - placedRef_;
      placedRef_ = ref;
      SetLocalXY(ref + anchored);
    } else {
      // The world position was kept: the anchored position follows from it.
      placedRef_ = ref;
      placedLocal_ = {local.x, local.y};
    }
  }
  AfterRectMaybeChanged();
  if (sceneObject()) UIBehaviour::NotifyParentChanged(*sceneObject());
}

void RectTransform::OnTransformChildrenChanged() {
  if (sceneObject()) UIBehaviour::NotifyChildrenChanged(*sceneObject());
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
  Transform::CopyPlacementFrom(other);
  if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    sizeDelta_ = r->sizeDelta_;
    // The caches come along with the anchors, so a copy of a placed frame counts as placed and
    // EnsurePlaced leaves it as it is. Nothing is notified here.
    placed_ = r->placed_;
    placedRef_ = r->placedRef_;
    placedLocal_ = r->placedLocal_;
    seenRect_ = r->seenRect_;
  }
}

}  // namespace engine
