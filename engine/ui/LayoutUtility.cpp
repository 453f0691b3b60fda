/*
 * Answers size queries by scanning the components of one object at the time of the call, with
 * nothing cached. The axis getters go through GetLayoutProperty with a small lambda that picks the
 * property to read. Each property is decided on its own, so width and height may come from
 * different components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
  if (!rect || !rect->sceneObject()) return 0.0f;
  const SceneObject* o = rect->sceneObject();
  float value = defaultValue;
  int bestPriority = INT_MIN;
  for (int i = 0; i < o->componentCount(); ++i) {
    const Component* c = o->GetComponentAt(i);
    const auto* e = dynamic_cast<const ILayoutElement*>(c);
    if (!e) continue;
    if (const auto* b = dynamic_cast<const Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
    const int priority = e->layoutPriority();
    if (priority < bestPriority) continue;
    const float v = property(*e);
    // A negative value is skipped before bestPriority moves, so a lower priority can still supply
    // the size: -1 at priority 1 and 40 at priority 0 give 40.
    if (v < 0.0f) continue;
    // A higher priority replaces the value even with a smaller one; only equals compete by size.
    if (priority > bestPriority) {
      value = v;
      bestPriority = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float pref = axis == 0
                         ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                         : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
  // A preferred size of 100 with a minimum of 120 gives 120.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
