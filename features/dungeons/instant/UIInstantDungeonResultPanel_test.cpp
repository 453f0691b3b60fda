/*
 * Drives the instant dungeon result flow from the pushed control state: a test hands a finished
 * run to the manager, then reads the view that opens and the requests, sounds and actor calls that
 * the recording doubles kept. Time moves only when a test steps `frames`, so touch delays,
 * countdowns, challenge marks and track steps are checked by stepping just past their length.
 * Ordinary runs open the result panel at once, daily runs go through an emotion and a package
 * opening first, and defeats open the fail popup instead. The fixture supplies the tables, texts
 * and default run that the expected values are worked out from.
 */
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"
#include "services/ItemsFace.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/UIRewardItemCell.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using M = MirelInstantDungeonManager;
using Panel = UIInstantDungeonResultPanel;
// The player's own actor id in the recorded actors; one daily test replaces it with -1 to take the
// actor away.
constexpr std::int64_t kSelf = 1;

// Holds the doubles, the tables and one manager per test. Each ScopedFace is given a pointer to
// the double declared just before it, and members are destroyed in reverse order, so keep every
// pair in this order and the manager last: it then goes first, while the doubles still exist.
class InstantDungeonResultTest : public widgets_test::WidgetsTestBed {
 protected:
  // Brings up the views first, then the data, then the manager. Both templates are added before
  // Pack(), so a further view belongs above that call too.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddView<Panel>("UIInstantDungeonResultPanel");
    AddView<UIInstantDungeonFailPopup>("UIInstantDungeonFailPopup");
    Core::UI::Manager::Register<Panel>();
    Core::UI::Manager::Register<UIInstantDungeonFailPopup>();
    Pack();
    // A fatal failure here ends SetUp, and googletest then skips the test body but still runs
    // TearDown.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // Dungeon 1011 has type 1 and takes the ordinary result; 3001 has type 3 and takes the daily
    // one. The rows are linked by key: system values 283 and 284 give emotions 9001 and 9002,
    // whose clips are "victory" and "sigh", and the daily row for 3001 names the chest used in the
    // package path. Value 334 is the panel's kTouchDelayValueId; its 500 is a delay of half a
    // second.
    tables.Add("GameInstantTableData", R"([
          {"Index": 1011, "Dungeon_Name": "den", "DungeonType": 1, "DungeonLevel": 1},
          {"Index": 3001, "Dungeon_Name": "day", "DungeonType": 3, "DungeonLevel": 1}])")
        .Add("GameChallengeFactorData", R"([
          {"name": "kill_fast", "Challenge_Factor": 1, "Challenge_Factor_Value": 60, "Reward_Point": 10},
          {"name": "no_potion", "Challenge_Factor": 20, "Challenge_Factor_Value": 0, "Reward_Point": 5}])")
        .Add("GameSystemValueData", R"([{"id": 334, "keyString": "touch_delay", "value": 500},
          {"id": 283, "keyString": "daily_win_emotion", "value": 9001},
          {"id": 284, "keyString": "daily_fail_emotion", "value": 9002}])")
        .Add("GameEmotionData", R"([
          {"key": 9001, "emotionTab": "motion", "animationName": "victory", "eff_socket01": "null", "eff_res01": "null"},
          {"key": 9002, "emotionTab": "motion", "animationName": "sigh", "eff_socket01": "null", "eff_res01": "null"}])")
        .Add("GameTowerContentsDailyData",
             R"([{"key": 1, "towerAtkkeyDaily": 3001, "rewardLv": 0, "rewardIcon": "i_box_pack03"}])")
        .Add("GameItemData", R"([{"Key": 5001, "stringIdx": "ore", "itemtype": "material", "rarity": "hero"}])")
        .Open();
    observer = std::make_unique<widgets_test::RewardObserver>();
    // The first two keys equal the challenge names in the table, so a challenge finds its text by
    // name. {0} takes the challenge value or the seconds left.
    strings.texts = {{"kill_fast", "Clear within {0} s"},
                     {"no_potion", "No potion {0}"},
                     {"instant_dungeon_outmsg", "Leaving in {0} s"}};
    manager.Init();
    actors.controlActorId = kSelf;
  }
  // Closes every view and steps one frame while the tables and doubles are still in place, then
  // drops the observer before the base test bed goes down.
  void TearDown() override {
    Core::UI::Manager::CloseAll(true);
    frames.Step();
    observer.reset();
    WidgetsTestBed::TearDown();
  }
  // Registers the template that T builds in code under the path T loads it from. T needs a
  // kTemplatePath and a static BuildTemplate(); `root` names the root object of the template.
  template <class T>
  void AddView(const std::string& root) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", root,
                [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }
  // The pushed state of a run that ended.
  static KVNF::PCControlInstanceDungeon Ended(int dungeonId, int result, int exitMs) {
    // The points are chosen to start and end inside a step. A total of 7 with 5 gained means 2
    // were held before the run, and a maximum of 9 gives steps of 3 points, so the track goes from
    // two thirds of step 0 to one third of step 2.
    KVNF::PCControlInstanceDungeon state;
    state.set_dungeon_id(dungeonId);
    state.set_status(M::PROTO_INSTANCE_DUNGEON_STATUS_FINISH);
    state.set_pc_status(M::PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_NORMAL);
    KVNF::PCControlInstanceDungeon_Result& r = *state.mutable_result();
    r.set_result(result);
    // In milliseconds. Zero means that the result has no countdown.
    r.set_exit_duration(exitMs);
    r.set_total_challenge_point(7);
    r.set_gain_challenge_point(5);
    r.set_max_challenge_point(9);
    // In seconds: 3725 is 1 h, 2 min and 5 s, shown as 01:02:05.
    r.set_clear_time(3725);
    for (const char* name : {"kill_fast", "no_potion"}) {
      auto& c = *r.add_clear_challenge();
      c.set_name(name);
      c.set_new_(true);
    }
    // A challenge that was cleared before this run. It repeats a name from the loop, so only the
    // new flag can keep it off the panel's list.
    auto& old = *r.add_clear_challenge();
    old.set_name("kill_fast");
    old.set_new_(false);
    auto& item = *r.add_add_list()->mutable_item();
    item.set_key(5001);
    item.set_count(3);
    return state;
  }
  // A daily run that ended, its result emotion played out.
  void EndDaily(int result) {
    manager.SetPCControl(Ended(3001, result, 0));
    // A daily result waits for its emotion to end, so the callback is called by hand to skip the
    // wait. It is unset when no emotion was started.
    if (actors.emotionEnd) actors.emotionEnd();
  }
  // Picks the leave requests out of all the dungeon control requests sent so far. The count covers
  // the whole test, so a second request for the same run would show up as 2.
  std::vector<const KVNF::cs_instance_dungeon_control_req*> Exits() const {
    std::vector<const KVNF::cs_instance_dungeon_control_req*> exits;
    for (const auto* req : connector.SentOf<KVNF::cs_instance_dungeon_control_req>()) {
      if (req->control_type() == M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_EXIT) exits.push_back(req);
    }
    return exits;
  }

  tablebuilder::FixtureTables tables;
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  std::unique_ptr<widgets_test::RewardObserver> observer;
  M manager;
};

