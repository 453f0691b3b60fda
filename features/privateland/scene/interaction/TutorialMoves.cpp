/*
 * Gives the tutorial steps shared operations on the view's selected object, the edit panel and
 * touch input. The selection is looked up afresh on each call, and calls without one do nothing.
 * Panel access goes through callbacks that SetEditPanel stores, so they must be registered before
 * a step can open the panel.
 */
#include "features/privateland/scene/interaction/TutorialMoves.h"

#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/scene/interaction/IInteractionState.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "services/TutorialsFace.h"

namespace PrivateLand::Interaction {

std::int32_t TutorialMoves::SelectedObjectId() {
  View* view = View::Existing();
  ObjectView* selected = view != nullptr ? view->CurrentSelectObject() : nullptr;
  return selected != nullptr ? selected->ObjectId() : 0;
}

void TutorialMoves::MoveSelected(const engine::Vector3Int& tile, std::int32_t deltaRotate) {
  const std::int32_t id = SelectedObjectId();
  if (id == 0) return;
  // Published as a placement change instead of moving the view directly; a deltaRotate of 0 asks
  // for no turn.
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(id, tile, deltaRotate).Update();
}

void TutorialMoves::DisableTouchStates() {
  if (PrivateLandInteract* router = PrivateLandInteract::OfView()) router->SetDisableState<IInteractionState>();
}

namespace {

TutorialMoves::EditPanel& Panel() {
  // Built on first use, so registering the panel does not depend on static initialisation order.
  static TutorialMoves::EditPanel panel;
  return panel;
}

}  // namespace

void TutorialMoves::SetEditPanel(EditPanel panel) { Panel() = std::move(panel); }

// False both without a registered panel and when the panel itself refuses.
bool TutorialMoves::OpenEditPanel() { return Panel().open && Panel().open(); }

void TutorialMoves::SetPlacementControllerActive(bool active) {
  if (Panel().setPlacementControllerActive) Panel().setPlacementControllerActive(active);
}

void TutorialMoves::FocusSelected() {
  View* view = View::Existing();
  ObjectView* selected = view != nullptr ? view->CurrentSelectObject() : nullptr;
  if (selected != nullptr) TutorialsFace::Get().Focus3dObject(selected->sceneObject(), kFocusScale);
}

void TutorialMoves::EndEditStep() {
  // Touch goes off before the temporary save is sent.
  DisableTouchStates();
  Data::PrivateLand::Main::SendTempApply(false, nullptr);
}

}  // namespace PrivateLand::Interaction
