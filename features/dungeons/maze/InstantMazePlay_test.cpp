// A maze run driven by its control pushes: the HUD mode, the messages, the
// battle start countdown and the result panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/InstantMazeClasses.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/MirelInstantMazePlay.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"
#include "features/dungeons/maze/UIHUDInstantMazeFocusTarget.h"
#include "features/dungeons/maze/UIHUDInstantMazeMessage.h"
#include "features/dungeons/maze/UIHUDInstantMazeSummonInfo.h"
#include "features/dungeons/maze/UIHUDInstantMazeSummonInfoItem.h"
#include "engine/ui/Image.h"
#include "features/dungeons/maze/MazeItemStrip.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfoChallengeItem.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonRewardInfo.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorld.h"
#include "features/dungeons/maze/UIHUDInstantMazeRemainTime.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using M = MirelInstantDungeonManager;
using Play = MirelInstantMazePlay;
using Result = UIInstantMazeResult;

// Plays a run the way the server would drive it: a test builds a control state, pushes it and
// reads the views that open, while recorders stand in for the services and keep the calls and
// requests made to them. The dungeon manager and the maze play are the real ones.
class InstantMazePlayTest : public widgets_test::WidgetsTestBed {
 protected:
  // Order matters here. The data classes are registered before the observer is reset, the view
  // templates are added before Pack, and the tables and texts are filled before the manager is
  // initialised.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    InstantMazeClasses::AddDataObserverClasses(*registry);
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
    AddView<UIHUDInstantMaze>("UIHUDInstantMaze");
    AddView<UIHUDInstantMazeBattleStart>("UIHUDInstantMazeBattleStart");
    AddView<Result>("UIInstantMazeResult");
    Core::UI::Manager::Register<UIHUDInstantMaze>();
    Core::UI::Manager::Register<UIHUDInstantMazeBattleStart>();
    Core::UI::Manager::Register<Result>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // The ids tie in with the states built below: dungeon 4001 of type 4 is what Maze() names, and
    // no_death and item 9001 appear in Ended(). No other floor is listed, so 4001 has no next one.
    tables.Add("GameInstantTableData", R"([
          {"Index": 4001, "Dungeon_Name": "maze", "DungeonType": 4, "DungeonLevel": 1, "dungeonGroup": 401}])")
        .Add("GameChallengeFactorData", R"([{"name": "no_death", "Challenge_Factor": 1}])")
        .Add("GameItemData", R"([{"Key": 9001, "stringIdx": "gem", "itemtype": "material", "rarity": "normal"}])")
        .Open();
    strings.texts = {{"no_death", "Nobody falls"},
                     {"infiniteUI_challengeTask", "Tasks"},
                     {"instant_dungeon_outmsg", "Leaving in {0} s"},
                     {"unionRanking_ui_11", "Rank {0}"},
                     {"unionRanking_ui_43", "Grade {0}"},
                     {"infiniteG_changeselectSum", "Pick a summon first"},
                     {"infiniteG_targeton", "Focus!"},
                     {"comn_FailMsg_skillTargetEmpty", "No target"},
                     {"infiniteG_summonposition", "Touch where the joker appears"}};
    manager.Init();
  }
  // The views are closed while the data states they read still exist. Only then is the observer
  // reset on an empty registry and the registry removed.
  void TearDown() override {
    Core::UI::Manager::CloseAll(true);
    Core::DataObserver::DataObserverRegistry::Install(std::make_shared<Core::DataObserver::DataObserverRegistry>());
    Core::DataObserver::DataObserver::Reset();
    Core::DataObserver::DataObserverRegistry::Install(nullptr);
    WidgetsTestBed::TearDown();
  }
  // Builds a view's template in code and files it under the view's own template path, so that the
  // UI manager can open it as it would a packed one.
  template <class T>
  void AddView(const std::string& root) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", root,
                [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }
  // The smallest state that counts as a maze run; tests add times, controls or offers to it before
  // pushing. Dungeon and type must match the table row in SetUp.
  static KVNF::PCControlInstanceDungeon Maze(int status) {
    KVNF::PCControlInstanceDungeon state;
    state.set_dungeon_id(4001);
    state.set_dungeontype(4);
    state.set_status(status);
    return state;
  }
  // A finished run with one challenge the table knows, worth three of item 9001, one it lacks, and
  // a first reward step. The ranks are parameters because the result panel compares them.
  static KVNF::PCControlInstanceDungeon Ended(int result, int prevRank, int curRank) {
    KVNF::PCControlInstanceDungeon state = Maze(3);
    KVNF::PCControlInstanceDungeon_Result& r = *state.mutable_result();
    r.set_result(result);
    // Milliseconds, so the panel's countdown lasts three seconds; the clear time on the next line
    // is in seconds.
    r.set_exit_duration(3000);
    r.set_clear_time(75);
    KVNF::PCControlInstanceDungeon_Challenge* cleared = r.add_clear_challenge();
    cleared->set_name("no_death");
    KVNF::Item* gem = cleared->add_reward_items()->mutable_item();
    gem->set_key(9001);
    gem->set_count(3);
    r.add_clear_challenge()->set_name("unknown_challenge");
    KVNF::PCControlInstanceDungeon_ChallengeReward* step = r.add_clear_challenge_reward();
    step->set_reward_step(1);
    step->add_reward_items()->mutable_item()->set_key(9001);
    r.mutable_pc_rank_info()->set_prev_rank(prevRank);
    r.mutable_pc_rank_info()->set_cur_rank(curRank);
    return state;
  }
  // Both receivers get the same state, the manager first, so that it already holds the run when
  // the play opens or closes views for it.
  void Push(const KVNF::PCControlInstanceDungeon& state) {
    manager.SetPCControl(state);
    play.OnControlPush(state);
  }
  // Focus actions and joker changes travel in the same request message, so the exits have to be
  // told apart by control type.
  std::size_t Exits() const {
    std::size_t count = 0;
    for (const auto* req : connector.SentOf<KVNF::cs_instance_dungeon_control_req>()) {
      if (req->control_type() == M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_EXIT) ++count;
    }
    return count;
  }

  tablebuilder::FixtureTables tables;
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // The manager and the play come last: they are constructed once every face is in place and
  // destroyed before any face is taken away.
  M manager;
  Play play;
};

