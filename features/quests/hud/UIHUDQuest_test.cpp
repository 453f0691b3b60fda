#include "features/quests/hud/UIHUDQuest.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDQuestDungeon.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/hud/UIHUDQuestStory.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/hud/UIRewardItem.h"
#include "features/quests/hud/UISimpleQuestRewardPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTooltips.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestViewFaces.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using ShowMode = UIHUDQuest::ShowMode;

class QuestHudTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    MirelEventSequanceManager::Clear();
    AddView<UIHUDQuest>("UIHUDQuest");
    AddView<UIHUDQuestSettle>("UIHUDQuestSettle");
    AddView<UIQuestRewardPanel>("UIQuestRewardPanel");
    AddView<UISimpleQuestRewardPanel>("UISimpleQuestRewardPanel");
    Core::UI::Manager::Register<UIHUDQuest>();
    Core::UI::Manager::Register<UIHUDQuestSettle>();
    Core::UI::Manager::Register<UIQuestRewardPanel>();
    Core::UI::Manager::Register<UISimpleQuestRewardPanel>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    UIHUDQuest::SetQuestModel(&manager, &autoQuest);
    MirelPlayer::floor = 1;
    MirelHelper::SetRealtimeSinceStartup(100.0f);
  }
  void TearDown() override {
    UIHUDQuest::SetQuestModel(nullptr, nullptr);
    MirelEventSequanceManager::Clear();
    WidgetsTestBed::TearDown();
  }
  template <class T>
  void AddView(const std::string& root) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", root,
                [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }
  UIHUDQuest* Open() {
    UIHUDQuest* view = UIHUDQuest::OpenAndGet();
    frames.Step();
    if (!view) return nullptr;
    view->OnUpdateQuests();
    frames.StepSeconds(0.5);
    return view;
  }
  void Login(const std::vector<KVNF::Quest>& quests) { manager.SetData(QuestRecords::LoginList(quests)); }
  void Push(const std::vector<KVNF::Quest>& updates, const std::vector<std::string>& deleted = {}) {
    KVNF::sc_quest_update_push push;
    for (const KVNF::Quest& q : updates) *push.add_update_quest() = q;
    for (const std::string& id : deleted) push.add_del_quest(id);
    manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  }
  static std::vector<std::string> Listed(const UIHUDQuestSection& section) {
    std::vector<std::string> ids;
    for (const QuestState* s : section.lstTotalQuest) ids.push_back(s->quest_id());
    return ids;
  }
  static UIHUDQuestMission* Row(UIHUDQuestSection& section, int index) {
    engine::RecyclingListItem* item = section._missionScrollView->GetShownItemByItemIndex(index);
    return item ? item->sceneObject()->GetComponent<UIHUDQuestMission>() : nullptr;
  }
  std::vector<const KVNF::cs_quest_action_req*> Sent() { return connector.SentOf<KVNF::cs_quest_action_req>(); }

  QuestViewFaces faces;
  RecordingConnector& connector = faces.connector;
  RecordingActors& actors = faces.actors;
  RecordingWidgets& widgets = faces.widgets;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  // Reward info of a quest: (item key, count, count change).
  void Rewards(const std::string& id, const std::vector<std::tuple<int, int, int>>& entries) {
    KVNF::sc_reward_info_res res;
    KVNF::RewardInfo* reward = res.add_reward();
    reward->set_quest_id(id);
    for (const auto& [key, count, diff] : entries) {
      KVNF::InvenItem* item = reward->add_item();
      item->mutable_item()->set_key(key);
      item->mutable_item()->set_count(count);
      item->set_count_diff(diff);
    }
    manager.OnRewardInfoRes(res);
  }
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "main_1", "quest_tab": "main", "quest_title": "t_main_1", "mission_count": 2, "Hud_Order": 0},
      {"quest_id": "main_2", "quest_tab": "main", "quest_title": "t_main_2", "occur_type": "npc", "occur_nid": 7,
       "subtab": 1},
      {"quest_id": "sub_1", "quest_tab": "sub", "quest_title": "t_sub_1"},
      {"quest_id": "sub_top", "quest_tab": "sub", "quest_title": "t_sub_top", "Hud_Order": 1},
      {"quest_id": "sub_old", "quest_tab": "sub", "quest_endlv": 10},
      {"quest_id": "sub_far", "quest_tab": "sub", "subtab_floor": 3, "quest_reqlv": 1},
      {"quest_id": "sub_lv", "quest_tab": "sub", "quest_reqlv": 20},
      {"quest_id": "settle_1", "quest_tab": "start_settle", "quest_desc": "d_settle_1"},
      {"quest_id": "settle_2", "quest_tab": "start_settle", "quest_desc": "null"},
      {"quest_id": "daily_1", "quest_tab": "daily_m", "quest_title": "t_daily_1"},
      {"quest_id": "dungeon_1", "quest_tab": "sub", "quest_type": "keep"}])",
                       .missions = R"([
      {"quest_id": "main_1", "type": 1, "count": 3, "mission_string": "m_kill"},
      {"quest_id": "main_1", "type": 1, "count": 2, "mission_string": "m_talk"}])",
                       .actors = R"([{"key": 7, "stringKey": "npc_elder"}])",
                       .items = R"([{"Key": 501, "stackMax": 99}, {"Key": 601, "stackMax": 1}])"}};
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
};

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
  EXPECT_FALSE(UIHUDQuestSettle::IsOpened());
}

