/*
 * Paints the graphics found on the object, or below it too, searching afresh for each call until
 * InitializeGraphics has stored the list.
 */
#include "ui/framework/ElementSaveColor.h"

#include "engine/core/SceneObject.h"

namespace Core::UI::View::Element {

std::vector<engine::Graphic*> ElementSaveColor::Targets() {
  if (_cached) {
    std::vector<engine::Graphic*> out;
    for (auto& ref : _graphics)
      if (engine::Graphic* g = ref.Get()) out.push_back(g);
    return out;
  }
  return includeChildren ? sceneObject()->GetComponentsInChildren<engine::Graphic>(true)
                         : sceneObject()->GetComponents<engine::Graphic>();
}

void ElementSaveColor::InitializeGraphics() {
  // Must be false during the search, or Targets would read the list just cleared.
  _cached = false;
  _graphics.clear();
  for (engine::Graphic* g : Targets()) _graphics.emplace_back(g);
  _cached = true;
}

void ElementSaveColor::Set(int index) {
  // Awake passes defaultIndex to Set, so -1 keeps it from repainting an earlier choice.
  defaultIndex = -1;
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  for (engine::Graphic* g : Targets()) g->SetColor(colors[static_cast<std::size_t>(index)]);
}

}  // namespace Core::UI::View::Element
