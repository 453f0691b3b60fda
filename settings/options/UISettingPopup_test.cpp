/*
 * Drives the developer settings popup through a real option window and checks what its controls
 * leave behind. A test puts values in the store, the quality settings or the recording fakes,
 * opens the window, taps the developer tab and then works the popup's controls. Results are read
 * back from the preference store, from the call logs of the fakes and from static flags. Anything
 * the popup loads on opening must be in place before the tab is tapped. Since those flags outlive
 * a test, they are put back afterwards.
 */
#include "settings/options/UISettingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorld.h"
#include "settings/debug/UIDebugString.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "settings/store/FPSCounter.h"
#include "settings/testing/OptionWindowTestBed.h"
#include "ui/framework/UIManager.h"
#include "services/testing/RecordingCombat.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

namespace {

// Fixture that switches the developer option on for each test and gives the tests a way to the
// open popup.
class UISettingPopupTest : public settings_test::OptionWindowTestBed {
 protected:
  void SetUp() override {
    OptionWindowTestBed::SetUp();
    MirelHelper::AllowDeveloperOptions = true;
  }
  void TearDown() override {
    // The popup and the debug overlay go first, while the test bed they were opened on still
    // exists; the base teardown comes last. The two flags are static and would otherwise leak into
    // the next test.
    UISettingPopup::ReleaseDefault();
    UIDebugString::Hide();
    MirelHelper::AllowDeveloperOptions = false;
    UIManager::showDebugCharInfo = false;
    OptionWindowTestBed::TearDown();
  }
  void AddTemplates() override {
    AddTemplate(std::string(UISettingPopup::kTemplatePath) + ".template", "UISettingPopup",
                UISettingPopup::BuildTemplate);
    AddTemplate(std::string(UIDebugString::kTemplatePath) + ".template", "UIDebugString", UIDebugString::BuildTemplate);
  }

  // The quick cheat button the developer tab shows.
  RecordingCombat combat_;
  // Declared after combat_ on purpose: members are destroyed in reverse order, so the face is
  // taken down before the object it points to.
  ScopedFace<CombatFace> combatFace_{&combat_};

  // Opens the window and its developer tab.
  UISettingPopup* OpenDeveloperTab() {
    // Returns null when the window does not open or when the tab yields no popup, so callers
    // assert on the result before using it.
    Panel* panel = Open();
    if (!panel) return nullptr;
    TapTab(panel, Panel::kDeveloperTab);
    frames.Step();
    return UISettingPopup::GetDefault();
  }
  static std::string SliderText(engine::Slider* slider, const char* name) {
    // Nothing along this chain is checked: name has to be an existing child of the slider that
    // carries a RichTextLabel.
    return slider->sceneObject()->transform()->Find(name)->sceneObject()->GetComponent<engine::RichTextLabel>()->text();
  }

  // Lent to world.mainLight by address. As a fixture member it lives past TearDown, where the
  // popup is released.
  engine::Light light;
};

TEST_F(UISettingPopupTest, WithoutTheDeveloperOptionTheTabIsHiddenAndOpensNothing) {
  // Undoes what SetUp switched on, and has to come before Open, because the tab's visibility is
  // checked as soon as the window is up.
  MirelHelper::AllowDeveloperOptions = false;
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->_categoryTabs[Panel::kDeveloperTab]->sceneObject()->activeSelf());
  // Switched on by any other way, the tab still opens no popup.
  panel->_categoryTabs[Panel::kDeveloperTab]->toggle->SetIsOn(true);
  frames.Step();
  EXPECT_EQ(UISettingPopup::GetDefault(), nullptr);
}

TEST_F(UISettingPopupTest, TheDeveloperTabOpensThePopupInFrontAndClosingReleasesIt) {
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  Panel* panel = Panel::GetDefault();
  EXPECT_EQ(popup->transform()->parent(), panel->transform());
  // The last sibling is drawn over the others, which is what puts the popup in front of the
  // panel's own views.
  EXPECT_EQ(popup->transform()->GetSiblingIndex(), panel->transform()->childCount() - 1);
  EXPECT_FALSE(panel->acBattleOptionScrollView->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->acSocialOptionView->activeSelf());
  Tap(popup->acCloseButton.Get());
  frames.Step();
  EXPECT_EQ(UISettingPopup::GetDefault(), nullptr);
}

