/*
 * Runs the instant dungeon window together with a real manager, small fixture tables and recording
 * doubles for the services around them. Tests drive it in two ways: OpenOnGroup sends a whole
 * group through the manager's reply handler, while UpdateDungeonInfo hands the window one dungeon
 * built by Detailed. They then read the window's public parts, the requests kept by the connector
 * and the calls noted by the other doubles. SetUp has to fill tables, texts and the player's actor
 * before the manager starts and the window is created.
 */
#include "core/MirelClock.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/instant/UIInstantDungeonSelectItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/rows/GameInstantGroupData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Button.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardInfoPopup.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardItem.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelectTogleItem.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorldMap.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/framework/UIPopupManager.h"

namespace {

using M = MirelInstantDungeonManager;

// Members are destroyed in reverse order: the manager goes before the faces, and each face before
// the double it points to. The window pointer is not owned here; TearDown releases the window
// through UIInstantDungeon.
class InstantDungeonWindowTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    fieldWorldMap.hasWaypointManager = true;
    AddTemplate(std::string(UIInstantDungeon::kTemplatePath) + ".template", "UIInstantDungeon",
                [](engine::SceneObject& root) { UIInstantDungeon::BuildTemplate(root); });
    UIInstantDungeonRewardInfoPopup::Register();
    AddTemplate(std::string(UIInstantDungeonResultPanel::kTemplatePath) + ".template", "UIInstantDungeonResultPanel",
                [](engine::SceneObject& root) { UIInstantDungeonResultPanel::BuildTemplate(root); });
    Core::UI::Manager::Register<UIInstantDungeonResultPanel>();
    AddTemplate(std::string(UIInstantDungeonRewardInfoPopup::kTemplatePath) + ".template",
                "UIInstantDungeonRewardInfoPopup",
                [](engine::SceneObject& root) { UIInstantDungeonRewardInfoPopup::BuildTemplate(root); });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // Group 101 holds dungeons 1011 to 1013 and the daily group 102 holds 1015. Dungeon 1014 is in
    // no group and serves the quest test. Some gaps are used on purpose: 1011 names no picture,
    // reward key 9999 has no item row, and stage den_cave has no summons.
    tables.Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 101, "groupType": "one", "viewlistGroup": 1, "DungeonID": 1011},
          {"key": 2, "Index": 101, "groupType": "one", "viewlistGroup": 1, "DungeonID": 1012},
          {"key": 3, "Index": 101, "groupType": "one", "viewlistGroup": 1, "DungeonID": 1013},
          {"key": 4, "Index": 102, "groupType": "day", "viewlistGroup": 2, "DungeonID": 1015}])")
        .Add("GameInstantTableData", R"([
          {"Index": 1011, "Dungeon_Name": "den", "DungeonType": 1, "DungeonLevel": 1, "FightingPower": 1000, "Join_floor": 3,
           "MapName": "den_map"},
          {"Index": 1012, "Dungeon_Name": "den", "DungeonType": 1, "DungeonLevel": 2, "FightingPower": 1000,
           "MapName": "den_cave", "Dungeon_image_dir": "den_big"},
          {"Index": 1013, "Dungeon_Name": "den", "DungeonType": 1, "DungeonLevel": 3, "FightingPower": 1000},
          {"Index": 1014, "Dungeon_Name": "gate", "DungeonType": 1, "DungeonLevel": 1, "PreQuest": "q_gate"},
          {"Index": 1015, "Dungeon_Name": "den", "DungeonType": 3, "DungeonLevel": 1,
           "towerAtkDailyRewardItemKey": [9101, 9999, 9102]}])")
        .Add("GameItemData", R"([{"Key": 9101, "tier": 3, "rarity": "hero"}, {"Key": 9102, "tier": 2}])")
        .Add("GameQuestData", R"([{"quest_id": "q_gate", "quest_title": "gate_title"}])")
        .Add("GameStageData", R"([{"stageKey": "den_map", "summonNum": 2}, {"stageKey": "den_cave", "summonNum": 0}])")
        .Add("GameActorData", R"([{"key": 61, "stringKey": "wolf"}, {"key": 62, "stringKey": "alpha"}])")
        .Open();
    UIPopupManager::Reset();
    // Most texts carry numbered placeholders that the expectations fill in by hand. The text for
    // "odd" has an unclosed brace, so formatting it fails and the fallback can be tested.
    strings.texts = {{"den", "Wolf Den"},
                     {"instant_dungeon_lowlv", "Easy"},
                     {"instant_dungeon_middlelv", "Normal"},
                     {"instant_dungeon_highlv", "Hard"},
                     {"instant_dungeon_condition_level", "Needs {0}"},
                     {"instant_dungeon_condition_floor", "Floor {0} {1}"},
                     {"instant_dungeon_condition_quest", "Quest {0}"},
                     {"gate_title", "The gate"},
                     {"instant_dungeon_condition_warpoint", "Power {0} {1}"},
                     {"instant_dungeon_SummonCount_Info", "Summons {0}"},
                     {"kill", "Kill {0} wolves"},
                     {"odd", "Broken {1 text"},
                     {"wolf", "Wolf"},
                     {"alpha", "Alpha"}};
    // Reads the group rows out of the tables, so it has to follow Open; TearDown clears them again
    // so that they do not reach the next test.
    GameInstantGroupData::ReadAll();
    actors.controlActorId = 1001;
    actors.spawned[1001].info.instanceId = 1001;
    // Level 20 lies between the two level conditions used below: -1 lets the player in and 50
    // keeps the player out.
    actors.controlActorLevel = 20;
    manager.Init();
    // The window the manager fills is the default one.
    window = UIInstantDungeon::CreateOrGetDefault();
    ASSERT_NE(window, nullptr);
    window->sceneObject()->SetActive(true);
  }
  void TearDown() override {
    // The window and result panels go first and a frame is run, while the group rows and the base
    // fixture are still there for them to use.
    if (UIInstantDungeon::GetDefault()) UIInstantDungeon::ReleaseDefault();
    UIInstantDungeonResultPanel::CloseAll(true);
    frames.Step();
    GameInstantGroupData::Clear();
    WidgetsTestBed::TearDown();
  }
  // The group's info: the first `cleared` dungeons cleared.
  KVNF::sc_instance_dungeon_info_res Info(int cleared) const {
    KVNF::sc_instance_dungeon_info_res res;
    res.set_group_key(101);
    // The player's power, 100 below the 1000 that the dungeon rows recommend.
    res.set_fp(900);
    for (int level = 1; level <= 3; ++level) {
      KVNF::InstanceDungeonInfo* info = res.add_instancedungeon();
      // Levels 1, 2 and 3 become dungeons 1011, 1012 and 1013, matching the rows of group 101.
      info->set_dungeon_id(1010 + level);
      info->set_level(level);
      info->set_min_lv(level == 3 ? 50 : -1);
      info->set_play_time(3725);
      // With cleared = 1 this gives true, false, false; with 0 no dungeon is cleared.
      info->set_clear(level <= cleared);
      info->set_max_challenge_point(0);
      KVNF::InstanceDungeonChallengeReward* step = info->add_reward_list();
      // The single step is numbered 2 though it sits at index 0, so a test can tell a step number
      // from a list index.
      step->set_reward_step(2);
      step->set_goal_point(30);
    }
    return res;
  }
  // The window opened on the group as the manager opens it.
  void OpenOnGroup(int cleared) {
    // The connector double only records, so the reply is handed to the manager directly after the
    // request. Both the window and the request name group 101, the group that Info answers for.
    window->OnShow(nullptr, {std::any(101)});
    manager.SendRequestDungeonInfoByGroupKey(101, 0, true);
    manager.On_sc_instance_dungeon_info_res(AGENTTYPE::FIELD, 0, Info(cleared));
  }
  std::vector<const KVNF::cs_instance_dungeon_control_req*> Controls() const {
    return connector.SentOf<KVNF::cs_instance_dungeon_control_req>();
  }

  tablebuilder::FixtureTables tables;
  RecordingAssets assetsDouble;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingWorldMap fieldWorldMap;
  ScopedFace<WorldMapFace> fieldWorldMapFace{&fieldWorldMap};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  widgets_test::RewardObserver observer;
  M manager;
  UIInstantDungeon* window = nullptr;
};

