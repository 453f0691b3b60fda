/*
 * Supplies what concrete layout groups build on: gathering the children to lay out, storing size
 * totals per axis and turning a position into anchors and offsets. The child list is refreshed in
 * the horizontal calculation pass, so later steps of a rebuild work from that list. Axis 0 is
 * horizontal and 1 vertical throughout. Setters and callbacks end in LayoutRebuilder, which does
 * the work later.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool IgnoresLayout(const SceneObject* o) {
  for (int i = 0; i < o->componentCount(); ++i) {
    const Component* c = o->GetComponentAt(i);
    const auto* ig = dynamic_cast<const ILayoutIgnorer*>(c);
    if (!ig) continue;
    // A disabled ignorer has no say; another enabled one can still take the object out.
    if (const auto* b = dynamic_cast<const Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
    if (ig->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace

void LayoutGroup::SetPadding(const RectOffset& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  if (alignment == childAlignment_) return;
  childAlignment_ = alignment;
  SetDirty();
}

void LayoutGroup::CollectChildren() {
  children_.clear();
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  for (int i = 0; i < rt->childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i));
    if (!child || !child->sceneObject()->activeInHierarchy()) continue;
    if (IgnoresLayout(child->sceneObject())) continue;
    children_.push_back(child);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const RectTransform* rt = rectTransform();
  const float available = rt ? rt->rect().size()[axis] : 0.0f;
  // With 400 available, 110 required and no padding, 290 is left over; a centred alignment (0.5)
  // starts at 145.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (!rect) return;
  SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
  if (!rect) return;
  // With both anchors at one point, sizeDelta is the size itself, so it can be written directly.
  rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  Vector2 delta = rect->sizeDelta();
  delta[axis] = size;
  rect->SetSizeDelta(delta);
  Vector2 anchored = rect->anchoredPosition();
  const Vector2 pivot = rect->pivot();
  // The anchored position locates the pivot, and y grows upwards: pos 20, size 50, pivot 0.5 and
  // scale 1 give -45 on the vertical axis.
  anchored[axis] = axis == 0 ? pos + size * pivot[axis] * scaleFactor : -pos - size * (1.0f - pivot[axis]) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() {
  // IsActive is not asked here, so that the mark is still made while the group is being disabled.
  if (sceneObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  // Frame changes made by the layout pass itself must not mark the layout again.
  if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

}  // namespace engine
