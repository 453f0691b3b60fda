#pragma once

#include "services/AbsentSubsystem.h"
#include "services/SettingsFace.h"

// No settings: no settings instance, no push alarm, no device rating; the
// camera shakes, as by default.
class NullSettings final : public SettingsFace {
 public:
  bool HasSetting() override;
  void InstanceInit() override;
  bool IsDayPushAlram() override;
  bool IsNightPushAlram() override;
  void SetDayPushAlram(bool value) override;
  void SetNightPushAlram(bool value) override;
  bool IsShowCameraShake() override;
  bool IsShowNickName() override;
  bool IsSkipCostumePickupCutscene() override;
  // No box: the child stays empty.
  void AttachSkipCostumePickupCutsceneOption(engine::SceneObject& box) override;
  bool IsShowPrivateShopBoard() override;
  bool IsShowHelmetModel() override;
  bool IsShowDamageText() override;
  void ShowDebugString(bool shown) override;
  std::optional<int> GraphicsLevel() override;
  std::optional<int> FrameLevel() override;
  std::optional<int> GrassRendering() override;
  DeviceRating* deviceRating() override;
  void SetDeviceRating(DeviceRating* rating) override;
  void SetIsDisableLowestOption(bool disable) override;
  void AddDeviceRotation(engine::SceneObject& object) override;
  bool IsCameraReverseRotation() override;
  int ModelViewDistanceLevel() override;
  void OpenGameOptionWindow() override;
  // The first layout, no potion alert.
  int Layout() override;
  bool IsShowPotionEmptyAlert() override;
  float AutoPotionHpRateUser() override;
  // No lack alert; the full effect sound level.
  int PotionLackCount() override;
  int SoundLevelFX() override;
  void ToggleQuickCheatPopup() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
