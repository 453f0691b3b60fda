#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/SettingsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the device set-up as state; answers from its fields, which the
// setters change (provide it with ScopedFace).
class RecordingSettings : public SettingsFace, public RecordingDouble {
 public:
  RecordingSettings();
  ~RecordingSettings() override;

  bool HasSetting() override;
  bool IsDayPushAlram() override;
  bool IsNightPushAlram() override;
  void SetDayPushAlram(bool value) override;
  void SetNightPushAlram(bool value) override;
  bool IsShowCameraShake() override;
  bool CheatUsing() override { return cheatUsing; }
  void SetCheatUsing(bool value) override;
  bool cheatUsing = false;
  bool IsShowNickName() override;
  bool IsShowPrivateShopBoard() override;
  bool IsShowHelmetModel() override;
  bool IsShowDamageText() override;
  bool IsSkipCostumePickupCutscene() override;
  bool IsSkipEnchantCutscene() override { return isSkipEnchantCutscene; }
  bool IsSkipSummonPickupCutscene() override { return isSkipSummonPickupCutscene; }
  bool isSkipSummonPickupCutscene = false;
  bool isSkipEnchantCutscene = false;
  void AttachSkipCostumePickupCutsceneOption(engine::SceneObject& box) override;
  void AttachSkipSummonPickupCutsceneOption(engine::SceneObject& box) override;
  void AttachSkipEnchantCutsceneOption(engine::SceneObject& box) override;
  void ShowDebugString(bool shown) override;
  std::optional<int> GraphicsLevel() override;
  std::optional<int> FrameLevel() override;
  std::optional<int> GrassRendering() override;
  void InstanceInit() override;
  DeviceRating* deviceRating() override;
  void SetDeviceRating(DeviceRating* value) override;
  void SetIsDisableLowestOption(bool disable) override;
  void AddDeviceRotation(engine::SceneObject& object) override;
  bool IsCameraReverseRotation() override;
  void OpenGameOptionWindow() override;
  void ToggleQuickCheatPopup() override;
  void SetCameraDistanceRate(float rate) override;
  std::vector<float> cameraDistanceRates;
  int ModelViewDistanceLevel() override;
  int Layout() override;
  bool IsShowPotionEmptyAlert() override;
  float AutoPotionHpRateUser() override;
  int PotionLackCount() override;
  int SoundLevelFX() override;
  int SoundLevelBGM() override;
  bool GetChattingFilterState(int speakType) override;
  void SetChattingFilterState(int speakType) override;
  int ChatFontSize() override;
  int GetChatHeight() override;
  int TranslateChat() override;
  int TranslateAPI() override;
  int potionLackCount = 0;
  int soundLevelFX = 100;
  int soundLevelBGM = 100;
  // The chat settings' answers: the channels shown (all by default), font
  // size, strip height and translation.
  std::map<int, bool> chattingFilterStates;
  int chatFontSize = 20;
  int chatHeight = 200;
  int translateChat = 0;
  int translateAPI = 0;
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
  // The object the summon skip box was last put on.
  engine::SceneObject* skipSummonBox = nullptr;
  // The object the enchant skip box was last put on.
  engine::SceneObject* skipEnchantBox = nullptr;
};