TEST_F(UISettingPopupTest, SwitchesAreStoredAndTheStoredOnesShowWhenThePopupOpens) {
  Store().SetInt("bDebugLineDisplay", 1);
  Store().SetInt("bDisplayLoginClientInfo", -1);  // read as "above 0": off
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->acDebugLineDisplay->isOn());
  EXPECT_FALSE(popup->acLoginDebugDisplay->isOn());
  struct Case {
    engine::Ref<engine::Toggle> UISettingPopup::*toggle;
    const char* key;
  };
  // Pointers to members let one loop cover switches that differ only in toggle and key. Each of
  // them must start off, since the loop expects the first tap to store 1 and the second 0.
  const Case cases[] = {{&UISettingPopup::acLoginDebugDisplay, "bDisplayLoginClientInfo"},
                        {&UISettingPopup::acCheatBtnDisplay, "bDisplayQuickCheatButton"},
                        {&UISettingPopup::acZoomInOutCamBtnDisplay, "bZoomInOutCamButton"},
                        {&UISettingPopup::acDebugLineSightDisplay, "bDebugSightLineDisplay"},
                        {&UISettingPopup::acQuestDebug, "bQuestDebugText"},
                        {&UISettingPopup::acCameraShakeTest, "bTestCameraShake"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Tap((popup->*c.toggle).Get());
    // The fallback of -5 is a value no switch stores, so a missing key cannot pass for on or off.
    EXPECT_EQ(Store().GetInt(c.key, -5), 1);
    Tap((popup->*c.toggle).Get());
    EXPECT_EQ(Store().GetInt(c.key, -5), 0);
  }
  // This switch and the hotkey one have a second effect besides the stored value: a static flag
  // here, the camera's hotkey mode below.
  Tap(popup->acCharacterInfo.Get());
  EXPECT_TRUE(UIManager::showDebugCharInfo);
  EXPECT_EQ(Store().GetInt("showDebugCharInfo", 0), 1);
  Tap(popup->acPCHotkey.Get());
  EXPECT_TRUE(camera.pcHotkeyMode);
  EXPECT_EQ(Store().GetInt("bPCHotkeyOnOff", 0), 1);
}

TEST_F(UISettingPopupTest, TheFpsSwitchFindsThePlaySceneCounterShowsOrHidesItAndStoresTheSwitch) {
  engine::SceneObject* scene = engine::SceneObject::Create("PlayScene");
  // The play scene is registered before the counter is created; one frame later the counter is
  // expected to hang under it.
  MirelHelper::mirelPlayScene = engine::Ref<MirelSceneBehaviour>(scene->AddComponent<MirelSceneBehaviour>());
  FPSCounter* counter = FPSCounter::Create();
  frames.Step();
  EXPECT_EQ(counter->transform()->parent(), scene->transform());
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  // Off and then on again matters: the third tap proves that the counter is still found while its
  // object is inactive.
  for (const int on : {1, 0, 1}) {
    Tap(popup->acFPSCounter.Get());
    EXPECT_EQ(counter->sceneObject()->activeSelf(), on == 1);
    EXPECT_EQ(Store().GetInt("bViewFPSCounter", -5), on);
  }
  // The static reference is dropped before the scene is destroyed, so it never points at a dead
  // object.
  MirelHelper::mirelPlayScene = nullptr;
  engine::Object::DestroyImmediate(scene);
  // Outside play there is no counter to switch: nothing is stored.
  Store().DeleteKey("bViewFPSCounter");
  Tap(popup->acFPSCounter.Get());
  EXPECT_EQ(Store().GetInt("bViewFPSCounter", -5), -5);
}

