/*
 * Opens the field HUD's views on a stepped clock and checks what they show for a given player,
 * device state, private land and capsule. The fixture makes one control actor, and SetPlayer
 * replaces its player data, which the experience strip and the low-HP warning read. Strings,
 * system values and services come from fixture tables and recording doubles. Some tests call
 * Refresh to see a change at once, others step frames to go through the views' own timing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UICharacterInfoHUDPanel.h"
#include "ui/hud/field/UIExpSystemHUDPanel.h"
#include "ui/hud/field/UIHUDLayoutGroup.h"
#include "ui/hud/field/UIWaveTitleHUD.h"
#include "input/UITouchDPad.h"
#include "util/MirelTimerEvent.h"

namespace {

// A view the low-HP warning opens, as the message views bring it.
class UIHPLowEffect : public Core::UI::BaseUIView<UIHPLowEffect> {
 public:
  // The name is the one the panel opens the warning by; the path matches the template added in
  // SetUp.
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHPLowEffect", .Path = "GUI/Test/UIHPLowEffect", .Layer = Core::UI::Layer::Hud};
  }
};

class HudInfoPanelsTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // Moves the game's timers on at the start of each stepped frame. The hook belongs to the
    // engine and not to the fixture, so its id is kept for TearDown to remove it.
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    AddTemplate(std::string(UIExpSystemHUDPanel::kTemplatePath) + ".template", "UIExpSystemHUDPanel",
                UIExpSystemHUDPanel::BuildTemplate);
    AddTemplate(std::string(UIWaveTitleHUD::kTemplatePath) + ".template", "UIWaveTitleHUD",
                UIWaveTitleHUD::BuildTemplate);
    AddTemplate(std::string(UIHUDLayoutGroup::kTemplatePath) + ".template", "UIHUDLayoutGroup",
                UIHUDLayoutGroup::BuildTemplate);
    AddTemplate(std::string(UICharacterInfoHUDPanel::kTemplatePath) + ".template", "UICharacterInfoHUDPanel",
                UICharacterInfoHUDPanel::BuildTemplate);
    AddComponentTemplate<UIHPLowEffect>("GUI/Test/UIHPLowEffect.template", "UIHPLowEffect");
    // Comes after the templates are added, so that the bundle contains them.
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    Core::UI::Manager::Register<UIHPLowEffect>();
    // The warning's threshold as a share of the maximum: 0.3 of 1000 HP is 300, the edge the
    // low-HP test checks.
    tables.Add("GameSystemValueData", R"([{"id": 900, "keyString": "lowhpAlram", "valueFloat": 0.3}])").Open();
    strings.texts = {{"HUD_exp_char", "EXP {0:0.00}%"}, {"HUD_exp_garden", "LAND {0:0.00}%"}, {"combat_Power", "Power"}, {"pmon_combat_Power", "Servants"},
                     {"instant_move_first", "Revive here"}, {"instant_move_town", "To town"}};
    self = engine::SceneObject::Create("self")->AddComponent<MirelControlActor>();
    MirelControlActor::SetControlActor(self);
  }
  // Undoes the set-up from the end: the static control actor is cleared, pending timers are
  // dropped so that none fires in a later test, and the bed goes last.
  void TearDown() override {
    MirelControlActor::SetControlActor(nullptr);
    MirelTimerEvent::ClearVariables();
    engine::Engine::RemoveFrameHook(timerHook_);
    UITestBed::TearDown();
  }

  // Builds a fresh message, so fields not set here fall back to their defaults and nothing of an
  // earlier call remains.
  void SetPlayer(std::int64_t hp, std::int64_t hpMax, std::int64_t exp, std::int64_t expMax) {
    KVNF::PC pc;
    pc.set_id(1);
    pc.set_hp(hp);
    pc.set_hp_max(hpMax);
    pc.set_exp(exp);
    pc.set_exp_max(expMax);
    self->PlayerData().SetPlayerData(pc);
  }

  tablebuilder::FixtureTables tables;
  MirelControlActor* self = nullptr;
  RecordingStrings strings;
  // Here and below, a face is declared after its double and is therefore destroyed before it.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace{&land};

 private:
  int timerHook_ = 0;
};

TEST_F(HudInfoPanelsTest, TheStripShowsTheExperienceOnlyWhenItChanges) {
  SetPlayer(100, 100, 250, 1000);
  UIExpSystemHUDPanel* strip = UIExpSystemHUDPanel::OpenAndGet();
  ASSERT_NE(strip, nullptr);
  frames.Step();
  strip->Refresh();
  EXPECT_EQ(strip->_richTextLabelExperience->text(), "EXP 25.00%");
  // The bar holds the raw experience and not a share: 250 of 1000 gives the value 250 while the
  // text says 25.00%.
  EXPECT_FLOAT_EQ(strip->_sliderExpBar->value(), 250.0f);
  // A marker text: if the second Refresh wrote the label again with unchanged numbers, the marker
  // would be lost.
  strip->_richTextLabelExperience->SetText("untouched");
  strip->Refresh();
  EXPECT_EQ(strip->_richTextLabelExperience->text(), "untouched");
  SetPlayer(100, 100, 500, 1000);
  strip->Refresh();
  EXPECT_EQ(strip->_richTextLabelExperience->text(), "EXP 50.00%");
  EXPECT_TRUE(strip->_sceneObjectBattlePower->activeSelf());
  EXPECT_EQ(strip->_richTextLabelBattlePowerTitle->text(), "Power");
}

TEST_F(HudInfoPanelsTest, InAPrivateLandTheBarShowsTheLandsExperienceInItsOwnColour) {
  SetPlayer(100, 100, 250, 1000);
  UIExpSystemHUDPanel* strip = UIExpSystemHUDPanel::OpenAndGet();
  ASSERT_NE(strip, nullptr);
  frames.Step();
  engine::Graphic* gauge = strip->_elementSaveColorExpBarGauge->sceneObject()->GetComponent<engine::Image>();
  ASSERT_NE(gauge, nullptr);
  // A copy of the saved colours; entry 0 is the character's look and entry 1 the private land's.
  const std::vector<engine::Color> colours = strip->_elementSaveColorExpBarGauge->colors;
  struct Case {
    std::optional<PrivateLandExperience> land;
    const char* text;
    float value;
    std::size_t colour;
  };
  // The land's numbers equal to the character's still switch the look.
  const Case cases[] = {{std::nullopt, "EXP 25.00%", 250.0f, 0},
                        {PrivateLandExperience{250, 1000}, "LAND 25.00%", 250.0f, 1},
                        {PrivateLandExperience{30, 40}, "LAND 75.00%", 30.0f, 1},
                        {std::nullopt, "EXP 25.00%", 250.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Set before Refresh, which reads the land anew. The cases run on one strip, so their order
    // matters: the last one checks that leaving the land brings back the character's numbers and
    // colour.
    land.landExperience = c.land;
    strip->Refresh();
    EXPECT_EQ(strip->_richTextLabelExperience->text(), c.text);
    EXPECT_FLOAT_EQ(strip->_sliderExpBar->value(), c.value);
    EXPECT_EQ(gauge->color(), colours[c.colour]);
  }
}

TEST_F(HudInfoPanelsTest, TheBatteryTurnsRedBelowFifteenPercentAndAnUnknownLevelSaysSo) {
  UIExpSystemHUDPanel* strip = UIExpSystemHUDPanel::OpenAndGet();
  ASSERT_NE(strip, nullptr);
  struct Case {
    float level;
    const char* text;
    float green;
  };
  // 0.149 and 0.15 both read "15%", yet only the first is red, so the colour follows the level
  // itself and not the rounded label. The level -1 is below the limit too but means unknown and
  // keeps the normal colour.
  const Case cases[] = {{0.149f, "15%", 0.0f}, {0.15f, "15%", 1.0f}, {0.8f, "80%", 1.0f}, {-1.0f, "-", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    engine::Device::SetBatteryLevel(c.level);
    strip->Refresh();
    EXPECT_EQ(strip->_richTextLabelBattery->text(), c.text);
    // The green channel is enough to tell the colours apart: 0 in the red, 1 in the normal one.
    EXPECT_FLOAT_EQ(strip->_imageBattery->color().g, c.green);
  }
}

TEST_F(HudInfoPanelsTest, TheNetworkLabelNamesTheReachability) {
  UIExpSystemHUDPanel* strip = UIExpSystemHUDPanel::OpenAndGet();
  ASSERT_NE(strip, nullptr);
  const std::pair<engine::NetworkReachability, const char*> cases[] = {
      {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "WIFI"},
      {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "3G/LTE"},
      {engine::NetworkReachability::NotReachable, "NoCon"}};
  for (const auto& [reach, text] : cases) {
    // The device state is shared by the whole process, so each case sets it before its own
    // Refresh.
    engine::Device::SetInternetReachability(reach);
    strip->Refresh();
    EXPECT_EQ(strip->_richTextLabelNetwork->text(), text);
  }
}

TEST_F(HudInfoPanelsTest, TheStripRefreshesEveryFifthOfASecondOfFixedSteps) {
  SetPlayer(100, 100, 10, 100);
  UIExpSystemHUDPanel* strip = UIExpSystemHUDPanel::OpenAndGet();
  ASSERT_NE(strip, nullptr);
  // Refresh is not called here: half a second covers two intervals of 0.2 s, so the strip has to
  // fill the label by itself.
  frames.StepSeconds(0.5);
  EXPECT_EQ(strip->_richTextLabelExperience->text(), "EXP 10.00%");
}

TEST_F(HudInfoPanelsTest, AWaveTitlePlayedBeforeTheViewStartedShowsOnceItStartsAndClosesAfterItsSlide) {
  UIWaveTitleHUD* title = UIWaveTitleHUD::OpenAndGet();
  ASSERT_NE(title, nullptr);
  // The view exists but has not started, so the text has to be kept until the first frames run its
  // start.
  title->Play("Wave 2", 0.5f);
  EXPECT_FALSE(title->IsInit());
  frames.Step(2);
  ASSERT_TRUE(title->IsInit());
  EXPECT_EQ(title->_title->text(), "Wave 2");
  EXPECT_TRUE(title->_root->activeSelf());
  // The title is still up after one second, so the second play meets an open view with its close
  // timer running.
  frames.StepSeconds(1.0);
  EXPECT_TRUE(UIWaveTitleHUD::IsOpened());
  // A second play restarts the close timer.
  title->Play("Wave 3", 0.5f);
  // Now about 2.5 s after the first play but 1.5 s after the second. The view is gone 2.2 s after
  // a play, so it would be closed already if the first timer still counted.
  frames.StepSeconds(1.5);
  EXPECT_TRUE(UIWaveTitleHUD::IsOpened());
  EXPECT_EQ(title->_title->text(), "Wave 3");
  frames.StepSeconds(0.7);
  // One more frame lets the close that the timer asked for finish.
  frames.Step();
  EXPECT_FALSE(UIWaveTitleHUD::IsOpened());
}

TEST_F(HudInfoPanelsTest, TheLowHpWarningFollowsTheHpAgainstItsSystemValue) {
  UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  struct Case {
    std::int64_t hp;
    bool warned;
  };
  // With a maximum of 1000 and a threshold of 0.3, 300 still warns because the limit is included,
  // and 301 does not. The third case shows that the warning comes back after it was cleared.
  const Case cases[] = {{300, true}, {301, false}, {120, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    SetPlayer(c.hp, 1000, 0, 1);
    // The panel notices the new HP in its own frames, and the warning view needs to have opened or
    // closed by the check.
    frames.Step(2);
    EXPECT_EQ(panel->IsLowHpWarning(), c.warned);
    EXPECT_EQ(UIHPLowEffect::IsOpened(), c.warned);
  }
}

TEST_F(HudInfoPanelsTest, TheGiveUpButtonShowsOutsideBossCapsulesAndAsksBeforeSending) {
  UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  panel->ShowGiveUpBtn(true);
  EXPECT_FALSE(panel->_giveUpBtn->sceneObject()->activeSelf());  // no capsule yet
  MirelActorContext::Capsule field;
  // A capsule of another kind than kBossCapsule, which lets the button show.
  field.capsuleExType = 0;
  self->Context().SetInCapsule(&field);
  panel->ShowGiveUpBtn(true);
  EXPECT_TRUE(panel->_giveUpBtn->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_giveUpBtnText->text(), "To town");
  panel->_giveUpBtn->onClick.Invoke();
  // The click opens one popup, the question that comes before anything is sent.
  EXPECT_EQ(ui.Count("OpenSectionPopup"), 1);
  // Compares the whole list, so a second sound would fail the test as well.
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  panel->ShowGiveUpBtn(false);
  EXPECT_FALSE(panel->_giveUpBtn->sceneObject()->activeSelf());
  MirelActorContext::Capsule boss;
  boss.capsuleExType = UICharacterInfoHUDPanel::kBossCapsule;
  self->Context().SetInCapsule(&boss);
  // The request is the same as before; the boss capsule alone keeps the button hidden.
  panel->ShowGiveUpBtn(true);
  EXPECT_FALSE(panel->_giveUpBtn->sceneObject()->activeSelf());
}

// The panel reaches the play scene's move pad: the instant maze hides it and
// gives it back as it was when the panel started; the chat window shifts it.
TEST_F(HudInfoPanelsTest, ThePanelHidesTheMovePadAndGivesItBackAsItStarted) {
  UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  panel->SetShowTouchDPad(false);  // without a pad nothing happens
  EXPECT_EQ(panel->TouchJoyStick(), nullptr);
  // The first panel started without a pad. It is closed and a new one opened below, because the
  // state to give back is taken when a panel starts.
  UICharacterInfoHUDPanel::CloseAll(true);
  frames.Step();
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("pad");
  // Declared before the pad is made and still alive when the holder is destroyed at the end, so
  // the pad has actors to ask for its whole life.
  RecordingActors actors;  // the pad asks the actors each frame
  ScopedFace<ActorsFace> actorsFace{&actors};
  UITouchDPad* pad = UITouchDPad::Create(holder->transform(), engine::Rect(0, 0, 400, 300), engine::Vector3(200, 150, 0));
  ASSERT_NE(pad, nullptr);
  panel = UICharacterInfoHUDPanel::OpenAndGet();
  // Runs the panel's start, which records that the pad is shown at this point.
  frames.Step();
  EXPECT_EQ(panel->TouchJoyStick(), pad);
  panel->SetShowTouchDPad(false);
  EXPECT_FALSE(pad->Root()->activeSelf());
  panel->RevertShowTouchDPad();
  EXPECT_TRUE(pad->Root()->activeSelf());
  panel->SetChatOffset(true);
  EXPECT_TRUE(pad->IsChatOffset());
  panel->SetChatOffset(false);
  EXPECT_FALSE(pad->IsChatOffset());
  // A pad hidden when the panel starts stays hidden on the way back.
  UICharacterInfoHUDPanel::CloseAll(true);
  pad->SetActive(false);
  frames.Step();
  panel = UICharacterInfoHUDPanel::OpenAndGet();
  frames.Step();
  // Shows the pad against its recorded state first, so that the revert has something to undo: it
  // returns to hidden, not simply to shown.
  panel->SetShowTouchDPad(true);
  panel->RevertShowTouchDPad();
  EXPECT_FALSE(pad->Root()->activeSelf());
  // Removes the pad by hand while the actors double is still in scope, as the pad belongs to this
  // test and not to the fixture.
  engine::SceneObject::DestroyImmediate(holder);
}

TEST_F(HudInfoPanelsTest, TheLayoutGroupGivesTheAlarmViewsTheirParent) {
  UIHUDLayoutGroup* group = UIHUDLayoutGroup::OpenAndGet();
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->GetParentAlramLayoutGroup(), nullptr);
  // The name is looked up as it is spelled in the template, so the spelling has to stay in step
  // with it.
  EXPECT_EQ(group->GetParentAlramLayoutGroup()->sceneObject()->name(), "alramLayoutGroup");
}

TEST_F(HudInfoPanelsTest, TheHudsFaceOpensTheWaveTitleAndReachesTheOpenPanels) {
  MirelHudField field;
  EXPECT_FALSE(field.HasCharacterInfoHud());
  EXPECT_FALSE(field.HasExpSystemHud());
  // Opens the wave title view itself, unlike the give-up button below, which goes to a panel that
  // is already open.
  field.PlayWaveTitle("Boss", 0.5f);
  ASSERT_TRUE(UIWaveTitleHUD::IsOpened());
  // The title was played before the view started, so its text appears only after these frames.
  frames.Step(2);
  EXPECT_EQ(UIWaveTitleHUD::Get()->_title->text(), "Boss");
  UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(field.HasCharacterInfoHud());
  MirelActorContext::Capsule capsule;
  capsule.capsuleExType = 0;
  // The button stays hidden without a capsule, so one has to be set before the face is asked to
  // show it.
  self->Context().SetInCapsule(&capsule);
  field.ShowGiveUpButton(true);
  EXPECT_TRUE(panel->_giveUpBtn->sceneObject()->activeSelf());
  ASSERT_NE(UIExpSystemHUDPanel::OpenAndGet(), nullptr);
  EXPECT_TRUE(field.HasExpSystemHud());
}

// The panel's rectangle turning narrower than tall turns the screen to
// portrait; turning wider again turns it back.
TEST_F(HudInfoPanelsTest, ARectangleNarrowerThanTallTurnsTheScreenToPortrait) {
  UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  engine::RectTransform* rect = engine::RectTransform::Of(panel);
  ASSERT_NE(rect, nullptr);
  struct Case {
    engine::Vector2 size;
    const char* call;
  };
  // The 800 by 800 case fixes the edge: equal sides are not portrait, since the width has to be
  // smaller than the height.
  const Case cases[] = {{{720, 1280}, "SetPortrait(true)"},
                        {{1280, 720}, "SetPortrait(false)"},
                        {{800, 800}, "SetPortrait(false)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Drops the calls of opening and of the case before, so that what is found below comes from
    // this resize.
    ui.calls.clear();
    rect->SetSizeDelta(c.size);
    // No frame is stepped: the panel reacts within SetSizeDelta. It also reports when the
    // direction stays the same, as in the last case, which follows another landscape size.
    ASSERT_FALSE(ui.calls.empty());
    EXPECT_EQ(ui.calls.back(), c.call);
  }
}

}  // namespace
