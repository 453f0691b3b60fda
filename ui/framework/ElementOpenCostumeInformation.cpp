/*
 * Hooks the button once in Start; a click gets a popup node, adds the costume section to it and
 * then executes it.
 */
#include "ui/framework/ElementOpenCostumeInformation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/CollectionsFace.h"
#include "ui/framework/UIPopupOpen.h"

namespace UI::Common::Element {

void ElementOpenCostumeInformation::Start() {
  auto* button = sceneObject()->GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.Add([self = engine::Ref<ElementOpenCostumeInformation>(this)] {
    ElementOpenCostumeInformation* element = self.Get();
    if (!element) return;
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    // The key is read at the click, so a value set after Start is still used.
    CollectionsFace::Get().AddPictorialCostumeSection(node.get(), element->_costumeGroupKey);
    node->Execute();
  });
}

}  // namespace UI::Common::Element
