/*
 * Copies the system's rotation setting into the screen's allowed directions, on waking and on each
 * return of focus.
 */
#include "settings/store/MirelDeviceRotation.h"

#include "engine/camera/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"

void MirelDeviceRotation::Awake() {
  ToggleAutoRotation();
  transform()->SetParent(nullptr);
  engine::Object::DontDestroyOnLoad(sceneObject());
}

void MirelDeviceRotation::OnApplicationFocus(bool focus) {
  // The setting can change while the application is in the background, so it is read again on
  // return.
  if (focus) ToggleAutoRotation();
}

bool MirelDeviceRotation::DeviceAutoRotationIsOn() { return engine::Device::autoRotationSetting(); }

void MirelDeviceRotation::ToggleAutoRotation() {
  AutoRotationOn = DeviceAutoRotationIsOn();
  // With the setting off, all four directions are refused although the orientation mode stays
  // AutoRotation.
  engine::Screen::SetAutorotateToPortrait(false);
  engine::Screen::SetAutorotateToPortraitUpsideDown(false);
  engine::Screen::SetAutorotateToLandscapeLeft(AutoRotationOn);
  engine::Screen::SetAutorotateToLandscapeRight(AutoRotationOn);
  engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}
