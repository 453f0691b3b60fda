#include "features/quests/mission/UIMissionPanel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/mission/UIMissionDailyWeeklyPanel.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/mission/UIMissionRecordPanel.h"
#include "features/quests/mission/UIMissionRewardSlot.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestViewFaces.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Tab = UIMissionPanel::Tab;

class MissionPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIMissionPanel::kTemplatePath) + ".template", "UIMissionPanel",
                [](engine::SceneObject& r) { UIMissionPanel::BuildTemplate(r); });
    Core::UI::Manager::Register<UIMissionPanel>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    UIHUDQuest::SetQuestModel(&manager, &autoQuest);
  }
  void TearDown() override {
    UIHUDQuest::SetQuestModel(nullptr, nullptr);
    WidgetsTestBed::TearDown();
  }
  // The tab's answer: (id, status) of sub-tab 1, then the reward quests of 99.
  void Answer(const std::string& tab, const std::vector<std::pair<std::string, int>>& missions,
              const std::vector<std::pair<std::string, int>>& rewards = {}) {
    KVNF::sc_quest_tab_list_res res;
    res.set_quest_tab(tab);
    KVNF::Quest_Subtab* group = res.add_quests();
    group->set_subtab(1);
    for (const auto& [id, status] : missions) *group->add_quest() = QuestRecords::Quest(id, status, {{1, false}});
    if (!rewards.empty()) {
      KVNF::Quest_Subtab* chain = res.add_quests();
      chain->set_subtab(99);
      for (const auto& [id, status] : rewards) *chain->add_quest() = QuestRecords::Quest(id, status, {{12, false}});
    }
    manager.On_sc_quest_tab_list_res(AGENTTYPE::FIELD, 0, res);
  }
  std::vector<std::string> TabRequests() {
    std::vector<std::string> tabs;
    for (const auto* req : connector.SentOf<KVNF::cs_quest_tab_list_req>()) tabs.push_back(req->quest_tab());
    return tabs;
  }
  static std::vector<std::string> Listed(const UIMissionPanel& panel) {
    std::vector<std::string> ids;
    for (const QuestState* s : panel.MissionList()) ids.push_back(s->quest_id());
    return ids;
  }
  UIMissionItem* Item(UIMissionPanel& panel, int index) {
    engine::RecyclingListItem* item = panel._listView->GetShownItemByItemIndex(index);
    return item ? item->sceneObject()->GetComponent<UIMissionItem>() : nullptr;
  }

  QuestViewFaces faces;
  RecordingConnector& connector = faces.connector;
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "d_1", "quest_tab": "daily_m", "subtab": 1, "quest_title": "t_d_1", "quest_order": 5, "mission_count": 1},
      {"quest_id": "d_2", "quest_tab": "daily_m", "subtab": 1, "quest_title": "t_d_2", "quest_order": 10, "mission_count": 1},
      {"quest_id": "d_3", "quest_tab": "daily_m", "subtab": 1, "quest_title": "t_d_3", "quest_order": 1, "mission_count": 1},
      {"quest_id": "w_1", "quest_tab": "week_m", "subtab": 1, "mission_count": 1},
      {"quest_id": "dr_1", "quest_tab": "daily_m", "subtab": 99, "mission_count": 1},
      {"quest_id": "dr_2", "quest_tab": "daily_m", "subtab": 99, "mission_count": 1, "prequest_id": "dr_1"},
      {"quest_id": "dr_3", "quest_tab": "daily_m", "subtab": 99, "mission_count": 1, "prequest_id": "dr_2"},
      {"quest_id": "r_1", "quest_tab": "record", "subtab": 1, "mission_count": 1},
      {"quest_id": "r_2", "quest_tab": "record", "subtab": 1, "mission_count": 1},
      {"quest_id": "rr_1", "quest_tab": "record", "subtab": 99, "quest_order": 1, "mission_count": 1},
      {"quest_id": "rr_2", "quest_tab": "record", "subtab": 99, "quest_order": 2, "mission_count": 1}])",
                       .missions = R"([{"quest_id": "d_1", "type": 4, "count": 3}, {"quest_id": "d_2", "type": 4, "count": 1},
                                      {"quest_id": "d_3", "type": 4, "count": 1}, {"quest_id": "w_1", "type": 4, "count": 1},
                                      {"quest_id": "dr_1", "type": 4, "count": 5}, {"quest_id": "dr_2", "type": 4, "count": 10},
                                      {"quest_id": "dr_3", "type": 4, "count": 20}, {"quest_id": "rr_1", "type": 4, "count": 1},
                                      {"quest_id": "rr_2", "type": 4, "count": 2}])"}};
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
};

TEST_F(MissionPanelTest, TheWindowAsksForEveryTabAndListsTheSelectedOnesMissionsCompletableFirst) {
  UIMissionPanel* panel = UIMissionPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  panel->OnShow("guild");  // not a guild member: the daily tab stays
  EXPECT_EQ(panel->SelectedTab(), Tab::daily);
  EXPECT_EQ(TabRequests(), (std::vector<std::string>{"daily_m", "g_daily_m", "week_m", "record"}));
  Answer("week_m", {{"w_1", QuestStat::COMPLETABLE}});  // another tab: only its dot
  EXPECT_TRUE(panel->_tabNotis[2]->activeSelf());
  EXPECT_TRUE(Listed(*panel).empty());
  Answer("daily_m", {{"d_3", QuestStat::COMPLETED}, {"d_1", QuestStat::ACCEPTED}, {"d_2", QuestStat::COMPLETABLE}});
  frames.Step();
  // Completable (-200 + 10), then in progress (-50 + 5), then completed (0 + 1).
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_2", "d_1", "d_3"}));
  UIMissionItem* first = Item(*panel, 0);
  UIMissionItem* second = Item(*panel, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->_curState, UIMissionItem::MissionState::Completable);
  EXPECT_EQ(first->_buttonLabel->text(), "W!QuestUI_repeat_itemGet");
  EXPECT_EQ(second->_count->text(), "1/3");
  EXPECT_EQ(second->_buttonLabel->text(), "W!comn_progress");
  EXPECT_EQ(Item(*panel, 2)->_buttonLabel->text(), "W!QuestUI_repeat_end");
}

