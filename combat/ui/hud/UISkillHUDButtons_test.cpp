/*
 * Plays the skill HUD's side buttons on a test bed with recording services: a test opens the
 * panel, taps or calls it, then checks the recorded calls and which scene objects are active.
 * Inputs such as the AI state, the stored options and the stage are set on the recorders before
 * the step that reads them. Preferences and the view state outlive a panel, so the fixture puts
 * them back after each test.
 */
#include <gtest/gtest.h>

#include "combat/MirelCombat.h"
#include "combat/ui/hud/testing/SkillHudTestBed.h"
#include "combat/ui/hud/UISkillHUDAutoButton.h"
#include "combat/ui/hud/UISkillHUDPKButton.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UISkillHUDSummonCommand.h"
#include "combat/ui/hud/UISkillIcon.h"
#include "combat/ui/hud/testing/SkillButtonServants.h"
#include "combat/skill/GameSkillSlot.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"
#include "ui/framework/ElementLongPressButton.h"
#include "ui/framework/UIOnOffButton.h"
#include "ui/framework/UIViewState.h"
#include "world/capsule/CapsuleEnums.h"

namespace {

using namespace skillhud_test;

class UISkillHUDButtonsTest : public SkillHudTest {
 protected:
  // The cheat preference and the servant content flag are global, so a value left here would
  // change how the next test's panel opens. Both are reset before the base fixture takes its
  // services down.
  void TearDown() override {
    engine::Prefs::Instance().DeleteKey(UISkillHUDPanel::kQuickCheatPref);
    UI::Util::UIViewState::SetIsContentOpenForServant(false);
    SkillHudTest::TearDown();
  }
  static bool Shown(const engine::SceneObject* o) { return o && o->activeSelf(); }
  // Counts the guardian mode requests sent so far that carry the given type. The count runs from
  // the start of the test, so one tap after an ignored click gives 1.
  int GuardianRequests(int type) const {
    int n = 0;
    for (const auto* req : connector.SentOf<KVNF::cs_guardian_mode_change_req>()) n += req->type() == type ? 1 : 0;
    return n;
  }
};

// The tap and the markers are checked apart, because a tap sends a request without repainting. The
// markers change when the panel is told to update, after the AI state was set by hand.
TEST_F(UISkillHUDButtonsTest, ATapOnTheAutoButtonSwitchesAutoBattleAndItsMarksFollowTheAIState) {
  UISkillHUDPanel* panel = Open();
  UISkillHUDAutoButton& autoButton = panel->AutoButton();
  tutorials.aiModeState = UISkillHUDAutoButton::kAIStateNone;
  input.Tap(ScreenPoint(autoButton._buttonAuto.Get()));
  EXPECT_TRUE(tutorials.Has("SendAutoModeSetting(true)"));
  // State 1 stands for auto battle running: a state other than none makes the tap ask for false.
  tutorials.aiModeState = 1;
  input.Tap(ScreenPoint(autoButton._buttonAuto.Get()));
  EXPECT_TRUE(tutorials.Has("SendAutoModeSetting(false)"));
  panel->UpdateAutoBtnState();
  EXPECT_TRUE(Shown(autoButton._autoOn.Get()));
  EXPECT_FALSE(Shown(autoButton._autoOff.Get()));
  tutorials.aiModeState = UISkillHUDAutoButton::kAIStateNone;
  panel->UpdateAutoBtnState();
  EXPECT_FALSE(Shown(autoButton._autoOn.Get()));
  EXPECT_TRUE(Shown(autoButton._autoOff.Get()));
}

// The auto key presses the open panel's auto button as a tap does.
TEST_F(UISkillHUDButtonsTest, TheAutoKeyPressesTheAutoButton) {
  Open();
  tutorials.aiModeState = UISkillHUDAutoButton::kAIStateNone;
  MirelCombat combat;
  // The key path goes through the combat object to the panel that is open, so the panel is opened
  // first although its pointer is not needed.
  combat.ClickSkillHudButton(CombatFace::kSkillHudAuto, 0);
  EXPECT_TRUE(tutorials.Has("SendAutoModeSetting(true)"));
}

TEST_F(UISkillHUDButtonsTest, ALongPressOnTheAutoButtonOpensItsSettingViewInsteadOfSwitching) {
  UISkillHUDPanel* panel = Open();
  UISkillHUDAutoButton& autoButton = panel->AutoButton();
  tutorials.aiModeState = UISkillHUDAutoButton::kAIStateNone;
  // The hold has to last long enough to reach the pressed state, which opens the view and locks
  // the button. The release then meets a locked button, which is why no auto mode request may be
  // recorded.
  input.LongPress(ScreenPoint(autoButton._buttonAuto.Get()), 1.5);
  EXPECT_TRUE(hud.Has("OpenHudSettingAuto()"));
  EXPECT_FALSE(tutorials.Has("SendAutoModeSetting(true)")) << "the press is no tap";
  ASSERT_TRUE(hud.onAutoOptions);
  // This is the refresh callback the button handed to the view. No option record is stored here,
  // so the refresh has to return without touching the markers.
  hud.onAutoOptions();  // the view tells its options; nothing breaks without a player
  // The button becomes tappable again in a routine that waits for the next frame, so frames have
  // to pass before the check.
  frames.Step(2);
  EXPECT_TRUE(autoButton._buttonAuto->interactable()) << "tappable again after the press";
  EXPECT_FALSE(Shown(autoButton._pressRing->sceneObject()));
}

TEST_F(UISkillHUDButtonsTest, AtItsStartTheAutoButtonAsksForTheStoredAutoBattleOptionsAndShowsThemOnTheAnswer) {
  actors.controlActorId = 1001;
  actors.spawned[1001];
  UISkillHUDPanel* panel = Open();
  UISkillHUDAutoButton& autoButton = panel->AutoButton();
  // Opening the panel must send exactly one request, with no updates and no deletes. Until it is
  // answered no option is stored, and both markers are expected hidden.
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, UISkillHUDAutoButton::kAutoBattleSetting);
  EXPECT_TRUE(actors.optionChanges[0].updates.empty());
  EXPECT_TRUE(actors.optionChanges[0].deletes.empty());
  EXPECT_FALSE(Shown(autoButton._skillOn.Get()));
  EXPECT_FALSE(Shown(autoButton._skillOff.Get()));
  // The answer stores the server's records; the markers follow the value.
  struct Case {
    std::int64_t value;
    bool skillOn, skillOff;
  };
  bool answered = false;
  // Value 1 shows _skillOff, 0 shows _skillOn, and 5 shows neither, which proves that an unknown
  // value also clears a marker that was on.
  for (const Case& c : {Case{1, false, true}, Case{0, true, false}, Case{5, false, false}}) {
    KVNF::Param stored;
    stored.set_id(UISkillHUDAutoButton::kAutoBattleOptionId);
    stored.set_value(c.value);
    actors.storedOptions[UISkillHUDAutoButton::kAutoBattleSetting] = {stored};
    // The one open request can be answered once, so the first case takes the answer's path and the
    // later ones repaint through UpdateAutoBtnState. Both paths end in the same refresh.
    if (!answered) {
      ASSERT_TRUE(actors.AnswerOptionChange());
      answered = true;
    } else {
      panel->UpdateAutoBtnState();
    }
    EXPECT_EQ(Shown(autoButton._skillOn.Get()), c.skillOn) << c.value;
    EXPECT_EQ(Shown(autoButton._skillOff.Get()), c.skillOff) << c.value;
  }
}

