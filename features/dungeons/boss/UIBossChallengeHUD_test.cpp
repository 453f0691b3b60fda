/*
 * Pushes hand-built tower states at the boss challenge HUD and checks what it shows, sends and
 * asks of other services. The fixture puts recording fakes behind the service faces, packs the
 * HUD's template with a small stage table, sets the player statics and opens the HUD through the
 * manager. A test then builds a message with State(), calls UpdateStatus and moves time on.
 * Message times are in milliseconds, while frame steps and the realtime clock are in seconds.
 * Frames drive the countdowns and MirelClock's realtime drives the lock on the choice buttons, so
 * a test has to move the clock it depends on.
 */
#include "core/MirelClock.h"
#include "features/dungeons/boss/UIBossChallengeHUD.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/CountdownText.h"

namespace {

using Hud = UIBossChallengeHUD;
// The local player's id in these tests. A state that lists it makes the HUD act for a fighter, and
// one that leaves it out for a spectator.
constexpr std::int64_t kMe = 7;
constexpr std::int64_t kOther = 9;

// The frame stepper, the chat recorder and the recorder of HUD calls come from WidgetsTestBed; the
// other fakes are members here.
class BossChallengeHudTest : public widgets_test::WidgetsTestBed {
 protected:
  // Order matters: the template is added before Pack(), and the type, tables, texts and player ids
  // are all in place before OpenAndGet at the end, so nothing is missing when the HUD first reads
  // them.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(Hud::kTemplatePath) + ".template", "UIBossChallengeHUD",
                [](engine::SceneObject& r) { Hud::BuildTemplate(r); });
    Core::UI::Manager::Register<Hud>();
    Pack();
    // Tower key 2 matches currentTowerKey below, so changing currentFloor alone picks the battle
    // type: floor 1 is TIMEATTACK, 2 BERSERK and 3 GIMMICK, by the values of BossBattleType.
    tables.Add("GameTowerStageData", R"([
          {"primaryKey": 1, "key": 2, "floor": 1, "battleTimeType": 1},
          {"primaryKey": 2, "key": 2, "floor": 2, "battleTimeType": 2},
          {"primaryKey": 3, "key": 2, "floor": 3, "battleTimeType": 3}])")
        .Open();
    // The texts expected further down are built from these patterns, for example "Floor {0}
    // cleared" with 4.
    strings.texts = {{"party_invite_num", "{0} players"},
                     {"bossFight_clear_info", "Floor {0} cleared"},
                     {"bossFight_choice_chat", "{0} chose {1}"},
                     {"bossFight_usertake", "take"},
                     {"bossFight_onlyparty", "party"}};
    MirelPlayer::instanceId = kMe;
    MirelPlayer::currentTowerKey = 2;
    MirelPlayer::currentFloor = 1;
    actors.controlActorId = kMe;
    actors.spawned[kMe].displayName = "Me";
    actors.spawned[kOther].displayName = "Ana";
    // The cleared floor in the result message comes from here: the tests expect "Floor 4 cleared"
    // although currentFloor is 1.
    actors.towerFloor = MirelTowerFloor{2, 4};
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    hud = Hud::OpenAndGet("");
    ASSERT_NE(hud, nullptr);
  }
  // The views close first, while the fakes are still installed, because fixture members outlive
  // TearDown. The player ids and the realtime clock are statics that survive a test, so they are
  // put back for the next one.
  void TearDown() override {
    Core::UI::Manager::CloseAll(true);
    MirelPlayer::instanceId = -1;
    MirelPlayer::currentTowerKey = 1;
    MirelPlayer::currentFloor = 1;
    MirelClock::SetRealtimeSinceStartup(0.0f);
    WidgetsTestBed::TearDown();
  }
  // Builds a state with just the status and the two id lists. Times, result and choice stay at
  // their message defaults until a test sets them.
  static KVNF::PCControlTTowerDungeon State(int status, std::vector<std::int64_t> fighters = {},
                                            std::vector<std::int64_t> dead = {}) {
    KVNF::PCControlTTowerDungeon s;
    s.set_status(status);
    for (std::int64_t id : fighters) s.add_selected_players(id);
    for (std::int64_t id : dead) s.add_death_players(id);
    return s;
  }
  // Narrows the connector's record to tower control requests, so other traffic does not disturb
  // the counts.
  std::vector<const KVNF::cs_ttower_control_req*> Sent() const {
    return connector.SentOf<KVNF::cs_ttower_control_req>();
  }
  // Looks at the object's own active flag, not its parents', so a part inside a hidden group can
  // still count as shown. A null object counts as not shown, which means EXPECT_FALSE also passes
  // for a part that was never built.
  static bool Shown(const engine::SceneObject* o) { return o && o->activeSelf(); }
  // For component parts, which are judged by the object they sit on. References to plain scene
  // objects go through Get() to the overload above.
  template <class T>
  static bool Shown(const engine::Ref<T>& part) {
    return part && part->sceneObject()->activeSelf();
  }

  tablebuilder::FixtureTables tables;
  // Each fake stands before the ScopedFace that points at it. Members are destroyed in reverse
  // order, so the face is taken down before its fake goes; keep the pairs in this order.
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  // Hides the base class's own member named hud, the recorder of HUD calls, which has to be
  // written as WidgetsTestBed::hud. The pointer is set in SetUp.
  Hud* hud = nullptr;
};