TEST_F(UISettingPopupTest, TheStoredCharacterInfoSwitchIsAppliedWhenThePopupOpens) {
  Store().SetInt("showDebugCharInfo", 1);
  // Starts from the opposite of the stored value, so a true flag afterwards must come from the
  // popup loading its settings.
  UIManager::showDebugCharInfo = false;
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->acCharacterInfo->isOn());
  EXPECT_TRUE(UIManager::showDebugCharInfo);
}

TEST_F(UISettingPopupTest, MusicOffStopsEveryLayerAndOnReplaysTheMapsMusicInPlay) {
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  // The switch is inverted: turning it on silences the music and stores 1, turning it off stores
  // 0.
  Tap(popup->acBGMOff.Get());
  EXPECT_EQ(Store().GetInt("bBGMOff", 0), 1);
  EXPECT_TRUE(platform.Has("StopBGMLayer(0)"));
  EXPECT_TRUE(platform.Has("StopBGMLayer(1)"));
  EXPECT_TRUE(platform.Has("StopBGMLayer(2)"));
  Tap(popup->acBGMOff.Get());  // outside play: only stored
  EXPECT_EQ(Store().GetInt("bBGMOff", 1), 0);
  EXPECT_FALSE(core_.Has("PlayCapsuleBGM()"));
  core_.playScene = true;
  // The switch is off at this point, so the first tap silences the music again and the second
  // brings it back, this time in play, where the replay is expected.
  Tap(popup->acBGMOff.Get());
  Tap(popup->acBGMOff.Get());
  EXPECT_TRUE(core_.Has("PlayCapsuleBGM()"));
}

TEST_F(UISettingPopupTest, AStoredDebugStringSwitchMakesTheOverlayWhenThePopupOpens) {
  Store().SetInt("bDebugString", 1);
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(UIDebugString::GetDefault(), nullptr);
  Tap(popup->acDebugString.Get());
  EXPECT_EQ(Store().GetInt("bDebugString", 1), 0);
  // The overlay is looked up only after a frame has passed since the switch went off.
  frames.Step();
  EXPECT_EQ(UIDebugString::GetDefault(), nullptr);
}

TEST_F(UISettingPopupTest, TheQualitySliderOpensAtTheLevelAndMovingItSwitchesTheEngine) {
  engine::QualitySettings::SetNames({"L0", "L1", "L2", "L3", "L4", "L5"});
  // Names and level are set before the popup opens, because it takes its level count and slider
  // position from them.
  engine::QualitySettings::SetQualityLevel(3);
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->QualityLevelMax(), 6);
  // Six levels are numbered 0 to 5, so level 3 sits at 3 / 5 = 0.6, and the full position below
  // gives level 5. The maximum of 6 is the count, not the highest level.
  EXPECT_FLOAT_EQ(popup->acQualityLevel->value(), 0.6f);
  EXPECT_EQ(SliderText(popup->acQualityLevel.Get(), "Text1"), "Quality Level > L3");
  popup->acQualityLevel->SetValue(1.0f);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
  EXPECT_TRUE(hud.Has("ShowLeftMessage(QualitySetting Change > L5,0,0)"));
  EXPECT_EQ(SliderText(popup->acQualityLevel.Get(), "Text0"), "5");
}

TEST_F(UISettingPopupTest, TheAutoPotionSliderStoresOnlyWhenItCrossesAStep) {
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->LastAutoPotionStep(), 0);
  popup->acAutoPotion->SetValue(0.2f);  // still step 0
  EXPECT_FALSE(Store().HasKey("acAutoPotion"));
  popup->acAutoPotion->SetValue(0.6f);
  // The raw slider position is stored, not the step: 0.6 is kept as 0.6 although it counts as step
  // 2.
  EXPECT_FLOAT_EQ(Store().GetFloat("acAutoPotion", 0.0f), 0.6f);
  EXPECT_EQ(popup->LastAutoPotionStep(), 2);
  // The label shows 20 per step, so step 2 reads 40. With five steps counted from 0, the right end
  // reads 80 rather than 100.
  EXPECT_EQ(SliderText(popup->acAutoPotion.Get(), "Text0"), "40");
  popup->acAutoPotion->SetValue(1.0f);
  EXPECT_EQ(SliderText(popup->acAutoPotion.Get(), "Text0"), "80");
}

