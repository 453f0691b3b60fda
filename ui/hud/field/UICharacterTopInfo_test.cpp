/*
 * Runs one character plate in a stepped frame loop and checks what it shows and which services it
 * calls. The fixture spawns the player and one other actor, builds the plate from its template and
 * makes the other actor its owner; tests about the own plate or an NPC change the owner first.
 * Recording doubles take the place of the settings, HUD, assets, strings, combat, quest and PvP
 * services, so a test calls the plate or presses a button, then reads its widgets or counts
 * recorded calls. Tests that depend on time move it with Seconds.
 */
#include "core/MirelClock.h"
#include "ui/hud/field/UICharacterTopInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/presentation/headinfo/RescueBtnType.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/UIOnOffButton.h"
#include "util/MirelTimerEvent.h"
#include "actor/MirelControlActor.h"
#include "services/testing/RecordingExchange.h"

namespace {

using actortest::kNpcKey;
using actortest::kNpcType;
using actortest::kPlayerKey;
using actortest::kPlayerType;

class UICharacterTopInfoTest : public actortest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    // Timers advance from this hook, before the update stage of each stepped frame. The returned
    // id is kept because TearDown needs it to take the hook away.
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    settings.hasSetting = true;
    core.engineClock = true;
    self = SpawnSelf();
    // The placement test reads this x and y as fractions of the screen, so changing them changes
    // its expected numbers.
    other = SpawnOther(20, kPlayerKey, kPlayerType, engine::Vector3(0.5f, 0.25f, 4.0f));
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("topInfo");
    // BuildTemplate puts the plate component on the object, so it has to run before GetComponent
    // can find it.
    UICharacterTopInfo::BuildTemplate(*object);
    plate = object->GetComponent<UICharacterTopInfo>();
    plate->Reset();
    plate->SetOwnerActor(other);
  }
  void TearDown() override {
    // The timers and the hook are reached through static calls and outlive the fixture, so both
    // are undone before the base tears down. A hook left in place would run again in the next
    // test.
    MirelTimerEvent::ClearVariables();
    engine::Engine::RemoveFrameHook(timerHook_);
    ActorTest::TearDown();
  }

  // Reads the label's own active flag, so a hidden parent does not make the nickname count as
  // hidden.
  bool NickNameShown() const { return plate->nickName->sceneObject()->activeSelf(); }
  void Seconds(double seconds) {
    const int frames = driver.StepSeconds(seconds);
    (void)frames;
    // Sets the game clock to the engine's time once the frames have run, so that a direct call
    // made after Seconds, such as a second button press, reads the time just reached.
    MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
  }

  UICharacterTopInfo* plate = nullptr;
  MirelControlActor* self = nullptr;
  MirelActor* other = nullptr;
  // Each double is declared before the ScopedFace that takes its address. Members are destroyed in
  // reverse order, so the face goes before the object it points to.
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};

 private:
  int timerHook_ = 0;
};

// The label is checked twice per case, after SetShowType and after a placement, because a
// placement with the setting on also changes the default show type and could bring the name up.
TEST_F(UICharacterTopInfoTest, TheNicknameLabelNeverShowsWhateverTheShowTypeOrSetting) {
  struct Case {
    bool setting;
    int type;
  };
  const Case cases[] = {{true, TopInfoShowType::NickName},
                        {true, TopInfoShowType::InfoText},
                        {false, TopInfoShowType::NickName},
                        {true, TopInfoShowType::All}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    settings.isShowNickName = c.setting;
    plate->SetShowType(c.type);
    EXPECT_FALSE(NickNameShown());
    // The info text does follow its bit of the mask, which proves that SetShowType took effect
    // while the nickname stayed hidden.
    EXPECT_EQ(plate->infoText->sceneObject()->activeSelf(), (c.type & TopInfoShowType::InfoText) != 0);
    plate->UpdateCharacterTopInfo();
    EXPECT_FALSE(NickNameShown());
  }
}