TEST_F(InstantDungeonWindowTest, AGroupListsItsLevelsAndShowsTheHighestOpenOne) {
  OpenOnGroup(1);
  const auto& items = window->SelectItems();
  // One header and the three levels of group 101; the header takes index 0, so level n sits at
  // index n.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(items[0].IsParent);
  EXPECT_EQ(items[0].Name, "Wolf Den");
  EXPECT_FALSE(items[2].IsLock) << "the second level after one cleared";
  EXPECT_TRUE(items[3].IsLock) << "the third level";
  EXPECT_EQ(items[3].Name, "Hard");
  // One cleared: the second level shows.
  EXPECT_EQ(window->SelectedDungeonID(), 1012);
  // 3725 seconds are one hour, two minutes and five seconds; the text holds the minutes and
  // seconds past the hour.
  EXPECT_EQ(window->limitTimeText->text(), "02:05");
  // The mark is the player's power minus the recommended one: 900 - 1000 = -100, in red. Equal
  // powers, checked further down, give 0 in green.
  EXPECT_EQ(window->recommnadPowerTitle->text(), "Power 1000 <color=#FF0000>(-100)</color>");
  // The condition of level 2 names the level before it, and level 1 is called Easy.
  EXPECT_EQ(window->ConditionTexts(), (std::vector<std::string>{"Needs Easy"}));
  EXPECT_EQ(window->ViewUIIndex(), 2);
  const auto reports = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back()->ui_tagid(), "instant");
  // The report carries the same index that the window returned above.
  EXPECT_EQ(reports.back()->event_value(), 2);
  EXPECT_EQ(UIInstantDungeon::PowerMark(1000, 1000), "<color=#00FF00>(0)</color>");
  // There are names for three levels; a fourth gives an empty text and no failure.
  EXPECT_EQ(UIInstantDungeon::LevelTabName(4), "");

  // Collapsing the group removes its levels.
  window->OnClickDungeonSelectParentItem(101, 0, true);
  // The header stays, so the group can be opened again.
  EXPECT_EQ(window->SelectItems().size(), 1u);
}

