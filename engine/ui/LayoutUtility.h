#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

// The layout sizes of a rect frame, from the layout elements on its object:
// of the enabled elements with the highest layout priority that give a value
// (>= 0) for a property, the largest wins; without any the default (0).
// The preferred size is at least the minimum size.
class LayoutUtility {
 public:
  using Property = float (*)(const ILayoutElement&);

  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

}  // namespace engine
