/*
 * Moves the camera from keyboard input, after the base class's late update has run. The axes shift
 * it in x and z directly, while E and Q events set two flags that persist between calls and drive
 * the vertical step.
 */
#include "input/camera/MirelFreeViewCameraState.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "input/camera/CameraMode.h"

MirelFreeViewCameraState::MirelFreeViewCameraState() : MirelCameraState(CameraMode::FREEVIEW) {}

void MirelFreeViewCameraState::SetOption(Option& option) { option._cameraMode = CameraMode::FREEVIEW; }

void MirelFreeViewCameraState::LateUpdateState(float fDelta) {
  MirelCameraState::LateUpdateState(fDelta);
  using engine::Input;
  const float h = Input::GetAxis("Horizontal");
  const float v = Input::GetAxis("Vertical");
  AddCameraPosition(engine::Vector3(kSpeed * h * fDelta, 0.0f, kSpeed * v * fDelta));
  // Each press sets its own flag and clears the other, so at most one is set. Releasing either key
  // clears both.
  if (Input::GetKeyDown(engine::KeyCode::E)) {
    _isPageUpBtn = true;
    _isPageDownBtn = false;
  } else if (Input::GetKeyUp(engine::KeyCode::E)) {
    _isPageUpBtn = _isPageDownBtn = false;
  } else if (Input::GetKeyDown(engine::KeyCode::Q)) {
    _isPageUpBtn = false;
    _isPageDownBtn = true;
  } else if (Input::GetKeyUp(engine::KeyCode::Q)) {
    _isPageUpBtn = _isPageDownBtn = false;
  }
  // Q lowers the camera as E raises it.
  if (_isPageUpBtn) AddCameraPosition(engine::Vector3(0.0f, kSpeed * fDelta, 0.0f));
  if (_isPageDownBtn) AddCameraPosition(engine::Vector3(0.0f, -kSpeed * fDelta, 0.0f));
}
