#pragma once

#include <optional>
#include <string_view>

#include "services/FaceSlot.h"

namespace engine {
class SceneObject;
}
class DeviceRating;

// Settings, options and debug tools (MirelSetting). The settings' main- and
// play-scene start and the low-frame-rate guide's update follow the scenes
// through SceneLifecycle.
class SettingsFace {
 public:
  static constexpr std::string_view kFaceName = "settings";

  virtual ~SettingsFace() = default;

  static SettingsFace& Get() { return FaceSlot<SettingsFace>::Get(); }

  // The settings single instance exists.
  virtual bool HasSetting() = 0;
  // MirelSetting.Instance, then InstanceInit: the single instance exists
  // from now on (found in the scenes or made).
  virtual void InstanceInit() = 0;
  // The push flags.
  virtual bool IsDayPushAlram() = 0;
  virtual bool IsNightPushAlram() = 0;
  // Each setter stores its switch at once.
  virtual void SetDayPushAlram(bool value) = 0;
  virtual void SetNightPushAlram(bool value) = 0;
  // MirelSetting.IsShowCameraShake; true without settings.
  virtual bool IsShowCameraShake() = 0;
  // MirelSetting.IsShowNickName and IsShowPrivateShopBoard (the name plates'
  // nickname and private-shop sign); true without settings.
  virtual bool IsShowNickName() = 0;
  virtual bool IsShowPrivateShopBoard() = 0;
  // MirelSetting.isShowHelmetModel (players show their helmet part); true
  // without settings.
  virtual bool IsShowHelmetModel() = 0;
  // MirelSetting.IsShowDamageText (the floating damage texts of hits and
  // heals); true without settings.
  virtual bool IsShowDamageText() = 0;
  // MirelSetting.IsSkipCostumePickupCutscene: the costume draw passes over
  // low-grade costumes; false without settings.
  virtual bool IsSkipCostumePickupCutscene() = 0;
  // MirelSetting.IsSkipSummonPickupCutscene: the servant summon passes over
  // low-grade servants; false without settings.
  virtual bool IsSkipSummonPickupCutscene() = 0;
  // UISkipSummonPickupCutsceneOption: the servant reward screen's skip box
  // built on `box`; the box shows and stores the summon skip above.
  virtual void AttachSkipSummonPickupCutsceneOption(engine::SceneObject& box) = 0;
  // UISkipCostumePickupCutsceneOption: the costume reward screen's skip box
  // (toggle, check mark and title) built on `box`, the screen's template
  // child of that name; the box shows and stores the costume skip above.
  virtual void AttachSkipCostumePickupCutsceneOption(engine::SceneObject& box) = 0;
  // MirelSetting.IsSkipEnchantCutscene: the single enchant shows only its
  // result and the full-screen result no intro; false without settings.
  virtual bool IsSkipEnchantCutscene() = 0;
  // UISkipEnchantCutsceneOption: the enchant window's skip box (toggle,
  // check mark and title) built on `box`; the box shows and stores the
  // enchant skip above.
  virtual void AttachSkipEnchantCutsceneOption(engine::SceneObject& box) = 0;
  // The debug text panel (UIDebugString, made or got as the default
  // instance) shown, or hidden (Hide).
  virtual void ShowDebugString(bool shown) = 0;
  // MirelSetting's stored graphics level (QualityLevel: LOWEST 0, LOW 1,
  // MIDDLE 2, HIGH 3, ULTRA 4); none without settings, where nothing lowers
  // the quality.
  virtual std::optional<int> GraphicsLevel() = 0;
  // MirelSetting's stored frame level (the same levels); none without settings.
  virtual std::optional<int> FrameLevel() = 0;
  // MirelSetting.GrassRendering: non-zero while grass drawing is on; none
  // without settings.
  virtual std::optional<int> GrassRendering() = 0;

  // MirelSetting._deviceRating: the device-rating component, none until one
  // is made (for immediate use).
  virtual DeviceRating* deviceRating() = 0;
  virtual void SetDeviceRating(DeviceRating* rating) = 0;
  // MirelSetting._IsDisableLowestOption.
  virtual void SetIsDisableLowestOption(bool disable) = 0;
  // Adds MirelDeviceRotation to the object, which stays across scene loads.
  virtual void AddDeviceRotation(engine::SceneObject& object) = 0;
  // MirelSetting.IsCameraReverseRotation: camera drags turn the other way.
  virtual bool IsCameraReverseRotation() = 0;
  // MirelSetting.ModelViewDistanceLevel: how far other actors are drawn.
  virtual int ModelViewDistanceLevel() = 0;
  // UIContentsTopbar.PushContents<UIGameOptionSettingPanel>: the option
  // window opens as a full-screen content (the HUD's quick menu and
  // contents menu close their own view first).
  virtual void OpenGameOptionWindow() = 0;
  // MirelSetting.Layout: the HUD layout index (0 or 1) of the preference
  // "Layout", 0 when absent.
  virtual int Layout() = 0;
  // MirelSetting._isShowPotionEmptyAlert and _autoPotionHpRateUser.
  virtual bool IsShowPotionEmptyAlert() = 0;
  virtual float AutoPotionHpRateUser() = 0;
  // MirelSetting._potionLackCountAlert: a potion count at or below it is
  // told; 0 is off.
  virtual int PotionLackCount() = 0;
  // MirelSetting.soundLevelFX: the effect sound level, 0 to 100.
  virtual int SoundLevelFX() = 0;
  // MirelSetting.soundLevelBGM: the music sound level, 0 to 100.
  virtual int SoundLevelBGM() = 0;
  // MirelSetting.GetChattingFilterState of a ChatSpeakType: the lines of
  // that channel are shown (a type outside the channels reads the nearby one).
  virtual bool GetChattingFilterState(int speakType) = 0;
  // MirelSetting.SetChattingFilterState: that channel's filter flipped and saved.
  virtual void SetChattingFilterState(int speakType) = 0;
  // MirelSetting.GetLevelFontSize(ChatFontSize), GetChatHeight and
  // TranslateChat: the chat line font size, the HUD strip height and
  // whether chat lines are translated (1) or not (0).
  virtual int ChatFontSize() = 0;
  virtual int GetChatHeight() = 0;
  virtual int TranslateChat() = 0;
  // MirelSetting.TranslateAPI once resolved from the static data: the web
  // translation service (0 none, 1 to 4 the services).
  virtual int TranslateAPI() = 0;
  // The skill HUD's quick cheat button: closes the open developer cheat
  // popup, or opens it when cheats are on (MirelSetting.CheatUsing) and the
  // client runs with the developer option.
  virtual void ToggleQuickCheatPopup() = 0;
  // MirelSetting.CheatUsing: false without the settings instance; the
  // setter also stores the preference "bCheatUsing" (nothing without it).
  virtual bool CheatUsing() = 0;
  virtual void SetCheatUsing(bool value) = 0;
  // MirelMainPostEffectControl.SetCameraDistanceRate of the main post
  // effect, when there is one: the depth of field follows how far the
  // camera is from the player (0 near to 1 far).
  virtual void SetCameraDistanceRate(float rate) = 0;
};