// Follows an ordinary win from the pushed state to the automatic leave. The 3000 ms countdown is
// passed in two parts, 1.0 s and 2.5 s, so that the state before its end can be checked as well.
TEST_F(InstantDungeonResultTest, AWinShowsTheRunAndTheCountdownAsksToLeaveOnce) {
  manager.SetPCControl(Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 3000));
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CurShowType(), Panel::ShowType::Normal);
  EXPECT_EQ(panel->_clearTimeText->text(), "01:02:05");
  EXPECT_EQ(panel->_remainTimeText->text(), "Leaving in 3 s");
  ASSERT_EQ(panel->NewClearChallenges().size(), 2u) << "only the challenges new in this run";
  ASSERT_NE(panel->ChallengeList(), nullptr);
  UIInstantDungeonMissionItem* first = panel->ChallengeList()->Get(0);
  UIInstantDungeonMissionItem* second = panel->ChallengeList()->Get(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Index 2 is the newly completed look and index 0 the uncleared one, so each line is read in the
  // look it is showing at this moment.
  EXPECT_EQ(first->_textMission[2]->text(), "Clear within 60 s");
  EXPECT_EQ(first->_scoreMission[2]->text(), "10");
  EXPECT_EQ(second->_textMission[0]->text(), "No potion {0}") << "a factor outside the table stays unformatted";
  EXPECT_EQ(first->ShownState(), 2) << "the first challenge is marked at once";
  EXPECT_EQ(second->ShownState(), 0) << "the next waits its turn";
  EXPECT_FALSE(panel->_okButton->interactable()) << "the touch delay has not passed";
  EXPECT_TRUE(panel->_panelRoot->activeSelf()) << "a run's result shows at once";
  ASSERT_EQ(panel->RewardItems().size(), 1u);
  ASSERT_NE(panel->RewardList(), nullptr);
  EXPECT_EQ(panel->MAX_ROW, 1) << "a run's result shows one row of rewards";
  // The icon call is recorded by the quests double, so finding it proves that the reward went
  // through the shared reward data and came back to the grid.
  EXPECT_TRUE(quests.Has(fmt::format("SetRewardItem(5001,{})", static_cast<int>(InvenItemIconPreset::ClearReward))))
      << "the reward cell draws the item icon";
  EXPECT_TRUE(widgetsTutorials.directings.empty()) << "no package opening for a run";

  // One second covers both waits: the touch delay of 0.5 s and the 0.6 s (kChallengeWaitComplete)
  // between the first mark and the second.
  frames.StepSeconds(1.0);
  EXPECT_TRUE(panel->_okButton->interactable());
  EXPECT_TRUE(panel->NewClearChallenges()[0].isComplete);
  EXPECT_TRUE(panel->NewClearChallenges()[1].isComplete);
  EXPECT_EQ(second->ShownState(), 2);
  EXPECT_EQ(Exits().size(), 0u);

  // Brings the total to 3.5 s, past the 3 s countdown. The panel is closed by then, so `panel`
  // must not be used after this step.
  frames.StepSeconds(2.5);
  EXPECT_EQ(Exits().size(), 1u) << "the countdown's end asks to leave exactly once";
  EXPECT_FALSE(Panel::IsOpened());
}