// Calls Apply directly with a rule and a flag, so no entered capsule is needed. The table covers
// the locked rule, the toggle rules with the flag on and off, and two rules that ignore the flag.
TEST_F(UISkillHUDButtonsTest, ThePKButtonFollowsTheCapsulesRuleAndThePlayersFlag) {
  UISkillHUDPanel* panel = Open();
  UISkillHUDPKButton& pk = panel->PKButton();
  engine::Sprite* on = pk._pk_on_sprite.get();
  engine::Sprite* off = pk._pk_off_sprite.get();
  struct Case {
    PKType type;
    bool flag;
    engine::Sprite* sprite;
    // Peace with the flag on still expects the off sprite and the lock: the capsule's rule
    // outweighs the player's flag there.
    bool active, locked;
  } cases[] = {{PKType::Peace, true, off, false, true},         {PKType::TogglePK, false, off, false, false},
               {PKType::TogglePK, true, on, true, false},        {PKType::DementionTogglePK, true, on, true, false},
               {PKType::FreePK, false, on, true, false},         {PKType::GuildPK, false, on, true, false},
               {PKType::AllianceTogglePK, false, off, false, false}};
  for (const Case& c : cases) {
    pk.Apply(static_cast<int>(c.type), c.flag);
    EXPECT_EQ(pk._pkButtonImage->sprite(), c.sprite) << static_cast<int>(c.type) << c.flag;
    EXPECT_EQ(Shown(pk._pkActiveEffect.Get()), c.active) << static_cast<int>(c.type) << c.flag;
    EXPECT_EQ(Shown(pk._pkLockImage.Get()), c.locked) << static_cast<int>(c.type);
    // The unlock image has to be the exact opposite of the lock image, so the two are never shown
    // or hidden together.
    EXPECT_NE(Shown(pk._pkUnlockImage.Get()), c.locked) << static_cast<int>(c.type);
  }
  // The last case of the table left the off sprite in place, and this check builds on it: the
  // battle-group rule must not change the sprite it finds.
  pk.Apply(static_cast<int>(PKType::onlyBattlegroup), false);
  EXPECT_EQ(pk._pkButtonImage->sprite(), off) << "the battle-group rule keeps the sprite";
  input.Tap(ScreenPoint(pk._pkSettingBtn.Get()));
  EXPECT_TRUE(hud.Has("OpenHudSettingPk()"));
}