// Worked through: floor 1 has 100000 - 40000 = 60000 ms, so just under 60 s after one frame shows
// 00:59. Floor 2 ignores that difference and takes the remaining 59000 ms, giving 00:58. Floor 3
// has 99000 - 0 ms, so just under 99 s shows 01:38.
TEST_F(BossChallengeHudTest, AnAliveFighterGetsTheClockOfItsBattleType) {
  struct Case {
    int floor;
    std::int64_t timeout, duration, remained;
    std::string clock;
  };
  // TIMEATTACK and GIMMICK count timeout - duration; BERSERK its remaining
  // time. The first frame has run a little of the clock.
  for (const Case& c : std::vector<Case>{{1, 100000, 40000, 5000, "00:59"},
                                         {2, 100000, 40000, 59000, "00:58"},
                                         {3, 99000, 0, 1000, "01:38"}}) {
    MirelPlayer::currentFloor = c.floor;
    KVNF::PCControlTTowerDungeon s = State(Hud::PLAY, {kMe});
    s.set_status_timeout(c.timeout);
    s.set_status_duration(c.duration);
    s.set_remained_time(c.remained);
    hud->UpdateStatus(&s);
    frames.Step();
    EXPECT_TRUE(Shown(hud->clearTimeLimit.Get())) << c.floor;
    EXPECT_FALSE(Shown(hud->backGroundImg)) << c.floor;
    // Compares the first five characters, enough for minutes and seconds, so anything the general
    // time format adds after them does not matter.
    EXPECT_EQ(hud->clearTimeLimitTimeText->text().substr(0, 5), c.clock.substr(0, 5)) << c.floor;
  }
  EXPECT_TRUE(combat.Has("HideBossAppearTimeGage()"));
}

TEST_F(BossChallengeHudTest, TheClockTurnsToMinutesAndSecondsUnderAMinute) {
  EXPECT_EQ(Hud::ClockText(59), "00:59");
  EXPECT_EQ(Hud::ClockText(0), "00:00");
  EXPECT_EQ(Hud::ClockText(60), CountdownText::Format(60, CountdownText::kRemaining))
      << "a full minute: the general remaining-time text";
  EXPECT_EQ(Hud::ClockText(3725), CountdownText::Format(3725, CountdownText::kRemaining));
  // Starts at 62 s to cross into the last minute during the test: one frame leaves more than 61 s
  // and no tween, and a further 1.05 s leaves a little under 61 s, by when the tweens must be
  // running.
  KVNF::PCControlTTowerDungeon s = State(Hud::PLAY, {kMe});
  s.set_status_timeout(62000);
  hud->UpdateStatus(&s);
  frames.Step();
  EXPECT_FALSE(hud->IsPlayingTweenColor());
  frames.StepSeconds(1.05);
  EXPECT_TRUE(hud->IsPlayingTweenColor()) << "the last minute starts the colour tweens";
  frames.StepSeconds(0.25);
  // White has a green value of 1, so any clear drop shows that the tint has begun without fixing
  // the tween's curve or end colour.
  EXPECT_LT(hud->clearTimeLimitTimeText->color().g, 0.99f) << "the clock is tinted towards its warning colour";
  EXPECT_LT(hud->clearTimeLimitText->color().g, 0.99f);
  // The same 62 s state again restarts the clock outside its last minute, so both the tween flag
  // and the tint have to be undone.
  hud->UpdateStatus(&s);
  EXPECT_FALSE(hud->IsPlayingTweenColor()) << "a new fight clock stops the tweens";
  EXPECT_EQ(hud->clearTimeLimitTimeText->color(), engine::Color::White());
}