// More challenges than the list shows: those in view are marked one after
// another, the rest are each scrolled into view before being marked.
TEST_F(InstantDungeonResultTest, ChallengesBelowTheViewScrollIntoItBeforeBeingMarked) {
  auto state = Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0);
  // Drops the three default challenges so that the list holds just the nine added below.
  state.mutable_result()->clear_clear_challenge();
  constexpr int kCount = 9;
  for (int i = 0; i < kCount; ++i) {
    auto& c = *state.mutable_result()->add_clear_challenge();
    c.set_name(i % 2 ? "no_potion" : "kill_fast");
    c.set_new_(true);
  }
  manager.SetPCControl(state);
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->ChallengeList(), nullptr);
  EXPECT_TRUE(panel->_challengeScroll->sceneObject()->activeSelf());
  // The list's own count is two higher than the number of lines taken as in view here. The two
  // asserts after it make sure that some lines do start below the view; otherwise the test would
  // pass without any scrolling.
  const int visible = panel->ChallengeList()->GetVisibleItemCount() - 2;
  ASSERT_GT(visible, 0);
  ASSERT_LT(visible, kCount);
  auto marked = [&] {
    int n = 0;
    for (const auto& c : panel->NewClearChallenges()) n += c.isComplete ? 1 : 0;
    return n;
  };
  // The first line is marked at 0 s and each further one 0.6 s later, so the last line in view is
  // marked at 0.6 * (visible - 1). The extra 0.05 s gets past that moment but stops well before
  // the next mark.
  frames.StepSeconds(Panel::kChallengeWaitComplete * (visible - 1) + 0.05);
  EXPECT_EQ(marked(), visible) << "the lines in view are marked without scrolling";
  // Allows 0.6 * 9 + 1.0 = 6.4 s. Even with a single line in view, eight scrolls of 0.1 s and
  // eight waits of 0.6 s come to 5.6 s.
  frames.StepSeconds(Panel::kChallengeWaitComplete * kCount + 1.0);
  EXPECT_EQ(marked(), kCount);
  UIInstantDungeonMissionItem* last = panel->ChallengeList()->Get(kCount - 1);
  ASSERT_NE(last, nullptr) << "the last challenge was scrolled into view";
  EXPECT_EQ(last->ShownState(), 2);
  // The last index is 8, which is even, so the loop above named it "kill_fast".
  EXPECT_EQ(last->_textMission[2]->text(), "Clear within 60 s");
}

