/*
 * Drives the housing camera from four buttons. Awake connects them: pointer-down on a zoom button
 * starts a repeating step, pointer-up stops it, and a click on a rotation button turns the view
 * once. While _zooming is set, Update changes the camera's target distance at most once per
 * _moveInterval. The view is looked up anew for each step or turn, and without one the input has
 * no effect on the camera.
 */
#include "features/privateland/edit/UIViewCameraController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using ::PrivateLand::View;
using UI::PrivateLand::PrivateLandPieces;

}  // namespace

UIViewCameraController* UIViewCameraController::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiViewCameraController", {80, 330}, {590, 0});
  auto* controller = root->AddComponent<UIViewCameraController>();
  engine::Transform* t = root->transform();
  controller->_buttonCameraZoomin = UiParts::CaptionButton(t, "_buttonCameraZoomin", {70, 70}, {0, 120}, UITheme::kLandPress, "_buttonCameraZoominLabel", UITheme::kFontBody);
  controller->_buttonCameraZoomout = UiParts::CaptionButton(t, "_buttonCameraZoomout", {70, 70}, {0, 40}, UITheme::kLandPress, "_buttonCameraZoomoutLabel", UITheme::kFontBody);
  controller->_buttonCameraRotationLeft = UiParts::CaptionButton(t, "_buttonCameraRotationLeft", {70, 70}, {0, -40}, UITheme::kLandPress, "_buttonCameraRotationLeftLabel", UITheme::kFontBody);
  controller->_buttonCameraRotationRight =
      UiParts::CaptionButton(t, "_buttonCameraRotationRight", {70, 70}, {0, -120}, UITheme::kLandPress, "_buttonCameraRotationRightLabel", UITheme::kFontBody);
  return controller;
}

// Reuses the button's EventTrigger if there is one. Handlers are added and never replaced, so
// calling this twice for one button runs both sets. A null button is ignored, and either function
// may be empty.
void UIViewCameraController::AddDownUpEventTriggerListener(engine::Button* button, std::function<void()> onDown,
                                                           std::function<void()> onUp) {
  if (button == nullptr) return;
  engine::SceneObject* object = button->sceneObject();
  engine::EventTrigger* trigger = object->GetComponent<engine::EventTrigger>();
  if (trigger == nullptr) trigger = object->AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTriggerType::PointerDown).Add([down = std::move(onDown)](engine::BaseEventData&) {
    if (down) down();
  });
  trigger->Add(engine::EventTriggerType::PointerUp).Add([up = std::move(onUp)](engine::BaseEventData&) {
    if (up) up();
  });
}

void UIViewCameraController::Awake() {
  // The handlers outlive this call, so they hold a Ref and check it on each event instead of
  // capturing a raw pointer to the controller.
  engine::Ref<UIViewCameraController> self(this);
  const auto zoom = [self](float step) {
    return [self, step] {
      if (UIViewCameraController* controller = self.Get()) controller->StartCameraZoom(step);
    };
  };
  const auto stop = [self] {
    if (UIViewCameraController* controller = self.Get()) controller->StopCameraZoom();
  };
  // Zooming in is the negative step because the step is added to the camera's distance: at
  // distance 20, one step in gives 17 and one step out gives 23.
  AddDownUpEventTriggerListener(_buttonCameraZoomin.Get(), zoom(-kZoomStep), stop);
  AddDownUpEventTriggerListener(_buttonCameraZoomout.Get(), zoom(kZoomStep), stop);
  const auto turn = [self](float yaw) {
    return [self, yaw] {
      if (UIViewCameraController* controller = self.Get()) controller->OnClickRotation(yaw);
    };
  };
  EngineEventExtensions::AddListener(_buttonCameraRotationLeft.Get(), turn(-90.0f), "event:/se2d/housing/camera_rotate");
  EngineEventExtensions::AddListener(_buttonCameraRotationRight.Get(), turn(90.0f), "event:/se2d/housing/camera_rotate");
}

// The last step is dated back by the interval plus one second. With the interval at 0.1 it lies
// 1.1 s in the past, so the direct call to Update passes its time check and a short tap still
// moves the camera once.
void UIViewCameraController::StartCameraZoom(float step) {
  EngineEventExtensions::Play(step < 0 ? UISoundType::StepUp : UISoundType::StepDown);
  _step = step;
  // The first step goes at once.
  _lastStep = engine::Time::realtimeSinceStartup() - _moveInterval - 1.0;
  _zooming = true;
  Update();
}

// Also runs from OnDisable, so a panel hidden while a button is held does not go on zooming when
// it is shown again.
void UIViewCameraController::StopCameraZoom() { _zooming = false; }

void UIViewCameraController::Update() {
  if (!_zooming) return;
  const double now = engine::Time::realtimeSinceStartup();
  if (now - _lastStep <= _moveInterval) return;
  // The time restarts from now and missed intervals are not made up: after a frame of 0.35 s the
  // camera makes one step, not three.
  _lastStep = now;
  if (View* view = View::Existing()) view->SetCameraTargetDistance(view->CameraTargetDistance() + _step);
}

void UIViewCameraController::OnClickRotation(float deltaYaw) {
  View* view = View::Existing();
  if (view == nullptr) return;
  engine::Vector3 euler = view->CameraViewingTransformTargetForEditing()->localEulerAngles();
  // The turn is relative to the editing target's present yaw: from 30, the left button gives -60
  // and the right one 120. Pitch and roll are passed on unchanged.
  euler.y += deltaYaw;
  view->SetCameraEulerAngles(euler);
  // The selected object's state depends on the viewing direction, so it is refreshed only after
  // the new angles are set.
  if (::PrivateLand::ObjectView* selected = view->CurrentSelectObject()) selected->RefreshState();
}

}  // namespace UI::PrivateLand::Editing
