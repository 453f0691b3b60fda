/*
 * Drives the quest HUD through its fixture: Login fills the quest store, Open shows the view, Push
 * delivers changes, and Row picks a bound row to inspect. Calls that leave the HUD land in
 * recording fakes, whose logs the tests clear before a step and compare after it. Time moves
 * through the stepped frames and the settable clock. Several switches are static (the groggy flag,
 * the standalone row's owner, the HUD canvas), so a test that sets one puts it back before it
 * ends.
 */
#include "core/MirelClock.h"
#include "features/quests/hud/UIHUDQuest.h"

#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"

#include <map>
#include <tuple>

#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UIHorizontalScrollText.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDDungeonQuestMission.h"
#include "features/quests/hud/UIHUDQuestDungeon.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/hud/UIHUDQuestStory.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/hud/UIRewardItem.h"
#include "features/quests/hud/UISimpleQuestRewardPanel.h"
#include "net/connector/records/control.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/TextAnchor.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorldMap.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/hud/testing/QuestHudTest.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestViewFaces.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"


namespace {

using ShowMode = UIHUDQuest::ShowMode;

// By tab and status alone sub_top (20 + 4) would follow main_1 (30 + 3), so its first place shows
// that HUD order outweighs both. Each of the three missing quests meets a different filter: main_2
// is completed, sub_far is locked, and sub_old is accepted but past its end level.
TEST_F(QuestHudTest, TheStorySectionListsQuestsInProgressInHudTabAndStatusOrder) {
  Login({QuestRecords::Quest("sub_1", QuestStat::ACCEPTED), QuestRecords::Quest("main_1", QuestStat::ACCEPTED),
         QuestRecords::Quest("main_2", QuestStat::COMPLETED), QuestRecords::Quest("sub_top", QuestStat::ACTIVE),
         QuestRecords::Quest("sub_old", QuestStat::ACCEPTED), QuestRecords::Quest("sub_far", QuestStat::LOCKED)});
  UIHUDQuest* view = Open();
  ASSERT_NE(view, nullptr);
  // Higher HUD order first, then main before side; completed, locked and
  // outgrown (end level reached) quests are left out.
  EXPECT_EQ(Listed(*view->_uiHUDQuestStory), (std::vector<std::string>{"sub_top", "main_1", "sub_1"}));
  EXPECT_TRUE(view->IsShowMode(ShowMode::MaxShow));
  // None of the quests is a settlement quest, so the settle button has nothing to open for.
  EXPECT_FALSE(UIHUDQuestSettle::IsOpened());
}

TEST_F(QuestHudTest, TheRightHandLayoutTurnsTheTitlesAndTheStoryRowsExtraInformationAround) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED), QuestRecords::Quest("dungeon_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  ASSERT_NE(view, nullptr);
  // The dungeon section is active in this mode, and its title and first row are read below.
  view->SetQuestDungeonMode(true);
  struct Case {
    int layout;
    engine::TextAnchor title;
    bool reversed;
    engine::TextAnchor extra;
  };
  // Layout 1 goes first. Rows start out in the left layout, so the layout 0 pass has to undo a
  // real change instead of finding the initial state.
  for (const Case& c : {Case{1, engine::TextAnchor::MiddleRight, true, engine::TextAnchor::MiddleLeft},
                        Case{0, engine::TextAnchor::MiddleLeft, false, engine::TextAnchor::MiddleRight}}) {
    view->SetLayout(c.layout);
    frames.Step();
    EXPECT_EQ(view->_uiHUDQuestStory->_title->alignment(), c.title) << c.layout;
    EXPECT_EQ(view->_uiHUDQuestDungeon->_title->alignment(), c.title) << c.layout;
    UIHUDQuestMission* story = Row(*view->_uiHUDQuestStory, 0);
    ASSERT_NE(story, nullptr);
    auto* group = story->_extraInfo->GetComponent<engine::HorizontalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    // The extra information sits opposite the title: a title on the right goes with extra
    // information on the left in reversed order, and the other way round.
    EXPECT_EQ(group->reverseArrangement(), c.reversed) << c.layout;
    EXPECT_EQ(group->childAlignment(), c.extra) << c.layout;
    // The dungeon rows keep their own layout.
    UIHUDQuestMission* dungeon = Row(*view->_uiHUDQuestDungeon, 0);
    ASSERT_NE(dungeon, nullptr);
    EXPECT_FALSE(dungeon->_extraInfo->GetComponent<engine::HorizontalLayoutGroup>()->reverseArrangement()) << c.layout;
  }
}

