/*
 * Keeps the game's settings in plain public fields: the queries return them, and a test or the
 * setters change them. Most calls leave only their state behind; cheat use, the chat filter toggle
 * and the two window calls are also noted. Scene objects and the device rating are held as bare
 * pointers that are not owned, so they must outlive any use a test makes of them.
 */
#include "services/testing/RecordingSettings.h"

RecordingSettings::RecordingSettings() = default;
RecordingSettings::~RecordingSettings() = default;

bool RecordingSettings::HasSetting() { return hasSetting; }

bool RecordingSettings::IsDayPushAlram() { return isDayPushAlram; }

bool RecordingSettings::IsNightPushAlram() { return isNightPushAlram; }

void RecordingSettings::SetDayPushAlram(bool value) { isDayPushAlram = value; }

void RecordingSettings::SetNightPushAlram(bool value) { isNightPushAlram = value; }

bool RecordingSettings::IsShowCameraShake() { return isShowCameraShake; }
void RecordingSettings::SetCheatUsing(bool value) {
  // Noted as well as stored, so setting the value it already has still leaves a trace.
  Note("SetCheatUsing", value);
  cheatUsing = value;
}

bool RecordingSettings::IsShowNickName() { return isShowNickName; }

bool RecordingSettings::IsShowPrivateShopBoard() { return isShowPrivateShopBoard; }

bool RecordingSettings::IsShowHelmetModel() { return isShowHelmetModel; }

bool RecordingSettings::IsShowDamageText() { return isShowDamageText; }

bool RecordingSettings::IsSkipCostumePickupCutscene() { return isSkipCostumePickupCutscene; }

void RecordingSettings::AttachSkipCostumePickupCutsceneOption(engine::SceneObject& box) { skipCostumeBox = &box; }
void RecordingSettings::AttachSkipSummonPickupCutsceneOption(engine::SceneObject& box) { skipSummonBox = &box; }
void RecordingSettings::AttachSkipEnchantCutsceneOption(engine::SceneObject& box) { skipEnchantBox = &box; }

void RecordingSettings::ShowDebugString(bool shown) { debugStringShown = shown; }

// Empty until the test fills the field, which keeps "no level" distinct from level 0.
std::optional<int> RecordingSettings::GraphicsLevel() { return graphicsLevel; }

std::optional<int> RecordingSettings::FrameLevel() { return frameLevel; }

std::optional<int> RecordingSettings::GrassRendering() { return grassRendering; }

// Makes HasSetting answer true from here on; the other fields keep their values.
void RecordingSettings::InstanceInit() { hasSetting = true; }

DeviceRating* RecordingSettings::deviceRating() { return rating; }

void RecordingSettings::SetDeviceRating(DeviceRating* value) { rating = value; }

void RecordingSettings::SetIsDisableLowestOption(bool disable) { isDisableLowestOption = disable; }

void RecordingSettings::AddDeviceRotation(engine::SceneObject& object) { rotationObject = &object; }

bool RecordingSettings::IsCameraReverseRotation() { return isCameraReverseRotation; }

void RecordingSettings::OpenGameOptionWindow() { Note("OpenGameOptionWindow"); }

void RecordingSettings::ToggleQuickCheatPopup() { Note("ToggleQuickCheatPopup"); }

// Appended as given, without clamping, so a test can check the order and repeats of the rates.
void RecordingSettings::SetCameraDistanceRate(float rate) { cameraDistanceRates.push_back(rate); }

int RecordingSettings::ModelViewDistanceLevel() { return modelViewDistanceLevel; }

int RecordingSettings::Layout() { return layout; }

bool RecordingSettings::IsShowPotionEmptyAlert() { return isShowPotionEmptyAlert; }

float RecordingSettings::AutoPotionHpRateUser() { return autoPotionHpRateUser; }

int RecordingSettings::PotionLackCount() { return potionLackCount; }

int RecordingSettings::SoundLevelFX() { return soundLevelFX; }
int RecordingSettings::SoundLevelBGM() { return soundLevelBGM; }
bool RecordingSettings::GetChattingFilterState(int speakType) {
  auto it = chattingFilterStates.find(speakType);
  // A type with no entry counts as shown, so only hidden or toggled types need one.
  return it == chattingFilterStates.end() || it->second;
}
void RecordingSettings::SetChattingFilterState(int speakType) {
  Note("SetChattingFilterState", speakType);
  // Flips the state, as no value is passed in. The first call for type 3 finds no entry, reads
  // true and stores false; the second stores true. This relies on the right side being evaluated
  // before operator[] inserts a false entry, which C++17 guarantees; keep that order if the line
  // is split.
  chattingFilterStates[speakType] = !GetChattingFilterState(speakType);
}
int RecordingSettings::ChatFontSize() { return chatFontSize; }
int RecordingSettings::GetChatHeight() { return chatHeight; }
int RecordingSettings::TranslateChat() { return translateChat; }
int RecordingSettings::TranslateAPI() { return translateAPI; }
