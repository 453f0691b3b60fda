/*
 * Carries out the edit mode's start and end when the land information changes. OnInformation is
 * the entry: a start runs OnEditStart, whose model-dependent part runs at once or from a load
 * handler, and an end runs OnEditEnd, which takes the settings back. The pending actor and its
 * token are the state both paths share, and they are cleared before the end's steps so that a late
 * load cannot start edit mode again.
 */
#include "features/privateland/edit/PrivateLandEditControl.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/QualitySettings.h"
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
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UIViewState.h"

namespace UI::PrivateLand::Editing {

namespace {

using Data::PrivateLand::Main;
using Data::PrivateLand::TargetInformation;
using ::PrivateLand::View;

// The side assumed for a land without tool data or tile panels, which makes the framing distance
// 5.
constexpr float kDefaultPanelTiles = 10.0f;
// The music plays at half its set level while the land is edited.
constexpr float kEditBgmShare = 0.5f;

// The music master volume at the set level times `share`; nothing without
// a sound manager.
void ApplyEditBgmVolume(float share) {
  PlatformFace* audio = PlatformFace::AudioManager();
  if (audio == nullptr) return;
  // The set level is a percentage: level 80 gives 0.4 at a share of 0.5 and 0.8 at a share of 1.
  audio->SetBGMMasterVolume(static_cast<float>(SettingsFace::Get().SoundLevelBGM()) / 100.0f * share);
}

// Half the larger side of the land's first panel, in tiles.
float FramingDistance(const ::PrivateLand::ObjectView& root) {
  const auto& record = root.ObjectData();
  const auto settings = record ? record->ObjectToolData() : nullptr;
  if (!settings || settings->TilePanels.empty()) return kDefaultPanelTiles / 2.0f;
  const auto& size = settings->TilePanels.front().Size;
  // A first panel of 24 by 16 tiles gives 12.
  return static_cast<float>(std::max(size.x, size.y)) / 2.0f;
}

}  // namespace

// Members are built in declaration order, so the touch control exists before the subscription
// whose callback uses it, and it is destroyed after it. The callback holds this object's address,
// which is one reason copying is deleted.
PrivateLandEditControl::PrivateLandEditControl()
    : _touches(Hooks()), _subscription([this](const TargetInformation& information) { OnInformation(information); }) {}

::PrivateLand::Interaction::EditModeHooks PrivateLandEditControl::Hooks() {
  using ::PrivateLand::Interaction::DragMove;
  ::PrivateLand::Interaction::EditModeHooks hooks;
  hooks.moveQuery = [](::PrivateLand::ObjectView& object, const engine::Vector3& worldDelta,
                       float deltaRotate) -> std::optional<DragMove> {
    DragMove move;
    // A refused move becomes an empty optional, which stays distinct from an accepted move of zero
    // tiles.
    if (!object.TryGetMovePositionByDeltaPosition(move.tile, move.heightChanged, worldDelta, deltaRotate))
      return std::nullopt;
    return move;
  };
  hooks.eraserMode = []() -> std::optional<bool> {
    const UIPrivateLandEditing* panel = UIPrivateLandEditing::Get();
    // Empty means that there is no panel, which differs from an open panel with its eraser off.
    if (panel == nullptr) return std::nullopt;
    return panel->IsEraserMode();
  };
  // The panel is looked up at each call, so the hooks hold no pointer that could outlast it.
  hooks.setEraserMode = [](bool on) {
    if (UIPrivateLandEditing* panel = UIPrivateLandEditing::Get()) panel->SetEraserMode(on);
  };
  return hooks;
}

// The order of the steps matters. A pending start is cancelled before the end's steps, and the
// edit end runs before the land exit, so the exit's HUD changes have the last word when both
// arrive in one update.
void PrivateLandEditControl::OnInformation(const TargetInformation& information) {
  if (information.IsPrivateLandEnter) PrivateLandEditHud::OnLandEnter();
  if (information.IsEditStart || Main::Restart) {
    // Cleared before the start runs, so that one restart request leads to one start.
    Main::Restart = false;
    OnEditStart();
  }
  if (information.IsEditEnd || information.IsPrivateLandExit) CancelPendingEditStart();
  if (information.IsEditEnd) OnEditEnd();
  if (information.IsPrivateLandExit) PrivateLandEditHud::OnLandExit();
  // Also runs on updates that merely report editing as off, so Release is called repeatedly
  // outside edit mode.
  if (information.IsEditEnd || information.IsPrivateLandExit || !information.IsEditing) _touches.Release();
  View* view = View::Existing();
  if (view != nullptr && information.IsEditing) {
    // Looked up on each update while editing, so the camera's target follows the selected object
    // after it has moved.
    if (::PrivateLand::ObjectView* selected = view->CurrentSelectObject())
      view->SetCameraTargetLookupPosition(selected->transform()->position());
  }
}

void PrivateLandEditControl::OnEditStart() {
  Main::SendObjectBookmarkRefresh();
  ActorsFace& actors = ActorsFace::Get();
  // The bookmark request above goes out even without a control actor; the remaining steps need
  // one.
  if (!actors.HasControlActor()) return;
  RunEditStartStepsOnceLoaded(actors.ControlActorId());
  WorldFace& world = WorldFace::Get();
  world.EnableFocusSpotLight(false);
  world.StopDayControl();
  UIPrivateLandEditingStart* transition = nullptr;
  if (UIPrivateLandEditingStart::TryGetLastOpened(transition) && transition) transition->PalyEnd();
  PrivateLandEditHud::EnterEditView();
  ApplyEditBgmVolume(kEditBgmShare);
  lodOrigin = engine::QualitySettings::lodBias();
  engine::QualitySettings::SetLodBias(std::numeric_limits<float>::max());
  UI::Util::UIViewState::SetIsPrivateLandEdit(true);
}

// The panel, the framing and the touches need the player's model in the
// scene: they wait for it when it is still loading.
void PrivateLandEditControl::RunEditStartStepsOnceLoaded(std::int64_t actorId) {
  // Drops an earlier wait first, so at most one load handler is registered through this control.
  CancelPendingEditStart();
  ActorsFace& actors = ActorsFace::Get();
  if (actors.IsBaseModelLoaded(actorId)) {
    RunEditStartSteps();
    return;
  }
  // The id is kept with the token because removing the handler takes both.
  _pendingActor = actorId;
  _pendingLoad = actors.AddBaseModelLoadHandler(actorId, [this]() {
    // The handler unregisters itself before the steps, so a later model load does not run them a
    // second time.
    CancelPendingEditStart();
    RunEditStartSteps();
  });
}

void PrivateLandEditControl::CancelPendingEditStart() {
  // The stored actor id marks a registered handler, so calling this again, or with nothing
  // pending, does nothing.
  if (!_pendingActor) return;
  ActorsFace::Get().RemoveBaseModelLoadHandler(*_pendingActor, _pendingLoad);
  _pendingActor.reset();
  _pendingLoad = {};
}

void PrivateLandEditControl::RunEditStartSteps() {
  // The edit flow takes the housing view before the panel, whose
  // placement controller listens to it.
  View* view = View::instance();
  if (!UIPrivateLandEditing::IsOpened()) UIPrivateLandEditing::OpenAndGet();
  ::PrivateLand::CapsuleView* capsule = view ? view->CurrentCapsule() : nullptr;
  ::PrivateLand::ObjectView* root =
      capsule ? capsule->GetObjectViewByObjectId(Data::PrivateLand::DataPlacementObject::kRootObjectId) : nullptr;
  // The root may be null when there is no view, capsule or root object. Framing is then skipped,
  // but the housing camera, the outlining and the touches are still turned on.
  View::SetEditingObject(root);
  if (view != nullptr && root != nullptr) {
    view->SetCameraTargetLookupPosition(root->transform()->position());
    // Starts from the game camera's angles when there are any; otherwise the view keeps its own.
    if (const std::optional<engine::Vector3> euler = InputCameraFace::Get().GameCameraLocalEulerAngles()) {
      view->SetCameraEulerAngles(*euler);
    }
    view->SetCameraTargetDistance(FramingDistance(*root));
    view->CameraMoveImmediate();
  }
  InputCameraFace::Get().SetHousingCamera(true);
  if (capsule != nullptr) ActorsFace::Get().SetPrivateLandEditMode(true, capsule->CapsuleId());
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  // Targets are cleared before outlining is enabled, so none left from earlier lights up. The edit
  // end goes the other way round: it disables first and then clears.
  presentation.ClearOutlineTargets();
  presentation.EnableOutlineFeatures(true);
  _touches.Install();
}

// Does not ask which start steps have run, since the end can arrive while the model is still
// loading. The capsule and the edited object are therefore checked for null.
void PrivateLandEditControl::OnEditEnd() {
  UIPrivateLandEditing::CloseAll(false);
  View* view = View::Existing();
  if (::PrivateLand::CapsuleView* capsule = view ? view->CurrentCapsule() : nullptr) {
    ActorsFace::Get().SetPrivateLandEditMode(false, capsule->CapsuleId());
  }
  InputCameraFace::Get().SetHousingCamera(false);
  // Must come before the edited object is reset on the next line, as it is reached through that
  // reference.
  if (::PrivateLand::ObjectView* editing = View::EditingObject()) editing->SetVisiblePanelByDirection({0, 0, 0});
  View::SetEditingObject(nullptr);
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  presentation.EnableOutlineFeatures(false);
  presentation.ClearOutlineTargets();
  WorldFace& world = WorldFace::Get();
  world.ResumeDayConrol();
  world.EnableFocusSpotLight(true);
  PrivateLandEditHud::LeaveEditView();
  ApplyEditBgmVolume(1.0f);
  engine::QualitySettings::SetLodBias(lodOrigin);
  UI::Util::UIViewState::SetIsPrivateLandEdit(false);
}

}  // namespace UI::PrivateLand::Editing
