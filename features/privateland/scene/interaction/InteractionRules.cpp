/*
 * Static helpers for the edit-mode touch states: they test for and announce a running game
 * machine, and aim the edit camera at the selection.
 */
#include "features/privateland/scene/interaction/InteractionRules.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "services/HudFace.h"

namespace PrivateLand::Interaction {

bool InteractionRules::IsRunningMachine(const ObjectView& object) {
  const auto& record = object.ObjectData();
  // A view without a record counts as not running. Only state 0 is running, so a machine in state
  // 1 can be dragged and erased.
  return record && record->IsGameMachine() && record->ViewGameMachineState == 0;
}

bool InteractionRules::RefuseRunningMachine(const ObjectView& object) {
  if (!IsRunningMachine(object)) return false;
  HudFace::Get().OpenTopMessageByKey(kRunningMachineMessage);
  return true;
}

void InteractionRules::CentreOnSelected() {
  // Without an existing view this does nothing.
  View* view = View::Existing();
  if (view == nullptr) return;
  if (ObjectView* selected = view->CurrentSelectObject()) {
    view->SetCameraTargetLookupPosition(selected->sceneObject()->transform()->position());
  }
}

}  // namespace PrivateLand::Interaction
