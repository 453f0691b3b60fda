/*
 * Builds the settings popup, ties its controls to their handlers and keeps them in step with
 * stored preferences and live engine state. Tables pair each toggle, slider and graphic button
 * with its field, part name and handler, and the same tables drive building, binding and
 * connecting. On waking, the toggles are connected first, then stored values are loaded, then the
 * sliders are connected; later showings only load again. Handlers apply a change, store it, or
 * both. Settings that need the play scene are loaded only while it is up.
 */
#include "settings/options/UISettingPopup.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "services/CombatFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/WorldFace.h"
#include "settings/debug/UIDebugString.h"
#include "settings/options/OptionTemplateParts.h"
#include "settings/store/FPSCounter.h"
#include "settings/store/MirelSetting.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

using Parts = OptionTemplateParts;
using Popup = UISettingPopup;
using Switch = void (UISettingPopup::*)(bool);
using Scroll = void (UISettingPopup::*)(float);

engine::Prefs& Store() { return engine::Prefs::Instance(); }
// Switches are stored as 1 or 0, so both readings of a key, NonZero and AboveZero, agree on values
// written here.
void StoreSwitch(const char* key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// How a toggle reads its stored key.
enum class Shown { NonZero, AboveZero, Never };

// The toggles of the popup: field, template name, stored key and its
// reading, and the change operation.
struct ToggleSpec {
  // Members are held as pointers to members, so one loop can bind and connect a control without
  // naming it.
  engine::Ref<engine::Toggle> Popup::*field;
  const char* name;
  // Null for a toggle that LoadToggles does not restore. Where set, it must match the key the
  // handler stores under, since the handler spells the key out itself.
  const char* key;
  Shown shown;
  Switch onChange;
};
// A new toggle needs one row here, and its place in the table decides its place in the built grid.
// The part name must be unique under the popup, because Bind searches the whole tree for it.
constexpr ToggleSpec kToggles[] = {
    {&Popup::acCamera, "acCamera", nullptr, Shown::Never, &Popup::OnChangeCamera},
    {&Popup::acCharacterInfo, "acCharacterInfo", nullptr, Shown::Never, &Popup::OnChangeCharacterInfo},
    {&Popup::acFPSCounter, "acFPSCounter", "bViewFPSCounter", Shown::AboveZero, &Popup::OnChangeFPSCounterSetting},
    {&Popup::acAutoUsePotion, "acAutoUsePotion", nullptr, Shown::Never, &Popup::OnChangeAutoUsePotion},
    {&Popup::acLoginDebugDisplay, "acLoginDebugDisplay", "bDisplayLoginClientInfo", Shown::AboveZero,
     &Popup::OnChangeLoginDebugDisplay},
    {&Popup::acCheatBtnDisplay, "acCheatBtnDisplay", "bDisplayQuickCheatButton", Shown::NonZero,
     &Popup::OnChangeCheatDisplay},
    {&Popup::acZoomInOutCamBtnDisplay, "acZoomInOutCamBtnDisplay", "bZoomInOutCamButton", Shown::NonZero,
     &Popup::OnChangeZoomInOutCam},
    {&Popup::acDebugLineDisplay, "acDebugLineDisplay", "bDebugLineDisplay", Shown::NonZero, &Popup::OnChangeDebugLine},
    {&Popup::acDebugLineSightDisplay, "acDebugLineSightDisplay", "bDebugSightLineDisplay", Shown::NonZero,
     &Popup::OnChangeDebugSightLine},
    {&Popup::acDebugLineBattleSightDisplay, "acDebugLineBattleSightDisplay", "bDebugBattbleSightLineDisplay",
     Shown::NonZero, &Popup::OnChangeDebugBattleSightLine},
    {&Popup::acCameraShakeTest, "acCameraShakeTest", "bTestCameraShake", Shown::Never, &Popup::OnCameraShake},
    {&Popup::acBGMOff, "acBGMOff", "bBGMOff", Shown::NonZero, &Popup::OnBGMOff},
    {&Popup::acQuestActor, "acQuestActor", "bQuestActorTestBtn", Shown::NonZero, &Popup::OnQuestActorTestBtnOff},
    {&Popup::acQuestDebug, "acQuestDebug", "bQuestDebugText", Shown::NonZero, &Popup::OnQuestDebugTextOnOff},
    {&Popup::acDebugString, "acDebugString", "bDebugString", Shown::NonZero, &Popup::OnDebugStringOnOff},
    {&Popup::acPCHotkey, "acPCHotkey", "bPCHotkeyOnOff", Shown::NonZero, &Popup::OnPCHotkeyOnOff},
};

struct SliderSpec {
  engine::Ref<engine::Slider> Popup::*field;
  const char* name;
  const char* parent;
  Scroll onChange;
};
// The order counts: BuildTemplate puts rows 0 to 6 into the contents frame and rows 7 to 9 into
// the graphic frame by index. A row added or moved here needs those loop bounds changed too.
constexpr SliderSpec kSliders[] = {
    {&Popup::acCameraAngle, "acCameraAngle", "acContetns", &Popup::OnChangeCameraAngle},
    {&Popup::acCameraDistance, "acCameraDistance", "acContetns", &Popup::OnChangeCameraDistance},
    {&Popup::acCameraWalkFOV, "acCameraWalkFOV", "acContetns", &Popup::OnChangeCameraWalkFOV},
    {&Popup::acCameraFlyingFOV, "acCameraFlyingFOV", "acContetns", &Popup::OnChangeCameraFlyingFOV},
    {&Popup::acCameraInventoryFOV, "acCameraInventoryFOV", "acContetns", &Popup::OnChangeCameraInventoryFOV},
    {&Popup::acQualityLevel, "acQualityLevel", "acContetns", &Popup::OnQualityLevel},
    {&Popup::acAutoPotion, "acAutoPotion", "acContetns", &Popup::OnAutoPotion},
    {&Popup::acBias, "acBias", "acGraphicSetting", &Popup::OnChangeBias},
    {&Popup::acNormalBias, "acNormalBias", "acGraphicSetting", &Popup::OnChangeNormalBias},
    {&Popup::acShadowNearPlane, "acShadowNearPlane", "acGraphicSetting", &Popup::OnChangeNearPlane},
};

struct ButtonSpec {
  engine::Ref<engine::Button> Popup::*field;
  const char* name;
  void (Popup::*onClick)();
};
// BuildTemplate makes the first four rows by count, and LoadPlay connects them once the play scene
// is up.
constexpr ButtonSpec kGraphicButtons[] = {
    {&Popup::acGraphicLButton, "acGraphicLButton", &Popup::OnClickGraphicLow},
    {&Popup::acGraphicMButton, "acGraphicMButton", &Popup::OnClickGraphicMiddle},
    {&Popup::acGraphicHButton, "acGraphicHButton", &Popup::OnclickGraphicHigh},
    {&Popup::acSetDefaultGraphicButton, "acSetDefaultGraphicButton", &Popup::OnclickSetDefaultGraphic}};

// The play scene is up: its play manager and touch control exist.
bool InPlay() { return InputCameraFace::Get().HasPlay(); }

// The text of the slider's child `index` (0 first).
engine::RichTextLabel* SliderText(engine::Slider* slider, int index) {
  // Only children that carry a label are counted, so the slider's handle does not shift the
  // numbers: with the children Handle, Text0 and Text1, index 1 gives Text1. Null comes back for a
  // missing slider or too few labels.
  if (!slider) return nullptr;
  engine::Transform* t = slider->sceneObject()->transform();
  int found = 0;
  for (int i = 0; i < t->childCount(); ++i) {
    auto* label = t->GetChild(i)->sceneObject()->GetComponent<engine::RichTextLabel>();
    if (label && found++ == index) return label;
  }
  return nullptr;
}
void SetSliderText(const engine::Ref<engine::Slider>& slider, int index, const std::string& text) {
  // A slider without such a label is left alone, so handlers need not know which texts a template
  // provides.
  if (engine::RichTextLabel* label = SliderText(slider.Get(), index)) label->SetText(text);
}

void MakeToggle(engine::SceneObject& parent, const char* name, engine::Vector2 at) {
  engine::SceneObject* box = UiParts::Rect(parent.transform(), name, {200, 50}, at);
  box->AddComponent<engine::Image>();
  auto* toggle = box->AddComponent<engine::Toggle>();
  auto* mark = UiParts::Image(box->transform(), "Checkmark", {40, 40}, {-80, 0});
  // The mark lies over the toggle's frame, so it must not catch the press meant for the toggle.
  mark->SetRaycastTarget(false);
  toggle->SetGraphic(mark);
  // Starts off without calling any listener; the stored state comes later from the popup's
  // loading.
  toggle->SetIsOnWithoutNotify(false);
  UiParts::WithoutTouches(UiParts::RichLabel(box->transform(), "Label", {150, 50}, {20, 0}))->SetText(name);
}

void MakeSlider(engine::SceneObject& parent, const char* name, engine::Vector2 at, int texts) {
  engine::SceneObject* bar = UiParts::Rect(parent.transform(), name, {300, 30}, at);
  bar->AddComponent<engine::Image>();
  auto* slider = bar->AddComponent<engine::Slider>();
  engine::SceneObject* handle = UiParts::Rect(bar->transform(), "Handle", {20, 30}, {0, 0});
  handle->AddComponent<engine::Image>()->SetRaycastTarget(false);
  slider->SetHandleRect(engine::RectTransform::Of(handle));
  for (int i = 0; i < texts; ++i) {
    // Texts stand in a row to the right of the bar, at x 200, 350 and so on. They come after the
    // handle and are found again by their order among the labels, not by name.
    UiParts::WithoutTouches(UiParts::RichLabel(bar->transform(), ("Text" + std::to_string(i)).c_str(), {140, 30},
                                               {200.0f + 150.0f * static_cast<float>(i), 0}));
  }
}

}  // namespace

