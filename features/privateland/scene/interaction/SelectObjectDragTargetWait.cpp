/*
 * Guides one drag from start to finish: OnProcess waits for a selection and an open edit panel,
 * tries the object on the target so the marker grid can be placed there, puts it back, then polls
 * every frame until the object arrives or the drag ends. The target and failure callback come from
 * the setters, so they have to be set before the routine reaches them. The grid reference and
 * callback are shared with OnEnd, which clears both again.
 */
#include "features/privateland/scene/interaction/SelectObjectDragTargetWait.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/scene/interaction/ObjectDrag.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/interaction/TutorialMoves.h"
#include "features/privateland/scene/interaction/TutorialTargetGrid.h"
#include "engine/core/SceneObject.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"

namespace Shortcut::PrivateLand {

using ::PrivateLand::Interaction::ObjectDrag;
using ::PrivateLand::Interaction::PrivateLandInteract;
using ::PrivateLand::Interaction::TutorialMoves;
using ::PrivateLand::Interaction::TutorialTargetGrid;

namespace {

bool EditPanelOpen() {
  PrivateLandInteract* router = PrivateLandInteract::OfView();
  // Open means the hook yields a value at all; what that value is does not matter.
  return router != nullptr && router->Hooks().eraserMode && router->Hooks().eraserMode().has_value();
}

bool IsDragging() {
  PrivateLandInteract* router = PrivateLandInteract::OfView();
  return router != nullptr && router->IsEnableState<ObjectDrag>();
}

bool OnTarget(const engine::Vector3Int& target) {
  const auto& selected = Data::PrivateLand::Main::SelectPlacement();
  return selected && selected->ViewLocalTilePosition == target;
}

::PrivateLand::ObjectView* SelectedView() {
  ::PrivateLand::View* view = ::PrivateLand::View::Existing();
  return view != nullptr ? view->CurrentSelectObject() : nullptr;
}

int CameraYaw() {
  ::PrivateLand::View* view = ::PrivateLand::View::Existing();
  engine::Transform* rig = view != nullptr ? view->CameraViewingTransformTargetForEditing() : nullptr;
  // Whole degrees, cut towards zero: a yaw of 44.9 gives 44. Without a view or rig the result is
  // 0, so no turn.
  return rig != nullptr ? static_cast<int>(rig->eulerAngles().y) : 0;
}

}  // namespace

SelectObjectDragTargetWait& SelectObjectDragTargetWait::Set(int x, int y, int z) {
  value().TargetX = x;
  value().TargetY = y;
  value().TargetZ = z;
  return *this;
}

SelectObjectDragTargetWait& SelectObjectDragTargetWait::SetOnFail(std::function<void()> on_failed) {
  _onFailed = std::move(on_failed);
  return *this;
}

engine::Routine SelectObjectDragTargetWait::OnProcess() {
  float timeout = kWaitSeconds;
  while (TutorialMoves::SelectedObjectId() == 0 || !EditPanelOpen()) {
    timeout -= engine::Time::deltaTime();
    co_await engine::NextFrame();
    // Nothing has been changed up to here, so giving up needs no restoring.
    if (timeout <= 0.0f) co_return;
  }
  TutorialMoves::OpenEditPanel();
  TutorialMoves::SetPlacementControllerActive(false);
  const engine::Vector3Int target(value().TargetX, value().TargetY, value().TargetZ);
  // Must be read before the trial move below, as it is where the object goes back to.
  const engine::Vector3Int stored = Data::PrivateLand::Main::SelectPlacement()->LocalTilePosition;
  TutorialMoves::MoveSelected(target, -CameraYaw());
  if (::PrivateLand::ObjectView* selected = SelectedView()) _targetGrid = TutorialTargetGrid::Show(*selected);
  // The rotation delta is 0, so only the position is undone and the turn towards the camera stays.
  TutorialMoves::MoveSelected(stored, 0);
  bool dragSeen = false;
  // Tested every frame, also in mid-drag: touching the target tile ends the wait without a
  // release. Losing the selection ends it too, without a failure report.
  while (TutorialMoves::SelectedObjectId() != 0 && !OnTarget(target)) {
    TutorialMoves::FocusSelected();
    if (!dragSeen) {
      if (!IsDragging()) {
        co_await engine::NextFrame();
        continue;
      }
      dragSeen = true;
    }
    if (IsDragging()) {
      co_await engine::NextFrame();
      continue;
    }
    if (!OnTarget(target)) {
      // Taken out of the member before the call, so it runs at most once and a callback that sets
      // or clears _onFailed does not destroy itself while running.
      std::function<void()> failed = std::move(_onFailed);
      _onFailed = nullptr;
      if (failed) failed();
    }
    break;
  }
  // Snaps a missed drag onto the target; does nothing if the selection is gone.
  TutorialMoves::MoveSelected(target, 0);
  TutorialMoves::SetPlacementControllerActive(true);
  TutorialMoves::DisableTouchStates();
  DestroyTargetGrid();
}

void SelectObjectDragTargetWait::DestroyTargetGrid() {
  if (engine::SceneObject* grid = _targetGrid.Get()) engine::Object::Destroy(grid);
  _targetGrid = nullptr;
}

void SelectObjectDragTargetWait::OnEnd() {
  _onFailed = nullptr;
  DestroyTargetGrid();
}

}  // namespace Shortcut::PrivateLand