TEST_F(InstantMazePlayTest, AMazePushOpensTheHudAndAPushOfNoRunClosesIt) {
  Push(Maze(Play::kStatusStart));
  ASSERT_TRUE(UIHUDInstantMaze::IsOpened());
  EXPECT_TRUE(play.IsMazeHudMode());
  EXPECT_EQ(Data::InstantMaze::Main::DungeonInfo()->CurDungeonID, 4001);
  // A default state names no dungeon, which is how the end of a run is told. The HUD is checked
  // only after a frame.
  Push(KVNF::PCControlInstanceDungeon());
  frames.Step();
  EXPECT_FALSE(UIHUDInstantMaze::IsOpened());
  EXPECT_FALSE(Data::InstantMaze::Main::DungeonInfo()->IsDungeonArea());
}

// At a relay start the capsule entered decides the mode: a maze's capsule
// enters it, a field's leaves it, one the table lacks changes nothing.
TEST_F(InstantMazePlayTest, TheCapsuleEnteredAtRelayStartSetsOrLeavesTheMazeMode) {
  // Three cases: maze-1 has a record with a type of its own, field-1 is in the table but keeps the
  // default type, and "nowhere" is in neither.
  world.capsuleTable = {"maze-1", "field-1"};
  world.capsuleRecords["maze-1"].capsuleExType = 14;
  play.SetHUDInstantMazeMode("maze-1");
  EXPECT_TRUE(play.IsMazeHudMode());
  EXPECT_TRUE(UIHUDInstantMaze::IsOpened());
  play.SetHUDInstantMazeMode("nowhere");
  EXPECT_TRUE(play.IsMazeHudMode()) << "a capsule without record changes nothing";
  play.SetHUDInstantMazeMode("field-1");
  frames.Step();
  EXPECT_FALSE(play.IsMazeHudMode());
  EXPECT_FALSE(UIHUDInstantMaze::IsOpened()) << "leaving the maze for a field closes its HUD";
}

TEST_F(InstantMazePlayTest, EveryMazeStateRestartsTheHudsClock) {
  KVNF::PCControlInstanceDungeon waiting = Maze(Play::kStatusLoadingWait);
  // One frame later slightly less than 90 seconds are left. The clock counts the started second as
  // whole and so still reads 01:30.
  waiting.set_remain_sec(90);
  Push(waiting);
  UIHUDInstantMaze* hud = UIHUDInstantMaze::Get();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->_uiviewRemainTimer.Get(), nullptr);
  frames.Step();
  EXPECT_EQ(hud->_uiviewRemainTimer->_timeText->text(), "01:30") << "the loading wait plays its time too";
}