TEST_F(QuestHudTest, ARowShowsItsMissionCountsAndAPushMovesThem) {
  // The first number of each pair is the count that the label shows before the slash, so 1 and 2
  // appear as "1/3" and "2/2".
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{1, false}, {2, true}})});
  UIHUDQuest* view = Open();
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_uiviewQuestTitleScrollText->_textValue->text(), "W!t_main_1");
  EXPECT_EQ(row->_missionScrollTexts[0]->_textValue->text(), "W!m_kill");
  EXPECT_EQ(row->_missionCounts[0]->text(), "1/3");
  EXPECT_EQ(row->_missionCounts[1]->text(), "2/2");
  ASSERT_NE(row->_buttonPartyMatchingBtn.Get(), nullptr);
  EXPECT_FALSE(row->_buttonPartyMatchingBtn->transform()->parent()->sceneObject()->activeSelf())
      << "the party-matching button's holder stays hidden";
  ASSERT_NE(row->_uiviewUiQuestIcon.Get(), nullptr);
  EXPECT_EQ(worldMap.questIcons[row->_uiviewUiQuestIcon.Get()], "main_1") << "the row's marker shows its quest alone";
  Push({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{2, false}, {2, true}})});
  frames.Step();
  // The row is fetched again after the push, because the update may bind the list's rows anew and
  // the earlier pointer need not show this quest any more.
  row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_missionCounts[0]->text(), "2/3");
  EXPECT_TRUE(row->_updateEffect->activeSelf());
  // The effect is on in the frame after the push and has to go out by itself; 2.5 seconds is
  // enough for that.
  frames.StepSeconds(2.5);
  EXPECT_FALSE(row->_updateEffect->activeSelf());
}

TEST_F(QuestHudTest, EachRowSetResetsTheWorldMapsNpcQuestTargetAndWritesItsQuestInTheField) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{1, false}, {2, true}})});
  UIHUDQuest* view = Open();
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(worldMap.Has("ResetNpcQuestData()")) << "no play scene, no world map target";
  // Open() has already bound the row once without a play scene. The log is emptied and the row
  // bound by hand, so that the comparison below covers exactly one bind, including the order of
  // its calls: reset first, then the quest id.
  core_.playScene = true;
  worldMap.calls.clear();
  row->SetQuest(0, manager.GetQuest("main_1"), false);
  EXPECT_EQ(worldMap.calls, (std::vector<std::string>{"ResetNpcQuestData()", "SetNpcQuestId(main_1)"}));
  worldMap.calls.clear();
  row->SetQuest(0, nullptr, false);
  EXPECT_EQ(worldMap.calls, std::vector<std::string>{"ResetNpcQuestData()"}) << "an empty row only resets it";
}

// The notification carries the id of the auto-played quest, and an empty id means none. It has to
// reach both the quest's isAuto flag and the mark on the bound row.
TEST_F(QuestHudTest, TheAutoMarkFollowsTheAutoPlayedQuestWhileTheHudIsEnabled) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{1, false}, {2, true}})});
  UIHUDQuest* view = Open();
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->_autoMark->activeSelf());
  ASSERT_EQ(widgetsTutorials.aiModeListeners.size(), 1u);
  widgetsTutorials.NotifyAIMode("main_1");
  row = Row(*view->_uiHUDQuestStory, 0);
  EXPECT_TRUE(manager.GetQuest("main_1")->isAuto);
  EXPECT_TRUE(row->_autoMark->activeSelf());
  widgetsTutorials.NotifyAIMode("");
  EXPECT_FALSE(Row(*view->_uiHUDQuestStory, 0)->_autoMark->activeSelf());
  // The listener belongs to the enabled state of the HUD: disabling the object must remove it, or
  // a hidden HUD would keep reacting to auto-play changes.
  view->sceneObject()->SetActive(false);
  EXPECT_TRUE(widgetsTutorials.aiModeListeners.empty());
}

