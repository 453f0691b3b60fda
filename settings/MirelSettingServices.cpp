/*
 * Answers the settings face by forwarding to the one MirelSetting instance, with a fallback answer
 * for when that instance does not exist. Construction registers the templates, installs the
 * quality presets and subscribes to the main and play scenes, whose start handlers initialise the
 * settings. Reads that need the instance ask IsCheckInstance() first, while InstanceInit() and the
 * push setters go through Instance(), which can bring the settings object into being. The device
 * rating and the lowest-option switch live in MirelSetting::shared() and need no instance.
 * Destruction takes the template names out of the registry again.
 */
#include "settings/MirelSettingServices.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "sdk/devicerating/DeviceRating.h"
#include "settings/store/MirelDeviceRotation.h"
#include "settings/store/MirelMainPostEffectControl.h"
#include "settings/store/MirelLowEndOptionGuide.h"
#include "settings/store/MirelQualityLevels.h"
#include "settings/store/MirelSetting.h"
#include "data/rows/GameSystemValueData.h"
#include "settings/debug/UIDebugString.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "settings/options/UIQuickCheatPopup.h"
#include "settings/options/UISettingPopup.h"
#include "settings/options/UISkipCostumePickupCutsceneOption.h"
#include "settings/options/UISkipSummonPickupCutsceneOption.h"
#include "settings/options/UISkipEnchantCutsceneOption.h"
#include "ui/framework/Manager.h"
#include "settings/store/FPSCounter.h"
#include "settings/options/UIWithdrawPopup.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using Core::UI::ViewTemplates;

namespace {

// The pipeline assets of the levels' slots (slot 0 is not used).
constexpr const char* kPipelineAssets[MirelSetting::QualityLevel::MAX] = {
    "", "MirelPipeline_Low", "MirelPipeline_Middle", "MirelPipeline_High", "MirelPipeline_Ultra"};

// Shared by both scene starts. Instance() may give null, in which case nothing is read and the
// face keeps giving its fallback answers.
void InitSettings() {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->Init();
}

}  // namespace

// Every name registered here has its Unregister line in the destructor, so a new template needs a
// line in both places.
void MirelSettingServices::RegisterTemplates() {
  // The builder runs when the template is instantiated, not here, so registering makes no settings
  // object.
  engine::TemplateRegistry::Register(kSettingsTemplate, [](engine::SceneObject& root, const engine::TemplateParams&) {
    MirelSetting* setting = root.AddComponent<MirelSetting>();
    for (int i = 0; i < MirelSetting::QualityLevel::MAX; ++i) {
      // The slot index is the quality level itself: slot 3 gets MirelPipeline_High. The table and
      // this loop share QualityLevel::MAX, so a level added without a name would leave a null
      // pointer in the table.
      setting->_RenderPipelineAssets[static_cast<std::size_t>(i)] = kPipelineAssets[i];
    }
  });
  DeviceRating::RegisterTemplate();
  ViewTemplates::Register<UIWithdrawPopup>(UIWithdrawPopup::kBuilderName);
  ViewTemplates::Register<UIGameOptionSettingPanel>(UIGameOptionSettingPanel::kBuilderName);
  ViewTemplates::Register<UIDebugString>(UIDebugString::kBuilderName);
  ViewTemplates::Register<UISettingPopup>(UISettingPopup::kBuilderName);
  ViewTemplates::Register<UIQuickCheatPopup>(UIQuickCheatPopup::kBuilderName);
  Core::UI::Manager::Register<UIQuickCheatPopup>();
}

// Templates and presets are in place before either subscription exists, so a scene start finds the
// set-up complete.
MirelSettingServices::MirelSettingServices() {
  RegisterTemplates();
  MirelQualityLevels::InstallPresets();
  // Init() runs first and the temporary high quality is laid over what it read. It does not
  // replace the player's choice: with a stored GraphicsLevel of 2, GraphicsLevel() still answers 2
  // after this start. The check covers an InitSettings() that got no instance.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] {
                                                               InitSettings();
                                                               if (MirelSetting::IsCheckInstance()) {
                                                                 MirelSetting::Instance()->TemporaryQualityHigh();
                                                               }
                                                             }});
  // The settings are initialised a second time here, so a value stored since the main scene
  // started is picked up: 2 read at the main start, 4 stored afterwards, 4 answered once the play
  // scene starts. The low-end guide runs on the play scene's updates only.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start =
                                                                 [] {
                                                                   // Created ahead of InitSettings(), so the control is
                                                                   // made before the settings are initialised for this
                                                                   // scene.
                                                                   MirelMainPostEffectControl::Create();
                                                                   InitSettings();
                                                                   FPSCounter::Create();
                                                                 },
                                                             .update = &MirelLowEndOptionGuide::ManualUpdate});
}