TEST_F(InstantDungeonWindowTest, ANoticeChangeRedrawsTheSelectListsNoticeIcons) {
  OpenOnGroup(1);
  frames.Step();
  UIInstantDungeonSelectItem* group = window->SelectCell(0);
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->_noticeIcon->activeSelf());
  // The group index is taken from the list entry itself, so the notice is sure to belong to the
  // header in cell 0.
  hud.instantDungeonGroupNotices = {window->SelectItems()[0].GroupIndex};
  ASSERT_FALSE(hud.noticeListeners.empty()) << "the open window follows the notices";
  // Loops over a copy of the listeners, because a listener that adds or removes one would
  // otherwise change the map during the loop.
  for (const auto& [token, listener] : std::map<int, std::function<void()>>(hud.noticeListeners)) listener();
  // The cell is fetched again, since the redraw may have put another cell in that place.
  group = window->SelectCell(0);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->_noticeIcon->activeSelf()) << "the group's notice shows without reopening";
}

TEST_F(InstantDungeonWindowTest, EnteringChecksItsConditionsAndIgnoresAQuickSecondPress) {
  OpenOnGroup(1);
  MirelClock::SetRealtimeSinceStartup(10.0f);
  window->OnClickPlayDungeonBtn();
  // A tenth of a second after the first press, with the same dungeon still selected, so the time
  // between the presses is what differs from a fresh press.
  MirelClock::SetRealtimeSinceStartup(10.1f);
  window->OnClickPlayDungeonBtn();
  ASSERT_EQ(Controls().size(), 1u);
  EXPECT_EQ(Controls()[0]->control_type(), M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE);
  EXPECT_EQ(Controls()[0]->dungeon_id(), 1012);

  // Without a floor condition no waypoint is asked for.
  fieldWorldMap.hasWaypointManager = true;
  // Starts at -1, a value none of the checks expects, so the 0 below proves that the call wrote
  // it.
  int fail = -1;
  EXPECT_TRUE(window->IsEnterableCondition(*window->CurInstanceDungeonInfo(), fail));
  EXPECT_EQ(fail, 0);
  // The conditions are changed on copies, so the window's own record keeps its values and the
  // cases do not affect each other.
  KVNF::InstanceDungeonInfo floor = *window->CurInstanceDungeonInfo();
  floor.set_join_ttowerkey(101);
  floor.set_join_floor(3);
  // The expected reasons are 1 for the entrance key, 2 for the level and 3 for the floor; 0 means
  // that nothing stands in the way.
  EXPECT_FALSE(window->IsEnterableCondition(floor, fail));
  EXPECT_EQ(fail, 3);
  // The entry check looks up tower, floor and area together, so the double needs the three values
  // as one entry.
  fieldWorldMap.enabledFloors.insert({101, 3, UIInstantDungeon::kAreaField});
  EXPECT_TRUE(window->IsEnterableCondition(floor, fail));

  // Too low a level: the player is told and nothing is sent.
  KVNF::InstanceDungeonInfo high = *window->CurInstanceDungeonInfo();
  high.set_min_lv(50);
  // The player's level is 20, below the 50 asked for.
  EXPECT_FALSE(window->IsEnterableCondition(high, fail));
  EXPECT_EQ(fail, 2);
  KVNF::InstanceDungeonInfo ticket = *window->CurInstanceDungeonInfo();
  ticket.set_entrance_key(7001);
  ticket.set_entrance_count(3);
  // The test gives the player nothing under key 7001, so a count of 3 cannot be met.
  EXPECT_FALSE(window->IsEnterableCondition(ticket, fail));
  EXPECT_EQ(fail, 1);
}