void UISettingPopup::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({1000, 900});
  root.AddComponent<UISettingPopup>();
  engine::SceneObject* popup = UiParts::Rect(root.transform(), "popup", {1000, 900}, {0, 0});
  popup->AddComponent<engine::Image>();
  UiParts::Button(popup->transform(), "acCloseButton", {80, 60}, {450, 410});
  UiParts::Button(popup->transform(), "acLogOut", {160, 60}, {-400, 410});
  engine::SceneObject* contents = UiParts::Rect(popup->transform(), "acContetns", {1000, 500}, {0, 120});
  int i = 0;
  for (const ToggleSpec& t : kToggles) {
    // Four to a row, filled from the left: entry 5 has column 1 and row 1, so it stands at x -125,
    // y 160. The sixteen entries make four rows.
    MakeToggle(*contents, t.name, {-375.0f + 250.0f * static_cast<float>(i % 4), 220.0f - 60.0f * static_cast<float>(i / 4)});
    ++i;
  }
  for (int s = 0; s < 7; ++s) {
    // The quality slider has two texts, the level's number and its name, which ShowQuality writes
    // at index 0 and 1.
    const int texts = kSliders[s].onChange == &UISettingPopup::OnQualityLevel ? 2 : 1;
    MakeSlider(*contents, kSliders[s].name, {-300.0f, -30.0f - 40.0f * static_cast<float>(s)}, texts);
  }
  engine::SceneObject* day = UiParts::Rect(contents->transform(), "acDayControl", {250, 50}, {350, -100});
  engine::SceneObject* dropdown = UiParts::Rect(day->transform(), "acDayControlDropdown", {250, 50}, {0, 0});
  dropdown->AddComponent<engine::Image>();
  // The order of the options gives the values used by OnChangeDaySetting: 0 Auto, 1 Day, 2 Night.
  dropdown->AddComponent<engine::Dropdown>()->AddOptions({"Auto", "Day", "Night"});
  engine::SceneObject* graphic = UiParts::Rect(popup->transform(), "acGraphicSetting", {1000, 220}, {0, -330});
  for (int b = 0; b < 4; ++b) {
    UiParts::Button(graphic->transform(), kGraphicButtons[b].name, {200, 50},
                    {-375.0f + 250.0f * static_cast<float>(b), 70});
  }
  // Continues the slider table where the loop above stopped, with the row counted from 0 again for
  // the height.
  for (int s = 7; s < 10; ++s) MakeSlider(*graphic, kSliders[s].name, {-300.0f, -30.0f * static_cast<float>(s - 7)}, 1);
}