TEST_F(QuestHudTest, ARowShowsItsMissionCountsAndAPushMovesThem) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{1, false}, {2, true}})});
  UIHUDQuest* view = Open();
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_title->text(), "W!t_main_1");
  EXPECT_EQ(row->_missionScrollTexts[0]->text(), "W!m_kill");
  EXPECT_EQ(row->_missionCounts[0]->text(), "1/3");
  EXPECT_EQ(row->_missionCounts[1]->text(), "2/2");
  Push({QuestRecords::Quest("main_1", QuestStat::ACCEPTED, {{2, false}, {2, true}})});
  frames.Step();
  row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_missionCounts[0]->text(), "2/3");
  EXPECT_TRUE(row->_updateEffect->activeSelf());
  frames.StepSeconds(2.5);
  EXPECT_FALSE(row->_updateEffect->activeSelf());
}

TEST_F(QuestHudTest, OfferedQuestsShowTheirStartTextOrWhatTheyWaitFor) {
  Login({QuestRecords::Quest("main_2", QuestStat::ACTIVE), QuestRecords::Quest("sub_far", QuestStat::ACTIVE),
         QuestRecords::Quest("sub_lv", QuestStat::ACTIVE)});
  UIHUDQuest* view = Open();
  std::map<std::string, std::string> lines;
  for (int i = 0; i < 3; ++i) {
    UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, i);
    ASSERT_NE(row, nullptr);
    lines[row->questId] = row->_missionScrollTexts[0]->text();
  }
  EXPECT_EQ(lines["main_2"], "W!Quest_missionStart_NPC");
  EXPECT_EQ(lines["sub_far"], "W!Quest_ReqFL");
  EXPECT_EQ(lines["sub_lv"], "W!Quest_ReqLv");
}

TEST_F(QuestHudTest, OnlyAChangedListExpandsTheView) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  EXPECT_TRUE(view->_aniComplete);
  view->SetShowMode(ShowMode::MinShow);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MinShow));
  view->SetShowMode(ShowMode::MaxShow);  // dropped: a slide runs
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MinShow));
  view->_uiHUDQuestStory->OnUpdateQuests();  // same quests, same statuses
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MinShow));
  Push({QuestRecords::Quest("main_1", QuestStat::COMPLETABLE)});
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MaxShow));
}