TEST_F(QuestHudTest, OfferedQuestsShowTheirStartTextOrWhatTheyWaitFor) {
  Login({QuestRecords::Quest("main_2", QuestStat::ACTIVE), QuestRecords::Quest("sub_far", QuestStat::ACTIVE),
         QuestRecords::Quest("sub_lv", QuestStat::ACTIVE)});
  UIHUDQuest* view = Open();
  // The lines are collected by quest id, not by row index, so the test does not depend on how the
  // three offered quests are sorted.
  std::map<std::string, std::string> lines;
  for (int i = 0; i < 3; ++i) {
    UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, i);
    ASSERT_NE(row, nullptr);
    lines[row->questId] = row->_missionScrollTexts[0]->_textValue->text();
  }
  EXPECT_EQ(lines["main_2"], "W!Quest_missionStart_NPC");
  EXPECT_EQ(lines["sub_far"], "W!Quest_ReqFL");
  EXPECT_EQ(lines["sub_lv"], "W!Quest_ReqLv");
}

// The section compares the (status, id) pairs of the new list with those it last built. A rebuild
// with equal pairs must leave a collapsed view alone, so that a player who folded the HUD is not
// interrupted by updates that change nothing in the list.
TEST_F(QuestHudTest, OnlyAChangedListExpandsTheView) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  EXPECT_TRUE(view->_aniComplete);
  view->SetShowMode(ShowMode::MinShow);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MinShow));
  view->SetShowMode(ShowMode::MaxShow);  // dropped: a slide runs
  // Half a second lets the slide finish. The mode is still MinShow afterwards, which shows that
  // the request made during the slide was discarded and not queued.
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MinShow));
  view->_uiHUDQuestStory->OnUpdateQuests();  // same quests, same statuses
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MinShow));
  // The id stays the same and only the status differs, which is enough to make the pair unequal
  // and expand the view.
  Push({QuestRecords::Quest("main_1", QuestStat::COMPLETABLE)});
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MaxShow));
}

TEST_F(QuestHudTest, TouchesWaitASecondAfterACompletionAndTheFirstOnACollapsedViewOnlyExpands) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  UIHUDQuest::SetShortTimeTouchDisable();
  // The limit itself still belongs to the pause: a touch at 101.0 is refused, and one at 101.01 is
  // accepted.
  MirelClock::SetRealtimeSinceStartup(101.0f);
  EXPECT_FALSE(view->IsPossibleTouch());
  MirelClock::SetRealtimeSinceStartup(101.01f);
  EXPECT_TRUE(view->IsPossibleTouch());
  view->SetShowMode(ShowMode::MinShow);
  frames.StepSeconds(0.5);
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  // The touch lands on a collapsed view, so it expands it. The key write with the quest's id is
  // recorded for this touch as well.
  row->OnClickedQuestMission();
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MaxShow));
  ASSERT_FALSE(platform.keyWrites.empty());
  EXPECT_EQ(platform.keyWrites.back(), std::make_pair(9, std::string("main_1")));
  // The view is expanded by now, so this touch gets as far as the groggy check and is answered
  // with a message. The flag is static and is lowered at once, or it would carry over into later
  // tests.
  UIHUDQuest::SetActorGroggyState(true);
  row->OnClickedQuestMission();
  UIHUDQuest::SetActorGroggyState(false);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(Quest_DontAutoQuest)"));
}

