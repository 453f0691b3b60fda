/*
 * Writes a saved group of anchors, pivots, offsets, rotations and scales back to the rects it
 * names; an index outside the groups does nothing.
 */
#include "ui/framework/ElementSaveLayout.h"

namespace Core::UI::View::Element {

void ElementSaveLayout::Set(int index) {
  if (index < 0 || index >= static_cast<int>(groups.size())) return;
  const engine::RectTransform* own = engine::RectTransform::Of(this);
  for (const DataChildRectFrame& f : groups[static_cast<std::size_t>(index)].frames) {
    engine::RectTransform* t = f.target.Get();
    // A frame aimed at this element's own rect is applied only when includeRoot is set.
    if (!t || (t == own && !includeRoot)) continue;
    t->SetAnchorMin(f.anchorMin);
    t->SetAnchorMax(f.anchorMax);
    t->SetPivot(f.pivot);
    t->SetOffsetMin(f.offsetMin);
    t->SetOffsetMax(f.offsetMax);
    t->SetLocalRotation(f.localRotation);
    t->SetLocalScale(f.localScale);
  }
}

}  // namespace Core::UI::View::Element