// The views were registered through ViewTemplates but leave by their builder names through the
// engine's registry. The two subscriptions are destroyed after this body, playScene_ first.
MirelSettingServices::~MirelSettingServices() {
  engine::TemplateRegistry::Unregister(kSettingsTemplate);
  engine::TemplateRegistry::Unregister(DeviceRating::kTemplateName);
  engine::TemplateRegistry::Unregister(UIWithdrawPopup::kBuilderName);
  engine::TemplateRegistry::Unregister(UIGameOptionSettingPanel::kBuilderName);
  engine::TemplateRegistry::Unregister(UIDebugString::kBuilderName);
  engine::TemplateRegistry::Unregister(UISettingPopup::kBuilderName);
  engine::TemplateRegistry::Unregister(UIQuickCheatPopup::kBuilderName);
}

bool MirelSettingServices::HasSetting() { return MirelSetting::IsCheckInstance(); }

// Works with no settings object yet: Instance() makes one, and its component starts on a later
// frame, which is when the device rating appears.
void MirelSettingServices::InstanceInit() {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->InstanceInit();
}

// Without settings the answer is off, and the short circuit keeps a mere question from reaching
// Instance(), which could make the object.
bool MirelSettingServices::IsDayPushAlram() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsDayPushAlram();
}

bool MirelSettingServices::IsNightPushAlram() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsNightPushAlram();
}

// Unlike SetCheatUsing(), this does not ask IsCheckInstance(), so a write can make the settings
// object instead of being dropped.
void MirelSettingServices::SetDayPushAlram(bool value) {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->SetIsDayPushAlram(value);
}

void MirelSettingServices::SetNightPushAlram(bool value) {
  if (MirelSetting* setting = MirelSetting::Instance()) setting->SetIsNightPushAlram(value);
}

// An empty result means there are no settings, which a caller could not tell from a real level if
// a plain number came back.
std::optional<int> MirelSettingServices::GraphicsLevel() {
  if (!MirelSetting::IsCheckInstance()) return std::nullopt;
  return MirelSetting::Instance()->GraphicsLevel();
}

std::optional<int> MirelSettingServices::FrameLevel() {
  if (!MirelSetting::IsCheckInstance()) return std::nullopt;
  return MirelSetting::Instance()->FrameLevel();
}

// Gives the value the settings work with, not the raw stored one: a stored 1 comes back as 0 on a
// device without compute support.
std::optional<int> MirelSettingServices::GrassRendering() {
  if (!MirelSetting::IsCheckInstance()) return std::nullopt;
  return MirelSetting::Instance()->GrassRendering();
}

bool MirelSettingServices::CheatUsing() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->CheatUsing();
}

// Dropped without settings, so the cheat switch never makes the object by itself.
void MirelSettingServices::SetCheatUsing(bool value) {
  if (MirelSetting::IsCheckInstance()) MirelSetting::Instance()->SetCheatUsing(value);
}

// The IsShow switches for shake, names, shop boards, helmets and damage text use this form, "no
// settings, or switched on", so things stay visible until the settings say otherwise.
bool MirelSettingServices::IsShowCameraShake() {
  return !MirelSetting::IsCheckInstance() || MirelSetting::Instance()->IsShowCameraShake();
}

bool MirelSettingServices::IsCameraReverseRotation() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsCameraReverseRotation();
}

// A static question to MirelSetting, so it has no instance check and no fallback of its own here.
int MirelSettingServices::ModelViewDistanceLevel() { return MirelSetting::ModelViewDistanceLevel(); }

void MirelSettingServices::ShowDebugString(bool shown) {
  if (shown) {
    UIDebugString::CreateOrGetDefault();
  } else {
    UIDebugString::Hide();
  }
}

void MirelSettingServices::OpenGameOptionWindow() {
  // The window is a content of the top bar, which the play scene may not
  // have made yet.
  UIContentsTopbar::CreateOrGetDefault();
  UIContentsTopbar::PushContents<UIGameOptionSettingPanel>();
}

// False without settings, so the cutscene plays; the summon and enchant switches follow the same
// rule.
bool MirelSettingServices::IsSkipCostumePickupCutscene() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsSkipCostumePickupCutscene();
}

bool MirelSettingServices::IsSkipSummonPickupCutscene() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsSkipSummonPickupCutscene();
}

bool MirelSettingServices::IsSkipEnchantCutscene() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsSkipEnchantCutscene();
}

// The check makes a repeated call harmless: a second call on the same box finds the component and
// builds nothing, so the box does not get a second set of children.
void MirelSettingServices::AttachSkipCostumePickupCutsceneOption(engine::SceneObject& box) {
  if (!box.GetComponent<UISkipCostumePickupCutsceneOption>())
    UISkipCutsceneOption::Build<UISkipCostumePickupCutsceneOption>(box);
}

// Looks for the summon component only, so a costume option on the same object would not count as
// this one.
void MirelSettingServices::AttachSkipSummonPickupCutsceneOption(engine::SceneObject& box) {
  if (!box.GetComponent<UISkipSummonPickupCutsceneOption>())
    UISkipCutsceneOption::Build<UISkipSummonPickupCutsceneOption>(box);
}

