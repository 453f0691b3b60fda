#include "features/privateland/scene/interaction/TutorialMoves.h"

#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/scene/interaction/IInteractionState.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"

namespace PrivateLand::Interaction {

std::int32_t TutorialMoves::SelectedObjectId() {
  View* view = View::Existing();
  ObjectView* selected = view != nullptr ? view->CurrentSelectObject() : nullptr;
  return selected != nullptr ? selected->ObjectId() : 0;
}

void TutorialMoves::MoveSelected(const engine::Vector3Int& tile, std::int32_t deltaRotate) {
  const std::int32_t id = SelectedObjectId();
  if (id == 0) return;
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(id, tile, deltaRotate).Update();
}

void TutorialMoves::DisableTouchStates() {
  if (PrivateLandInteract* router = PrivateLandInteract::OfView()) router->SetDisableState<IInteractionState>();
}

void TutorialMoves::EndEditStep() {
  DisableTouchStates();
  Data::PrivateLand::Main::SendTempApply(false, nullptr);
}

}  // namespace PrivateLand::Interaction