TEST_F(InstantDungeonWindowTest, InTheWaitingRoomTheSameDungeonIsNotAskedForAgain) {
  OpenOnGroup(1);
  KVNF::PCControlInstanceDungeon waiting;
  // The same dungeon that the window selects after one clear, so the press asks for the one the
  // player already waits in.
  waiting.set_dungeon_id(1012);
  waiting.set_dungeontype(1);
  waiting.set_pc_status(M::PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_WAIT_ROOM);
  manager.SetPCControl(waiting);
  MirelClock::SetRealtimeSinceStartup(20.0f);
  window->OnClickPlayDungeonBtn();
  EXPECT_TRUE(Controls().empty());
  // An empty request list alone would also fit a press that did nothing; the popup shows that the
  // press was handled.
  EXPECT_EQ(UIPopupManager::PreLoad().size(), 1u);
}

TEST_F(InstantDungeonWindowTest, ATakenRewardStepIsMarkedWithoutANewInfoRequest) {
  OpenOnGroup(1);
  // Counted before the press, because opening the group may already have sent some; the final
  // check compares against this number.
  const std::size_t infos = connector.SentOf<KVNF::cs_instance_dungeon_info_req>().size();
  window->OnClickRewardTakeBtn(0);
  ASSERT_EQ(Controls().size(), 1u);
  // The button is called with list index 0, but the request carries the step number 2 that Info
  // gave that entry.
  EXPECT_EQ(Controls()[0]->param(), 2);
  KVNF::sc_instance_dungeon_control_res reply;
  // Echoes the context of the recorded request, so the reply stands for the answer to that very
  // request.
  reply.set_context(Controls()[0]->context());
  reply.set_control_type(M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CHALLENGE_REWARD);
  manager.On_sc_instance_dungeon_control_res(AGENTTYPE::FIELD, 0, reply);
  // The reply holds no reward list, so the mark is set on the record the window already has.
  EXPECT_EQ(window->CurInstanceDungeonInfo()->reward_list(0).is_received(), 1);
  UIInstantDungeonResultPanel* result = UIInstantDungeonResultPanel::Get();
  ASSERT_NE(result, nullptr) << "the step's rewards are shown";
  EXPECT_EQ(result->CurShowType(), UIInstantDungeonResultPanel::ShowType::MissionClearReward);
  EXPECT_TRUE(result->_panelRoot->activeSelf());
  EXPECT_FALSE(result->_okTitleGroup->activeSelf());
  EXPECT_EQ(connector.SentOf<KVNF::cs_instance_dungeon_info_req>().size(), infos);
  // An empty gauge: no division by zero.
  EXPECT_EQ(window->missionProgressTotalText->text(), "/0");
}

TEST_F(InstantDungeonWindowTest, ARefusedRewardStepStaysToTakeAndShowsNoRewards) {
  OpenOnGroup(1);
  window->OnClickRewardTakeBtn(0);
  ASSERT_EQ(Controls().size(), 1u);
  KVNF::sc_instance_dungeon_control_res reply;
  reply.set_context(Controls()[0]->context());
  reply.set_control_type(M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CHALLENGE_REWARD);
  // A result other than 0 is the refusal; the reply in the previous test leaves the field at its
  // default of 0. Everything else in the two replies is the same.
  reply.set_result(7);
  manager.On_sc_instance_dungeon_control_res(AGENTTYPE::FIELD, 0, reply);
  // The step stays unmarked, so it can still be taken later.
  EXPECT_EQ(window->CurInstanceDungeonInfo()->reward_list(0).is_received(), 0);
  EXPECT_FALSE(UIInstantDungeonResultPanel::IsOpened());
}

}  // namespace