// Three pushes in a row on one HUD. START stores both fighters; the next state lists kMe alone, as
// fighter and as dead, yet both ids must stay stored; the last has no fighters at all and must not
// empty the list.
TEST_F(BossChallengeHudTest, ADeadFighterSeesOnlyTheBackgroundAndKeepsTheLastPlayers) {
  KVNF::PCControlTTowerDungeon first = State(Hud::START, {kMe, kOther});
  hud->UpdateStatus(&first);
  EXPECT_TRUE(Shown(hud->centerReadyMessage.Get()));
  KVNF::PCControlTTowerDungeon dead = State(Hud::PLAY, {kMe}, {kMe});
  hud->UpdateStatus(&dead);
  EXPECT_TRUE(Shown(hud->backGroundImg));
  EXPECT_FALSE(Shown(hud->centerReadyMessage.Get()));
  EXPECT_FALSE(Shown(hud->selectAllowBtn));
  EXPECT_EQ(hud->BossCleardPlayersID(), (std::vector<std::int64_t>{kMe, kOther}));
  KVNF::PCControlTTowerDungeon empty = State(Hud::PLAY);
  hud->UpdateStatus(&empty);
  EXPECT_EQ(hud->BossCleardPlayersID(), (std::vector<std::int64_t>{kMe, kOther})) << "an empty list keeps the last fight";
  EXPECT_TRUE(Shown(hud->centerReadyMessage.Get())) << "not among the fighters: a spectator";
}

// Runs once as a fighter and once as a spectator. The result is set but play_select stays unset,
// and without it neither the choice nor the clear message may remain on screen.
TEST_F(BossChallengeHudTest, AClearWithoutChoiceResetsFightersAndSpectators) {
  for (std::int64_t fighter : {kMe, kOther}) {
    KVNF::PCControlTTowerDungeon s = State(Hud::FINISH, {fighter});
    s.set_play_result(1);
    hud->UpdateStatus(&s);
    EXPECT_FALSE(Shown(hud->selectAllowBtn)) << fighter;
    EXPECT_FALSE(Shown(hud->clearMessage.Get())) << fighter;
    EXPECT_FALSE(Shown(hud->backGroundImg)) << fighter;
  }
  // Both passes pushed FINISH, so the status before the last one is FINISH as well.
  EXPECT_EQ(hud->PrevStatus(), Hud::FINISH);
}

TEST_F(BossChallengeHudTest, AChoiceIsLockedUntilItsTimeoutThenOneClickSendsOnce) {
  KVNF::PCControlTTowerDungeon s = State(Hud::FINISH, {kMe, kOther});
  s.set_play_result(1);
  s.set_play_select(1);
  s.set_play_select_player(kOther);
  // The lock counts from the realtime at which the state arrives, so the clock is set to 100 s
  // before UpdateStatus. 3000 ms then lock the buttons until 103 s: the click at 100 s is dropped
  // and the one at 103.5 s goes out.
  s.set_play_select_timeout(3000);
  s.set_status_duration(0);
  s.set_status_timeout(10000);
  MirelClock::SetRealtimeSinceStartup(100.0f);
  hud->UpdateStatus(&s);
  frames.Step();
  EXPECT_TRUE(Shown(hud->selectAllowBtn));
  EXPECT_EQ(hud->remainUserCountText->text(), "2 players");
  EXPECT_EQ(hud->clearResultMessageText->text(), "Floor 4 cleared");
  // The chat line names the player who chose, with play_select 1 read as the "take" text.
  EXPECT_TRUE(chat.Has("PushLocalSystemMessage(1,Ana chose take)"));
  EXPECT_FALSE(hud->selectAllowBtn->interactable()) << "the choice made is disabled";
  EXPECT_TRUE(hud->selectNotAllowBtn->interactable());
  EXPECT_TRUE(Shown(hud->allowBtnEffect.Get()));
  EXPECT_FALSE(Shown(hud->notAllowBtnEffect.Get()));

  hud->OnClickSelectNotAllowBtn();
  EXPECT_TRUE(Sent().empty()) << "inside the lock nothing is sent";
  MirelClock::SetRealtimeSinceStartup(103.5f);
  hud->OnClickSelectNotAllowBtn();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), Hud::kActionSelect);
  EXPECT_EQ(Sent()[0]->value(), Hud::kSelectNotAllow);
  // The button just pressed is disabled at once, without waiting for a new state, which keeps a
  // second press from sending the request again.
  EXPECT_FALSE(hud->selectNotAllowBtn->interactable());
}

TEST_F(BossChallengeHudTest, TheChoiceCountdownShowsTheSecondsLeft) {
  KVNF::PCControlTTowerDungeon s = State(Hud::FINISH, {kMe});
  s.set_play_result(1);
  s.set_play_select(2);
  // The countdown starts from 10000 - 2000 = 8000 ms. After about one second 7 s or slightly less
  // remain, so either rounding is accepted below.
  s.set_status_duration(2000);
  s.set_status_timeout(10000);
  hud->UpdateStatus(&s);
  frames.StepSeconds(1.0);
  EXPECT_EQ(hud->remainResultTimeText->text().back(), 's');
  const std::string seconds = hud->remainResultTimeText->text();
  EXPECT_TRUE(seconds == "7s" || seconds == "6s") << seconds;
}

