/*
 * Switches a panel's listed raycasters on or off together, skipping references that yield null.
 */
#include "ui/framework/UITemplateBehaviourBase.h"

namespace KVUI {

void UITemplateBehaviourBase::SetEnableGraphicRaycaster(bool value) {
  for (auto& raycaster : _graphicRaycasterArray)
    if (engine::Behaviour* r = raycaster.Get()) r->SetEnabled(value);
}

}  // namespace KVUI