// Entering the maze puts the field's HUD aside (the UI input map, the
// skill HUD's summon icons, the HUD menu, the chat strip, the character
// information, the quest-and-party block, the minimap's panel, the touch
// pad) and leaving brings it back; a second push of the same run changes
// nothing.
TEST_F(InstantMazePlayTest, TheMazeModePutsTheFieldHudAsideAndBringsItBack) {
  // Set before the push, since the mode switches during the push and that is when the skill HUD is
  // called.
  combat.skillHud = true;
  Push(Maze(Play::kStatusStart));
  EXPECT_TRUE(camera.Has("SetInputActive(false,UI)"));
  EXPECT_TRUE(combat.Has("SetSkillHudShowMode(2,true)"));
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_TRUE(combat.Has("ShowSummonMonsterSlotIcon(" + std::to_string(slot) + ",false,-1)")) << slot;
  for (const char* call : {"SetHudMenuInstantMazeMode(true)", "SetShowCharacterInfo(false)",
                           "SetQuestAndPartyHudHide()", "SetMinimapHudPanelShown(false)", "SetShowTouchDPad(false)"})
    EXPECT_TRUE(hud.Has(call)) << call;
  EXPECT_TRUE(chat.Has("SetChattingHudInstantMazeMode(true)"));
  EXPECT_FALSE(widgets.Has("HideContentsTopbar()")) << "no maze panel is up";
  // Has() would be content with the calls of the first push, so the number of calls is compared to
  // catch a repeat.
  const std::size_t entered = hud.calls.size();
  Push(Maze(Play::kStatusStart));
  EXPECT_EQ(hud.calls.size(), entered);

  // Leaving must undo each step of entering. Two of them have a revert call of their own, the
  // quest-and-party block and the touch pad, so they return to their earlier state instead of
  // being forced on.
  Push(KVNF::PCControlInstanceDungeon());
  EXPECT_TRUE(camera.Has("SetInputActive(true,UI)"));
  EXPECT_TRUE(combat.Has("SetSkillHudShowMode(2,false)"));
  for (const char* call : {"SetHudMenuInstantMazeMode(false)", "SetShowCharacterInfo(true)",
                           "SetQuestAndPartyHudHideRevert()", "SetMinimapHudPanelShown(true)", "RevertShowTouchDPad()"})
    EXPECT_TRUE(hud.Has(call)) << call;
  EXPECT_TRUE(chat.Has("SetChattingHudInstantMazeMode(false)"));
  EXPECT_FALSE(hud.Has("SetShowTouchDPad(true)")) << "the pad goes back to its own state";
}

TEST_F(InstantMazePlayTest, InstantMessagesKeepOneLinePerLayerAndStaticOnesGrowThePool) {
  Push(Maze(Play::kStatusStart));
  UIHUDInstantMaze* view = UIHUDInstantMaze::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->MessagePool().size(), 2u);
  UIHUDInstantMazeMessage* first = view->ShowInstantMessage(2, "first", 3.0f);
  UIHUDInstantMazeMessage* second = view->ShowInstantMessage(2, "second", 3.0f);
  EXPECT_EQ(first, second) << "the same layer reuses its line";
  EXPECT_EQ(second->Text(), "second");
  // Longer than the line's three seconds, so it has hidden itself and no line is in use when the
  // static messages begin.
  frames.StepSeconds(3.5);
  EXPECT_FALSE(second->sceneObject()->activeSelf());
  // Three static messages meet a pool of two: two take the lines at hand and the third adds one.
  // Unlike instant messages, they do not replace each other.
  for (const char* text : {"a", "b", "c"}) view->ShowStaticMessage(text);
  EXPECT_EQ(view->MessagePool().size(), 3u);
  view->HideAllMessages();
  for (const auto& item : view->MessagePool()) EXPECT_FALSE(item->sceneObject()->activeSelf());
}

