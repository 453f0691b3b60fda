/*
 * Stores one fog context per status and copies to the render settings only the one whose status is
 * current.
 */
#include "world/environment/MirelFogSetting.h"

using engine::RenderSettings;

void MirelFogSetting::Set(const FogContext& context, int status) {
  if (!Valid(status)) return;
  _fogContexts[static_cast<std::size_t>(status)] = context;
  if (status == _currentStatus) Apply(context);
}

void MirelFogSetting::SetStatus(int status, bool isApply) {
  if (!Valid(status)) return;
  // The live fog belongs to the default status only while that status is current, so a step from
  // cut scene to world map must not overwrite the default with it.
  if (status != STATUS_DEFAULT && _currentStatus == STATUS_DEFAULT) _fogContexts[STATUS_DEFAULT] = LiveFog();
  // Has to change before the call below, since Set applies a context only when its status is the
  // current one.
  _currentStatus = status;
  if (isApply) Set(_fogContexts[static_cast<std::size_t>(status)], status);
}

MirelFogSetting::FogContext MirelFogSetting::GetContext(int status) const {
  return Valid(status) ? _fogContexts[static_cast<std::size_t>(status)] : FogContext{};
}

MirelFogSetting::FogContext MirelFogSetting::LiveFog() {
  return {RenderSettings::fog(),        RenderSettings::fogMode(),          RenderSettings::fogDensity(),
          RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(), RenderSettings::fogColor()};
}

void MirelFogSetting::Apply(const FogContext& context) {
  RenderSettings::SetFog(context.useFog);
  RenderSettings::SetFogMode(context.fogMode);
  RenderSettings::SetFogDensity(context.fogDensity);
  RenderSettings::SetFogStartDistance(context.fogStart);
  RenderSettings::SetFogEndDistance(context.fogEnd);
  RenderSettings::SetFogColor(context.fogColor);
}
