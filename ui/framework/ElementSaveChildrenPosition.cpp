/*
 * Replays a saved group on live children, switching each on or off before moving it; an index
 * outside the groups changes nothing, and a null child is skipped.
 */
#include "ui/framework/ElementSaveChildrenPosition.h"

#include "engine/core/SceneObject.h"

namespace Core::UI::View::Element {

void ElementSaveChildrenPosition::Set(int index) {
  if (index < 0 || index >= static_cast<int>(groups.size())) return;
  for (const StructureChild& record : groups[static_cast<std::size_t>(index)].children) {
    engine::RectTransform* child = record.child.Get();
    if (!child) continue;
    child->sceneObject()->SetActive(record.active);
    child->SetAnchoredPosition(record.anchoredPosition);
  }
}

}  // namespace Core::UI::View::Element