// Keeps the three challenges in the message but clears their new flags, so the panel's list is
// empty although the server sent entries. The track must not depend on the challenge marks: it
// still ends at 33%.
TEST_F(InstantDungeonResultTest, ARunWithoutNewChallengesHidesTheListAndStillPlaysTheTrack) {
  auto state = Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0);
  for (auto& c : *state.mutable_result()->mutable_clear_challenge()) c.set_new_(false);
  manager.SetPCControl(state);
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->NewClearChallenges().empty());
  EXPECT_FALSE(panel->_challengeScroll->sceneObject()->activeSelf());
  frames.StepSeconds(3.0);
  EXPECT_EQ(panel->_progressValue->text(), "33%");
}

// The appear animation lasts kAppearSeconds; the extra 0.1 s gets past its end, where the animator
// must be back in "None".
TEST_F(InstantDungeonResultTest, ThePanelRootPlaysItsAppearAnimationThenRests) {
  manager.SetPCControl(Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0));
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->_panelAnimator->enabled());
  EXPECT_TRUE(panel->_panelAnimator->GetCurrentAnimatorStateInfo(0).IsName("Appear"));
  frames.StepSeconds(Panel::kAppearSeconds + 0.1);
  EXPECT_TRUE(panel->_panelAnimator->GetCurrentAnimatorStateInfo(0).IsName("None"));
}

// The challenge line's looks: not cleared, cleared, newly completed.
TEST_F(InstantDungeonResultTest, TheMissionItemShowsOneLookWithTheTextInAll) {
  engine::SceneObject* root = UiParts::Rect(canvas->transform(), "missionRoot", {600, 40}, {0, 0});
  auto* item = UIInstantDungeonMissionItem::Build(root->transform())->GetComponent<UIInstantDungeonMissionItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ShownState(), -1) << "a new line shows no look";
  struct Case {
    bool isClear;
    bool newlyCompleted;
    int shown;
  };
  // The pairs cover every combination of the two flags. A new completion wins over the cleared
  // look, so {true, true} shows 2 and not 1.
  for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 2}}) {
    item->SetData("Beat the boss", "15", c.isClear);
    if (c.newlyCompleted) item->UpdateNewCompleteMission();
    EXPECT_EQ(item->ShownState(), c.shown) << c.isClear << c.newlyCompleted;
    // Text and score go into all the looks, whichever is shown, because switching the look later
    // only changes which object is active.
    for (int i = 0; i < UIInstantDungeonMissionItem::kStates; ++i) {
      EXPECT_EQ(item->_textMission[static_cast<std::size_t>(i)]->text(), "Beat the boss");
      EXPECT_EQ(item->_scoreMission[static_cast<std::size_t>(i)]->text(), "15");
      EXPECT_EQ(item->_missionStates[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown);
    }
  }
}

