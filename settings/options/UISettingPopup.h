#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace engine {
class Button;
class Dropdown;
class RichTextLabel;
class SceneObject;
class Slider;
class Toggle;
}  // namespace engine

// The developer settings popup: switches stored in the preference store
// (most only read by other developer tools), the debug overlays, the music
// switch, the engine's quality level, the main light's shadow tuning, the
// quick cheat button's switch and a log-out to the login scene. Opened
// from the option window's developer tab, which exists only with the
// developer option; one popup at a time, released when it is disabled.
class UISettingPopup : public KVUI::UITemplateBehaviour<UISettingPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UISettingPopup";
  static constexpr const char* kBuilderName = "UISettingPopup";
  static constexpr int kAutoPotionSteps = 5;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  // The popup's controls under "popup", "popup/acContetns",
  // "popup/acContetns/acDayControl" and "popup/acGraphicSetting".
  static void BuildTemplate(engine::SceneObject& root);

  // Run each time the popup is disabled.
  void SetCloseListener(std::function<void()> listener) { _closeListener = std::move(listener); }

  void OnChangeCharacterInfo(bool value);
  void OnChangeFPSCounterSetting(bool value);
  void OnChangeAutoUsePotion(bool value);
  void OnChangeLoginDebugDisplay(bool value);
  void OnChangeZoomInOutCam(bool value);
  void OnChangeDebugLine(bool value);
  void OnChangeDebugSightLine(bool value);
  void OnChangeDebugBattleSightLine(bool value);
  void OnCameraShake(bool value);
  void OnBGMOff(bool value);
  void OnQuestActorTestBtnOff(bool value);
  void OnQuestDebugTextOnOff(bool value);
  void OnDebugStringOnOff(bool value);
  void OnPCHotkeyOnOff(bool value);
  void OnChangeCheatDisplay(bool value);
  void OnChangeCamera(bool value);
  void OnQualityLevel(float position);
  void OnAutoPotion(float position);
  void OnChangeBias(float value);
  void OnChangeNormalBias(float value);
  void OnChangeNearPlane(float value);
  void OnclickSetDefaultGraphic();
  void OnChangeDaySetting(int value);
  void OnFrameLimitOff(bool value);
  // The camera sliders and the low, middle and high graphic buttons are
  // connected to these; they change nothing.
  void OnChangeCameraAngle(float value);
  void OnChangeCameraDistance(float value);
  void OnChangeCameraWalkFOV(float value);
  void OnChangeCameraFlyingFOV(float value);
  void OnChangeCameraInventoryFOV(float value);
  void OnClickGraphicLow();
  void OnClickGraphicMiddle();
  void OnclickGraphicHigh();

  engine::Ref<engine::SceneObject> acContetns;
  engine::Ref<engine::Button> acCloseButton, acLogOut;
  engine::Ref<engine::Toggle> acCamera, acCharacterInfo, acFPSCounter, acAutoUsePotion, acLoginDebugDisplay,
      acCheatBtnDisplay, acZoomInOutCamBtnDisplay, acDebugLineDisplay, acDebugLineSightDisplay,
      acDebugLineBattleSightDisplay, acCameraShakeTest, acBGMOff, acQuestActor, acQuestDebug, acDebugString,
      acPCHotkey;
  engine::Ref<engine::Dropdown> acDayControlDropdown;
  engine::Ref<engine::Slider> acCameraAngle, acCameraDistance, acCameraWalkFOV, acCameraFlyingFOV,
      acCameraInventoryFOV, acQualityLevel, acAutoPotion;
  engine::Ref<engine::Button> acGraphicLButton, acGraphicMButton, acGraphicHButton, acSetDefaultGraphicButton;
  engine::Ref<engine::Slider> acBias, acNormalBias, acShadowNearPlane;

  int QualityLevelMax() const { return _qualityLevelMax; }
  int LastAutoPotionStep() const { return _lastAutoPostionValue; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind();
  void ConnectToggles();
  void ConnectSliders();
  void LoadSettings();
  void LoadQuality();
  void LoadAutoPotion();
  void LoadToggles();
  void LoadPlay();
  void ShowQuality(int level);
  static void LogOut();

  int _qualityLevelMax = 0;
  int _lastAutoPostionValue = 0;
  bool loaded_ = false;
  bool graphicButtonsConnected_ = false;
  std::function<void()> _closeListener;
};
