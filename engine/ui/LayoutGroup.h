#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// Base of the layout groups: padding, child alignment, the children it lays
// out (active rect-frame children that do not ignore layout) and the sizes
// it reports as a layout element. Placing a child anchors it to the
// parent's top-left corner and sets its position (and size when the group
// controls it) along an axis.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& padding);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  // Collects the children (subclasses add their horizontal sizes).
  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  int layoutPriority() const override { return 0; }

  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  // Marks the layout for rebuild.
  void SetDirty();

 protected:
  LayoutGroup() = default;

  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Offset of content of this size (without padding) along an axis, after
  // the leading padding and the alignment share of the free space.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places a child along an axis at `pos` from the top-left, keeping its size.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
  // The same with a size.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
  void CollectChildren();

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace engine
