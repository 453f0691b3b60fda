/*
 * Measures and places a row or a column with the same code, where axis 0 is width, axis 1 is
 * height and isVertical tells which of them is the main one. CalcAlongAxis stores an axis's
 * totals, and SetChildrenAlongAxis reads them back to share out the rect's real size, so an axis
 * must be measured before it is placed. Both take their figures from GetChildSizes, which keeps
 * measured and placed sizes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <class T>
void HorizontalOrVerticalLayoutGroup::Set(T& field, T value) {
  // An unchanged value returns early and so causes no new layout.
  if (field == value) return;
  field = value;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) { Set(spacing_, spacing); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) { Set(forceExpand_[0], value); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) { Set(forceExpand_[1], value); }
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) { Set(control_[0], value); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) { Set(control_[1], value); }
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool value) { Set(scale_[0], value); }
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool value) { Set(scale_[1], value); }
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) { Set(reverse_, value); }

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size the group does not control counts with its current size as both minimum and
  // preferred, so it neither shrinks nor grows.
  if (!control_[axis]) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // This also applies to uncontrolled children: their slot grows while their own size stays, and
  // alignment places them inside it.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // True when the axis runs across the children: axis 1 of a row or axis 0 of a column.
  const bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = rectChildren();
  for (const RectTransform* child : children) {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    GetChildSizes(child, axis, min, preferred, flexible);
    const float s = scale_[axis] ? child->localScale()[axis] : 1.0f;
    if (alongOtherAxis) {
      // Across, the largest child decides: sizes 30 and 50 with padding 10 give 60.
      totalMin = std::max(min * s + combinedPadding, totalMin);
      totalPreferred = std::max(preferred * s + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible * s, totalFlexible);
    } else {
      totalMin += min * s + spacing_;
      totalPreferred += preferred * s + spacing_;
      totalFlexible += flexible * s;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    // The loop added a gap after every child, so one is removed: three children of 50 with spacing
    // 5 give 165 - 5 = 160. Without children no gap was added.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // A child may report a preferred size below its minimum; the total must not, since the placement
  // interpolates from minimum to preferred.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const float size = rt->rect().size()[axis];
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  // Works on a copy, so that reversing changes the placement order without touching the group's
  // own list.
  std::vector<RectTransform*> children = rectChildren();
  if (reverse_) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    const float inner = size - combinedPadding;
    for (RectTransform* child : children) {
      float min = 0.0f;
      float preferred = 0.0f;
      float flexible = 0.0f;
      GetChildSizes(child, axis, min, preferred, flexible);
      const float s = scale_[axis] ? child->localScale()[axis] : 1.0f;
      // With an inner size of 100, a minimum of 20 and a preferred size of 60, a rigid child gets
      // 60 and a flexible one 100. The minimum holds even when the inner size is smaller.
      const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      const float start = GetStartOffset(axis, required * s);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, required, s);
      } else {
        // The child keeps its own size and is shifted within its slot: 40 in a slot of 100 at
        // alignment 0.5 moves by 30.
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell, s);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      // Nothing can absorb the surplus, so the children are aligned as one block. Padding is taken
      // out because the start offset is asked for the content's size alone.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      // Room per unit of flexibility: a surplus of 90 over a total of 3 gives 30, so a child with
      // flexible size 2 grows by 60.
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // How far all children go from minimum to preferred: totals of 100 and 200 in a size of 150 give
  // 0.5. Below the total minimum it stays 0 and the children overflow. Equal totals skip the
  // division by zero.
  float minMaxLerp = 0.0f;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : children) {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    GetChildSizes(child, axis, min, preferred, flexible);
    const float s = scale_[axis] ? child->localScale()[axis] : 1.0f;
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize, s);
    } else {
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell, s);
    }
    // Advances by the scaled size, matching how the totals were summed.
    pos += childSize * s + spacing_;
  }
}

}  // namespace engine
