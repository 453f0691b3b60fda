#include "services/NullSettings.h"

SettingsFace& SettingsFace::Null() {
  static NullSettings instance;
  return instance;
}

bool NullSettings::HasSetting() {
  absent_.Note();
  return false;
}

bool NullSettings::IsDayPushAlram() {
  absent_.Note();
  return false;
}

bool NullSettings::IsNightPushAlram() {
  absent_.Note();
  return false;
}

void NullSettings::SetDayPushAlram(bool /*value*/) { absent_.Note(); }

void NullSettings::SetNightPushAlram(bool /*value*/) { absent_.Note(); }

std::optional<int> NullSettings::GraphicsLevel() {
  absent_.Note();
  return std::nullopt;
}

bool NullSettings::IsShowCameraShake() {
  absent_.Note();
  return true;
}

void NullSettings::ShowDebugString(bool /*shown*/) { absent_.Note(); }