// COMPLETE on an ordinary dungeon opens the same panel as WIN. With no exit duration there is no
// countdown, so the one leave request can only come from the OK button.
TEST_F(InstantDungeonResultTest, OkClosesTheResultAndAsksToLeave) {
  manager.SetPCControl(Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_COMPLETE, 0));
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(RewardManager::IsAnyShowRewardPopup()) << "the open result is a reward window";
  EXPECT_FALSE(panel->_remainTimeText->sceneObject()->activeSelf()) << "no exit duration: no countdown";
  EXPECT_FALSE(panel->_okButton->interactable()) << "pressing OK before the touch delay does nothing";
  frames.StepSeconds(1.0);
  // Invoke() calls the click handlers directly, so the button state is asserted first to show that
  // a player could press it by now.
  ASSERT_TRUE(panel->_okButton->interactable());
  panel->_okButton->onClick.Invoke();
  // The close is finished by the next frame; the checks after it go through static calls and not
  // through `panel`.
  frames.Step();
  EXPECT_EQ(Exits().size(), 1u);
  EXPECT_FALSE(Panel::IsOpened());
  EXPECT_FALSE(RewardManager::IsAnyShowRewardPopup());
}

TEST_F(InstantDungeonResultTest, TheTrackFillsStepByStep) {
  manager.SetPCControl(Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0));
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  const Panel::ProgressData& track = panel->Progress();
  EXPECT_EQ(track.startStep, 0);
  EXPECT_EQ(track.targetStep, 2);
  // 2 points into a step of 3 is 0.667. The targets that follow are one per step played: steps 0
  // and 1 fill completely, and step 2 stops at 7 - 6 = 1 of 3 points, 0.333.
  EXPECT_NEAR(track.startAmount, 0.667f, 0.001f);
  ASSERT_EQ(track.ProgressTargetAmountList.size(), 3u);
  EXPECT_FLOAT_EQ(track.ProgressTargetAmountList[0], 1.0f);
  EXPECT_FLOAT_EQ(track.ProgressTargetAmountList[1], 1.0f);
  EXPECT_NEAR(track.ProgressTargetAmountList[2], 0.333f, 0.001f);
  // 2 of 9 points is 22%. At the end the text gives the share of the last step, 1 of 3 points,
  // which is 33%.
  EXPECT_EQ(panel->_progressValue->text(), "22%") << "the points held before the run";
  EXPECT_TRUE(panel->_rewardBoxImages[0]->activeSelf());
  // Puts a particle system under the box effect so that the test can see the effect being played
  // and not just switched on.
  auto* glow = engine::SceneObject::Create("glow", panel->_rewardBoxEffect->transform())
                   ->AddComponent<engine::ParticleSystem>();
  // Three steps of kStepWaitSeconds take 2.475 s, so the whole track has played. The box image
  // then matches the target step, 2.
  frames.StepSeconds(3.0);
  EXPECT_TRUE(panel->_rewardBoxEffect->activeSelf());
  EXPECT_TRUE(glow->isPlaying()) << "each filled step plays the box's effect";
  EXPECT_EQ(panel->_progressValue->text(), "33%") << "the last step ends a third full";
  EXPECT_FALSE(panel->_rewardBoxImages[0]->activeSelf());
  EXPECT_TRUE(panel->_rewardBoxImages[2]->activeSelf());
}

// A maximum of 2 is less than one whole point for each of the three steps, so no target amounts
// are built. Stepping two seconds afterwards runs the panel's updates with that empty list.
TEST_F(InstantDungeonResultTest, TinyMaximumsBuildNoTrack) {
  auto state = Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0);
  state.mutable_result()->set_max_challenge_point(2);
  state.mutable_result()->set_total_challenge_point(2);
  state.mutable_result()->set_gain_challenge_point(1);
  manager.SetPCControl(state);
  ASSERT_NE(Panel::Get(), nullptr);
  EXPECT_TRUE(Panel::Get()->Progress().ProgressTargetAmountList.empty());
  frames.StepSeconds(2.0);
}

