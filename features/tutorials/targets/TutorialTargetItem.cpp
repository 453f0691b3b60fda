/*
 * Binds one step action to the registration found for it and caches the object, rectangle and
 * canvas that belong to it. Initialize resolves them in one pass, and the queries then read the
 * cached references instead of walking the scene. IsActive answers for the object's present state,
 * IsValidation for the match between registration and action.
 */
#include "features/tutorials/targets/TutorialTargetItem.h"

#include "features/tutorials/targets/MirelTutorialTargetControl.h"
#include "util/MirelUtil.h"

TutorialTargetItem::TutorialTargetItem(std::shared_ptr<Data::Tutorial::DataAction> data_action,
                                       TutorialRegister* tutorial_register) {
  Initialize(std::move(data_action), tutorial_register);
}

TutorialTargetItem& TutorialTargetItem::Initialize(std::shared_ptr<Data::Tutorial::DataAction> data_action,
                                                   TutorialRegister* tutorial_register) {
  _dataAction = std::move(data_action);
  _tutorialRegister = tutorial_register;
  // Cleared first, so an item reused with a null registration doesn't keep the previous target's
  // object, rectangle or canvas.
  _target = nullptr;
  _targetRectFrame = nullptr;
  _targetCanvas = nullptr;
  _hadCanvas = false;
  if (tutorial_register) {
    engine::SceneObject* object = tutorial_register->targetObject();
    _target = object;
    if (object) {
      // Stays null for an object whose transform is not a RectTransform.
      _targetRectFrame = dynamic_cast<engine::RectTransform*>(object->transform());
      engine::Canvas* canvas = MirelUtil::GetParentsInComponent<engine::Canvas>(object->transform());
      _targetCanvas = canvas;
      // Lets IsCanvasEnabled tell a target that never had a canvas from one whose canvas has gone
      // since.
      _hadCanvas = canvas != nullptr;
    }
    TargetRegisterType = tutorial_register->Type();
  }
  _socket_center_obj = nullptr;
  if (_dataAction && _dataAction->Is3dObjectInteraction() && tutorial_register && Target()) {
    engine::SceneObject* socket =
        MirelUtil::FindChildSceneObjectByContainName(Target()->transform(), "tutorial_socket_center");
    _socket_center_obj = socket;
    // The overlay's 3D frame stands for the target; without a socket it
    // stays where it was.
    MirelTutorialTargetControl* control = MirelTutorialTargetControl::Installed();
    if (control && control->set3dObjectFocusRectFrame) {
      // Replaces the rectangle found above only when the hook returns a frame. The hook is called
      // with a null socket as well.
      if (engine::RectTransform* frame = control->set3dObjectFocusRectFrame(socket, -1.0f)) _targetRectFrame = frame;
    }
  }
  return *this;
}

void TutorialTargetItem::Clear() {
  _dataAction.reset();
  _tutorialRegister = nullptr;
  _target = nullptr;
  _targetRectFrame = nullptr;
  _targetCanvas = nullptr;
  _hadCanvas = false;
}

bool TutorialTargetItem::IsCanvasEnabled() const {
  engine::Canvas* canvas = TargetCanvas();
  // With no canvas to ask, a target that never had one counts as enabled, and one that lost its
  // canvas counts as disabled.
  if (!canvas) return !_hadCanvas;
  return canvas->enabled();
}

bool TutorialTargetItem::IsActive() const {
  engine::SceneObject* target = Target();
  return target && target->activeInHierarchy() && IsCanvasEnabled();
}

bool TutorialTargetItem::IsValidation() const {
  TutorialRegister* registration = Register();
  if (!registration || !_dataAction) return false;
  if (registration->TagID() != _dataAction->TargetTagid) return false;
  // Without a dynamic item the matching tag id is enough.
  if (!registration->DynamicItem()) return true;
  // The order is passed less one: an order of 1 goes in as 0, an order of 0 as -1.
  return MirelTutorialTargetControl::Matches(*registration, _dataAction->TargetOrder - 1, _dataAction->TargetKey_Int,
                                             _dataAction->TargetKey_Str);
}