// Fills the fields from the tables by part name, whatever frame the part is in. The other methods
// test a field before using it, so a template may lack a control.
void UISettingPopup::Bind() {
  engine::SceneObject* root = sceneObject();
  acContetns = engine::Ref<engine::SceneObject>(Parts::FindObject(root, "acContetns"));
  acCloseButton = engine::Ref<engine::Button>(Parts::Find<engine::Button>(root, "acCloseButton"));
  acLogOut = engine::Ref<engine::Button>(Parts::Find<engine::Button>(root, "acLogOut"));
  for (const ToggleSpec& t : kToggles) this->*t.field = engine::Ref<engine::Toggle>(Parts::Find<engine::Toggle>(root, t.name));
  for (const SliderSpec& s : kSliders) this->*s.field = engine::Ref<engine::Slider>(Parts::Find<engine::Slider>(root, s.name));
  for (const ButtonSpec& b : kGraphicButtons) this->*b.field = engine::Ref<engine::Button>(Parts::Find<engine::Button>(root, b.name));
  acDayControlDropdown = engine::Ref<engine::Dropdown>(Parts::Find<engine::Dropdown>(root, "acDayControlDropdown"));
}

// Toggles are connected before LoadSettings so that a stored state set on them reaches their
// handlers. Sliders are connected after it, so the first load only places them and does not run
// their handlers.
void UISettingPopup::Awake() {
  Bind();
  engine::Ref<UISettingPopup> self(this);
  if (engine::Button* close = acCloseButton.Get()) {
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          // Closing only deactivates the popup; the object stays and the next showing goes through
          // OnEnable.
          if (self) self->sceneObject()->SetActive(false);
        },
        UISoundType::PopupClose);
  }
  ConnectToggles();
  LoadSettings();
  if (engine::Button* logout = acLogOut.Get()) {
    EngineEventExtensions::AddListener(logout->onClick, &UISettingPopup::LogOut, UISoundType::ButtonClick);
  }
  ConnectSliders();
  // Set last, so that OnEnable loads nothing while the controls are not yet bound and connected.
  loaded_ = true;
}