TEST_F(BossChallengeHudTest, ClearHidesTheHudAndTheNextStateShowsItAgain) {
  KVNF::PCControlTTowerDungeon s = State(Hud::START, {kMe});
  hud->UpdateStatus(&s);
  ASSERT_TRUE(hud->sceneObject()->activeSelf());
  hud->Clear();
  EXPECT_FALSE(hud->sceneObject()->activeSelf());
  EXPECT_EQ(hud->Status(), Hud::START) << "Clear keeps the last status";
  hud->UpdateStatus(&s);
  EXPECT_TRUE(hud->sceneObject()->activeSelf());
  // A null state must be tolerated and leaves the visible HUD as it is.
  hud->UpdateStatus(nullptr);
  EXPECT_TRUE(hud->sceneObject()->activeSelf());
}

// The minimap's battle look follows the challenge through the HUD's face:
// a spectator sees the fighters' list, a fighter the fight, Clear resets it.
TEST_F(BossChallengeHudTest, TheMinimapFollowsTheChallengeThroughTheHud) {
  // Named through the base class because the fixture's own hud member is the view under test.
  RecordingHud& face = WidgetsTestBed::hud;
  struct Case {
    std::vector<std::int64_t> fighters;
    const char* battle;
    bool listed;
  };
  // The second flag of the call tells a fighter (true) from a spectator (false). The player status
  // list is expected for the spectator alone.
  const Case cases[] = {{{kOther}, "SetMinimapBattleModeHUD(true,false)", true},
                        {{kMe}, "SetMinimapBattleModeHUD(true,true)", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    // The recorder keeps its calls between passes, so without this the spectator's list updates
    // would still be counted in the fighter's pass.
    face.calls.clear();
    KVNF::PCControlTTowerDungeon s = State(Hud::PLAY, c.fighters);
    hud->UpdateStatus(&s);
    EXPECT_TRUE(face.Has(c.battle));
    EXPECT_EQ(face.Count("UpdateMinimapDungeonPlayerStatus") > 0, c.listed);
  }
  face.calls.clear();
  hud->Clear();
  EXPECT_TRUE(face.Has("SetMinimapBattleModeHUD(false,false)"));
  EXPECT_TRUE(face.Count("ResetMinimapDungeonPlayerStatus") > 0);
}

TEST_F(BossChallengeHudTest, TheDescriptionFoldsAwayAndTheToggleOpensIt) {
  KVNF::PCControlTTowerDungeon s = State(Hud::PLAY, {kMe});
  // 300 s keep the clock far from its last minute through the 31 s stepped here, so the colour
  // tweens play no part.
  s.set_status_timeout(300000);
  hud->UpdateStatus(&s);
  frames.Step();
  EXPECT_TRUE(Shown(hud->clearTimeLimitText));
  // The steps overshoot by half a second: the description must be gone within 20.5 s of the state,
  // and within 10.5 s of being opened by hand.
  frames.StepSeconds(20.5);
  EXPECT_FALSE(Shown(hud->clearTimeLimitText));
  EXPECT_TRUE(Shown(hud->closeArrow.Get()));
  hud->OnClickClearTimeBtn();
  EXPECT_TRUE(Shown(hud->clearTimeLimitText));
  EXPECT_TRUE(Shown(hud->openArrow.Get()));
  frames.StepSeconds(10.5);
  EXPECT_FALSE(Shown(hud->clearTimeLimitText));
}

}  // namespace

// The dead fighter's exit asks first; the leave button of the clear message
// sends the leave request at once.
TEST_F(BossChallengeHudTest, TheClearMessageLeavesAtOnceWhereTheDeadFighterIsAsked) {
  KVNF::PCControlTTowerDungeon s = State(Hud::FINISH, {kMe});
  s.set_play_result(1);
  s.set_play_select(1);
  hud->UpdateStatus(&s);
  ASSERT_TRUE(Shown(hud->clearMessage.Get()));
  ASSERT_TRUE(hud->leaveBtn);
  // Fired through onClick rather than by calling a method, so the test also covers the wiring of
  // the button.
  hud->leaveBtn->onClick.Invoke();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), Hud::kActionLeave);
  EXPECT_EQ(Sent()[0]->value(), 0);

  // The count stays at the one request already sent by leaveBtn.
  hud->exitBtn->onClick.Invoke();
  EXPECT_EQ(Sent().size(), 1u) << "the background's exit opens the death popup, it sends nothing";
}