TEST_F(QuestHudTest, TouchesWaitASecondAfterACompletionAndTheFirstOnACollapsedViewOnlyExpands) {
  Login({QuestRecords::Quest("main_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  UIHUDQuest::SetShortTimeTouchDisable();
  MirelHelper::SetRealtimeSinceStartup(101.0f);
  EXPECT_FALSE(view->IsPossibleTouch());
  MirelHelper::SetRealtimeSinceStartup(101.01f);
  EXPECT_TRUE(view->IsPossibleTouch());
  view->SetShowMode(ShowMode::MinShow);
  frames.StepSeconds(0.5);
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  row->OnClickedQuestMission();
  frames.StepSeconds(0.5);
  EXPECT_TRUE(view->IsShowMode(ShowMode::MaxShow));
  ASSERT_FALSE(platform.keyWrites.empty());
  EXPECT_EQ(platform.keyWrites.back(), std::make_pair(9, std::string("main_1")));
  UIHUDQuest::SetActorGroggyState(true);
  row->OnClickedQuestMission();
  UIHUDQuest::SetActorGroggyState(false);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(Quest_DontAutoQuest)"));
}

TEST_F(QuestHudTest, TheSettleButtonHandsInTheCompletableSettlementQuestAndClosesAfterwards) {
  Login({QuestRecords::Quest("settle_1", QuestStat::ACCEPTED), QuestRecords::Quest("settle_2", QuestStat::ACCEPTED)});
  Open();
  UIHUDQuestSettle* settle = UIHUDQuestSettle::Get();
  ASSERT_NE(settle, nullptr);
  EXPECT_EQ(settle->_questId, "settle_1");
  EXPECT_FALSE(settle->IsQuestCompleteable());
  settle->OnClickAction();  // in progress: its description
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(d_settle_1)"));
  EXPECT_TRUE(Sent().empty());

  Push({QuestRecords::Quest("settle_2", QuestStat::COMPLETABLE)});
  frames.Step();
  EXPECT_EQ(settle->_questId, "settle_2");
  EXPECT_TRUE(settle->_elementToggleReward->IsToggle());
  settle->OnClickAction();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->quest_id(), "settle_2");
  EXPECT_EQ(Sent()[0]->action(), static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));

  Push({}, {"settle_1", "settle_2"});
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDQuestSettle::IsOpened());
}

TEST_F(QuestHudTest, TimeTextsCountMinutesAndSeconds) {
  EXPECT_EQ(UIHUDQuestMission::TimeText(42), "00:42");
  EXPECT_EQ(UIHUDQuestMission::TimeText(0), "00:00");
}

using RewardTest = QuestHudTest;

TEST_F(RewardTest, TheRewardWindowMergesStackableRewardsAndListsTheChosenOnesAfter) {
  Rewards("main_1", {{501, 2, 0}, {501, 3, 0}, {601, 1, 0}, {601, 1, 0}, {501, 0, 4}});
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  std::vector<KVNF::RewardSelectResult> chosen(1);
  KVNF::InvenItem* pick = chosen[0].add_items();
  pick->mutable_item()->set_key(501);
  pick->mutable_item()->set_count(1);
  view->SetData(manager.FindQuestParam("main_1"), &chosen);
  EXPECT_EQ(view->_title->text(), "W!Quest_questEnd");
  EXPECT_EQ(view->_subTitle->text(), "W!t_main_1");
  EXPECT_TRUE(widgets.playingRewardWnd);
  // 501 stacks: 2 + 3 + the chosen 1, and the reported change of 4 adds to
  // the change; the two 601s (stack of one) stay apart.
  ASSERT_EQ(view->_invenItemDataList.size(), 3u);
  EXPECT_EQ(view->_invenItemDataList[0]->Key(), 501);
  EXPECT_EQ(view->_invenItemDataList[0]->Count(), 6);
  EXPECT_EQ(view->_invenItemDataList[0]->record().count_diff(), 4);
  EXPECT_EQ(view->_invenItemDataList[1]->Key(), 601);
  EXPECT_EQ(view->_invenItemDataList[2]->Key(), 601);
  bool closed = false;
  view->Show([&] { closed = true; }, true);
  frames.Step();
  ASSERT_EQ(view->_cells.size(), 3u);
  EXPECT_TRUE(view->_cells[2]->sceneObject()->activeSelf());
  view->OnClickedOKButton();
  frames.StepSeconds(0.5);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(UIQuestRewardPanel::IsOpened());
  EXPECT_FALSE(widgets.playingRewardWnd);
}