// Follows one settle view through its life: a quest in progress, a completable one, then none. The
// pointer taken after Open() is used throughout, so a push has to update the open view and not
// replace it.
TEST_F(QuestHudTest, TheSettleButtonHandsInTheCompletableSettlementQuestAndClosesAfterwards) {
  Login({QuestRecords::Quest("settle_1", QuestStat::ACCEPTED), QuestRecords::Quest("settle_2", QuestStat::ACCEPTED)});
  Open();
  UIHUDQuestSettle* settle = UIHUDQuestSettle::Get();
  ASSERT_NE(settle, nullptr);
  EXPECT_EQ(settle->_questId, "settle_1");
  EXPECT_FALSE(settle->IsQuestCompleteable());
  // A touch on a quest in progress must not send anything, hence the check on the sent requests
  // next to the one on the message.
  settle->OnClickAction();  // in progress: its description
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(d_settle_1)"));
  EXPECT_TRUE(Sent().empty());

  // Only settle_2 becomes completable. The button has to leave settle_1, although that quest is
  // still in progress, because a quest that can be handed in goes first.
  Push({QuestRecords::Quest("settle_2", QuestStat::COMPLETABLE)});
  frames.Step();
  EXPECT_EQ(settle->_questId, "settle_2");
  EXPECT_TRUE(settle->_elementToggleReward->IsToggle());
  settle->OnClickAction();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->quest_id(), "settle_2");
  EXPECT_EQ(Sent()[0]->action(), static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));

  // The second argument names the quests to remove. With both gone no settlement quest is left,
  // and the view closes within the half second that follows.
  Push({}, {"settle_1", "settle_2"});
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDQuestSettle::IsOpened());
}

// Both values are under a minute, so they check the zero padding of the minutes and of the
// seconds.
TEST_F(QuestHudTest, TimeTextsCountMinutesAndSeconds) {
  EXPECT_EQ(UIHUDQuestMission::TimeText(42), "00:42");
  EXPECT_EQ(UIHUDQuestMission::TimeText(0), "00:00");
}

// The row's part setters: the hurry colour of the countdown, the dungeon
// state marks and the count labels turned off by a touch on the lines.
TEST_F(QuestHudTest, TheRowsTimerColourDungeonMarksAndCountsFollowTheirSetters) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{1, false}, {2, true}})});
  UIHUDQuest* view = Open();
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  // The hurry colour is set to red so that it differs from white; with equal colours the two
  // passes could not be told apart.
  row->_timerColor = {1, 0, 0, 1};
  const engine::Color white{1, 1, 1, 1};
  for (bool hurry : {true, false}) {
    row->SetTimerColor(hurry);
    EXPECT_EQ(row->_timerIcon->color(), hurry ? row->_timerColor : white) << hurry;
    EXPECT_EQ(row->_timeLabel->color(), hurry ? row->_timerColor : white) << hurry;
  }
  // The two marks exclude each other, so each pass checks both: setting one without clearing the
  // other would fail here.
  for (bool completed : {true, false}) {
    row->SetDungeonMissionState(completed);
    EXPECT_EQ(row->_dungeonCompleted->activeSelf(), completed) << completed;
    EXPECT_EQ(row->_dungeonActive->activeSelf(), !completed) << completed;
  }
  // Makes sure the counts are on before the touch, since otherwise the checks after
  // SetMissionClick would pass without it doing anything.
  ASSERT_TRUE(row->_missionCounts[0]->enabled());
  row->SetMissionClick();
  EXPECT_FALSE(row->_missionCounts[0]->enabled());
  EXPECT_FALSE(row->_missionCounts[1]->enabled());
  row->SetDungeonMissionText();
  EXPECT_TRUE(row->_missionCounts[0]->enabled()) << "the mission lines write their counts again";
  EXPECT_EQ(row->_missionCounts[0]->text(), "1/3");
}

