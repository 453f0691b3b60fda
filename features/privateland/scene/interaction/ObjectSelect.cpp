/*
 * Carries out one tap in edit mode. The tapped object is stored through SetSelectObject before the
 * state is enabled, and OnEnable then chooses between ending eraser mode, erasing and selecting.
 */
#include "features/privateland/scene/interaction/ObjectSelect.h"

#include <vector>

#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/scene/interaction/EditModeHooks.h"
#include "features/privateland/scene/interaction/InteractionRules.h"
#include "features/privateland/scene/view/ObjectView.h"

namespace PrivateLand::Interaction {

using Data::PrivateLand::Main;

void ObjectSelect::SetSelectObject(ObjectView* object) { _selectObject = object; }
ObjectView* ObjectSelect::SelectObject() const { return _selectObject.Get(); }

bool ObjectSelect::IsEraserMode() const {
  // A missing hook and a hook without an answer both count as eraser mode off.
  if (!hooks_.eraserMode) return false;
  const std::optional<bool> on = hooks_.eraserMode();
  return on.value_or(false);
}

void ObjectSelect::Erase(ObjectView& object) {
  // A running machine is refused with a message and nothing is sent.
  if (InteractionRules::RefuseRunningMachine(object)) return;
  const std::vector<std::int32_t> ids{object.ObjectId()};
  Main::SendRemoveAll(&ids);
}

void ObjectSelect::OnEnable() {
  ObjectView* object = _selectObject.Get();
  if (object == nullptr) {
    if (IsEraserMode() && hooks_.setEraserMode) hooks_.setEraserMode(false);
    return;
  }
  if (IsEraserMode()) {
    Erase(*object);
    // Returns before the selection is touched, so erasing does not select the object.
    return;
  }
  const auto& selected = Main::SelectPlacement();
  // Has to come before the new selection is set, because SelectPlacement speaks of the object
  // selected until now.
  if (selected && selected->IsChange()) Main::SendTempApply(false, nullptr);
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(object->ObjectId()).Update();
}

void ObjectSelect::OnDisable() { InteractionRules::CentreOnSelected(); }

}  // namespace PrivateLand::Interaction