TEST_F(RewardTest, AMissionGetsTheMissionTitleAndAQuestWithoutRewardsOnlyItsTitle) {
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  view->SetData(manager.FindQuestParam("daily_1"), nullptr);
  EXPECT_EQ(view->_title->text(), "W!Mission_missionEnd");
  EXPECT_TRUE(view->_invenItemDataList.empty());
  EXPECT_FALSE(widgets.playingRewardWnd);
}

TEST_F(RewardTest, TheGridShowsFiveColumnsAndTwoRowsAtMost) {
  struct Case {
    int n, columns, rows;
  };
  for (const Case& c : {Case{3, 3, 1}, Case{10, 5, 2}, Case{11, 5, 2}}) {
    EXPECT_EQ(UIQuestRewardPanel::Columns(c.n, 5), c.columns) << c.n;
    EXPECT_EQ(UIQuestRewardPanel::Rows(c.n, 5, 2), c.rows) << c.n;
  }
}

TEST_F(RewardTest, ATowerDungeonQuestCompletedWhileListedOpensOneSimpleWindowThatClosesByItself) {
  Login({QuestRecords::Quest("dungeon_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  view->SetQuestDungeonMode(true);
  ASSERT_EQ(Listed(*view->_uiHUDQuestDungeon), std::vector<std::string>{"dungeon_1"});
  Push({QuestRecords::Quest("dungeon_1", QuestStat::COMPLETED)});
  MirelEventSequanceManager::ManualUpdate(0.1f);
  frames.Step();
  ASSERT_TRUE(UISimpleQuestRewardPanel::IsOpened());
  EXPECT_EQ(UISimpleQuestRewardPanel::Get()->_title->text(), "W!sysmsg_dungeonmissioncomplete");
  EXPECT_EQ(view->_uiHUDQuestDungeon->_countLabel->text(), "1/1");
  frames.StepSeconds(5.5);
  EXPECT_FALSE(UISimpleQuestRewardPanel::IsOpened());
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
  // A rebuild of the same completed quest opens nothing more.
  view->OnUpdateQuests();
  MirelEventSequanceManager::ManualUpdate(0.1f);
  EXPECT_FALSE(UISimpleQuestRewardPanel::IsOpened());
}

TEST_F(QuestHudTest, ARowOfAQuestWithoutMissionsStillFollowsTheShowMode) {
  Login({QuestRecords::Quest("main_2", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  view->SetShowMode(ShowMode::MinShow);
  frames.StepSeconds(0.5);
  UIHUDQuestMission* row = Row(*view->_uiHUDQuestStory, 0);
  ASSERT_NE(row, nullptr);
  row->SetQuest(0, manager.GetQuest("main_2"), false);
  EXPECT_FALSE(row->_title->enabled());  // collapsed: no title line
  view->SetShowMode(ShowMode::MaxShow);
  frames.StepSeconds(0.5);
  row->SetQuest(0, manager.GetQuest("main_2"), false);
  EXPECT_TRUE(row->_title->enabled());
}

TEST_F(RewardTest, ABatchSkipsAQuestWithoutCachedRewardsAndListsTheOthers) {
  Rewards("sub_1", {{501, 2, 0}});
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  view->SetData(std::vector<GameQuestData::Ptr>{manager.FindQuestParam("main_1"), manager.FindQuestParam("sub_1")});
  ASSERT_EQ(view->_invenItemDataList.size(), 1u);
  EXPECT_EQ(view->_invenItemDataList[0]->Key(), 501);
}

}  // namespace