TEST_F(MissionPanelTest, AClaimHandsTheMissionInAndAsksForTheTabAgain) {
  UIMissionPanel* panel = UIMissionPanel::OpenAndGet();
  panel->OnShow("");
  Answer("daily_m", {{"d_2", QuestStat::COMPLETABLE}});
  frames.Step();
  UIMissionItem* item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  item->OnClickGetRewardButton();
  const auto sent = connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "d_2");
  EXPECT_EQ(sent[0]->action(), static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  const std::size_t before = TabRequests().size();
  KVNF::sc_quest_action_res res;
  res.set_quest_id("d_2");
  res.set_action(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  res.set_result(0);
  res.set_context(sent[0]->context());
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, sent[0]->context(), res);
  ASSERT_EQ(TabRequests().size(), before + 1);
  EXPECT_EQ(TabRequests().back(), "daily_m");
}

TEST_F(MissionPanelTest, UpdatesOfTheOpenTabAreFollowedAndOthersIgnored) {
  UIMissionPanel* panel = UIMissionPanel::OpenAndGet();
  panel->OnShow("");
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  KVNF::sc_quest_update_push push;
  *push.add_add_quest() = QuestRecords::Quest("w_1", QuestStat::ACCEPTED, {{0, false}});
  *push.add_add_quest() = QuestRecords::Quest("d_2", QuestStat::ACCEPTED, {{0, false}});
  *push.add_update_quest() = QuestRecords::Quest("d_1", QuestStat::COMPLETABLE, {{3, true}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_1", "d_2"}));
  KVNF::sc_quest_update_push del;
  del.add_del_quest("d_1");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, del);
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_2"}));
}

TEST_F(MissionPanelTest, TheGaugeRunsTheRewardChainFromItsFirstStepWithAChestAtEachStep) {
  UIMissionPanel* panel = UIMissionPanel::OpenAndGet();
  panel->OnShow("");
  Answer("daily_m", {{"d_1", QuestStat::COMPLETED}, {"d_2", QuestStat::ACCEPTED}},
         {{"dr_3", QuestStat::ACCEPTED}, {"dr_1", QuestStat::COMPLETABLE}});
  frames.Step();
  // The chain starts at the id ending in 1 and follows the successors.
  std::vector<std::string> chain;
  for (const MissionRewardSlotInfo& step : panel->GetRewardInfoList()) chain.push_back(step.questID);
  EXPECT_EQ(chain, (std::vector<std::string>{"dr_1", "dr_2", "dr_3"}));
  UIMissionDailyWeeklyPanel* progress = panel->_uiDailyWeeklyPanel.Get();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->_totalCount->text(), "<color=#F6C544>1</color>/2");
  EXPECT_EQ(progress->_gaugeCount->text(), "12 / 20");
  ASSERT_EQ(progress->_rewardSlotList.size(), 3u);
  // Chests at 5, 10 and 20 of 20 along the 600-wide layout (from its centre).
  std::vector<float> at;
  for (auto& slot : progress->_rewardSlotList) at.push_back(engine::RectTransform::Of(slot->sceneObject())->anchoredPosition().x);
  EXPECT_EQ(at, (std::vector<float>{-150.0f, 0.0f, 300.0f}));
  // Only ordinary missions count for the claim-all button: none is completable.
  EXPECT_FALSE(progress->_buttonAllTake->interactable());
  EXPECT_TRUE(progress->_rewardSlotList[0]->_rewardSlotNoti->activeSelf());
}

TEST_F(MissionPanelTest, TheRecordTabShowsItsLevelAndSwitchesBetweenMissionsInProgressAndCompleted) {
  UIMissionPanel* panel = UIMissionPanel::OpenAndGet();
  panel->OnShow("record");
  Answer("record", {{"r_1", QuestStat::COMPLETED}, {"r_2", QuestStat::ACCEPTED}},
         {{"rr_1", QuestStat::COMPLETED}, {"rr_2", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionRecordPanel* record = panel->_uiRecordPanel.Get();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_uiDailyWeeklyPanel->sceneObject()->activeSelf());
  // The first reward not yet claimed is the current level, the top one.
  ASSERT_NE(record->_curReward, nullptr);
  EXPECT_EQ(record->_curReward->quest_id(), "rr_2");
  EXPECT_EQ(record->_level->text(), "W!mission_ui_level 2");
  EXPECT_EQ(record->_nextLevel->text(), "Max");
  EXPECT_EQ(record->_gaugeCount->text(), "1 / 2");
  EXPECT_EQ(Listed(*panel), std::vector<std::string>{"r_2"});
  record->SetViewMode(UIMissionRecordPanel::ViewMode::Completed);
  EXPECT_EQ(Listed(*panel), std::vector<std::string>{"r_1"});
  EXPECT_EQ(UIMissionRecordPanel::NextLevelText(1, 2), "Lv2");
}

}  // namespace