// Covers both halves of the command: a tap sends a request, and the shown mode changes through
// SetSummonCommandSlot, which stands for the confirmed answer.
TEST_F(UISkillHUDButtonsTest, TheSummonCommandAsksForTheNextModeAndShowsTheConfirmedOne) {
  UISkillHUDPanel* panel = Open();
  UISkillHUDSummonCommand& command = panel->SummonCommand();
  EXPECT_FALSE(Shown(command._summonCommandBtn->sceneObject())) << "hidden while the servant content is closed";
  // The handler is called directly because a hidden button cannot be tapped. It has to check the
  // button's visibility itself.
  panel->OnClickSummonCommandBtn();
  EXPECT_EQ(GuardianRequests(1), 0) << "an inactive button sends nothing";
  UI::Util::UIViewState::SetIsContentOpenForServant(true);
  // Nothing was called on the panel in between, so the button has to follow the view state's
  // change by itself.
  ASSERT_TRUE(Shown(command._summonCommandBtn->sceneObject()));
  input.Tap(ScreenPoint(command._summonCommandBtn.Get()));
  EXPECT_EQ(GuardianRequests(1), 1);
  panel->SetSummonCommandSlot(1);
  EXPECT_TRUE(Shown(command._summonCommandImages[0].Get()));
  EXPECT_FALSE(Shown(command._summonCommandImages[1].Get()));
  EXPECT_EQ(panel->GetNextSummonCommand(), 2);
  // Mode 1 is shown at this point, so the unknown 0 moves on to 2. The images are indexed from
  // zero: mode 1 lights image 0 and mode 2 lights image 1.
  panel->SetSummonCommandSlot(0);
  EXPECT_EQ(command.Mode(), 2) << "an unknown mode becomes the next one";
  EXPECT_TRUE(Shown(command._summonCommandImages[1].Get()));
  EXPECT_FALSE(Shown(command._summonCommandImages[0].Get()));
}

TEST_F(UISkillHUDButtonsTest, TheSummonSwitchShowsAndHidesTheServantSlots) {
  UISkillHUDPanel* panel = Open();
  UISkillHUDSummonCommand& command = panel->SummonCommand();
  UIOnOffButton* toggle = command._summonSkillOnOffBtn.Get();
  ASSERT_NE(toggle, nullptr);
  // The switch swaps its two faces: tapping the shown one hides the servant slots and brings up
  // the other, which is then tapped for the way back.
  input.Tap(ScreenPoint(toggle->_onBtn.Get()));
  EXPECT_FALSE(Shown(command._summonSlot.Get()));
  EXPECT_TRUE(Shown(toggle->_offBtn->sceneObject()));
  input.Tap(ScreenPoint(toggle->_offBtn.Get()));
  EXPECT_TRUE(Shown(command._summonSlot.Get()));
}

TEST_F(UISkillHUDButtonsTest, TheQuickCheatButtonFollowsTheStoredPreference) {
  UISkillHUDPanel* panel = Open();
  EXPECT_FALSE(Shown(panel->_quickCheatBtn->sceneObject()));
  // Storing the preference does not show the button by itself. DisplayQuickCheatButton reads it
  // again, and the outcome then depends on the build.
  engine::Prefs::Instance().SetInt(UISkillHUDPanel::kQuickCheatPref, 1);
  panel->DisplayQuickCheatButton();
#ifdef NDEBUG
  EXPECT_FALSE(Shown(panel->_quickCheatBtn->sceneObject())) << "never in a release build";
#else
  ASSERT_TRUE(Shown(panel->_quickCheatBtn->sceneObject()));
  input.Tap(ScreenPoint(panel->_quickCheatBtn.Get()));
  EXPECT_TRUE(settings.Has("ToggleQuickCheatPopup()"));
#endif
}