void UISettingPopup::ConnectToggles() {
  engine::Ref<UISettingPopup> self(this);
  for (const ToggleSpec& t : kToggles) {
    engine::Toggle* toggle = (this->*t.field).Get();
    if (!toggle) continue;
    // The handler is copied out of the table row, and the popup is tested before the call.
    toggle->onValueChanged.Add([self, onChange = t.onChange](bool value) {
      if (self) (self.Get()->*onChange)(value);
    });
    // The character-info switch takes its stored state through its own
    // handler, which applies it to the UI manager.
    if (t.field == &UISettingPopup::acCharacterInfo) toggle->SetIsOn(Store().GetInt("showDebugCharInfo", 0) == 1);
  }
}

void UISettingPopup::ConnectSliders() {
  engine::Ref<UISettingPopup> self(this);
  for (const SliderSpec& s : kSliders) {
    engine::Slider* slider = (this->*s.field).Get();
    if (!slider || !s.onChange) continue;
    slider->onValueChanged.Add([self, onChange = s.onChange](float value) {
      if (self) (self.Get()->*onChange)(value);
    });
  }
}

void UISettingPopup::OnEnable() {
  // Each later showing reads the values again, since they may have changed while the popup was
  // hidden.
  if (loaded_) LoadSettings();
}

void UISettingPopup::OnDisable() {
  // Runs on each deactivation, so the owner hears of the close button and of any other way of
  // hiding the popup alike.
  if (_closeListener) _closeListener();
}

// Puts the current values into the controls. The dropdown is set silently; the toggles and the
// quality slider are set with notice, so a connected handler may run during the load.
void UISettingPopup::LoadSettings() {
  if (engine::Dropdown* day = acDayControlDropdown.Get()) day->SetValueWithoutNotify(MirelHelper::dayControlValue);
  LoadQuality();
  LoadAutoPotion();
  LoadToggles();
  // The remaining controls show the state of the play scene, so outside play they keep what they
  // had.
  if (InPlay()) LoadPlay();
}

