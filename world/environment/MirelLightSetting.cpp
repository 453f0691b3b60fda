/*
 * Keeps one light context per status and copies the current one to the main light when there is
 * one. A status other than 0 or 1 changes nothing and reads back as a zeroed context.
 */
#include "world/environment/MirelLightSetting.h"

#include "engine/core/SceneObject.h"

void MirelLightSetting::Set(const LightContext& context, int status) {
  if (!Valid(status)) return;
  _lightContexts[static_cast<std::size_t>(status)] = context;
  if (status != _currentStatus) return;
  if (engine::Light* light = mainLight.Get()) {
    light->intensity = context.intensity;
    light->color = context.color;
  }
}

void MirelLightSetting::SetStatus(int status, bool isApply) {
  if (!Valid(status)) return;
  _currentStatus = status;
  // Has to follow the change of _currentStatus, since Set writes the light only for the current
  // status.
  if (isApply) Set(_lightContexts[static_cast<std::size_t>(status)], status);
}

MirelLightSetting::LightContext MirelLightSetting::GetContext(int status) const {
  return Valid(status) ? _lightContexts[static_cast<std::size_t>(status)] : LightContext{};
}

void MirelLightSetting::SetActiveLight(bool value) {
  if (engine::Light* light = mainLight.Get()) light->sceneObject()->SetActive(value);
}