TEST_F(UISkillHUDButtonsTest, TheInstantMazeHidesTheAutoPKAndServantControls) {
  UISkillHUDPanel* panel = Open();
  // Turning the mode off with the same flag has to bring the auto and PK buttons back. The PK
  // button takes part because this is not a PvP map, where the panel would leave it alone.
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, true);
  EXPECT_FALSE(Shown(panel->AutoButton()._buttonAuto->sceneObject()));
  EXPECT_FALSE(Shown(panel->PKButton()._pkSettingBtn->sceneObject()));
  EXPECT_FALSE(Shown(panel->SummonCommand()._summonSkillOnOffBtn->sceneObject()));
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, false);
  EXPECT_TRUE(Shown(panel->AutoButton()._buttonAuto->sceneObject()));
  EXPECT_TRUE(Shown(panel->PKButton()._pkSettingBtn->sceneObject()));
}

// Each servant slot holds the servants' skill button, standing on the
// generic skill button with a slot effect: the stage's summon count shows
// the frames, the summoned actor's portrait, skill and enabling go to the
// servants' button, and the servant key taps it.
TEST_F(UISkillHUDButtonsTest, TheServantSlotsAreTheServantsSkillButtonsOnTheGenericSkillButton) {
  UISkillHUDPanel* panel = Open();
  ASSERT_EQ(panel->_summonSlillSlots.size(), 2u);
  for (int n = 1; n <= 2; ++n) {
    UISkillIcon* icon = panel->GetSummonMonsterSlotIcon(n);
    ASSERT_NE(icon, nullptr) << n;
    EXPECT_NE(icon->SlotEffect(), nullptr) << n;
    EXPECT_EQ(icon->sceneObject()->name(), "ServantSkillSlot");
    EXPECT_FALSE(Shown(icon->sceneObject())) << "hidden until a servant is out";
  }
  EXPECT_EQ(servants.Count("BuildServantSkillSlotIcon(ServantSkillSlot)"), 2);
  // Slot numbers start at 1 and there are two icons, so 0 and 3 lie just outside the range and
  // must give null.
  EXPECT_EQ(panel->GetSummonMonsterSlotIcon(0), nullptr);
  EXPECT_EQ(panel->GetSummonMonsterSlotIcon(3), nullptr);

  // With a summon count of 1, frame 0 is shown and frame 1 is hidden. The count is read when a
  // slot is shown, so the stage is set first.
  world.stage = MirelStageInfo{engine::Vector3(), 1, 1};
  panel->ShowSummonMonsterSlotIcon(1, true, 301);
  EXPECT_TRUE(Shown(panel->_summonSlillSlots[0].Get()));
  EXPECT_FALSE(Shown(panel->_summonSlillSlots[1].Get())) << "the stage lets one servant out";
  EXPECT_TRUE(Shown(panel->GetSummonMonsterSlotIcon(1)->sceneObject()));
  EXPECT_TRUE(servants.Has("SetServantSkillSlotIconSummonThumbnail(ServantSkillSlot,301)"));
  // The earlier thumbnail call would satisfy the next search, so the record is emptied before the
  // slot is hidden.
  servants.calls.clear();
  panel->ShowSummonMonsterSlotIcon(1, false, -1);
  EXPECT_FALSE(Shown(panel->GetSummonMonsterSlotIcon(1)->sceneObject()));
  EXPECT_FALSE(servants.Has("SetServantSkillSlotIconSummonThumbnail")) << "no actor, no portrait";

  panel->ShowSummonMonsterSlotIcon(1, true, 301);
  const auto slot = AddSlot(kSlash, 1, SkillSlotType::SummonActiveSkill);
  // The slot's type leads to the servant button. The weapon type passed along plays no part on
  // that path.
  panel->OnPushSkillSlot(kSlash, 1, kSword, *slot);
  EXPECT_TRUE(servants.Has("SetServantSkillSlotIconData(ServantSkillSlot," + std::to_string(kSlash) + ",1)"));
  panel->SetAllEnableSlot();
  // Both servant buttons are enabled, including the second one, which is still hidden.
  EXPECT_EQ(servants.Count("SetServantSkillSlotIconEnabled(ServantSkillSlot,true)"), 2);

  MirelCombat combat;
  combat.ClickSkillHudButton(CombatFace::kSkillHudServantSkill, 1);
  EXPECT_EQ(servants.Count("OnClickServantSkillSlotIcon(ServantSkillSlot)"), 1);
  // Slot 2 was not shown, so its key must leave the click count at the 1 from the first slot.
  combat.ClickSkillHudButton(CombatFace::kSkillHudServantSkill, 2);
  EXPECT_EQ(servants.Count("OnClickServantSkillSlotIcon"), 1) << "a hidden slot takes no key";
}

}  // namespace