TEST_F(InstantMazePlayTest, LinesShownTogetherStandOneUnderTheOtherWithTheNewestOnTop) {
  Push(Maze(Play::kStatusStart));
  UIHUDInstantMaze* view = UIHUDInstantMaze::Get();
  ASSERT_NE(view, nullptr);
  UIHUDInstantMazeMessage* focus = view->ShowInstantMessage(2, "Focus!", 3.0f);
  UIHUDInstantMazeMessage* first = view->ShowStaticMessage("first");
  UIHUDInstantMazeMessage* newest = view->ShowStaticMessage("newest");
  ASSERT_TRUE(focus && first && newest);
  // Positions are worked out by a layout pass. Without forcing one here the lines would be
  // compared before they had been stacked.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(view->_transformMessageGroup.Get()));
  // The y axis points up, so a greater value means a line nearer the top.
  auto y = [](UIHUDInstantMazeMessage* line) {
    return engine::RectTransform::Of(line->sceneObject())->anchoredPosition().y;
  };
  EXPECT_GT(y(newest), y(first)) << "the newest static line is placed first, on top";
  EXPECT_GT(y(first), y(focus));
  EXPECT_NE(y(newest), y(focus));
}

TEST_F(InstantMazePlayTest, TheCountdownStartsFourSecondsBeforeTheBattleAtTheSpeedOfItsLongestClip) {
  KVNF::PCControlInstanceDungeon waiting = Maze(Play::kStatusLoadingWait);
  // With 10 seconds to go and a countdown of 4, the animation is due 6 seconds after the push. The
  // checks fall on both sides of that: about 5.5 seconds in it is still hidden, about 6.5 seconds
  // in it plays.
  waiting.set_pc_status_remain_sec(10);
  Push(waiting);
  UIHUDInstantMazeBattleStart* view = UIHUDInstantMazeBattleStart::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->RemainSec(), 10);
  frames.Step();
  EXPECT_FALSE(view->_animatorRoot->sceneObject()->activeSelf());
  frames.StepSeconds(5.5);
  EXPECT_FALSE(view->_animatorRoot->sceneObject()->activeSelf());
  frames.StepSeconds(1.0);
  EXPECT_TRUE(view->_animatorRoot->sceneObject()->activeSelf());
  // The speed is clip length over countdown length, 2 / 4 = 0.5, so the longest clip ends as the
  // battle begins.
  EXPECT_FLOAT_EQ(view->_animatorRoot->speed(), 0.5f) << "a 2-second clip fits into 4 seconds";
  Push(Maze(Play::kStatusStart));
  frames.Step();
  EXPECT_FALSE(UIHUDInstantMazeBattleStart::IsOpened()) << "the battle's start closes it";
}

TEST_F(InstantMazePlayTest, ACountdownWithLessThanFourSecondsPlaysAtOnce) {
  KVNF::PCControlInstanceDungeon waiting = Maze(Play::kStatusLoadingWait);
  // Three seconds are already inside the four-second countdown, so there is nothing to wait for
  // and the first frame shows it.
  waiting.set_pc_status_remain_sec(3);
  Push(waiting);
  frames.Step();
  ASSERT_NE(UIHUDInstantMazeBattleStart::Get(), nullptr);
  EXPECT_TRUE(UIHUDInstantMazeBattleStart::Get()->_animatorRoot->sceneObject()->activeSelf());
}