// The standalone dungeon row: its counts in the colour of the quest's tab,
// mission line 1 hidden with the title in a collapsed view, the fast-button
// status left alone, and touches only through its own owner reference (no
// groggy refusal).
TEST_F(QuestHudTest, TheStandaloneDungeonRowAnswersToItsOwnOwner) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{1, false}, {2, true}})});
  UIHUDQuest* view = Open();
  ASSERT_NE(view, nullptr);
  engine::SceneObject* object = UIHUDDungeonQuestMission::Build(view->transform());
  auto* row = object->GetComponent<UIHUDDungeonQuestMission>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_extraInfo.Get(), nullptr);
  EXPECT_EQ(row->_dungeonActive.Get(), nullptr);
  ASSERT_NE(row->_timer.Get(), nullptr);
  const int fastStatus = autoQuest.FastBtnStatus();
  // The quest is marked as auto-played just for this bind, so the unchanged fast-button status is
  // checked with an auto quest. The flag is lowered straight after, to keep the later steps free
  // of it.
  manager.GetQuest("main_1")->isAuto = true;
  row->SetQuest(0, manager.GetQuest("main_1"));
  manager.GetQuest("main_1")->isAuto = false;
  EXPECT_EQ(autoQuest.FastBtnStatus(), fastStatus) << "the standalone row writes no fast-button status";
  EXPECT_EQ(row->_missionCounts[0]->text(), "1/3");
  const engine::Color tab = MirelIconCache::GetQuestTypeColor("main", 2);
  EXPECT_EQ(row->_missionCounts[0]->color(), tab);
  EXPECT_EQ(row->_missionCounts[1]->color(), tab) << "two missions: both counts coloured";
  EXPECT_TRUE(row->_uiviewMission01ScrollText->sceneObject()->activeSelf());

  // Without its own owner the row takes no touch, whatever the list rows' owner
  // (long after any completion's touch pause).
  MirelClock::SetRealtimeSinceStartup(1000.0f);
  // This owner is a static member of the standalone row's class, separate from the view that is
  // open here. With it null the touch is dropped before any key is written.
  UIHUDDungeonQuestMission::_uiHUDQuest = nullptr;
  platform.keyWrites.clear();
  row->OnClickedQuestMission();
  EXPECT_TRUE(platform.keyWrites.empty());
  UIHUDDungeonQuestMission::_uiHUDQuest = view;
  view->SetShowMode(ShowMode::MinShow);
  frames.StepSeconds(0.5);
  row->SetQuest(0, manager.GetQuest("main_1"));
  EXPECT_FALSE(row->_uiviewMission01ScrollText->sceneObject()->activeSelf()) << "collapsed: line 1 hides";
  // The groggy flag is raised on purpose: a list row would refuse the touch with a message, while
  // this row expands its owner and writes the key.
  UIHUDQuest::SetActorGroggyState(true);
  row->OnClickedQuestMission();
  UIHUDQuest::SetActorGroggyState(false);
  frames.StepSeconds(0.5);
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(Quest_DontAutoQuest)"));
  EXPECT_TRUE(view->IsShowMode(ShowMode::MaxShow)) << "the first touch expands its owner";
  ASSERT_FALSE(platform.keyWrites.empty());
  EXPECT_EQ(platform.keyWrites.back(), std::make_pair(9, std::string("main_1")));
  // Cleared because the static pointer would outlive this test and refer to its view in the next
  // one.
  UIHUDDungeonQuestMission::_uiHUDQuest = nullptr;
}

