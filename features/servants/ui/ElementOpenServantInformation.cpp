/*
 * Ties the button on the same object to a popup for the servant in _actorKey: Start adds the click
 * listener, and a click has CollectionsFace put its section on a popup node before the node is
 * executed.
 */
#include "features/servants/ui/ElementOpenServantInformation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/CollectionsFace.h"
#include "ui/framework/UIPopupOpen.h"

namespace UI::Common::Element {

void ElementOpenServantInformation::Start() {
  auto* button = sceneObject()->GetComponent<engine::Button>();
  if (!button) return;
  // Holds a Ref, so a click after the element is gone does nothing.
  button->onClick.Add([self = engine::Ref<ElementOpenServantInformation>(this)] {
    if (ElementOpenServantInformation* element = self.Get()) element->OpenServantInformation();
  });
}

void ElementOpenServantInformation::OpenServantInformation() {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  CollectionsFace::Get().AddPictorialServantSection(node.get(), _actorKey, -1, -1);
  node->Execute();
}

}  // namespace UI::Common::Element