// A daily result opens the package-opening presentation of the daily row's
// chest with the rewards' highest rarity; the rewards show when it closes.
TEST_F(InstantDungeonResultTest, ADailyResultOpensItsPackageFirstAndShowsTheRewardsWithoutTheTrack) {
  EndDaily(M::PROTO_INSTANCE_DUNGEON_RESULT_WIN);
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CurShowType(), Panel::ShowType::Day);
  ASSERT_EQ(panel->RewardItems().size(), 1u);
  EXPECT_EQ(panel->RewardItems()[0]->Count(), 3);
  EXPECT_EQ(panel->MAX_ROW, 2);
  // Must hold before the lookup below, because 0 means that no presentation is running and at()
  // needs a real handle.
  ASSERT_NE(panel->DirectingHandle(), 0);
  // Refers to the entry inside `directings`, so all its checks come before Finish() ends the
  // presentation.
  const DirectingData& opening = widgetsTutorials.directings.at(panel->DirectingHandle());
  EXPECT_EQ(opening.view, DirectingView::PackageOpen);
  EXPECT_EQ(opening.path, "FX/ui00/ui_rewardbox/i_box_pack03.template");
  EXPECT_EQ(opening.intParam, 4) << "hero is the highest rarity";
  EXPECT_FALSE(opening.useSkip);
  EXPECT_TRUE(opening.isShowSkipText);
  EXPECT_FALSE(panel->_panelRoot->activeSelf()) << "the rewards wait for the package";

  // Ends the presentation the way it ends in play. Only then does the panel show its root, with
  // the OK title and without the run's status group, and play the reward sound.
  widgetsTutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->DirectingHandle(), 0);
  EXPECT_TRUE(panel->_panelRoot->activeSelf());
  EXPECT_TRUE(panel->_okTitleGroup->activeSelf());
  EXPECT_FALSE(panel->_statusGroup->activeSelf());
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_item_reward"));
}

// A daily win first plays the win emotion on the player; the result shows
// when the emotion ends.
TEST_F(InstantDungeonResultTest, ADailyWinPlaysTheWinEmotionBeforeTheResult) {
  // The emotion time is the clip's length plus two seconds: 1.5 + 2 = 3.5.
  actors.animationLengths["victory"] = 1.5f;
  manager.SetPCControl(Ended(3001, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0));
  EXPECT_FALSE(Panel::IsOpened()) << "the result waits for the emotion";
  // The searched text has no closing bracket, so it matches however the recorded call goes on
  // after 3.5. Index() gives -1 when no call matches.
  EXPECT_GE(actors.Index("DoEmotion(1,11,true,victory,3.5"), 0) << "the clip's length and two seconds";
  ASSERT_TRUE(actors.emotionEnd);
  actors.emotionEnd();
  EXPECT_TRUE(Panel::IsOpened());
}

// A completion plays the fail emotion; a player who is down gets no emotion
// and sees the result after the same wait.
TEST_F(InstantDungeonResultTest, ADownedPlayerSeesTheDailyResultAfterTheEmotionsWait) {
  actors.animationLengths["sigh"] = 1.0f;
  actors.controlActorDeadOrGroggy = true;
  manager.SetPCControl(Ended(3001, M::PROTO_INSTANCE_DUNGEON_RESULT_COMPLETE, 0));
  EXPECT_EQ(actors.Index("DoEmotion("), -1);
  // The wait is 1.0 + 2 = 3 s, from the "sigh" clip. At 2.5 s the result must still be closed, and
  // at 3.5 s it must be open.
  frames.StepSeconds(2.5);
  EXPECT_FALSE(Panel::IsOpened());
  frames.StepSeconds(1.0);
  EXPECT_TRUE(Panel::IsOpened());
}

// Without an actor there is neither an emotion nor a timed wait that leads to the result. Five
// seconds is longer than any emotion wait used in these tests.
TEST_F(InstantDungeonResultTest, ADailyResultWithoutThePlayersActorShowsNothing) {
  actors.controlActorId = -1;
  manager.SetPCControl(Ended(3001, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0));
  frames.StepSeconds(5.0);
  EXPECT_FALSE(Panel::IsOpened());
}