// The name bit goes into the default type one way. Starting from InfoText, a placement with the
// setting off leaves InfoText, one with it on gives InfoText | NickName, and a later one with it
// off still gives both bits.
TEST_F(UICharacterTopInfoTest, WithTheNicknameSettingOnEveryPlacementSetsTheNameBitAndOffLeavesItAlone) {
  settings.isShowNickName = false;
  plate->SetDefaultShowType(TopInfoShowType::InfoText);
  plate->UpdateCharacterTopInfo();
  EXPECT_EQ(plate->DefaultShowType(), TopInfoShowType::InfoText);
  settings.isShowNickName = true;
  plate->UpdateCharacterTopInfo();
  EXPECT_EQ(plate->DefaultShowType(), TopInfoShowType::InfoText | TopInfoShowType::NickName);
  EXPECT_FALSE(NickNameShown());
  // Every placement again, not only the first after the change.
  plate->SetDefaultShowType(TopInfoShowType::InfoText);
  plate->UpdateCharacterTopInfo();
  EXPECT_EQ(plate->DefaultShowType(), TopInfoShowType::InfoText | TopInfoShowType::NickName);
  // Switching the setting off does not take the bit back; in this test it goes away when
  // SetDefaultShowType writes a new value.
  settings.isShowNickName = false;
  plate->UpdateCharacterTopInfo();
  EXPECT_EQ(plate->DefaultShowType(), TopInfoShowType::InfoText | TopInfoShowType::NickName);
  EXPECT_FALSE(NickNameShown());
}

TEST_F(UICharacterTopInfoTest, ThePlateStandsOverItsActorThroughThePlayCameraAndAHiddenPlateIsParked) {
  plate->UpdateCharacterTopInfo();
  // The doubles' camera passes the point through as a viewport point;
  // without a head socket the anchor is the actor's position less 0.3.
  const engine::Vector3 at = plate->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 0.5f * static_cast<float>(engine::Screen::width()));
  // The expected height is negative, -0.05 of the screen height, so the plate is not held inside
  // the screen edges. The tolerance absorbs the rounding of 0.25 - 0.3.
  EXPECT_NEAR(at.y, (0.25f - 0.3f) * static_cast<float>(engine::Screen::height()), 1e-2f);
  // The actor stands at depth 4, but the plate is laid flat at z 0.
  EXPECT_FLOAT_EQ(at.z, 0.0f);
  plate->Hide();
  EXPECT_FALSE(plate->Enable());
  EXPECT_FALSE(plate->sceneObject()->activeSelf());
  // Hiding does two things: it switches the object off and moves it to kHiddenX.
  EXPECT_FLOAT_EQ(plate->transform()->position().x, UICharacterTopInfo::kHiddenX);
  plate->Show();
  EXPECT_TRUE(plate->Enable());
  EXPECT_TRUE(plate->sceneObject()->activeSelf());
}

TEST_F(UICharacterTopInfoTest, ADownedPlayersCountdownRunsOutAndShowsTheTimeOver) {
  hud.hasMinimapNavigation = true;
  strings.texts["ingameUI_groggy"] = "Rescue";
  // The first argument is the time left and the second the full time, so the gauge starts half
  // full at 5 of 10 seconds.
  plate->ShowDeathRescueBtn(5.0f, 10.0f, RescueBtnType::RESCUE);
  EXPECT_TRUE(plate->deathStatus->activeSelf());
  UIOnOffButton* button = plate->rescueOnOffBtn.Get();
  EXPECT_TRUE(button->sceneObject()->activeSelf());
  EXPECT_EQ(button->ButtonType(), UIOnOffButton::Type::On);
  EXPECT_EQ(button->_onNameText->text(), "Rescue");
  EXPECT_EQ(hud.Count("AddSOSItem(20)"), 1);
  Seconds(1.5);
  EXPECT_FALSE(plate->IsTimeGageFast());
  // After 1.5 of the 5 seconds, 3.5 are left, and 3.5 / 10 = 0.35. The tolerance allows for whole
  // frames.
  EXPECT_NEAR(plate->deathTimeGage->fillAmount(), 0.35f, 0.01f);
  Seconds(1.0);
  // With 2.5 seconds left the gauge has turned fast, while at 3.5 it had not, so the switch lies
  // between the two.
  EXPECT_TRUE(plate->IsTimeGageFast());
  Seconds(3.0);
  // 5.5 seconds have now passed against the 5 given, so the time-over message takes the place of
  // the button.
  EXPECT_TRUE(plate->timeoutMsg->activeSelf());
  EXPECT_FALSE(button->sceneObject()->activeSelf());
  // A call with no time left closes the status and takes the actor's SOS entry off the HUD again.
  plate->ShowDeathRescueBtn(0.0f, 10.0f, RescueBtnType::RESCUE);
  EXPECT_FALSE(plate->deathStatus->activeSelf());
  EXPECT_EQ(hud.Count("RemoveSOSItem(20)"), 1);
}

