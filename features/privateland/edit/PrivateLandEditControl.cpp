#include "features/privateland/edit/PrivateLandEditControl.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/edit/PrivateLandEditHud.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/start/UIPrivateLandEditingStart.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "services/InputCameraFace.h"

namespace UI::PrivateLand::Editing {

namespace {

using Data::PrivateLand::Main;
using Data::PrivateLand::TargetInformation;
using ::PrivateLand::View;

constexpr float kDefaultPanelTiles = 10.0f;

// Half the larger side of the land's first panel, in tiles.
float FramingDistance(const ::PrivateLand::ObjectView& root) {
  const auto& record = root.ObjectData();
  const auto settings = record ? record->ObjectToolData() : nullptr;
  if (!settings || settings->TilePanels.empty()) return kDefaultPanelTiles / 2.0f;
  const auto& size = settings->TilePanels.front().Size;
  return static_cast<float>(std::max(size.x, size.y)) / 2.0f;
}

}  // namespace

PrivateLandEditControl::PrivateLandEditControl()
    : _touches(Hooks()), _subscription([this](const TargetInformation& information) { OnInformation(information); }) {}

::PrivateLand::Interaction::EditModeHooks PrivateLandEditControl::Hooks() {
  using ::PrivateLand::Interaction::DragMove;
  ::PrivateLand::Interaction::EditModeHooks hooks;
  hooks.moveQuery = [](::PrivateLand::ObjectView& object, const engine::Vector3& worldDelta,
                       float deltaRotate) -> std::optional<DragMove> {
    DragMove move;
    if (!object.TryGetMovePositionByDeltaPosition(move.tile, move.heightChanged, worldDelta, deltaRotate))
      return std::nullopt;
    return move;
  };
  hooks.eraserMode = []() -> std::optional<bool> {
    const UIPrivateLandEditing* panel = UIPrivateLandEditing::Get();
    if (panel == nullptr) return std::nullopt;
    return panel->IsEraserMode();
  };
  hooks.setEraserMode = [](bool on) {
    if (UIPrivateLandEditing* panel = UIPrivateLandEditing::Get()) panel->SetEraserMode(on);
  };
  return hooks;
}

void PrivateLandEditControl::OnInformation(const TargetInformation& information) {
  if (information.IsPrivateLandEnter) PrivateLandEditHud::OnLandEnter();
  if (information.IsEditStart || Main::Restart) {
    Main::Restart = false;
    OnEditStart();
    _touches.Install();
  }
  if (information.IsEditEnd) OnEditEnd();
  if (information.IsPrivateLandExit) PrivateLandEditHud::OnLandExit();
  if (information.IsEditEnd || information.IsPrivateLandExit || !information.IsEditing) _touches.Release();
  View* view = View::Existing();
  if (view != nullptr && information.IsEditing) {
    if (::PrivateLand::ObjectView* selected = view->CurrentSelectObject())
      view->SetCameraTargetLookupPosition(selected->transform()->position());
  }
}

void PrivateLandEditControl::OnEditStart() {
  Main::SendObjectBookmarkRefresh();
  UIPrivateLandEditingStart* transition = nullptr;
  if (UIPrivateLandEditingStart::TryGetLastOpened(transition) && transition) transition->PalyEnd();
  PrivateLandEditHud::EnterEditView();
  // The edit flow takes the housing view before the panel, whose
  // placement controller listens to it.
  View* view = View::instance();
  if (!UIPrivateLandEditing::IsOpened()) UIPrivateLandEditing::OpenAndGet();
  ::PrivateLand::CapsuleView* capsule = view ? view->CurrentCapsule() : nullptr;
  ::PrivateLand::ObjectView* root =
      capsule ? capsule->GetObjectViewByObjectId(Data::PrivateLand::DataPlacementObject::kRootObjectId) : nullptr;
  View::SetEditingObject(root);
  if (view != nullptr && root != nullptr) {
    view->SetCameraTargetLookupPosition(root->transform()->position());
    view->SetCameraTargetDistance(FramingDistance(*root));
    view->CameraMoveImmediate();
  }
  InputCameraFace::Get().SetHousingCamera(true);
}

void PrivateLandEditControl::OnEditEnd() {
  UIPrivateLandEditing::CloseAll(false);
  InputCameraFace::Get().SetHousingCamera(false);
  if (::PrivateLand::ObjectView* editing = View::EditingObject()) editing->SetVisiblePanelByDirection({0, 0, 0});
  View::SetEditingObject(nullptr);
  PrivateLandEditHud::LeaveEditView();
}

}  // namespace UI::PrivateLand::Editing