// With no mission lines to set, a bind could easily end before it reaches the title. The title's
// enabled state is therefore checked after a bind in each show mode.
TEST_F(QuestHudTest, ARowOfAQuestWithoutMissionsStillFollowsTheShowMode) {
  Login({QuestRecords::Quest("main_2", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  view->SetShowMode(ShowMode::MinShow);
  frames.StepSeconds(0.5);
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  row->SetQuest(0, manager.GetQuest("main_2"), false);
  EXPECT_FALSE(row->_uiviewQuestTitleScrollText->_textValue->enabled());  // collapsed: no title line
  view->SetShowMode(ShowMode::MaxShow);
  frames.StepSeconds(0.5);
  row->SetQuest(0, manager.GetQuest("main_2"), false);
  EXPECT_TRUE(row->_uiviewQuestTitleScrollText->_textValue->enabled());
}

// The tower reward gauge puts the HUD in tower-dungeon mode, but for the
// ordeal gauge; a play start lists the sections' quests again while the HUD
// canvas is on.
TEST_F(QuestHudTest, TheTowerGaugeSwitchesTheDungeonModeAndAPlayStartListsTheQuestsAgain) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{1, false}, {2, true}})});
  UIHUDQuest* view = Open();
  ASSERT_NE(view, nullptr);
  struct Case {
    int gaugeType;  // -1: no gauge
    bool dungeon;
  };
  // The expected values alternate, so each case has to flip the mode that the one before it left
  // behind. Type 2 and a missing gauge both switch it off, while 0 is a type like any other and
  // switches it on.
  for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, true}, Case{-1, false}}) {
    KVNF::PCTtowerGauge gauge;
    gauge.set_gauge_type(c.gaugeType);
    actors.ChangeTowerReward(c.gaugeType < 0 ? nullptr : &gauge, false);
    EXPECT_EQ(view->_isTowerDungeon, c.dungeon) << c.gaugeType;
    EXPECT_EQ(view->_uiHUDQuestDungeon->sceneObject()->activeSelf(), c.dungeon) << c.gaugeType;
  }
  core_.playScene = true;
  worldMap.calls.clear();
  const KVNF::sc_channel_playstart_res res;
  // The event is sent twice and only the canvas differs. The rows' world map call serves as the
  // sign that the quests were listed again, which is why the play scene is turned on first.
  MirelPlayScene::EventPlayStartRes().Invoke(res);  // no HUD canvas
  EXPECT_FALSE(worldMap.Has("SetNpcQuestId(main_1)"));
  UIManager::_HUDCanvas = canvas;
  MirelPlayScene::EventPlayStartRes().Invoke(res);
  EXPECT_TRUE(worldMap.Has("SetNpcQuestId(main_1)"));
  // The canvas pointer is static and is reset so that it does not reach the next test.
  UIManager::_HUDCanvas = nullptr;
}