void MirelSettingServices::AttachSkipEnchantCutsceneOption(engine::SceneObject& box) {
  if (!box.GetComponent<UISkipEnchantCutsceneOption>()) UISkipCutsceneOption::Build<UISkipEnchantCutsceneOption>(box);
}

bool MirelSettingServices::IsShowNickName() {
  return !MirelSetting::IsCheckInstance() || MirelSetting::Instance()->IsShowNickName();
}

bool MirelSettingServices::IsShowPrivateShopBoard() {
  return !MirelSetting::IsCheckInstance() || MirelSetting::Instance()->IsShowPrivateShopBoard();
}

bool MirelSettingServices::IsShowHelmetModel() {
  return !MirelSetting::IsCheckInstance() || MirelSetting::Instance()->IsShowHelmetModel();
}

bool MirelSettingServices::IsShowDamageText() {
  return !MirelSetting::IsCheckInstance() || MirelSetting::Instance()->IsShowDamageText();
}

// Null until the settings component has started and made its rating, and null again after
// MirelSetting::ClearVariables().
DeviceRating* MirelSettingServices::deviceRating() { return MirelSetting::shared()._deviceRating.Get(); }

void MirelSettingServices::SetDeviceRating(DeviceRating* rating) {
  MirelSetting::shared()._deviceRating = engine::Ref<DeviceRating>(rating);
}

// Goes to the shared state, so the switch can be set before a settings object exists.
void MirelSettingServices::SetIsDisableLowestOption(bool disable) {
  MirelSetting::shared()._IsDisableLowestOption = disable;
}

// Callers may ask again for the same object; it keeps a single rotation component.
void MirelSettingServices::AddDeviceRotation(engine::SceneObject& object) {
  if (object.GetComponent<MirelDeviceRotation>() == nullptr) object.AddComponent<MirelDeviceRotation>();
}

int MirelSettingServices::Layout() { return MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->Layout() : 0; }

bool MirelSettingServices::IsShowPotionEmptyAlert() {
  return MirelSetting::IsCheckInstance() && MirelSetting::Instance()->IsShowAutoPotionEmptyAlert();
}

float MirelSettingServices::AutoPotionHpRateUser() {
  return MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->AutoPotionUseHpRateUser() : 0.0f;
}
int MirelSettingServices::PotionLackCount() {
  return MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->PotionLackCount() : 0;
}

// Without the settings the clips play at full volume.
int MirelSettingServices::SoundLevelFX() {
  return MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->SoundLevelFX() : 100;
}
int MirelSettingServices::SoundLevelBGM() {
  return MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->SoundLevelBGM() : 100;
}
// Without the settings every channel shows, at the middle size and height,
// untranslated.
bool MirelSettingServices::GetChattingFilterState(int speakType) {
  // The number is cast as it stands, so the caller must pass a value of ChatSpeakType.
  return !MirelSetting::IsCheckInstance() ||
         MirelSetting::Instance()->GetChattingFilterState(static_cast<ChatSpeakType>(speakType));
}
// Takes the channel but no new state, so the settings decide what the state becomes. Without
// settings the call does nothing.
void MirelSettingServices::SetChattingFilterState(int speakType) {
  if (MirelSetting::IsCheckInstance()) {
    MirelSetting::Instance()->SetChattingFilterState(static_cast<ChatSpeakType>(speakType));
  }
}
// Both branches yield a level, not a size; GetLevelFontSize() turns it into the size, with level 1
// standing in when there are no settings.
int MirelSettingServices::ChatFontSize() {
  return MirelSetting::GetLevelFontSize(MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->ChatFontSize() : 1);
}
// The fallback height comes from the static data, so that table has to be loaded when this is
// asked without settings.
int MirelSettingServices::GetChatHeight() {
  return MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->GetChatHeight() : GameSystemValueData::GetValueById(191);
}
int MirelSettingServices::TranslateChat() {
  return MirelSetting::IsCheckInstance() ? MirelSetting::Instance()->TranslateChat() : 0;
}
// The result of the first call is dropped on purpose: it is made for its effect on what
// TranslateAPI() answers, so the two calls must keep this order.
int MirelSettingServices::TranslateAPI() {
  if (!MirelSetting::IsCheckInstance()) return 0;
  MirelSetting::Instance()->TranslateChat();  // resolves the service from the static data
  return MirelSetting::Instance()->TranslateAPI();
}
void MirelSettingServices::ToggleQuickCheatPopup() { UIQuickCheatPopup::ToggleByButton(); }

// The control is created when the play scene starts. A rate given while there is none is dropped,
// not kept for later.
void MirelSettingServices::SetCameraDistanceRate(float rate) {
  if (MirelMainPostEffectControl* control = MirelMainPostEffectControl::instance()) control->SetCameraDistanceRate(rate);
}