TEST_F(InstantMazePlayTest, AWinShowsTheRankGainedTheChallengesAndLeavesWhenTheCountdownEnds) {
  Push(Maze(Play::kStatusStart));
  // The end arrives as a second push on a running maze. A smaller rank is better, so the gain is
  // the previous rank minus the current one: 12 - 10 = 2.
  Push(Ended(M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 12, 10));
  Result* panel = Result::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsWin());
  EXPECT_TRUE(panel->_winPage->activeSelf());
  EXPECT_TRUE(panel->_rankGainMark->activeSelf()) << "from rank 12 to rank 10 is two places up";
  EXPECT_EQ(panel->_rankGainLabel->text(), "+2");
  // The labels come in pairs, one per page: index 0 is read here on the winning page, index 1 in
  // the losing test.
  EXPECT_EQ(panel->_rankLabels[0]->text(), "Rank 10");
  UIInstantMazeInfoDungeonChallengeInfo* challenges = panel->_uiviewDungeonChallengeInfo.Get();
  ASSERT_NE(challenges, nullptr);
  EXPECT_EQ(challenges->_titleLabel->text(), "Tasks");
  ASSERT_NE(challenges->Cell(0), nullptr);
  EXPECT_EQ(challenges->Cell(0)->_titleLabels[0]->text(), "Nobody falls");
  EXPECT_TRUE(challenges->Cell(0)->_completedObject->activeSelf()) << "a cleared challenge";
  EXPECT_FALSE(challenges->Cell(0)->_uncompletedObject->activeSelf());
  EXPECT_EQ(challenges->Cell(0)->ItemCount(), 3) << "its reward's count";
  // A challenge missing from the table still takes up its row, so the rows keep in step with the
  // server's list.
  ASSERT_NE(challenges->Cell(1), nullptr);
  EXPECT_EQ(challenges->Cell(1)->_titleLabels[0]->text(), "") << "an unknown challenge leaves its row as it was";
  UIInstantMazeInfoDungeonRewardInfo* steps = panel->_uiviewDungeonRewardInfo.Get();
  ASSERT_NE(steps, nullptr);
  EXPECT_TRUE(steps->IsFirstReward());
  EXPECT_EQ(steps->_rewardStrip->Items().size(), 1u) << "the challenge step's rewards";
  // The 75 seconds of Ended() are 1 minute 15, written with hours, unlike the HUD's clock.
  EXPECT_EQ(panel->_clearTimeLabel->text(), "00:01:15");
  EXPECT_FALSE(panel->_buttonRetry->interactable()) << "no next floor";
  frames.Step();
  // rfind with position 0 tests for a prefix. The number of seconds is left out because it depends
  // on the frame.
  EXPECT_EQ(panel->_remainTimeLabel->text().rfind("Leaving in ", 0), 0u);
  // Past the three seconds of exit_duration. Nobody has touched the panel, so the one exit request
  // must come from the countdown, which also closes it.
  frames.StepSeconds(3.5);
  EXPECT_EQ(Exits(), 1u);
  EXPECT_FALSE(Result::IsOpened());
}

TEST_F(InstantMazePlayTest, ALoseShowsNoGainForAWorseRankAndNoRankInfoShowsADash) {
  Push(Maze(Play::kStatusStart));
  // From rank 10 to rank 12 the difference is -2, and only a gain gets the mark.
  Push(Ended(M::PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT, 10, 12));
  Result* panel = Result::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsWin());
  EXPECT_TRUE(panel->_losePage->activeSelf());
  EXPECT_FALSE(panel->_rankGainMark->activeSelf());
  // After a defeat the floor to play again is the one just lost, so retry needs no next floor and
  // stays usable.
  EXPECT_TRUE(panel->_buttonRetry->interactable());
  // Called directly, as Ended() always fills in the rank block and a push of it cannot show the
  // case without one.
  panel->SetRankInfo(nullptr);
  EXPECT_EQ(panel->_rankLabels[1]->text(), "-");
  EXPECT_EQ(panel->_gradeLabels[1]->text(), "");
  // The button leaves before the countdown has ended, and exactly one exit request may go out.
  panel->_buttonExit->onClick.Invoke();
  frames.Step();
  EXPECT_EQ(Exits(), 1u);
  EXPECT_FALSE(Result::IsOpened());
}

// The first value is the dungeon group. The floor goes into the second place when it is to be
// retried and into the third when it was just cleared; the other place holds 0.
TEST_F(InstantMazePlayTest, RetryArgumentsNameTheFloorToRetryOrTheOneJustCleared) {
  EXPECT_EQ(Result::RetryArguments(401, 4001, false), (std::vector<int>{401, 4001, 0}));
  EXPECT_EQ(Result::RetryArguments(401, 4001, true), (std::vector<int>{401, 0, 4001}));
}