// In tower-dungeon mode the story section keeps one row (plus the offset and
// its title bar when it has more) and the dungeon section takes the rest;
// without story quests the story title bar hides and the dungeon section has
// the whole height.
TEST_F(QuestHudTest, TheTowerDungeonModeSharesTheHeightBetweenTheStoryAndTheDungeonSections) {
  Login({QuestRecords::Quest("dungeon_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  ASSERT_NE(view, nullptr);
  view->SetQuestDungeonMode(true);
  UIHUDQuestStory& story = *view->_uiHUDQuestStory;
  UIHUDQuestDungeon& dungeon = *view->_uiHUDQuestDungeon;
  // Reads the height actually applied to a section's scroll area, which can be smaller than the
  // share the section was given.
  auto height = [](const UIHUDQuestSection& section) {
    return engine::RectTransform::Of(section._questScrollView.Get())->sizeDelta().y;
  };
  const float h = story.GetMissionItemHeight();
  const float storyPad = story.GetHeightPadding();
  const float dungeonPad = dungeon.GetHeightPadding();
  const float full = view->DefaultHeight;
  ASSERT_GT(full, 0.0f);
  struct Case {
    std::vector<KVNF::Quest> story;
    float storyShare;  // what the story section is given
    float storyArea;   // its scroll height
    bool storyTitle;
  };
  // With two story quests the title's padding is part of the share but not of the scroll area.
  // Taking h = 60, padding 30 and offset 20 as an example, the share is 110 and the area 80; with
  // one quest both are 60, as SetQuestRectSize takes padding off only from two quests on.
  const Case cases[] = {
      {{}, 0.0f, 0.0f, false},
      {{QuestRecords::Quest("main_1", QuestStat::ACCEPTED)}, h, h, true},
      {{QuestRecords::Quest("main_1", QuestStat::ACCEPTED), QuestRecords::Quest("sub_1", QuestStat::ACCEPTED)},
       view->_DungeonModeAreaOffset + storyPad + h, view->_DungeonModeAreaOffset + h, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story.size());
    std::vector<KVNF::Quest> quests = c.story;
    quests.push_back(QuestRecords::Quest("dungeon_1", QuestStat::ACCEPTED));
    Login(quests);
    view->OnUpdateQuests();
    // Confirms that the dungeon quest added to each case is not counted by the story section,
    // since the heights depend on that count.
    ASSERT_EQ(story.GetQuestCount(), static_cast<int>(c.story.size()));
    EXPECT_FLOAT_EQ(height(story), c.storyArea);
    EXPECT_EQ(story._titleBar->activeSelf(), c.storyTitle);
    // The dungeon section gets what the story share leaves, less its own title padding: with a
    // full height of 400 and the example figures above, 400 - 110 - 30 = 260.
    EXPECT_FLOAT_EQ(height(dungeon), full - c.storyShare - dungeonPad);
  }
  // The last case left two story quests and a shrunken area, so leaving the mode has to restore
  // the height and hide the title again.
  view->SetQuestDungeonMode(false);
  EXPECT_FLOAT_EQ(height(story), full) << "outside the mode both sections have the whole height";
  EXPECT_FLOAT_EQ(height(dungeon), full);
  EXPECT_FALSE(story._titleBar->activeSelf());
}

// A tutorial finds a quest row's button by the row's index, for the rows of
// the list and for the standalone dungeon row alike.
TEST_F(QuestHudTest, ATutorialFindsAQuestRowByItsIndex) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED), QuestRecords::Quest("sub_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  ASSERT_NE(view, nullptr);
  // Searches the registrations as a tutorial would, by tag and index. Inactive rows and rows
  // without a quest are passed over, because pooled rows may be registered too and could report
  // the same index.
  auto rowAt = [this](int index) -> UIHUDQuestMission* {
    for (const RecordingTutorials::Registration& entry : widgetsTutorials.registrations) {
      if (entry.tagId != UIHUDQuestMission::kTutorialTag || !entry.item) continue;
      const TutorialDynamicValue value = entry.item->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "");
      auto* row = dynamic_cast<UIHUDQuestMission*>(entry.item);
      // get_if yields null when the value holds another type than int, so such an entry is skipped
      // and not misread.
      if (const int* at = std::get_if<int>(&value); at && *at == index && row && row->sceneObject()->activeInHierarchy())
        if (!row->questId.empty()) return row;
    }
    return nullptr;
  };
  for (int index : {0, 1}) {
    UIHUDQuestMission* found = rowAt(index);
    ASSERT_NE(found, nullptr) << index;
    EXPECT_EQ(found, Row(*view->_uiHUDQuestStory, index));
    // The integer key is not what identifies a quest row; it answers -1 for each of them.
    EXPECT_EQ(found->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, ""), TutorialDynamicValue(-1));
  }
  engine::SceneObject* object = UIHUDDungeonQuestMission::Build(view->transform());
  auto* standalone = object->GetComponent<UIHUDDungeonQuestMission>();
  ASSERT_NE(standalone, nullptr);
  bool registered = false;
  // Checked before any quest is set on the row, so building it must be enough to register it.
  for (const RecordingTutorials::Registration& entry : widgetsTutorials.registrations) {
    registered = registered || (entry.tagId == UIHUDQuestMission::kTutorialTag && entry.item == standalone);
  }
  EXPECT_TRUE(registered) << "the standalone row is a tutorial target too";
  // Only two quests are listed, so index 3 cannot come from a list position: the row reports the
  // index it was given.
  standalone->SetQuest(3, manager.GetQuest("main_1"));
  EXPECT_EQ(standalone->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, ""), TutorialDynamicValue(3));
}

}  // namespace