void UISettingPopup::LoadQuality() {
  // This is the number of levels, not the highest level, so the code subtracts 1 where it needs
  // the last index.
  _qualityLevelMax = static_cast<int>(engine::QualitySettings::names().size());
  const int level = engine::QualitySettings::GetQualityLevel();
  if (engine::Slider* slider = acQualityLevel.Get()) {
    // Maps the level onto 0 to 1: level 2 of 6 gives 2 / 5 = 0.4. With one level or none the
    // position is 0, which avoids a division by zero.
    slider->SetValue(_qualityLevelMax > 1 ? static_cast<float>(level) / static_cast<float>(_qualityLevelMax - 1) : 0.0f);
  }
  ShowQuality(level);
}

void UISettingPopup::ShowQuality(int level) {
  const std::vector<std::string>& names = engine::QualitySettings::names();
  // A level outside the list shows its number with no name rather than reading past the end.
  const std::string name = level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : "";
  SetSliderText(acQualityLevel, 0, std::to_string(level));
  SetSliderText(acQualityLevel, 1, "Quality Level > " + name);
}

void UISettingPopup::LoadAutoPotion() {
  const float position = Store().GetFloat("acAutoPotion", 0.0f);
  // Set without notice, so the remembered step and the text have to be brought up to date by hand
  // below.
  if (engine::Slider* slider = acAutoPotion.Get()) slider->SetValueWithoutNotify(position);
  // The same rounding as in OnAutoPotion, so a stored position comes back as the step it was
  // stored for. The text shows the step times 20, so step 3 reads 60.
  _lastAutoPostionValue = static_cast<int>(std::floor(position * (kAutoPotionSteps - 1)));
  SetSliderText(acAutoPotion, 0, std::to_string(_lastAutoPostionValue * 20));
}

void UISettingPopup::LoadToggles() {
  for (const ToggleSpec& t : kToggles) {
    engine::Toggle* toggle = (this->*t.field).Get();
    // Passes by the toggles whose state comes from elsewhere or is not restored at all.
    if (!toggle || !t.key || t.shown == Shown::Never) continue;
    const int stored = Store().GetInt(t.key, 0);
    // The two readings differ only for negative numbers: a stored -1 is on for NonZero and off for
    // AboveZero. A missing key reads as 0, which is off for both.
    toggle->SetIsOn(t.shown == Shown::AboveZero ? stored > 0 : stored != 0);
  }
}

// Loads what exists only in play. It can run many times, at waking and at each showing, so it must
// be safe to repeat.
void UISettingPopup::LoadPlay() {
  if (engine::Toggle* potion = acAutoUsePotion.Get()) potion->SetIsOn(MirelSetting::shared()._isUsePotion);
  if (engine::Light* light = WorldFace::Get().MainLight()) {
    // The inverse of OnChangeBias: a light bias of 0.5 puts the slider at 0.25, and 0.25 * 2 gives
    // 0.5 again. The factors here and in the handlers must be changed together.
    if (engine::Slider* bias = acBias.Get()) bias->SetValue(light->shadowBias * 0.5f);
    if (engine::Slider* normal = acNormalBias.Get()) normal->SetValue(light->shadowNormalBias / 3.0f);
  }
  if (engine::Slider* nearPlane = acShadowNearPlane.Get()) {
    // Taken from the quality settings and not from the light, because OnChangeNearPlane keeps its
    // value there.
    nearPlane->SetValue(engine::QualitySettings::shadowNearPlaneOffset() / 3.0f);
  }
  // The buttons are connected at the first load in play and never again; without the flag each
  // showing would add another listener and one press would run the handler several times.
  if (graphicButtonsConnected_) return;
  graphicButtonsConnected_ = true;
  engine::Ref<UISettingPopup> self(this);
  for (const ButtonSpec& b : kGraphicButtons) {
    engine::Button* button = (this->*b.field).Get();
    if (!button) continue;
    button->onClick.Add([self, onClick = b.onClick] {
      if (self) (self.Get()->*onClick)();
    });
  }
}

// Static, so it can serve as a listener without holding the popup. The current mode is unloaded
// before the login mode is loaded.
void UISettingPopup::LogOut() {
  SceneLoader::UnLoad(SceneLoader::CurGameMode());
  SceneLoader::Load(MirelCommon::GameMode::Login);
}

// ---- the switches ----

