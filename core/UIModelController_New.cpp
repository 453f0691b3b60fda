/*
 * Holds two angles and a zoom rate and turns them into a pose in Apply, the one place here that
 * moves the camera. Set stores the targets and, on reset, the starting angles; gestures then
 * adjust the values through OnDrag and OnZoom, and both end in Apply. Until Set has supplied a
 * camera, Apply in CAMERA mode does nothing.
 */
#include "core/UIModelController_New.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "ui/framework/UICommonDoubleTouchController.h"

using engine::Quaternion;
using engine::Vector3;

void UIModelController_New::Awake() {
  auto* gestures = sceneObject()->GetComponent<UICommonDoubleTouchController>();
  if (!gestures) gestures = sceneObject()->AddComponent<UICommonDoubleTouchController>();
  // The listeners hold a Ref instead of a raw this, and test it before each call, because the
  // gesture component may still fire when this controller is gone.
  engine::Ref<UIModelController_New> self(this);
  gestures->SetOnDragListener([self](engine::Vector2 delta) {
    if (self) self.Get()->OnDrag(delta);
  });
  gestures->SetOnZoomListener([self](float delta) {
    if (self) self.Get()->OnZoom(delta);
  });
}

void UIModelController_New::Set(engine::Transform* targetTransform, engine::Transform* cameraTransform,
                                Vector3 targetPosition, ControlType controlType, bool isReset) {
  _controlType = controlType;
  _targetTransform = targetTransform;
  _cameraTransform = cameraTransform;
  _targetPos = targetPosition;
  if (targetTransform) targetTransform->SetLocalRotation(Quaternion::Identity());
  if (!isReset) return;
  _angleY = 0.0f;
  _angleX = _modelControlPreset._InitVerticalAngle;
  ResetCamera();
}

void UIModelController_New::ResetCamera() {
  float base = 180.0f;
  if (_controlType == ControlType::CREATE_ACTOR) {
    if (_targetTransform) _targetTransform->SetLocalRotation(Quaternion::Identity());
    _targetPos = Vector3{};
    base = 0.0f;
  }
  // The horizontal check overrides the base of either mode. With limits of -90 to 90, a base of
  // 180 becomes 90 and a base of -180 becomes -90.
  if (_modelControlPreset._IsCheckHorizontalAngle) base = -180.0f;
  _angleY = std::clamp(base, _modelControlPreset._MinHorizontalAngle, _modelControlPreset._MaxHorizontalAngle);
  _zoomRate = 1.0f;
  Apply();
}

void UIModelController_New::Apply() {
  if (_controlType == ControlType::CREATE_ACTOR) {
    if (_targetTransform) _targetTransform->SetLocalRotation(Quaternion::Euler(0.0f, _angleY, 0.0f));
    return;
  }
  if (!_cameraTransform) return;
  if (_targetTransform && _targetTransform->sceneObject()->name() == "ver") return;
  // SetZoomRate stores its value unclamped, so the range is enforced again here.
  const float z = std::clamp(_zoomRate, 0.0f, 1.0f);
  const Quaternion rotation = Quaternion::Euler(_angleX, _angleY, 0.0f);
  const ModelControlPreset& p = _modelControlPreset;
  // The stored target position counts only without a target transform; otherwise the pivot follows
  // the target, shifted between the near and far offsets.
  const Vector3 pivot = _targetTransform
                            ? _targetTransform->position() + p._NearOffset + (p._FarOffset - p._NearOffset) * z
                            : _targetPos;
  // With distances 2 and 6, a rate of 0.5 gives 4. The camera sits that far behind the pivot along
  // its own view axis.
  const float distance = p._MinDistance + (p._MaxDistance - p._MinDistance) * z;
  _cameraTransform->SetPositionAndRotation(pivot + rotation * Vector3{0.0f, 0.0f, -distance}, rotation);
}

void UIModelController_New::EditorApply() {
  _angleX = _modelControlPreset._InitVerticalAngle;
  Apply();
}

void UIModelController_New::OnDrag(engine::Vector2 delta) {
  if (!_isActive) return;
  const ModelControlPreset& p = _modelControlPreset;
  // The vertical angle is always limited, the horizontal one only when the preset asks for it. In
  // CREATE_ACTOR mode the vertical angle still changes, but Apply does not use it there.
  _angleX = std::clamp(_angleX + delta.y * _dragSpeed, p._MinVerticalAngle, p._MaxVerticalAngle);
  _angleY -= delta.x * _dragSpeed;
  if (p._IsCheckHorizontalAngle) _angleY = std::clamp(_angleY, p._MinHorizontalAngle, p._MaxHorizontalAngle);
  Apply();
}

void UIModelController_New::OnZoom(float delta) {
  if (!_isActive) return;
  _zoomRate = std::clamp(_zoomRate + delta, 0.0f, 1.0f);
  Apply();
}