TEST_F(UISettingPopupTest, InPlayTheShadowSlidersTuneTheMainLight) {
  // Play mode, the main light and its bias are set up first, since the bias slider takes its
  // opening position from the light.
  camera.play = true;
  world.mainLight = &light;
  light.shadowBias = 0.4f;
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  // The bias slider spans 0 to 2: a bias of 0.4 shows at 0.4 / 2 = 0.2, and position 0.5 writes
  // back 1.0.
  EXPECT_FLOAT_EQ(popup->acBias->value(), 0.2f);
  popup->acBias->SetValue(0.5f);
  EXPECT_FLOAT_EQ(light.shadowBias, 1.0f);
  EXPECT_EQ(SliderText(popup->acBias.Get(), "Text0"), "1.00");
  popup->acNormalBias->SetValue(0.5f);
  EXPECT_FLOAT_EQ(light.shadowNormalBias, 1.5f);
  popup->acShadowNearPlane->SetValue(0.5f);
  // The near plane slider shows up in the quality settings' offset, while the light's own near
  // plane reads 0.
  EXPECT_FLOAT_EQ(light.shadowNearPlane, 0.0f);
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowNearPlaneOffset(), 1.5f);
}

TEST_F(UISettingPopupTest, InPlayTheCameraSlidersAndTheLevelButtonsChangeNothing) {
  camera.play = true;
  world.mainLight = &light;
  light.shadowBias = 0.4f;
  engine::QualitySettings::SetNames({"L0", "L1", "L2"});
  // The middle one of three levels, so a move to either the lowest or the highest would be
  // noticed.
  engine::QualitySettings::SetQualityLevel(1);
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  // Taken after the popup has opened, so that only changes made by the sliders and buttons count.
  // The fallback of -1 also catches a key that appears later.
  const int graphicsLevel = Store().GetInt("GraphicsLevel", -1);
  const int frameLevel = Store().GetInt("FrameLevel", -1);
  for (engine::Slider* slider : {popup->acCameraAngle.Get(), popup->acCameraDistance.Get(), popup->acCameraWalkFOV.Get(),
                                 popup->acCameraFlyingFOV.Get(), popup->acCameraInventoryFOV.Get()}) {
    ASSERT_NE(slider, nullptr);
    slider->SetValue(0.9f);
  }
  for (engine::Button* button : {popup->acGraphicLButton.Get(), popup->acGraphicMButton.Get(), popup->acGraphicHButton.Get()}) {
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  }
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FLOAT_EQ(light.shadowBias, 0.4f);
  EXPECT_EQ(Store().GetInt("GraphicsLevel", -1), graphicsLevel);
  EXPECT_EQ(Store().GetInt("FrameLevel", -1), frameLevel);
  EXPECT_FALSE(hud.Has("ShowLeftMessage(QualitySetting Change > L2,0,0)"));
}

TEST_F(UISettingPopupTest, TheDaySettingForcesTheDayControlForDayAndNight) {
  UISettingPopup* popup = OpenDeveloperTab();
  ASSERT_NE(popup, nullptr);
  // 0 comes right after a forcing value, which shows that it clears the flag rather than just
  // leaving it unset. 7 shows that forcing is not limited to 1 and 2.
  const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, true}, {7, true}};
  for (const auto& [value, forced] : cases) {
    popup->OnChangeDaySetting(value);
    EXPECT_EQ(MirelHelper::dayControlValue, value);
    EXPECT_EQ(MirelHelper::IsForceDayControl, forced) << value;
  }
  // TearDown does not reset these two statics, so the test does it itself.
  MirelHelper::dayControlValue = 0;
  MirelHelper::IsForceDayControl = false;
}

}  // namespace