void UISettingPopup::OnChangeCharacterInfo(bool value) {
  // The static flag takes effect in the UI manager at once, and the stored key brings it back when
  // the popup next wakes.
  UIManager::showDebugCharInfo = value;
  StoreSwitch("showDebugCharInfo", value);
}

void UISettingPopup::OnChangeFPSCounterSetting(bool value) {
  MirelSceneBehaviour* play = MirelHelper::mirelPlayScene.Get();
  // The counter is looked for below the play scene by a part of its name. Without a play scene or
  // a counter the change is neither shown nor stored.
  engine::SceneObject* found =
      play ? MirelUtil::FindChildSceneObjectByContainName(play->sceneObject()->transform(), FPSCounter::kObjectName)
           : nullptr;
  FPSCounter* counter = found ? found->GetComponent<FPSCounter>() : nullptr;
  if (!counter) return;
  counter->SetVisible(value);
  StoreSwitch("bViewFPSCounter", value);
}

void UISettingPopup::OnChangeAutoUsePotion(bool value) {
  // Held in the settings object only and not written to the store here; outside play the change is
  // dropped.
  if (InPlay()) MirelSetting::shared()._isUsePotion = value;
}

void UISettingPopup::OnChangeLoginDebugDisplay(bool value) { StoreSwitch("bDisplayLoginClientInfo", value); }
void UISettingPopup::OnChangeZoomInOutCam(bool value) { StoreSwitch("bZoomInOutCamButton", value); }
void UISettingPopup::OnChangeDebugLine(bool value) { StoreSwitch("bDebugLineDisplay", value); }
void UISettingPopup::OnChangeDebugSightLine(bool value) { StoreSwitch("bDebugSightLineDisplay", value); }
void UISettingPopup::OnChangeDebugBattleSightLine(bool value) { StoreSwitch("bDebugBattbleSightLineDisplay", value); }
void UISettingPopup::OnCameraShake(bool value) { StoreSwitch("bTestCameraShake", value); }
void UISettingPopup::OnQuestActorTestBtnOff(bool value) { StoreSwitch("bQuestActorTestBtn", value); }
void UISettingPopup::OnQuestDebugTextOnOff(bool value) { StoreSwitch("bQuestDebugText", value); }
void UISettingPopup::OnChangeCheatDisplay(bool value) {
  StoreSwitch("bDisplayQuickCheatButton", value);
  // Called after the key is stored, because it takes no value and the button follows the stored
  // preference.
  CombatFace::Get().DisplayQuickCheatButton();
}

void UISettingPopup::OnBGMOff(bool value) {
  // Stored for both directions, before the early return of the "off" branch.
  StoreSwitch("bBGMOff", value);
  if (value) {
    if (PlatformFace* audio = PlatformFace::AudioManager()) {
      // Switching the toggle on means silence: the three layers, main music, main sound effects
      // and cut scene, are stopped.
      for (PlatformFace::PlayLayer layer : {PlatformFace::MainBGM, PlatformFace::MainSE, PlatformFace::CutScene}) {
        audio->StopBGMLayer(layer);
      }
    }
    return;
  }
  ClientCoreFace& core = ClientCoreFace::Get();
  // Switching it off starts the music again, but only where a play scene is there to play it.
  if (core.HasPlayScene()) core.PlayCapsuleBGM();
}

void UISettingPopup::OnDebugStringOnOff(bool value) {
  UIDebugString::CreateOrGetDefault();
  StoreSwitch("bDebugString", value);
  // The debug text is created or fetched for either value, and hidden again when the switch is
  // off.
  if (!value) UIDebugString::Hide();
}

void UISettingPopup::OnPCHotkeyOnOff(bool value) {
  InputCameraFace::Get().SetPCHotkeyMode(value);
  StoreSwitch("bPCHotkeyOnOff", value);
}

// The value is ignored: each change of the toggle, on or off, asks for the camera change, so it
// works like a button.
void UISettingPopup::OnChangeCamera(bool) { ClientCoreFace::Get().Change1stCamera(); }

// ---- the sliders ----