// Slots are numbered from 1 in the data and items from 0 in the bar, so slots 1 and 3 fill items 0
// and 2, while item 1 stays empty for the tap.
TEST_F(InstantMazePlayTest, SummonSlotsShowTheirRecordsAndAnEmptySlotTapSelectsIt) {
  Push(Maze(Play::kStatusStart));
  UIHUDInstantMazeSummonInfo* bar = UIHUDInstantMaze::Get()->_uiviewSummonInfo.Get();
  ASSERT_NE(bar, nullptr);
  KVNF::ThumbnailMonster fox;
  fox.set_actor_key(40002);
  fox.set_nickname("Ember");
  fox.set_level(10);
  fox.set_hp(50);
  fox.set_hp_max(200);
  KVNF::ThumbnailMonster unnamed;
  unnamed.set_actor_key(40003);
  // A value below zero must not reach the gauge as -0.05. The level is left unset too, which reads
  // as 0.
  unnamed.set_hp(-5);
  unnamed.set_hp_max(100);
  using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;
  // The setters collect the change and Update() hands it on to the views, so nothing is read from
  // the bar before it.
  SourceDungeonInfo::Get().SetSummonSlot(1, &fox).Update();
  SourceDungeonInfo::Get().SetSummonSlot(3, &unnamed).Update();
  UIHUDInstantMazeSummonInfoItem* first = bar->_uiviewSummonItems[0].Get();
  UIHUDInstantMazeSummonInfoItem* third = bar->_uiviewSummonItems[2].Get();
  EXPECT_TRUE(first->_content->activeSelf());
  EXPECT_EQ(first->_nameLabel->text(), "Ember");
  EXPECT_EQ(first->_levelLabel->text(), "Lv10");
  EXPECT_FLOAT_EQ(first->_imageHpGauge->fillAmount(), 0.25f);
  EXPECT_FALSE(third->_levelLabel->sceneObject()->activeSelf()) << "level 0 hides the label";
  EXPECT_FLOAT_EQ(third->_imageHpGauge->fillAmount(), 0.0f) << "negative hit points show an empty gauge";
  EXPECT_FALSE(bar->_uiviewSummonItems[1]->_content->activeSelf());

  bar->_uiviewSummonItems[1]->OnClickSelect();
  // The selection is kept as the item's index counted from 0: 1 is the middle item, which is slot
  // 2 in the data.
  EXPECT_EQ(Data::InstantMaze::Main::DungeonInfo()->SelectSummonSlotIndex, 1);
  EXPECT_TRUE(bar->_uiviewSummonItems[1]->_selectFrame->activeSelf());
  EXPECT_FALSE(first->_selectFrame->activeSelf());
}

TEST_F(InstantMazePlayTest, ASlotTapMovesTheMazeCameraOnlyWhileItIsTheCameraInUse) {
  Push(Maze(Play::kStatusStart));
  UIHUDInstantMazeSummonInfoItem* slot = UIHUDInstantMaze::Get()->_uiviewSummonInfo->_uiviewSummonItems[0].Get();
  ASSERT_NE(slot, nullptr);
  // Starts with an actor the camera is following, so that a cleared value can be told from one
  // that was never touched.
  camera.instantMazeSelectActor = 8;
  camera.cameraState = 0;
  slot->OnClickSelect();
  EXPECT_EQ(camera.instantMazeSelectActor, std::optional<std::int64_t>(8)) << "another camera is in use";
  // The same tap is repeated with only the camera state changed, so the state alone decides the
  // outcome.
  camera.cameraState = 13;
  slot->OnClickSelect();
  EXPECT_EQ(camera.instantMazeSelectActor, std::nullopt) << "an empty slot leaves the maze camera free";
}

TEST_F(InstantMazePlayTest, TheJokerChangeNeedsASelectedSlotAndSendsOneRequestInThreeSeconds) {
  KVNF::PCControlInstanceDungeon offer = Maze(Play::kStatusStart);
  offer.mutable_choose_stones()->add_choose_list()->set_actor_key(40003);
  Push(offer);
  UIHUDInstantMaze* view = UIHUDInstantMaze::Get();
  UIHUDInstantMazeSummonInfo* bar = view->_uiviewSummonInfo.Get();
  EXPECT_TRUE(bar->_changeSlotGroup->activeSelf()) << "the joker on offer shows";
  // First try without a selected slot: the change mode must stay off, because the new joker would
  // have no slot to go to.
  bar->OnClickSelectSummon();
  EXPECT_FALSE(Data::InstantMaze::Main::DungeonInfo()->IsChangeSummonMode) << "no slot selected";
  bar->_uiviewSummonItems[0]->OnClickSelect();
  bar->OnClickSelectSummon();
  ASSERT_TRUE(Data::InstantMaze::Main::DungeonInfo()->IsChangeSummonMode);
  EXPECT_TRUE(bar->_stateActive->activeSelf());
  bool prompt = false;
  // Which line shows the prompt is not fixed, so the whole pool is searched. Hidden lines are
  // skipped, as a line can keep its old text after it is hidden.
  for (const auto& item : view->MessagePool()) {
    prompt = prompt || (item->sceneObject()->activeSelf() && item->Text() == "Touch where the joker appears");
  }
  EXPECT_TRUE(prompt);
  const auto selects = [&] {
    std::size_t n = 0;
    for (const auto* req : connector.SentOf<KVNF::cs_instance_dungeon_control_req>()) {
      if (req->control_type() == M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_SELECT_STONES) ++n;
    }
    return n;
  };
  using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;
  // The three positions differ, so a change that sends nothing is held back by the time passed and
  // not by an equal value.
  SourceDungeonInfo::Get().SetChangeJockerPosition({4, 0, 5}).Update();
  SourceDungeonInfo::Get().SetChangeJockerPosition({4, 0, 6}).Update();
  EXPECT_EQ(selects(), 1u) << "a second change within three seconds is dropped";
  // Just over the three seconds, after which the next change goes out again.
  frames.StepSeconds(3.2);
  SourceDungeonInfo::Get().SetChangeJockerPosition({4, 0, 7}).Update();
  EXPECT_EQ(selects(), 2u);
}

