#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// A row or a column of children with spacing. Along the main axis children
// get their minimum size, then up to their preferred size as room allows,
// then a share of the remaining room by flexible size (force expand makes
// every flexible size at least 1); without flexible children the row is
// placed by the child alignment. Across, each child gets the inner size
// (within its minimum, and its preferred size unless flexible) and is
// aligned in it. Sizes are set only along axes the group controls.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool value);
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool value);
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool value);
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool value);
  bool childScaleWidth() const { return scale_[0]; }
  void SetChildScaleWidth(bool value);
  bool childScaleHeight() const { return scale_[1]; }
  void SetChildScaleHeight(bool value);
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value);

 protected:
  HorizontalOrVerticalLayoutGroup() = default;

  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  template <class T>
  void Set(T& field, T value);

  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool scale_[2] = {false, false};
  bool reverse_ = false;
};

}  // namespace engine
