#pragma once

#include "services/SceneLifecycle.h"
#include "services/SettingsFace.h"

// The settings face over the settings store (MirelSetting): registers the
// built-in templates "Settings" (the settings object with its pipeline
// assets per level) and "System/DeviceRating", puts the engine's quality
// presets in place, and reads the store when the main scene and each play
// scene start. Made once by the client's context.
class MirelSettingServices final : public SettingsFace {
 public:
  static constexpr const char* kSettingsTemplate = "Settings";

  MirelSettingServices();
  ~MirelSettingServices() override;

  // The "Settings" template's builder (also for tests).
  static void RegisterTemplates();

  bool HasSetting() override;
  void InstanceInit() override;
  bool IsDayPushAlram() override;
  bool IsNightPushAlram() override;
  void SetDayPushAlram(bool value) override;
  void SetNightPushAlram(bool value) override;
  bool IsShowCameraShake() override;
  bool CheatUsing() override;
  void SetCheatUsing(bool value) override;
  bool IsShowNickName() override;
  bool IsSkipCostumePickupCutscene() override;
  bool IsSkipEnchantCutscene() override;
  bool IsSkipSummonPickupCutscene() override;
  void AttachSkipEnchantCutsceneOption(engine::SceneObject& box) override;
  void AttachSkipCostumePickupCutsceneOption(engine::SceneObject& box) override;
  void AttachSkipSummonPickupCutsceneOption(engine::SceneObject& box) override;
  bool IsShowPrivateShopBoard() override;
  bool IsShowHelmetModel() override;
  bool IsShowDamageText() override;
  std::optional<int> GraphicsLevel() override;
  std::optional<int> FrameLevel() override;
  std::optional<int> GrassRendering() override;
  void ShowDebugString(bool shown) override;
  DeviceRating* deviceRating() override;
  void SetDeviceRating(DeviceRating* rating) override;
  void SetIsDisableLowestOption(bool disable) override;
  void AddDeviceRotation(engine::SceneObject& object) override;
  bool IsCameraReverseRotation() override;
  int ModelViewDistanceLevel() override;
  void OpenGameOptionWindow() override;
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
  void ToggleQuickCheatPopup() override;
  void SetCameraDistanceRate(float rate) override;

 private:
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