TEST_F(UICharacterTopInfoTest, TwoPressesWithinTheClickTermMakeOneRescue) {
  MirelControlSkillSlot revive;
  revive.state = 2;  // the rescue answers with its waiting message
  combat.reviveSlot = revive;
  plate->ShowDeathRescueBtn(30.0f, 60.0f, RescueBtnType::RESCUE);
  plate->OnClickRescueOnBtn();
  // No time passes between these two presses, so the second is dropped. After the 0.6 seconds
  // below, a press counts again, which puts the click term at no more than that.
  plate->OnClickRescueOnBtn();
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(UI_Roguelike_config_00)"), 1);
  Seconds(0.6);
  plate->OnClickRescueOnBtn();
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(UI_Roguelike_config_00)"), 2);
}

TEST_F(UICharacterTopInfoTest, ANoRescuePlateAnswersWithTheBattleModeMessage) {
  plate->ShowDeathRescueBtn(30.0f, 60.0f, RescueBtnType::NO_RESCUE);
  EXPECT_TRUE(plate->rescueOnOffBtn->_offBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(plate->rescueOnOffBtn->_onBtn->sceneObject()->activeSelf());
  // This is the handler of the on button, called while the off button is shown. The answer follows
  // from the plate's rescue type and not from the button used.
  plate->OnClickRescueOnBtn();
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(battle_mode_msg_02)"), 1);
}

// The plate's buttons are bound when it wakes: a press of the shown rescue
// button answers, with the click.
TEST_F(UICharacterTopInfoTest, TheRescueButtonsAnswerTheirPressesWithTheClick) {
  MirelControlSkillSlot revive;
  revive.state = 2;
  combat.reviveSlot = revive;
  plate->ShowDeathRescueBtn(30.0f, 60.0f, RescueBtnType::RESCUE);
  // Goes through onClick rather than the handler, so the test fails if the binding is missing.
  plate->rescueOnOffBtn->_onBtn->onClick.Invoke();
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(UI_Roguelike_config_00)"), 1);
  // Closes the first countdown before the plate is opened again with the other rescue type.
  plate->ShowDeathRescueBtn(0.0f, 60.0f, RescueBtnType::RESCUE);
  plate->ShowDeathRescueBtn(30.0f, 60.0f, RescueBtnType::NO_RESCUE);
  // No time has passed since the press of the on button, yet this one is answered too.
  plate->rescueOnOffBtn->_offBtn->onClick.Invoke();
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(battle_mode_msg_02)"), 1);
  EXPECT_EQ(fieldPlatform.played,
            (std::vector<std::string>{"event:/es2d/ui/UI_common_click", "event:/es2d/ui/UI_common_click"}));
}

TEST_F(UICharacterTopInfoTest, TheOwnPlateAsksForRescueAndTogglesTheGiveUpButton) {
  plate->SetOwnerActor(self);
  strings.texts["UI_Roguelike_rescue_request"] = "Help";
  // The ME type on the player's own plate takes its label from the request text and drives the
  // HUD's give-up button: a call with time left shows it and a call with zero hides it. No SOS
  // entry is added for oneself.
  plate->ShowDeathRescueBtn(10.0f, 10.0f, RescueBtnType::ME);
  EXPECT_EQ(plate->rescueOnOffBtn->_onNameText->text(), "Help");
  EXPECT_EQ(hud.Count("ShowGiveUpButton(true)"), 1);
  EXPECT_EQ(hud.Count("AddSOSItem"), 0);
  plate->ShowDeathRescueBtn(0.0f, 10.0f, RescueBtnType::ME);
  EXPECT_EQ(hud.Count("ShowGiveUpButton(false)"), 1);
}

// The player's own shop sign opens the own shop's screen; another player's
// sign opens nothing at once.
TEST_F(UICharacterTopInfoTest, TheOwnShopSignOpensTheOwnShopsScreen) {
  RecordingExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  // The owner is still the other actor here, so the handler must not reach the exchange.
  plate->OnClickPrivateShopBtn();
  EXPECT_EQ(exchange.Count("OpenPrivateShop"), 0);
  plate->SetOwnerActor(self);
  plate->_privateShopBtn->onClick.Invoke();
  EXPECT_EQ(exchange.Count("OpenPrivateShop"), 1);
  // The direct handler call above left no sound; the single entry comes from the button press.
  EXPECT_EQ(fieldPlatform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
}

TEST_F(UICharacterTopInfoTest, TheGatherGaugeFillsYellowAndTurnsGreenWhenFull) {
  plate->ShowGatherStatus(true);
  EXPECT_TRUE(plate->gatherStatus->activeSelf());
  // 1 of 4 seconds fills 1 / 4 = 0.25 of the gauge.
  plate->UpdateGatherGage(1.0f, 4.0f);
  EXPECT_FLOAT_EQ(plate->gatherGage->fillAmount(), 0.25f);
  EXPECT_EQ(plate->gatherGage->color(), UICharacterTopInfo::kGatherFilling);
  plate->FinishGatherGage(0.0f);
  EXPECT_FLOAT_EQ(plate->gatherGage->fillAmount(), 1.0f);
  EXPECT_EQ(plate->gatherGage->color(), UICharacterTopInfo::kGatherFull);
  // A full time of zero must not put the result of 1 / 0 into the gauge; it still reads 1.
  plate->UpdateGatherGage(1.0f, 0.0f);
  EXPECT_FLOAT_EQ(plate->gatherGage->fillAmount(), 1.0f);
}

TEST_F(UICharacterTopInfoTest, TheGatherRoutineFillsFrameByFrameAndTurnsGreenOnceFull) {
  // The times are set before the routine starts, since the routine takes no arguments of its own.
  plate->SetGatherGageTime(0.0f, 1.0f);
  plate->ShowGatherStatus(true);
  plate->StartRoutine(plate->UpdateGatherGageProcess());
  EXPECT_EQ(plate->gatherGage->color(), UICharacterTopInfo::kGatherFilling);
  Seconds(0.5);
  // Only a rise above zero is asked for, because the exact fill depends on how the frames fall.
  EXPECT_GT(plate->gatherGage->fillAmount(), 0.0f);
  EXPECT_EQ(plate->gatherGage->color(), UICharacterTopInfo::kGatherFilling);
  // 2.5 seconds in all, well past the 1 second of gathering, so the routine has finished and
  // changed the colour.
  Seconds(2.0);
  EXPECT_GE(plate->gatherGage->fillAmount(), 1.0f);
  EXPECT_EQ(plate->gatherGage->color(), UICharacterTopInfo::kGatherFull);
}

TEST_F(UICharacterTopInfoTest, AnNpcMarkShowsItsIconAndATapWalksThePlayerToTalk) {
  MirelActor* npc = SpawnOther(30, kNpcKey, kNpcType, engine::Vector3(3.0f, 0.0f, 0.0f));
  plate->SetOwnerActor(npc);
  plate->SetNpcMarkIcon("smith");
  ASSERT_EQ(assets.PendingPaths(), std::vector<std::string>{"UI/Mirel/Npc_Icon/smith.png"});
  // The icon loads asynchronously, and the button stays hidden until the sprite arrives, so no
  // empty mark is seen.
  EXPECT_FALSE(plate->acNpcMarkBtn->sceneObject()->activeSelf());
  assets.CompleteAll();
  EXPECT_TRUE(plate->acNpcMarkBtn->sceneObject()->activeSelf());
  EXPECT_EQ(plate->acNpcMarkImg->sprite()->name(), "UI/Mirel/Npc_Icon/smith.png");
  plate->acNpcMarkBtn->onClick.Invoke();
  EXPECT_EQ(quests.Count("CloseActionMenuPanels"), 1);
  EXPECT_EQ(pvp.Count("ClearPKTarget"), 1);
  EXPECT_EQ(fieldPlatform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  // A later icon replaces the tap; it still walks once and clicks once.
  plate->SetNpcMarkIcon("smith2");
  assets.CompleteAll();
  plate->acNpcMarkBtn->onClick.Invoke();
  // Two taps give two calls. If SetNpcMarkIcon added a listener beside the earlier one, this tap
  // would raise both counts to 3.
  EXPECT_EQ(quests.Count("CloseActionMenuPanels"), 2);
  EXPECT_EQ(fieldPlatform.played.size(), 2u);
}

TEST_F(UICharacterTopInfoTest, AResetHidesEveryPartAndStopsTheCountdown) {
  plate->ShowDeathRescueBtn(30.0f, 60.0f, RescueBtnType::RESCUE);
  plate->ShowGatherStatus(true);
  plate->SetInfoText("ore");
  plate->Reset();
  EXPECT_FALSE(plate->deathStatus->activeSelf());
  EXPECT_FALSE(plate->gatherStatus->activeSelf());
  EXPECT_EQ(plate->infoText->text(), "");
  EXPECT_FALSE(plate->rescueOnOffBtn->sceneObject()->activeSelf());
  // Steps past the 30 seconds given above; a countdown that had survived the reset would show the
  // time-over message here.
  Seconds(31.0);
  EXPECT_FALSE(plate->timeoutMsg->activeSelf());
}

}  // namespace