void UISettingPopup::OnQualityLevel(float position) {
  // Cuts down to a whole level: with six levels position 0.5 gives 2.5 and so level 2, and only
  // the far right gives level 5.
  const int level = static_cast<int>(static_cast<float>(_qualityLevelMax - 1) * position);
  // Dragging within one level ends here, so the message appears and the level is set only when the
  // level really changes.
  if (level == engine::QualitySettings::GetQualityLevel()) return;
  const std::vector<std::string>& names = engine::QualitySettings::names();
  if (level < 0 || level >= static_cast<int>(names.size())) return;
  HudFace::Get().ShowLeftMessage("QualitySetting Change > " + names[static_cast<std::size_t>(level)], 0, 0);
  engine::QualitySettings::SetQualityLevel(level);
  ShowQuality(level);
}

void UISettingPopup::OnAutoPotion(float position) {
  const int step = static_cast<int>(std::floor(position * (kAutoPotionSteps - 1)));
  if (step == _lastAutoPostionValue) return;
  // Stored only when the step changes, so the store is not written at each small movement. The
  // stored position is the one that entered the step, which is enough to find the step again on
  // loading.
  Store().SetFloat("acAutoPotion", position);
  _lastAutoPostionValue = step;
  SetSliderText(acAutoPotion, 0, std::to_string(step * 20));
}

void UISettingPopup::OnChangeBias(float value) {
  engine::Light* light = WorldFace::Get().MainLight();
  if (!light) return;
  // The slider's 0 to 1 covers a bias of 0 to 2; position 0.25 gives 0.5 and the text "0.50".
  light->shadowBias = value * 2.0f;
  SetSliderText(acBias, 0, fmt::format("{:.2f}", light->shadowBias));
}

void UISettingPopup::OnChangeNormalBias(float value) {
  engine::Light* light = WorldFace::Get().MainLight();
  if (!light) return;
  // Same scheme with a range of 0 to 3, matched by the division by 3 in LoadPlay.
  light->shadowNormalBias = value * 3.0f;
  SetSliderText(acNormalBias, 0, fmt::format("{:.2f}", light->shadowNormalBias));
}

void UISettingPopup::OnChangeNearPlane(float value) {
  engine::Light* light = WorldFace::Get().MainLight();
  if (!light) return;
  // The light's own near plane is set to 0 and the slider's value goes into the quality settings'
  // offset instead; position 0.5 gives an offset of 1.5.
  light->shadowNearPlane = 0.0f;
  engine::QualitySettings::SetShadowNearPlaneOffset(value * 3.0f);
  SetSliderText(acShadowNearPlane, 0, fmt::format("{}", engine::QualitySettings::shadowNearPlaneOffset()));
}

void UISettingPopup::OnChangeCameraAngle(float) {}
void UISettingPopup::OnChangeCameraDistance(float) {}
void UISettingPopup::OnChangeCameraWalkFOV(float) {}
void UISettingPopup::OnChangeCameraFlyingFOV(float) {}
void UISettingPopup::OnChangeCameraInventoryFOV(float) {}
void UISettingPopup::OnClickGraphicLow() {}
void UISettingPopup::OnClickGraphicMiddle() {}
void UISettingPopup::OnclickGraphicHigh() {}

void UISettingPopup::OnclickSetDefaultGraphic() {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->SetDefaultGraphic(true);
}

void UISettingPopup::OnChangeDaySetting(int value) {
  MirelHelper::dayControlValue = value;
  // Value 0 gives the time of day back to its normal course, while 1 and 2 force it. Another value
  // is remembered but leaves the force flag as it was.
  if (value == 0) MirelHelper::IsForceDayControl = false;
  if (value == 1 || value == 2) MirelHelper::IsForceDayControl = true;
}

void UISettingPopup::OnFrameLimitOff(bool value) {
  StoreSwitch("bFrameLimitOff", value);
  MirelSetting* setting = MirelSetting::IsCheckInstance() ? MirelSetting::Instance() : nullptr;
  if (!value) {
    // With no stored level the current one is the default, so it is simply set again.
    if (setting) setting->SetFrameLevel(Store().GetInt("FrameLevel", setting->FrameLevel()));
    return;
  }
  if (setting && setting->FrameLevel() == MirelSetting::QualityLevel::ULTRA) {
    engine::QualitySettings::SetVSyncCount(1);
    engine::Time::SetTargetFrameRate(300);
  }
}