namespace {

TEST_F(InstantDungeonWindowTest, TheMenuShowsTheDungeonKindsAndAnEntranceAsksWhichGroupToShow) {
  KVNF::sc_instance_dungeon_list_res list;
  list.set_result(0);
  list.add_opened_groups()->set_opend_group_type(UIInstantDungeonSelect::kOpenSolo);
  window->ShowMainDetailUI(list);
  UIInstantDungeonSelect* select = window->DungeonSelectUI();
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE(select->sceneObject()->activeInHierarchy());
  // The menu and the detail tab take turns: showing the kinds of dungeon hides the details.
  EXPECT_FALSE(window->dungeonInfoTab->activeSelf());
  frames.Step();
  // The only menu group (101, solo) is the first entry's.
  select->Entry(UIInstantDungeonSelect::DungeonType::Attribute)->_entranceBtn->onClick.Invoke();
  const auto asked = connector.SentOf<KVNF::cs_instance_dungeon_recommand_req>();
  // Pressing the entrance sends a question about which group to show, and no group key is chosen
  // here.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->group_type(), 1);
}

}  // namespace

namespace {

TEST_F(InstantDungeonWindowTest, TheRewardInfoButtonListsTheStepsOfTheDungeonShown) {
  // No dungeon shown yet: the popup hides at once.
  window->rewardInfoBtn->onClick.Invoke();
  // Without a shown dungeon there are no steps to list, so no popup may stay behind.
  EXPECT_EQ(UIInstantDungeonRewardInfoPopup::GetDefault(), nullptr);
  OpenOnGroup(1);
  window->rewardInfoBtn->onClick.Invoke();
  UIInstantDungeonRewardInfoPopup* popup = UIInstantDungeonRewardInfoPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShow());
  // The step from Info has a number and a goal but no reward items, so its row exists with an
  // empty list.
  EXPECT_TRUE(popup->uiInstantDungeonRewardItems[0]->Items().empty());
  // Leaving the window releases it.
  window->OnHide(nullptr);
  EXPECT_EQ(UIInstantDungeonRewardInfoPopup::GetDefault(), nullptr);
}

}  // namespace

