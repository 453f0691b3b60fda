#pragma once

#include <string>
#include <vector>

#include "services/SettingsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the device set-up as state; answers from its fields, which the
// setters change (provide it with ScopedFace).
class RecordingSettings : public SettingsFace, public RecordingDouble {
 public:
  bool HasSetting() override { return hasSetting; }
  bool IsDayPushAlram() override { return isDayPushAlram; }
  bool IsNightPushAlram() override { return isNightPushAlram; }
  void SetDayPushAlram(bool value) override { isDayPushAlram = value; }
  void SetNightPushAlram(bool value) override { isNightPushAlram = value; }
  bool IsShowCameraShake() override { return isShowCameraShake; }
  bool IsShowNickName() override { return isShowNickName; }
  bool IsShowPrivateShopBoard() override { return isShowPrivateShopBoard; }
  bool IsShowHelmetModel() override { return isShowHelmetModel; }
  bool IsShowDamageText() override { return isShowDamageText; }
  bool IsSkipCostumePickupCutscene() override { return isSkipCostumePickupCutscene; }
  void AttachSkipCostumePickupCutsceneOption(engine::SceneObject& box) override { skipCostumeBox = &box; }
  void ShowDebugString(bool shown) override { debugStringShown = shown; }
  std::optional<int> GraphicsLevel() override { return graphicsLevel; }
  std::optional<int> FrameLevel() override { return frameLevel; }
  std::optional<int> GrassRendering() override { return grassRendering; }
  void InstanceInit() override { hasSetting = true; }
  DeviceRating* deviceRating() override { return rating; }
  void SetDeviceRating(DeviceRating* value) override { rating = value; }
  void SetIsDisableLowestOption(bool disable) override { isDisableLowestOption = disable; }
  void AddDeviceRotation(engine::SceneObject& object) override { rotationObject = &object; }
  bool IsCameraReverseRotation() override { return isCameraReverseRotation; }
  void OpenGameOptionWindow() override { Note("OpenGameOptionWindow"); }
  void ToggleQuickCheatPopup() override { Note("ToggleQuickCheatPopup"); }
  int ModelViewDistanceLevel() override { return modelViewDistanceLevel; }
  int Layout() override { return layout; }
  bool IsShowPotionEmptyAlert() override { return isShowPotionEmptyAlert; }
  float AutoPotionHpRateUser() override { return autoPotionHpRateUser; }
  int PotionLackCount() override { return potionLackCount; }
  int SoundLevelFX() override { return soundLevelFX; }
  int potionLackCount = 0;
  int soundLevelFX = 100;
  int layout = 0;
  bool isShowPotionEmptyAlert = true;
  float autoPotionHpRateUser = 0.8f;

  // What was set, and the answers of the queries.
  bool debugStringShown = false;
  bool hasSetting = false;
  bool isDayPushAlram = false;
  bool isNightPushAlram = false;
  bool isShowCameraShake = true;
  bool isShowNickName = true;
  bool isSkipCostumePickupCutscene = false;
  bool isShowPrivateShopBoard = true;
  bool isShowHelmetModel = true;
  bool isShowDamageText = true;
  bool isCameraReverseRotation = false;
  int modelViewDistanceLevel = 37;
  std::optional<int> graphicsLevel;
  std::optional<int> frameLevel;
  std::optional<int> grassRendering;
  // What the set-up left.
  DeviceRating* rating = nullptr;
  bool isDisableLowestOption = false;
  engine::SceneObject* rotationObject = nullptr;
  // The object the costume skip box was last put on.
  engine::SceneObject* skipCostumeBox = nullptr;
};