// Checks the path alone. No daily row has 3002, so its path is empty, which leaves the choice to
// the reward data's default package; the row of 3001 gives the path built from its rewardIcon.
TEST_F(InstantDungeonResultTest, ADailyDungeonWithoutItsRowOpensTheDefaultPackage) {
  EXPECT_EQ(Panel::DailyPackagePath(3002), "") << "no daily row";
  manager.SetPCControl(Ended(3001, M::PROTO_INSTANCE_DUNGEON_RESULT_WIN, 0));
  EXPECT_EQ(Panel::DailyPackagePath(3001), "FX/ui00/ui_rewardbox/i_box_pack03.template");
}

TEST_F(InstantDungeonResultTest, ClosingDuringThePackageOpeningEndsItWithoutShowingTheRewards) {
  EndDaily(M::PROTO_INSTANCE_DUNGEON_RESULT_WIN);
  Panel* panel = Panel::Get();
  ASSERT_NE(panel, nullptr);
  // Copied before Hide(), because the panel may be gone after the next frame and the handle is
  // still needed to look for the presentation.
  const int handle = panel->DirectingHandle();
  ASSERT_NE(handle, 0);
  panel->Hide();
  frames.Step();
  EXPECT_FALSE(Panel::IsOpened());
  EXPECT_EQ(widgetsTutorials.directings.count(handle), 0u) << "the presentation was ended";
}

// The popup shows whole seconds, rounded down: 5.4 s reads 5, and after 1.2 s the remaining 4.2 s
// reads 4. The last step reaches 6.2 s in total, past the end of the countdown.
TEST_F(InstantDungeonResultTest, ADefeatCountsDownInTheFailPopupAndClosesIt) {
  manager.SetPCControl(Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT, 5400));
  EXPECT_FALSE(Panel::IsOpened());
  UIInstantDungeonFailPopup* popup = UIInstantDungeonFailPopup::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_titleGroup->activeSelf());
  EXPECT_EQ(popup->_descText->text(), "Leaving in 5 s");
  frames.StepSeconds(1.2);
  EXPECT_EQ(popup->_descText->text(), "Leaving in 4 s");
  frames.StepSeconds(5.0);
  EXPECT_FALSE(UIInstantDungeonFailPopup::IsOpened());
}

TEST_F(InstantDungeonResultTest, LeavingTheDungeonClosesTheFailPopup) {
  // Thirty seconds is far longer than the test runs, so a closed popup can only be due to the
  // pushed states and not to the countdown.
  manager.SetPCControl(Ended(1011, M::PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT, 30000));
  ASSERT_TRUE(UIInstantDungeonFailPopup::IsOpened());
  // Only the player status is set here. The default state pushed after it has neither a dungeon
  // nor a dead player, and that is what closes the popup.
  KVNF::PCControlInstanceDungeon dead;
  dead.set_pc_status(M::PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_DEATH);
  manager.SetPCControl(dead);
  frames.Step();
  EXPECT_TRUE(UIInstantDungeonFailPopup::IsOpened()) << "a dead player keeps the popup";
  manager.SetPCControl(KVNF::PCControlInstanceDungeon());
  frames.StepSeconds(1.0);
  EXPECT_FALSE(UIInstantDungeonFailPopup::IsOpened());
}

TEST_F(InstantDungeonResultTest, ShowWithoutCountdownLeavesTheDescriptionEmpty) {
  UIInstantDungeonFailPopup* popup = UIInstantDungeonFailPopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  // A remaining time of -1 starts no countdown: the text stays empty and the popup is still open
  // after ten seconds. The Dead state also hides the title group that a defeat shows.
  popup->Show(UIInstantDungeonFailPopup::DungeonState::Dead, -1);
  EXPECT_FALSE(popup->_titleGroup->activeSelf());
  EXPECT_EQ(popup->_descText->text(), "");
  frames.StepSeconds(10.0);
  EXPECT_TRUE(UIInstantDungeonFailPopup::IsOpened());
}

}  // namespace
