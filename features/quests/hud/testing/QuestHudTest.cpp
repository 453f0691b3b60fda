/*
 * Builds the world the quest HUD tests run in: a small set of quest, mission, actor, item and
 * system rows, the templates of four views, and a quest model published as the current instance.
 * The helpers feed logins, quest updates and reward answers straight to the manager as message
 * objects. Open shows the HUD, while Listed, Row and Sent read back what came of it.
 */
#include "features/quests/hud/testing/QuestHudTest.h"

#include <gtest/gtest.h>

#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/hud/UIHUDQuestSection.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/hud/UISimpleQuestRewardPanel.h"
#include "features/quests/model/QuestState.h"
#include "features/quests/testing/QuestRecords.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "util/SingleInstance.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/model/QuestManager.h"

// The tables refer to each other: main_1 has a mission_count of 2 and two mission rows, and main_2
// names actor 7, which the actor table gives the key npc_elder. A changed id or count has to be
// changed on both sides.
QuestHudTest::QuestHudTest()
    : rows({.quests = R"([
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
                       .items = R"([{"Key": 501, "stackMax": 99}, {"Key": 601, "stackMax": 1}])",
                       .systemValues = R"([{"id": 334, "value": 1500}])"}) {}

QuestHudTest::~QuestHudTest() = default;

template <class T>
void QuestHudTest::AddView(const std::string& root) {
  // The template is stored under the view's path with ".template" appended, so T must offer both
  // kTemplatePath and a BuildTemplate that takes the root object.
  AddTemplate(std::string(T::kTemplatePath) + ".template", root, [](engine::SceneObject& r) { T::BuildTemplate(r); });
}

void QuestHudTest::SetUp() {
  WidgetsTestBed::SetUp();
  // Cleared here and again in TearDown, so no event sequence passes from one test to the next.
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
  // The fixture owns both objects and publishes only their addresses, so TearDown has to forget
  // them before the members are destroyed.
  SingleInstance<QuestManager>::Set(&manager);
  SingleInstance<QuestAutoQuest>::Set(&autoQuest);
  MirelPlayer::floor = 1;
  MirelClock::SetRealtimeSinceStartup(100.0f);
}

void QuestHudTest::TearDown() {
  SingleInstance<QuestManager>::Forget();
  SingleInstance<QuestAutoQuest>::Forget();
  MirelEventSequanceManager::Clear();
  WidgetsTestBed::TearDown();
}

UIHUDQuest* QuestHudTest::Open() {
  UIHUDQuest* view = UIHUDQuest::OpenAndGet();
  // The view gets one frame before its first quest refresh and half a second of frames after it,
  // so a test reads the list once those updates have run.
  frames.Step();
  if (!view) return nullptr;
  view->OnUpdateQuests();
  frames.StepSeconds(0.5);
  return view;
}

void QuestHudTest::Login(const std::vector<KVNF::Quest>& quests) { manager.SetData(QuestRecords::LoginList(quests)); }

void QuestHudTest::Push(const std::vector<KVNF::Quest>& updates, const std::vector<std::string>& deleted) {
  KVNF::sc_quest_update_push push;
  for (const KVNF::Quest& q : updates) *push.add_update_quest() = q;
  for (const std::string& id : deleted) push.add_del_quest(id);
  // Changed and deleted quests travel in one message, given directly to the manager's handler.
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
}

std::vector<std::string> QuestHudTest::Listed(const UIHUDQuestSection& section) {
  std::vector<std::string> ids;
  for (const QuestState* s : section.lstTotalQuest) ids.push_back(s->quest_id());
  return ids;
}

UIHUDQuestMission* QuestHudTest::Row(UIHUDQuestSection& section, int index) {
  // Only items on show are found, so an index out of sight gives null.
  engine::RecyclingListItem* item = section._missionScrollView->GetShownItemByItemIndex(index);
  return item ? item->sceneObject()->GetComponent<UIHUDQuestMission>() : nullptr;
}

std::vector<const KVNF::cs_quest_action_req*> QuestHudTest::Sent() {
  return connector.SentOf<KVNF::cs_quest_action_req>();
}

void QuestHudTest::Rewards(const std::string& id, const std::vector<std::tuple<int, int, int>>& entries) {
  KVNF::sc_reward_info_res res;
  KVNF::RewardInfo* reward = res.add_reward();
  reward->set_quest_id(id);
  // The count goes on the nested item and the change on the entry around it: {501, 5, 2} gives
  // item().count 5 and count_diff 2.
  for (const auto& [key, count, diff] : entries) {
    KVNF::InvenItem* item = reward->add_item();
    item->mutable_item()->set_key(key);
    item->mutable_item()->set_count(count);
    item->set_count_diff(diff);
  }
  manager.OnRewardInfoRes(res);
}