namespace {

// The shown dungeon of a group with the given reward goals and points.
KVNF::InstanceDungeonInfo Detailed(int dungeonId, int level, int current, int max, std::vector<int> goals) {
  KVNF::InstanceDungeonInfo info;
  info.set_dungeon_id(dungeonId);
  info.set_level(level);
  // The same value that Info uses for dungeons without a level condition, so tests built on this
  // helper start without one.
  info.set_min_lv(-1);
  info.set_current_challenge_point(current);
  info.set_max_challenge_point(max);
  // Steps are numbered from 1 in the order of the goals: {30, 60, 100} become steps 1, 2 and 3. An
  // empty list gives a dungeon without steps.
  int step = 1;
  for (int goal : goals) {
    KVNF::InstanceDungeonChallengeReward& reward = *info.add_reward_list();
    reward.set_goal_point(goal);
    reward.set_reward_step(step++);
  }
  return info;
}

// The notices: a dungeon whose rewards are all taken or out of reach has
// its reward notice seen; closing the window marks each viewed dungeon's
// opening as seen.
TEST_F(InstantDungeonWindowTest, ViewedDungeonsAndTheirRewardsAreMarkedSeen) {
  // With 70 points the goals 30 and 60 are reached and 100 is not, so two steps wait to be taken.
  const KVNF::InstanceDungeonInfo claimable = Detailed(1011, 1, 70, 100, {30, 60, 100});
  window->UpdateDungeonInfo(&claimable);
  EXPECT_FALSE(hud.Has("InstantDungeonRewardSeen(1011)")) << "a step can be taken";
  KVNF::InstanceDungeonInfo taken = claimable;
  // Taking steps 1 and 2 leaves just the goal of 100, which 70 points do not reach, so nothing is
  // left to claim.
  taken.mutable_reward_list(0)->set_is_received(1);
  taken.mutable_reward_list(1)->set_is_received(1);
  window->UpdateDungeonInfo(&taken);
  EXPECT_TRUE(hud.Has("InstantDungeonRewardSeen(1011)"));
  window->OnHide(nullptr);
  // The opening is marked on closing, for a dungeon that was shown through UpdateDungeonInfo.
  EXPECT_TRUE(hud.Has("InstantDungeonOpenSeen(1011)"));
}

TEST_F(InstantDungeonWindowTest, TheRewardTrackPlacesItsPointsAndMarksEachStep) {
  // A fixed width makes the expected places below easy to work out.
  engine::RectTransform::Of(window->layoutProgressRect.Get())->SetSizeDelta({300, 20});
  auto* last = engine::RectTransform::Of(window->rewardPoint[2]->sceneObject());
  // Kept from before the update, because the last point is expected to stay where the template put
  // it.
  const engine::Vector2 lastPlace = last->anchoredPosition();
  KVNF::InstanceDungeonInfo info = Detailed(1011, 1, 70, 100, {30, 60, 100});
  info.mutable_reward_list(0)->set_is_received(1);
  window->UpdateDungeonInfo(&info);
  // Goal 30 of 100 on a track 300 wide is 90, and the point sits 7 to the left of that at 83. Goal
  // 60 gives 180 - 7 = 173 in the same way.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(window->rewardPoint[0]->sceneObject())->anchoredPosition().x, 83.0f);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(window->rewardPoint[1]->sceneObject())->anchoredPosition().x, 173.0f);
  EXPECT_FLOAT_EQ(last->anchoredPosition().x, lastPlace.x);
  // State 2 is a taken step, 1 a reached step that can be taken, and 0 a step whose goal is above
  // the 70 points.
  EXPECT_EQ(window->clearBoxs[0]->stateIndex, 2);
  EXPECT_EQ(window->clearBoxs[1]->stateIndex, 1);
  EXPECT_EQ(window->clearBoxs[2]->stateIndex, 0);
  // A clear box shows its state alone; a reward point keeps the earlier one.
  EXPECT_FALSE(window->clearBoxs[1]->_conditions[0]->activeSelf());
  EXPECT_TRUE(window->clearBoxs[1]->_conditions[1]->activeSelf());
  EXPECT_TRUE(window->rewardPoint[1]->_conditions[0]->activeSelf());
  EXPECT_TRUE(window->rewardPoint[1]->_conditions[1]->activeSelf());
  // The take button of a box claims its step.
  window->clearBoxs[1]->_takeButton->onClick.Invoke();
  // The second box claims step 2: the request holds the number that Detailed gave the step, not
  // the box index 1.
  ASSERT_EQ(Controls().size(), 1u);
  EXPECT_EQ(Controls()[0]->param(), 2);
  // No maximum: no division, the points stay where they are.
  const KVNF::InstanceDungeonInfo empty = Detailed(1011, 1, 0, 0, {0, 0});
  window->UpdateDungeonInfo(&empty);
  // Still 83 from the first update, although both goals are now 0.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(window->rewardPoint[0]->sceneObject())->anchoredPosition().x, 83.0f);
  // Two steps: the third box and point are not shown.
  EXPECT_TRUE(window->clearBoxs[1]->sceneObject()->activeSelf());
  EXPECT_FALSE(window->clearBoxs[2]->sceneObject()->activeSelf());
  EXPECT_FALSE(window->rewardPoint[2]->sceneObject()->activeSelf());
}

// The gauge holds the points against the maximum: full (with its head)
// past 99 hundredths, empty for no points and no maximum, full for points
// without a maximum.
TEST_F(InstantDungeonWindowTest, TheMissionGaugeFollowsThePointsAgainstTheMaximum) {
  struct Case {
    int current, max;
    float value;
    bool head;
    const char* total;
  };
  // 70 / 100 fills 0.7 of the gauge. The cases share one window, so their order matters too:
  // 100/100 switches the head on and the following 0/0 has to switch it off again.
  for (const Case& c : {Case{70, 100, 0.7f, false, "/100"}, Case{100, 100, 1.0f, true, "/100"},
                        Case{0, 0, 0.0f, false, "/0"}, Case{5, 0, 1.0f, true, "/0"}}) {
    // No goals are given, so the gauge is tested without any reward step.
    const KVNF::InstanceDungeonInfo info = Detailed(1011, 1, c.current, c.max, {});
    window->UpdateDungeonInfo(&info);
    EXPECT_FLOAT_EQ(window->rewardProgressSlider->value(), c.value) << c.current << "/" << c.max;
    EXPECT_EQ(window->progressHead->activeSelf(), c.head) << c.current << "/" << c.max;
    EXPECT_EQ(window->missionProgressText->text(), std::to_string(c.current));
    EXPECT_EQ(window->missionProgressTotalText->text(), c.total);
  }
}

// A floor condition waits for the tower's waypoints, fetched once per tower
// while the window exists; its mark shows whether the floor was reached.
TEST_F(InstantDungeonWindowTest, AFloorConditionShowsOnceTheTowersWaypointsArrive) {
  fieldWorldMap.hasWaypointManager = true;
  KVNF::InstanceDungeonInfo info = Detailed(1011, 1, 0, 100, {});
  // Here 101 is the key of a tower; it has nothing to do with group 101 in the tables.
  info.set_join_ttowerkey(101);
  info.set_join_floor(3);
  engine::SceneObject* row = window->_missionTextArray[0]->transform()->parent()->sceneObject();
  // Hidden by hand, so its becoming active later can be put down to the window.
  row->SetActive(false);
  window->UpdateDungeonInfo(&info);
  // The double keeps the answer as a callback, which lets the test look at the window before the
  // waypoints arrive.
  ASSERT_EQ(fieldWorldMap.wayPointListAnswers.size(), 1u);
  EXPECT_FALSE(row->activeSelf()) << "the conditions wait for the waypoints";
  // Filled before the answer runs, since the answer draws the condition and its mark. The mark
  // follows reachedFloors, while the entry check in the earlier test follows enabledFloors.
  fieldWorldMap.reachedFloors.insert({101, 3});
  fieldWorldMap.wayPointListAnswers[0]();
  EXPECT_TRUE(row->activeSelf());
  // The text is "Floor {0} {1}". The first place is filled with nothing here, which leaves two
  // spaces before the 3.
  EXPECT_EQ(window->_missionTextArray[0]->text(), "Floor  3");
  EXPECT_TRUE(window->_completeArray[0]->activeSelf()) << "the floor was reached";

  // Emptying the set shows that the mark is worked out again on each update, even though the
  // waypoints are not fetched a second time.
  fieldWorldMap.reachedFloors.clear();
  window->UpdateDungeonInfo(&info);
  EXPECT_EQ(fieldWorldMap.wayPointListAnswers.size(), 1u) << "a tower already fetched is not asked again";
  EXPECT_FALSE(window->_completeArray[0]->activeSelf());
}

// A dungeon behind a quest names the quest; its mark shows once the quest
// is completed.
TEST_F(InstantDungeonWindowTest, AQuestConditionNamesTheQuestAndMarksItWhenCompleted) {
  fieldWorldMap.hasWaypointManager = true;
  // Row 1014 names q_gate as its PreQuest, and the title of that quest leads through gate_title to
  // "The gate".
  KVNF::InstanceDungeonInfo info = Detailed(1014, 1, 0, 100, {});
  info.set_min_lv(-1);
  window->UpdateDungeonInfo(&info);
  EXPECT_TRUE(window->_missionTextArray[0]->transform()->parent()->sceneObject()->activeSelf());
  EXPECT_EQ(window->_missionTextArray[0]->text(), "Quest The gate");
  // The condition is listed before the quest is done; completing it changes the mark.
  EXPECT_FALSE(window->_completeArray[0]->activeSelf());
  quests.completedQuestIds = {"q_gate"};
  window->UpdateDungeonInfo(&info);
  EXPECT_TRUE(window->_completeArray[0]->activeSelf());
}

TEST_F(InstantDungeonWindowTest, TheDetailShowsPictureSummonsMissionsMonstersAndItems) {
  KVNF::InstanceDungeonInfo info = Detailed(1011, 1, 0, 100, {});
  // Both missions get the factor 5: "Kill {0} wolves" takes it in, while the broken text cannot.
  for (const char* name : {"kill", "odd"}) {
    KVNF::InstanceDungeonChallenge& mission = *info.add_challenge_list();
    mission.set_name(name);
    mission.set_factor_value(5);
    mission.set_point(10);
  }
  // The highest grade stands in the middle of the input, so the order has to change. Key 63 has no
  // actor row.
  for (auto [key, grade] : {std::pair{61, 1}, std::pair{62, 3}, std::pair{63, 1}}) {
    KVNF::NPCStat& monster = *info.add_monster_detail();
    monster.set_key(key);
    monster.set_grade(grade);
  }
  info.add_drop_item_list()->mutable_item()->set_key(9001);
  window->UpdateDungeonInfo(&info);
  frames.Step();
  // Dungeon 1011 lies on den_map, whose stage row has a summonNum of 2.
  EXPECT_EQ(window->summonsCountText->text(), "Summons 2");
  EXPECT_TRUE(window->summonsCountText->sceneObject()->activeSelf());
  EXPECT_EQ(window->difficultyText->text(), "Easy");
  ASSERT_FALSE(assetsDouble.pending.empty());
  // Row 1011 has no Dungeon_image_dir, so this default picture is asked for; row 1012 below names
  // den_big and gets it.
  EXPECT_EQ(assetsDouble.pending.back().path, "UI/Mirel/InstanceDungeon_Big/qb_2022_back_attribute_dungeon.png");
  ASSERT_NE(window->ChallengeCell(1), nullptr);
  EXPECT_EQ(window->ChallengeCell(0)->_textMission[0]->text(), "Kill 5 wolves");
  // A mission text that does not format shows as it stands.
  EXPECT_EQ(window->ChallengeCell(1)->_textMission[0]->text(), "Broken {1 text");
  // The highest grade first, equal grades in their order.
  ASSERT_EQ(window->AppearMonsters().size(), 3u);
  // The grades arrive as 1, 3, 1 and are shown as 3, 1, 1. Keys 61 and 63 are equal in grade and
  // keep their order, so the sorting has to be stable.
  EXPECT_EQ(window->AppearMonsters()[0].key(), 62);
  EXPECT_EQ(window->AppearMonsters()[1].key(), 61);
  EXPECT_TRUE(servants.Has("ShowServantSlotOfActor(UIServantItem,62)")) << "a monster cell is a servant slot of its row";
  // A monster without an actor row still gets its slot.
  EXPECT_TRUE(servants.Has("ShowServantSlotOfActor(UIServantItem,63)"));
  EXPECT_EQ(window->AppearMonsters()[2].key(), 63);
  ASSERT_EQ(window->ShownItems().size(), 1u);
  EXPECT_EQ(window->ShownItems()[0]->record().item().key(), 9001);
  // A stage without summons hides the count; the dungeon's own picture.
  const KVNF::InstanceDungeonInfo second = Detailed(1012, 2, 0, 100, {});
  window->UpdateDungeonInfo(&second);
  // Dungeon 1012 lies on den_cave, whose summonNum is 0.
  EXPECT_FALSE(window->summonsCountText->sceneObject()->activeSelf());
  EXPECT_EQ(assetsDouble.pending.back().path, "UI/Mirel/InstanceDungeon_Big/den_big.png");
  // The second dungeon has no drop items, so the item of the first must not stay on show.
  EXPECT_TRUE(window->ShownItems().empty());
}

// A daily dungeon lists its reward item rows with no tier (the shared rows
// keep theirs); touching one opens the tooltip of its item at the panel's
// tooltip place, and its closing switches the cells off.
TEST_F(InstantDungeonWindowTest, ADailyDungeonShowsItsRewardRowsWithoutTierAndTheirTooltip) {
  // Asking for group 102 sets the daily show type in the manager, and the window's item list
  // depends on it; the info below is then passed in by hand.
  manager.SendRequestDungeonInfoByGroupKey(102, nullptr);
  ASSERT_EQ(manager.ShowType(), DungeonShowType::DAYIL_DUNGEON);
  KVNF::InstanceDungeonInfo info = Detailed(1015, 1, 0, 100, {});
  // A drop item is added just to show that a daily dungeon leaves it out.
  info.add_drop_item_list()->mutable_item()->set_key(9001);
  window->UpdateDungeonInfo(&info);
  frames.Step();
  const auto& rows = window->DailyRewardItems();
  // The row lists the keys 9101, 9999 and 9102; 9999 has no item row, and the other two keep their
  // order.
  ASSERT_EQ(rows.size(), 2u) << "a key without a row is left out";
  EXPECT_EQ(rows[0]->Key, 9101);
  EXPECT_EQ(rows[1]->Key, 9102);
  // The tier of -1 is set on copies. Writing it to the shared rows would change these items for
  // every other user of the table.
  for (const auto& row : rows) EXPECT_EQ(row->tier, -1);
  EXPECT_EQ(GameItemData::Find(9101)->tier, 3) << "the shared row keeps its tier";
  EXPECT_TRUE(window->ShownItems().empty()) << "no drop items for a daily dungeon";

  DungeonItemCell* cell = window->ItemCell(0);
  ASSERT_NE(cell, nullptr);
  RecordingItems::Icon& icon = items_.icons[cell->sceneObject()];
  EXPECT_EQ(icon.key, 9101);
  EXPECT_EQ(icon.tier, -1);
  // The rarity "hero" of row 9101 reaches the icon as 4.
  EXPECT_EQ(icon.rarity, 4);
  EXPECT_EQ(icon.enchantLv, 0);
  ASSERT_TRUE(icon.listener);
  // Plays the touch that switches the cell on, which opens the tooltip.
  icon.listener(true);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  ASSERT_NE(tooltips.lastIconTooltip->item, nullptr);
  EXPECT_EQ(tooltips.lastIconTooltip->item->record().item().key(), 9101);
  ASSERT_TRUE(tooltips.lastSinglePosition.has_value());
  EXPECT_EQ(tooltips.lastSinglePosition->x, window->dropItemToolTipTransform->transform()->position().x);
  // The double's toggle is set by hand, so the closing callback has something to switch off.
  items_.icons[cell->sceneObject()].toggle = true;
  ASSERT_TRUE(tooltips.lastIconTooltip->onClose);
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(items_.icons[cell->sceneObject()].toggle);
}

}  // namespace
