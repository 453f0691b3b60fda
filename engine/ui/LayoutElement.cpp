/*
 * Stores hand-set layout sizes and, when one really changes, asks LayoutRebuilder to queue the
 * layout root of this frame. The setters share one path: compare, store, SetDirty.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty(bool evenInactive) {
  // OnDisable passes evenInactive, since the layout must also be marked when this element stops
  // counting; other callers are skipped while inactive.
  if (!sceneObject() || (!evenInactive && !IsActive())) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::Set(float& field, float value) {
  // Setting the same value again queues nothing.
  if (field == value) return;
  field = value;
  SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
  if (value == ignoreLayout_) return;
  ignoreLayout_ = value;
  SetDirty();
}

void LayoutElement::SetMinWidth(float value) { Set(minWidth_, value); }
void LayoutElement::SetMinHeight(float value) { Set(minHeight_, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(preferredWidth_, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(preferredHeight_, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }

void LayoutElement::SetLayoutPriority(int value) {
  if (value == layoutPriority_) return;
  layoutPriority_ = value;
  SetDirty();
}

}  // namespace engine