TEST_F(InstantMazePlayTest, AFocusEntryCoolsTheButtonDownAndAPickDuringTheCoolDownWaitsForReady) {
  KVNF::PCControlInstanceDungeon running = Maze(Play::kStatusStart);
  // The reference stays valid when a second entry is added, since a repeated message field does
  // not move its elements. Changing it later therefore changes the state that is pushed again.
  KVNF::PCControlInstanceDungeon_Control& focus = *running.add_control();
  focus.set_type(1);
  focus.set_status(2);  // cooling down
  // Milliseconds, of which only whole seconds count: 1999 gives 1 of 5 elapsed. The gauge starts
  // at 4 / 5 = 0.8, and the 4.5 seconds stepped below are enough to empty it.
  focus.set_duration(1999);
  focus.set_timeout(5000);
  focus.set_value(3101);
  // An entry of another type with status 0 stands beside the focus entry. The widget must pick out
  // its own, or Status() would not be 2.
  running.add_control()->set_type(2);
  Push(running);
  UIHUDInstantMaze* view = UIHUDInstantMaze::Get();
  UIHUDInstantMazeFocusTarget* widget = view->_uiviewUifocustarget.Get();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->Status(), 2);
  EXPECT_TRUE(widget->_coolCover->activeSelf());
  EXPECT_FALSE(widget->_buttonFocusTarget->interactable());
  frames.Step();
  EXPECT_GT(widget->_imageFocusTimer->fillAmount(), 0.5f) << "the gauge starts from 1 of 5 seconds";
  // The pick cannot be sent while the button cools down, so the widget keeps the actor's id until
  // an entry reports ready.
  view->SetTargetMonster(3102);
  EXPECT_EQ(widget->DeferredActor(), 3102) << "a pick during the cool-down waits";
  frames.StepSeconds(4.5);
  EXPECT_TRUE(widget->_buttonFocusTarget->interactable()) << "the gauge ran out";
  EXPECT_FALSE(widget->_imageFocusTimer->sceneObject()->activeSelf());
  // The gauge has already run out on the client, but the waiting pick is taken when the server's
  // entry says ready, so the state is pushed once more.
  focus.set_status(0);
  Push(running);
  EXPECT_EQ(widget->DeferredActor(), 0) << "ready takes the waiting pick";
  EXPECT_FALSE(widget->_coolCover->activeSelf());
}

TEST_F(InstantMazePlayTest, TheFocusButtonWithoutATargetSendsNothingAndSaysSo) {
  Push(Maze(Play::kStatusStart));
  UIHUDInstantMaze* view = UIHUDInstantMaze::Get();
  view->_uiviewUifocustarget->OnClickFocusTarget();
  // Other control requests would be allowed here; only an action request would mean that the tap
  // was sent without a target.
  for (const auto* req : connector.SentOf<KVNF::cs_instance_dungeon_control_req>()) {
    EXPECT_NE(req->control_type(), M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION);
  }
  // This notice has layer 3 to itself, so it does not overwrite an instant message on another
  // layer.
  UIHUDInstantMazeMessage* line = view->InstantLine(3);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->sceneObject()->activeSelf());
  EXPECT_EQ(line->Text(), "No target");
}

}  // namespace
