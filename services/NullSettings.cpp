/*
 * Answers for the settings when there are none, with fixed values that callers can use directly.
 * Display options mostly count as shown, alarms and alerts as off, and the graphics choices are
 * left empty. Setters note the call and drop the value, so reading an option back never shows a
 * change.
 */
#include "services/NullSettings.h"

SettingsFace& SettingsFace::Null() {
  static NullSettings instance;
  return instance;
}

bool NullSettings::HasSetting() {
  absent_.Note();
  return false;
}

// Stays false even after SetDayPushAlram(true).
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

// Empty means that no level was chosen, which a plain number could not say; callers need their own
// fallback.
std::optional<int> NullSettings::GraphicsLevel() {
  absent_.Note();
  return std::nullopt;
}

std::optional<int> NullSettings::FrameLevel() {
  absent_.Note();
  return std::nullopt;
}

std::optional<int> NullSettings::GrassRendering() {
  absent_.Note();
  return std::nullopt;
}

// True where most of the other yes-or-no options are false, so the camera effect is not lost for
// lack of settings.
bool NullSettings::IsShowCameraShake() {
  absent_.Note();
  return true;
}

bool NullSettings::IsShowNickName() {
  absent_.Note();
  return true;
}

bool NullSettings::IsSkipCostumePickupCutscene() {
  absent_.Note();
  return false;
}

void NullSettings::AttachSkipCostumePickupCutsceneOption(engine::SceneObject& /*box*/) { absent_.Note(); }

bool NullSettings::IsShowPrivateShopBoard() {
  absent_.Note();
  return true;
}

bool NullSettings::IsShowHelmetModel() {
  absent_.Note();
  return true;
}

bool NullSettings::IsShowDamageText() {
  absent_.Note();
  return true;
}

void NullSettings::ShowDebugString(bool /*shown*/) { absent_.Note(); }
// Creates nothing, so HasSetting() still returns false afterwards.
void NullSettings::InstanceInit() { absent_.Note(); }

// Null even after SetDeviceRating(), so test it before use.
DeviceRating* NullSettings::deviceRating() {
  absent_.Note();
  return nullptr;
}

// The pointer is neither kept nor deleted, so ownership does not change.
void NullSettings::SetDeviceRating(DeviceRating*) { absent_.Note(); }

void NullSettings::SetIsDisableLowestOption(bool) { absent_.Note(); }

void NullSettings::AddDeviceRotation(engine::SceneObject&) { absent_.Note(); }
bool NullSettings::IsCameraReverseRotation() { return absent_.Note(), false; }
// The store's default view distance.
int NullSettings::ModelViewDistanceLevel() { return absent_.Note(), 37; }
void NullSettings::OpenGameOptionWindow() { absent_.Note(); }

int NullSettings::Layout() { return absent_.Note(), 0; }

bool NullSettings::IsShowPotionEmptyAlert() { return absent_.Note(), false; }

float NullSettings::AutoPotionHpRateUser() { return absent_.Note(), 0.0f; }
int NullSettings::PotionLackCount() { return absent_.Note(), 0; }
// Effects play at full level, 100, rather than falling silent without settings.
int NullSettings::SoundLevelFX() { return absent_.Note(), 100; }
void NullSettings::ToggleQuickCheatPopup() { absent_.Note(); }
